// tavrix-decode: Tavrix's picture decoder. It confines itself, then decodes picture after picture
// sent to its standard input (build/DecoderReply.h) and writes one reply for each to its standard
// output, until its input ends. Tavrix starts it by its full path and talks to it through a
// socket; it opens no file itself.
#include "decoder/Confinement.h"
#include "decoder/PictureDecoding.h"
#include "decoder/ReplyWriting.h"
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

} // namespace

int main() {
    platform::keepFreedMemoryForReuse();
    decoder::prepareDecoders();
    decoder::confineDecoder();
    for (;;) {
        std::vector<std::byte> header(picture::kRequestHeader);
        if (!readExact(STDIN_FILENO, header))
            return 0; // Tavrix has no more pictures
        const auto request = picture::readRequestHeader(header, platform::kDefaultReadLimit);
        if (!request)
            return 1;
        std::vector<std::byte> body(request->nameLength + request->dataLength);
        if (!readExact(STDIN_FILENO, body))
            return 1;
        const std::string name(reinterpret_cast<const char*>(body.data()), request->nameLength);
        const platform::Bytes data = platform::Bytes(body).subspan(request->nameLength);
        const auto image =
            decoder::decodePicture(data, name, {request->neededWidth, request->neededHeight});
        // The program that asked has gone: nobody is left to tell.
        if (decoder::writeReply(STDOUT_FILENO, image))
            return 1;
        if (spentItsTime())
            return 0;
    }
}
