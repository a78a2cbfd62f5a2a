#pragma once

#include "app/ui/DialogUnits.h"

namespace tavrix::app::layout {

// The main window and its controls in dialog units. The combo boxes' heights include their
// open lists; closed, a box is as high as its style makes it.
inline constexpr DialogRect kWindow{0, 0, 293, 175};
inline constexpr DialogRect kClose{10, 152, 66, 14};
inline constexpr DialogRect kFrameList{12, 31, 269, 92};
inline constexpr DialogRect kAdd{219, 126, 51, 14};
inline constexpr DialogRect kRemove{153, 126, 62, 14};
inline constexpr DialogRect kCreate{219, 152, 66, 14};
inline constexpr DialogRect kAccountBox{65, 7, 96, 72};
inline constexpr DialogRect kAccountLabel{9, 9, 54, 10};
inline constexpr DialogRect kFrameGroup{7, 21, 279, 124};
inline constexpr DialogRect kInfo{80, 152, 66, 14};
inline constexpr DialogRect kMoveUp{12, 126, 13, 14};
inline constexpr DialogRect kMoveDown{25, 126, 13, 14};
inline constexpr DialogRect kGameBox{190, 7, 95, 90};
inline constexpr DialogRect kGameLabel{170, 9, 19, 11};
inline constexpr DialogRect kAnimationBox{49, 127, 85, 8};
inline constexpr DialogRect kGaugeBar{49, 136, 92, 6};
inline constexpr DialogRect kMarker{134, 128, 7, 6};
inline constexpr DialogRect kAddMenu{270, 126, 11, 14};

} // namespace tavrix::app::layout
