// tavrix-decode WIDTH HEIGHT FILE: decodes one picture file at no less than WIDTH x HEIGHT
// (0 0: the whole picture), confined, and writes the reply Tavrix reads (build/DecoderReply.h)
// to its standard output. Tavrix starts it for every picture it decodes.
#include "decoder/Confinement.h"
#include "decoder/PictureDecoding.h"
#include "decoder/ReplyWriting.h"
#include "platform/FileReading.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <unistd.h>

namespace {

std::optional<std::int32_t> side(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tavrix;
    const auto width = argc == 4 ? side(argv[1]) : std::nullopt;
    const auto height = argc == 4 ? side(argv[2]) : std::nullopt;
    if (!width || !height) {
        std::fputs("usage: tavrix-decode WIDTH HEIGHT FILE\n", stderr);
        return 2;
    }
    const std::string path = argv[3];
    const auto bytes = platform::readWholeFile(path);
    if (!bytes.ok())
        return decoder::writeReply(STDOUT_FILENO, bytes.failure()) ? 0 : 1;
    decoder::prepareDecoders();
    decoder::confineDecoder();
    const auto image = decoder::decodePicture(bytes.value(), path, {*width, *height});
    return decoder::writeReply(STDOUT_FILENO, image) ? 0 : 1;
}
