#pragma once

// The dialog's layout uses the dialog units that the information popup uses too.
#include "info/DialogUnits.h"

namespace tavrix::app {

using info::DialogRect;
using info::DialogUnits;

} // namespace tavrix::app
