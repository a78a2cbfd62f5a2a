// tavrix-decode: Tavrix's picture decoder. It confines itself, then decodes picture after picture
// sent to its standard input (picture/DecoderReply.h) and writes one reply for each to its
// standard output, until its input ends; a clip's frames come back one reply each
// (picture/ClipReply.h). Tavrix starts it by its full path and talks to it through a socket
// (Linux) or two pipes (Windows); it opens no file itself.
#include "decoder/ClipDecoding.h"
#include "decoder/Confinement.h"
#include "decoder/DecoderChannel.h"
#include "decoder/PictureDecoding.h"
#include "decoder/ReplyWriting.h"
#include "picture/ClipReply.h"
#include "picture/DecoderReply.h"
#include "platform/FileReading.h"
#include "platform/MemoryReuse.h"

#include <vector>

namespace {

using namespace tavrix;

// A picture's request: its header's other fields, its name and bytes, and one reply. False when
// the input or the reply broke.
bool answerPicture(const std::vector<std::byte>& header) {
    const auto request = picture::readRequestHeader(header, platform::kDefaultReadLimit);
    if (!request)
        return false;
    std::vector<std::byte> body(request->nameLength + request->dataLength);
    if (!decoder::readRequestBytes(body))
        return false;
    const std::string name(reinterpret_cast<const char*>(body.data()), request->nameLength);
    const platform::Bytes data = platform::Bytes(body).subspan(request->nameLength);
    const auto image =
        decoder::decodePicture(data, name, {request->neededWidth, request->neededHeight});
    return !decoder::writeReply(image).failed();
}

// A clip's request: its facts, or its frames one reply each as they are decoded, then the end.
bool answerClip(std::vector<std::byte> header) {
    std::vector<std::byte> rest(picture::kClipRequestHeader - header.size());
    if (!decoder::readRequestBytes(rest))
        return false;
    header.insert(header.end(), rest.begin(), rest.end());
    const auto request = picture::readClipRequestHeader(header, platform::kDefaultReadLimit);
    if (!request)
        return false;
    std::vector<std::byte> body(request->nameLength + request->dataLength);
    if (!decoder::readRequestBytes(body))
        return false;
    const platform::Bytes data = platform::Bytes(body).subspan(request->nameLength);
    if (request->action == picture::ClipAction::Describe)
        return !decoder::writeClipFacts(decoder::describeClip(data, request->stepMs)).failed();
    const auto frames =
        decoder::decodeClip(data, *request, [](std::uint32_t time, const compiler::Image& image) {
            return decoder::writeClipFrame(time, image);
        });
    return !decoder::writeClipEnd(frames).failed();
}

} // namespace

int main() {
    platform::keepFreedMemoryForReuse();
    decoder::prepareDecoders();
    decoder::prepareClipDecoders();
    decoder::confineDecoder();
    for (;;) {
        // Both requests' headers are at least this long; the first four bytes tell which.
        std::vector<std::byte> header(picture::kRequestHeader);
        if (!decoder::readRequestBytes(header))
            return 0; // Tavrix has no more pictures
        const bool clip = platform::ByteReader(header).matches(0, "TXDV");
        // The program that asked has gone, or sent what is no request: nobody is left to tell.
        if (!(clip ? answerClip(std::move(header)) : answerPicture(header)))
            return 1;
        if (decoder::spentItsTime())
            return 0;
    }
}
