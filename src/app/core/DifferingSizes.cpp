/*
 * A known size followed by a different one sets the flag for good.
 */
#include "app/core/DifferingSizes.h"

namespace tavrix::app {

void DifferingSizeCheck::note(MappedSize size) {
    if (previous_.isKnown() && size != previous_)
        differs_ = true;
    previous_ = size;
}

} // namespace tavrix::app
