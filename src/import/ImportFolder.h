#pragma once

#include "import/ImportCounter.h"
#include "platform/Result.h"

#include <functional>
#include <string>
#include <string_view>

namespace tavrix::import {

// The path of `name` in the import folder "convt/imports" below the program directory; with an
// empty name, the folder's path with a separator at the end, ready for a name to follow.
std::string importFolderPath(std::string_view programDirectory, std::string_view name);

// The highest import number that a file of the import folder carries in its name
// ("<title>_i<N>f<F>.gif" or ".png", "<title>_i<N>.pcx" or "<N>.pcx"); 0 when there is none.
int lastImportNumber(std::string_view programDirectory);

// Why an import was refused when the counter has no number left.
inline constexpr const char* kNoImportNumberLeft =
    "no import number is left; move the numbered files out of convt/imports";

// Why an import ended when the player stopped it.
inline constexpr const char* kImportStopped = "the import was stopped";

// Gives an import the counter's next number whose files are free: `write` creates the files of
// a number exclusively and fails with EEXIST when a name is taken (left from a crash, or written
// by another Tavrix at the same time), and then the next number is tried. Gives the number the
// files were written under, or the first failure other than a taken name; when the numbers run
// out, a failure that names `chosenFile`.
platform::Result<int> writeUnderFreeNumber(ImportCounter& counter, const std::string& chosenFile,
                                           const std::function<platform::Outcome(int)>& write);

} // namespace tavrix::import
