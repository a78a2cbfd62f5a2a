#pragma once

#include <QStringList>

#include <functional>

namespace tavrix::testing {

// Runs `open`, which opens a pop-up menu, waits for the menu and answers it the way a user
// would: a click on the item at `index`, or Escape when `index` is negative. Gives the texts of
// the menu's items.
QStringList answerNextMenu(int index, const std::function<void()>& open);

} // namespace tavrix::testing
