#include "platform/KeyValuesFile.h"

#include "platform/FileReading.h"

#include <utility>

namespace tavrix::platform {

Result<KeyValuesEntry> readKeyValuesFile(const std::string& path) {
    const Result<std::string> text = readWholeText(path, kMaxKeyValuesFileSize);
    if (!text.ok())
        return text.failure();
    std::optional<KeyValuesEntry> root = parseKeyValues(text.value());
    if (!root)
        return Failure{path, "is not a KeyValues file"};
    return std::move(*root);
}

} // namespace tavrix::platform
