/*
 * Builds paths into the "convt/imports" folder below the program directory, reads the highest
 * import number that its file names already carry, and writes an import under the next number an
 * ImportCounter hands out. lastImportNumber runs each folder entry's name through importNumberOf,
 * which knows the PCX, GIF and PNG name forms. writeUnderFreeNumber asks the counter again each
 * time a write finds its names taken, so numbers left by a crash or by another running program are
 * skipped.
 */
#include "import/ImportFolder.h"

#include "config/ReaderTexts.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Utf8Path.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace tavrix::import {

std::string importFolderPath(std::string_view programDirectory, std::string_view name) {
    return platform::joinPath(
        platform::joinPath(platform::joinPath(programDirectory, "convt"), "imports"), name);
}

namespace {

// The number of an import file name, or 0 when the name is not one of ours.
int importNumberOf(std::string_view name) {
    std::string_view number;
    if (name.ends_with(".pcx")) {
        const std::string_view stem = name.substr(0, name.size() - 4);
        const auto mark = stem.rfind("_i");
        // A stem of digits alone ("12.pcx") is the number itself; otherwise the digits after the
        // last "_i" ("cat_i7.pcx" gives 7); a stem with neither yields 0.
        number = platform::isAllDigits(stem) ? stem
                 : mark == stem.npos         ? ""
                                             : stem.substr(mark + 2);
    } else if (name.ends_with(".gif") || name.ends_with(".png")) { // a GIF's or a clip's frames
        const std::string_view stem = name.substr(0, name.size() - 4);
        const auto mark = stem.rfind("_i");
        const auto frame = stem.rfind('f');
        // Requiring the 'f' beyond mark + 2 leaves at least one character for the number:
        // "cat_i12f3.gif" has mark 3 and frame 7, so the number is "12".
        if (mark != stem.npos && frame != stem.npos && frame > mark + 2 &&
            platform::isAllDigits(stem.substr(frame + 1)))
            number = stem.substr(mark + 2, frame - mark - 2);
    }
    int value = 0;
    // A number too large for int makes from_chars report out of range and leave value at 0, so
    // such a name counts as none of ours.
    if (platform::isAllDigits(number))
        std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

} // namespace

int lastImportNumber(std::string_view programDirectory) {
    int last = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(
        platform::utf8Path(importFolderPath(programDirectory, "")), ec);
    // Any error, including a missing folder, ends the scan quietly with the highest number found
    // so far.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        last = std::max(last, importNumberOf(platform::utf8Text(it->path().filename())));
    return last;
}

platform::Result<int> writeUnderFreeNumber(ImportCounter& counter, const std::string& chosenFile,
                                           const std::function<platform::Outcome(int)>& write) {
    for (;;) {
        const std::optional<int> number = counter.advance();
        if (!number)
            return config::keyedFailure(chosenFile, config::lang::kReaderNoImportNumberLeft,
                                        kNoImportNumberLeft, {}, EOVERFLOW);
        platform::Outcome failure = write(*number);
        if (!failure.failed())
            return *number;
        // A taken name only moves on to the next number; every other failure ends the import as it
        // is.
        if (failure->error != EEXIST)
            return std::move(failure.failure());
    }
}

} // namespace tavrix::import
