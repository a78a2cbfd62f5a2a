/*
 * Gives a regular file's size by opening it with openRegularFile; a failed open becomes a keyed
 * failure naming the path and carrying the open's error.
 */
#include "sizing/FileSize.h"

#include "config/ReaderTexts.h"
#include "platform/RegularFile.h"

namespace tavrix::sizing {

platform::Result<std::int64_t> fileSizeOf(const std::string& path) {
    const platform::Result<platform::RegularFile> file = platform::openRegularFile(path);
    if (!file.ok())
        return config::keyedSystemFailure(path, config::lang::kReasonNotMeasured,
                                          "cannot be measured", file.failure().error);
    return static_cast<std::int64_t>(file.value().size());
}

} // namespace tavrix::sizing
