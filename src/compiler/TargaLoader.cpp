#include "compiler/TargaLoader.h"

#include "compiler/TargaCheck.h"
#include "compiler/TargaDecoder.h"
#include "compiler/TextureLimits.h"
#include "platform/FileReading.h"

namespace tavrix::compiler {

platform::Result<Image> loadTarga(const std::string& path) {
    const auto bytes = platform::readWholeFile(path, kLargestTargaBytes);
    if (!bytes.ok())
        return bytes.failure();
    return decodeTarga(bytes.value(), path);
}

platform::Result<Image> decodeTarga(std::span<const std::byte> bytes, const std::string& path,
                                    const PictureLimit& limit) {
    const platform::Result<TargaInfo> check = checkTarga(bytes);
    if (!check.ok())
        return platform::Failure{path, check.failure().reason};
    if (auto above = sizeAboveLimit(check.value().width, check.value().height, limit))
        return platform::Failure{path, *above};
    std::optional<Image> image = decodeCheckedTarga(bytes);
    if (!image)
        return platform::Failure{path, "the Targa picture cannot be decoded"};
    return std::move(*image);
}

} // namespace tavrix::compiler
