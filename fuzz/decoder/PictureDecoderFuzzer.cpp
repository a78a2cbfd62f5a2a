// Decodes arbitrary bytes as a picture file in the decoder program, as Tavrix decodes every
// picture but Targa, and as a clip (animated WebP, APNG, video): whatever the third-party
// decoders do with them (crash, hang, write garbage), Tavrix gets pictures within the limit or
// one failure naming the file. The same bytes are also read as the decoder's replies, which a
// taken-over decoder could write.
#include "compiler/PictureLimit.h"
#include "picture/ClipReply.h"
#include "picture/DecoderReply.h"
#include "picture/PictureDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A hanging decoder is stopped well before the fuzzer's own time-out.
constexpr std::chrono::milliseconds kDecodeLimit{5000};

void checkPicture(const tavrix::platform::Result<tavrix::compiler::Image>& image,
                  const std::string& path) {
    if (!image.ok()) {
        if (image.failure().file != path || image.failure().reason.empty())
            std::abort();
        return;
    }
    const auto& picture = image.value();
    if (picture.width < 1 || picture.height < 1 ||
        tavrix::compiler::sizeAboveLimit(picture.width, picture.height,
                                         tavrix::compiler::kPictureLimit) ||
        picture.rgba.size() != std::size_t(picture.width) * std::size_t(picture.height) * 4)
        std::abort();
}

void checkClipReply(tavrix::platform::Bytes bytes) {
    const auto reply = tavrix::picture::readClipReply(bytes, "reply");
    if (!reply.ok())
        return checkPicture(reply.failure(), "reply");
    if (const auto* frame = std::get_if<tavrix::picture::ClipFrame>(&reply.value()))
        checkPicture(frame->image, "reply");
}

// The first two seconds of the bytes as a clip: every frame a picture within the limit and no
// larger than asked, or one failure naming the file.
void checkClip(const std::string& path) {
    std::uint32_t frames = 0;
    const auto taken = [&](tavrix::picture::ClipFrame&& frame) -> tavrix::platform::Outcome {
        checkPicture(frame.image, path);
        if (frame.image.width > 512 || frame.image.height > 512 || frame.timeMs >= 2000)
            std::abort();
        ++frames;
        return {};
    };
    const auto given = tavrix::picture::decodeClipApart(
        path, {0, 2000}, taken, tavrix::platform::CancelToken::never(), kDecodeLimit);
    if (given.ok() ? given.value() != frames : given.failure().file != path)
        std::abort();
}

// A file of the fuzzer's own in the temporary folder, removed at exit; named as a Targa
// picture, since that is the only format told by its name as well as its content.
struct ScratchFile {
    std::string path;
    ScratchFile() {
        const char* folder = std::getenv("TMPDIR");
        path = std::string(folder != nullptr ? folder : "/tmp") + "/tavrix-decoder-fuzz-" +
               std::to_string(::getpid()) + ".tga";
    }
    ~ScratchFile() { std::remove(path.c_str()); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tavrix::platform::Bytes bytes(reinterpret_cast<const std::byte*>(data), size);
    checkPicture(tavrix::picture::readDecoderReply(bytes, "reply"), "reply");
    checkClipReply(bytes);

    static const ScratchFile scratch;
    const std::string& path = scratch.path;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            std::abort();
    }
    checkPicture(tavrix::picture::decodeApart(path, {64, 64},
                                              tavrix::platform::CancelToken::never(), kDecodeLimit),
                 path);
    checkClip(path);
    return 0;
}
