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

platform::Result<Image> decodeTarga(std::span<const std::byte> bytes, const std::string& path) {
    const platform::Result<TargaInfo> check = checkTarga(bytes);
    if (!check.ok())
        return platform::Failure{path, check.failure().reason};
    const TargaInfo& info = check.value();
    if (info.width > kLargestSide || info.height > kLargestSide) {
        return platform::Failure{path, "the picture is " + std::to_string(info.width) + " x " +
                                           std::to_string(info.height) + " pixels; sides above " +
                                           std::to_string(kLargestSide) + " are not supported"};
    }
    std::optional<Image> image = decodeCheckedTarga(bytes);
    if (!image)
        return platform::Failure{path, "the Targa picture cannot be decoded"};
    return std::move(*image);
}

} // namespace tavrix::compiler
