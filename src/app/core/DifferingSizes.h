#pragma once

#include "app/core/PictureSize.h"

namespace tavrix::app {

// Whether the pictures of one Add differ in size: each is compared with the one just before
// it in the same walk, and only when that one had a known size.
class DifferingSizeCheck {
public:
    void note(MappedSize size);
    bool differs() const { return differs_; }

private:
    MappedSize previous_;
    bool differs_ = false;
};

} // namespace tavrix::app
