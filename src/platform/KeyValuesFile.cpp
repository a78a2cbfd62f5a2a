#include "platform/KeyValuesFile.h"

#include "platform/FileReading.h"

namespace tavrix::platform {

std::optional<KeyValuesEntry> readKeyValuesFile(const std::string& path) {
    const Result<std::string> text = readWholeText(path, kMaxKeyValuesFileSize);
    if (!text.ok())
        return std::nullopt;
    return parseKeyValues(text.value());
}

} // namespace tavrix::platform
