/*
 * Reads a file, up to the size limit, and parses it as KeyValues.
 */
#include "platform/KeyValuesFile.h"

#include "platform/FileReading.h"

#include <utility>

namespace tavrix::platform {

Result<KeyValuesEntry> readKeyValuesFile(const std::string& path) {
    const Result<std::string> text = readWholeText(path, kMaxKeyValuesFileSize);
    if (!text.ok())
        return text.failure();
    Result<KeyValuesEntry> root = parseKeyValues(text.value());
    if (!root.ok()) {
        Failure failure = root.failure();
        // The parser's failure names no file, so the path is set here.
        failure.file = path;
        return failure;
    }
    return root;
}

} // namespace tavrix::platform
