/*
 * Turns a Targa file, or bytes already read, into an RGBA picture and puts the path on every
 * failure. The header is read first and its size checked against the limit, so the pixel decoder
 * never starts on a picture that is too large; the decoder's own failures get the path added the
 * same way.
 */
#include "compiler/TargaLoader.h"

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
    const platform::Result<TargaHeader> header = readTargaHeader(bytes);
    if (!header.ok())
        return platform::Failure{path, header.failure().reason};
    if (auto above = sizeAboveLimit(header.value().width, header.value().height, limit))
        return platform::Failure{path, *above};
    platform::Result<Image> image = decodeTargaPixels(header.value(), bytes);
    if (!image.ok())
        return platform::Failure{path, image.failure().reason};
    return image;
}

} // namespace tavrix::compiler
