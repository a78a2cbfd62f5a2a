// tavrix-decode: Tavrix's picture decoder. It confines itself, then decodes picture after picture
// sent to its standard input (build/DecoderReply.h) and writes one reply for each to its standard
// output, until its input ends; a clip's frames come back one reply each (build/ClipReply.h).
// Tavrix starts it by its full path and talks to it through a socket; it opens no file itself.
#include "decoder/ClipDecoding.h"
#include "decoder/Confinement.h"
#include "decoder/PictureDecoding.h"
#include "decoder/ReplyWriting.h"
#include "picture/ClipReply.h"
#include "picture/DecoderReply.h"
#include "platform/FileReading.h"
#include "platform/MemoryReuse.h"

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace tavrix;

// A decoder that has used this much processor time ends after its reply, before its limit can
// end it in the middle of a picture; Tavrix starts a fresh one.
constexpr long kProcessorSeconds = 10;

// Reads exactly `out.size()` bytes; false at the end of the input or on an error.
bool readExact(int fd, std::vector<std::byte>& out) {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool spentItsTime() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec >= kProcessorSeconds;
}

// A picture's request: its header's other fields, its name and bytes, and one reply. False when
// the input or the reply broke.
bool answerPicture(const std::vector<std::byte>& header) {
    const auto request = picture::readRequestHeader(header, platform::kDefaultReadLimit);
    if (!request)
        return false;
    std::vector<std::byte> body(request->nameLength + request->dataLength);
    if (!readExact(STDIN_FILENO, body))
        return false;
    const std::string name(reinterpret_cast<const char*>(body.data()), request->nameLength);
    const platform::Bytes data = platform::Bytes(body).subspan(request->nameLength);
    const auto image =
        decoder::decodePicture(data, name, {request->neededWidth, request->neededHeight});
    return !decoder::writeReply(STDOUT_FILENO, image).failed();
}

// A clip's request: its facts, or its frames one reply each as they are decoded, then the end.
bool answerClip(std::vector<std::byte> header) {
    std::vector<std::byte> rest(picture::kClipRequestHeader - header.size());
    if (!readExact(STDIN_FILENO, rest))
        return false;
    header.insert(header.end(), rest.begin(), rest.end());
    const auto request = picture::readClipRequestHeader(header, platform::kDefaultReadLimit);
    if (!request)
        return false;
    std::vector<std::byte> body(request->nameLength + request->dataLength);
    if (!readExact(STDIN_FILENO, body))
        return false;
    const platform::Bytes data = platform::Bytes(body).subspan(request->nameLength);
    if (request->action == picture::ClipAction::Describe)
        return !decoder::writeClipFacts(STDOUT_FILENO, decoder::describeClip(data, request->stepMs))
                    .failed();
    const auto frames =
        decoder::decodeClip(data, *request, [](std::uint32_t time, const compiler::Image& image) {
            return decoder::writeClipFrame(STDOUT_FILENO, time, image);
        });
    return !decoder::writeClipEnd(STDOUT_FILENO, frames).failed();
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
        if (!readExact(STDIN_FILENO, header))
            return 0; // Tavrix has no more pictures
        const bool clip = platform::ByteReader(header).matches(0, "TXDV");
        // The program that asked has gone, or sent what is no request: nobody is left to tell.
        if (!(clip ? answerClip(std::move(header)) : answerPicture(header)))
            return 1;
        if (spentItsTime())
            return 0;
    }
}
