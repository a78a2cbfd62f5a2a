// Videos, APNG and GIF through FFmpeg (libavformat, libavcodec), read from memory: the decoder
// opens no file. Only the containers players' clips come in are probed, only the best video
// stream is decoded, and audio is skipped unread.
#include "decoder/ClipDecoding.h"
#include "decoder/ClipSampling.h"
#include "decoder/FrameScaling.h"
#include "picture/DecoderReasons.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cstring>
#include <memory>

namespace tavrix::decoder {

namespace {

// FFmpeg pulls the clip through this buffer, up to this many bytes per readInput call; it must
// come from av_malloc because FFmpeg owns and may replace it.
constexpr int kInputBuffer = 64 * 1024;
// Passed as format_whitelist, so avformat_open_input probes only these demuxers and refuses a clip
// in any other container; the mov demuxer also reads MP4.
constexpr const char* kContainers = "mov,matroska,apng,gif";
// Two threads: the machines Tavrix runs on have a few cores, and each thread holds frames of its
// own, which a 4K clip must not multiply.
constexpr int kThreads = 2;

// Every FFmpeg error code becomes the same clip-unreadable failure, with av_strerror's text as its
// detail; the zeroed buffer keeps that text terminated.
platform::Failure clipFailure(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return picture::decoderFailure({}, config::lang::kDecoderClipUnreadable, {text});
}

// The clip's bytes as FFmpeg's input: reads and seeks stay within them.
struct MemoryInput {
    platform::Bytes data;
    // Offset of the next byte to hand out, kept within 0..data.size() by seekInput.
    std::int64_t position = 0;
};

// Copies the lesser of what is left and what FFmpeg asked for. For example, with 100000 bytes,
// position 65536 and size 65536, it copies 34464 bytes. The next call finds nothing left and
// returns AVERROR_EOF, which FFmpeg takes as the end of input.
int readInput(void* opaque, std::uint8_t* buffer, int size) {
    auto* input = static_cast<MemoryInput*>(opaque);
    const std::int64_t left = static_cast<std::int64_t>(input->data.size()) - input->position;
    if (left <= 0 || size <= 0)
        return AVERROR_EOF;
    const auto count = static_cast<int>(std::min<std::int64_t>(left, size));
    std::memcpy(buffer, input->data.data() + input->position, static_cast<std::size_t>(count));
    input->position += count;
    return count;
}

// AVSEEK_FORCE only asks for a seek at any cost, so it is stripped before whence is read.
// AVSEEK_SIZE reports the total length without moving.
std::int64_t seekInput(void* opaque, std::int64_t offset, int whence) {
    auto* input = static_cast<MemoryInput*>(opaque);
    const auto size = static_cast<std::int64_t>(input->data.size());
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return size;
    std::int64_t base = 0;
    if (whence == SEEK_CUR)
        base = input->position;
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return AVERROR(EINVAL);
    // The new position must land in 0..size. For example, with size 1000, SEEK_END with offset
    // -200 gives 800, while offset 10 is refused with the position unchanged. Seeking exactly to
    // the end is allowed.
    if (offset < -base || offset > size - base)
        return AVERROR(EINVAL);
    input->position = base + offset;
    return input->position;
}

struct FormatClose {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct IoFree {
    void operator()(AVIOContext* io) const {
        // avio_context_free does not free the buffer, and FFmpeg may have swapped the one given at
        // open, so the one io->buffer points at now is freed first.
        if (io != nullptr)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct CodecFree {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// An opened clip: its container read from memory and its video stream chosen.
class VideoInput {
public:
    // Only stores the bytes; open() must succeed before any accessor is used, since stream()
    // indexes format_->streams with stream_.
    explicit VideoInput(platform::Bytes data) : input_{data} {}

    platform::Outcome open() {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kInputBuffer));
        if (buffer == nullptr)
            return picture::decoderFailure({}, config::lang::kDecoderNoMemory);
        io_.reset(
            avio_alloc_context(buffer, kInputBuffer, 0, &input_, &readInput, nullptr, &seekInput));
        // Until avio_alloc_context succeeds, the buffer has no owner, so it is freed here by hand;
        // from here on IoFree frees it.
        if (!io_) {
            av_free(buffer);
            return picture::decoderFailure({}, config::lang::kDecoderNoMemory);
        }
        AVFormatContext* format = avformat_alloc_context();
        // io_ already owns the buffer, so returning here frees it through IoFree.
        if (format == nullptr)
            return picture::decoderFailure({}, config::lang::kDecoderNoMemory);
        format->pb = io_.get();
        // With custom IO flagged, closing the format context leaves pb alone, and IoFree frees it
        // after format_ is closed.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", kContainers, 0);
        // No URL or forced format: the demuxer probes the bytes read through pb, limited by the
        // whitelist.
        const int opened = avformat_open_input(&format, nullptr, nullptr, &options);
        av_dict_free(&options);
        if (opened < 0)
            return clipFailure(opened); // FFmpeg freed the context
        // Owned only after a successful open, because a failed avformat_open_input frees the
        // context itself and nulls the pointer.
        format_.reset(format);
        // Reads ahead through the input to fill in codec parameters such as width, height and
        // pixel format that the container header may lack.
        if (const int found = avformat_find_stream_info(format, nullptr); found < 0)
            return clipFailure(found);
        const AVCodec* decoder = nullptr;
        stream_ = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream_ < 0 || decoder == nullptr)
            return picture::decoderFailure({}, config::lang::kDecoderNoVideo);
        // Every stream but the chosen one is set to AVDISCARD_ALL, so av_read_frame returns only
        // the video's packets.
        for (unsigned int i = 0; i < format->nb_streams; ++i) {
            if (static_cast<int>(i) != stream_)
                format->streams[i]->discard = AVDISCARD_ALL;
        }
        decoder_ = decoder;
        return {};
    }

    AVFormatContext* format() const { return format_.get(); }
    AVStream* stream() const { return format_->streams[stream_]; }
    int streamIndex() const { return stream_; }
    const AVCodec* decoder() const { return decoder_; }

    // Milliseconds from the clip's start to a time of the stream.
    std::int64_t milliseconds(std::int64_t time) const {
        const std::int64_t start =
            stream()->start_time != AV_NOPTS_VALUE ? stream()->start_time : 0;
        return av_rescale_q(time - start, stream()->time_base, AVRational{1, 1000});
    }

    // The video's length: its stream's, or the end of its last packet, or the container's. A
    // container's length also covers its audio, which may run on after the last frame.
    std::int64_t durationMs() {
        if (stream()->duration != AV_NOPTS_VALUE && stream()->duration > 0)
            return av_rescale_q(stream()->duration, stream()->time_base, AVRational{1, 1000});
        if (const std::int64_t end = lastPacketEnd(); end > 0)
            return end;
        if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
            return format_->duration / 1000;
        return 0;
    }

private:
    // Takes the latest pts + duration, in ms, over the chosen stream's packets; a negative
    // duration counts as 0 and packets without pts are skipped. If the packet cannot be allocated,
    // nothing is read and 0 comes back.
    std::int64_t lastPacketEnd() {
        const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
        std::int64_t end = 0;
        while (packet && av_read_frame(format_.get(), packet.get()) >= 0) {
            if (packet->stream_index == stream_ && packet->pts != AV_NOPTS_VALUE)
                end = std::max(
                    end, milliseconds(packet->pts + std::max<std::int64_t>(packet->duration, 0)));
            av_packet_unref(packet.get());
        }
        return end;
    }

    // Declared in this order so that destruction runs in reverse: format_ closes first, then io_
    // frees its buffer, and input_, which readInput and seekInput point at, goes last.
    MemoryInput input_;
    std::unique_ptr<AVIOContext, IoFree> io_;
    std::unique_ptr<AVFormatContext, FormatClose> format_;
    const AVCodec* decoder_ = nullptr;
    int stream_ = -1;
};

// Copies the stream's parameters into a fresh context and opens it with kThreads threads. The
// context is returned owned, so each failure path frees it.
platform::Result<std::unique_ptr<AVCodecContext, CodecFree>> openCodec(const VideoInput& input) {
    std::unique_ptr<AVCodecContext, CodecFree> codec(avcodec_alloc_context3(input.decoder()));
    if (!codec)
        return picture::decoderFailure({}, config::lang::kDecoderNoMemory);
    if (const int copied = avcodec_parameters_to_context(codec.get(), input.stream()->codecpar);
        copied < 0)
        return clipFailure(copied);
    codec->thread_count = kThreads;
    if (const int opened = avcodec_open2(codec.get(), input.decoder(), nullptr); opened < 0)
        return clipFailure(opened);
    return codec;
}

// Decodes frame after frame and gives the one shown at each sampled time. A frame is known to
// be shown until the next one starts, so each is held until then: at most two in memory.
class FramePicker {
public:
    // The two frames are allocated here and may be null; receive checks them before any use.
    // input_ and sink_ are held by reference, so the picker must not outlive them, as in
    // decodeVideo where both are declared before it.
    FramePicker(const VideoInput& input, const picture::ClipRequest& request, const FrameSink& sink)
        : input_(input), times_(request.fromMs, request.toMs, request.stepMs),
          scaler_(request.longestSide), sink_(sink), held_(av_frame_alloc()),
          decoded_(av_frame_alloc()) {}

    // decodeAll stops reading packets once this is true.
    bool done() const { return times_.done(); }
    std::uint32_t given() const { return times_.given(); }

    // Takes every frame the codec has ready.
    platform::Outcome receive(AVCodecContext* codec) {
        if (!held_ || !decoded_)
            return picture::decoderFailure({}, config::lang::kDecoderNoMemory);
        for (;;) {
            const int received = avcodec_receive_frame(codec, decoded_.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return {};
            if (received < 0)
                return clipFailure(received);
            const std::int64_t start = startOf(decoded_.get());
            if (holding_) {
                if (platform::Outcome failed = give(times_.takeBefore(start)); failed.failed())
                    return failed;
            }
            av_frame_unref(held_.get());
            // held_ takes over the decoded frame's buffers without copying them, and decoded_ is
            // left blank for the next receive.
            av_frame_move_ref(held_.get(), decoded_.get());
            heldStart_ = start;
            holding_ = true;
        }
    }

    // The last frame shows to its own end.
    platform::Outcome finish() {
        if (!holding_)
            return {};
        // The last frame's length comes from its packet duration in stream time base. Failing
        // that, it comes from the average frame rate as 1000·den/num rounded: 30000/1001 fps gives
        // 33 ms. With neither, it is 1 ms.
        std::int64_t length =
            held_->pkt_duration > 0
                ? av_rescale_q(held_->pkt_duration, input_.stream()->time_base, AVRational{1, 1000})
                : 0;
        if (length <= 0) {
            const AVRational rate = input_.stream()->avg_frame_rate;
            length = rate.num > 0 && rate.den > 0 ? av_rescale(1000, rate.den, rate.num) : 1;
        }
        // kEndSlackMs is taken off the last frame's end before its times are taken.
        return give(times_.takeBefore(heldStart_ + length - kEndSlackMs));
    }

private:
    // Prefers best_effort_timestamp, then pts. Results before the stream's start are clamped to 0.
    std::int64_t startOf(const AVFrame* frame) const {
        const std::int64_t time = frame->best_effort_timestamp != AV_NOPTS_VALUE
                                      ? frame->best_effort_timestamp
                                      : frame->pts;
        if (time == AV_NOPTS_VALUE)
            return heldStart_ + 1; // a frame without time follows the one before
        return std::max<std::int64_t>(input_.milliseconds(time), 0);
    }

    // The held frame, once for each of `times`.
    platform::Outcome give(const std::vector<std::uint32_t>& times) {
        if (times.empty())
            return {};
        const platform::Result<compiler::Image> image =
            scaler_.scale(held_->data, held_->linesize, held_->width, held_->height, held_->format);
        if (!image.ok())
            return image.failure();
        for (const std::uint32_t time : times) {
            if (platform::Outcome failed = sink_(time, image.value()); failed.failed())
                return failed;
        }
        return {};
    }

    const VideoInput& input_;
    SampleTimes times_;
    FrameScaler scaler_;
    const FrameSink& sink_;
    std::unique_ptr<AVFrame, FrameFree> held_;
    std::unique_ptr<AVFrame, FrameFree> decoded_;
    std::int64_t heldStart_ = 0;
    bool holding_ = false;
};

// Reads packets until the picker has given every time or the input ends, then flushes the codec
// and lets the picker give the last frame.
platform::Outcome decodeAll(VideoInput& input, AVCodecContext* codec, FramePicker& picker) {
    const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    if (!packet)
        return picture::decoderFailure({}, config::lang::kDecoderNoMemory);
    while (!picker.done()) {
        const int read = av_read_frame(input.format(), packet.get());
        if (read == AVERROR_EOF)
            break;
        if (read < 0)
            return clipFailure(read);
        if (packet->stream_index == input.streamIndex()) {
            const int sent = avcodec_send_packet(codec, packet.get());
            // The codec keeps its own reference to what it was sent, so the packet is released at
            // once for the next av_read_frame.
            av_packet_unref(packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN))
                return clipFailure(sent);
            if (platform::Outcome failed = picker.receive(codec); failed.failed())
                return failed;
        } else {
            av_packet_unref(packet.get());
        }
    }
    // What the codec still holds: frames reordered or delayed by its threads.
    if (!picker.done()) {
        // A null packet puts the codec into draining, so receive gets every remaining frame and
        // then AVERROR_EOF.
        avcodec_send_packet(codec, nullptr);
        if (platform::Outcome failed = picker.receive(codec); failed.failed())
            return failed;
    }
    // finish runs even when all times were already given; it then gives the held frame to whatever
    // times remain, if any.
    return picker.finish();
}

} // namespace

// Opens the container but no codec: the size comes from the stream's parameters, with negative
// values reported as 0.
platform::Result<picture::ClipFacts> describeVideo(platform::Bytes data, std::uint32_t stepMs) {
    VideoInput input(data);
    if (platform::Outcome failed = input.open(); failed.failed())
        return failed.failure();
    const AVCodecParameters* parameters = input.stream()->codecpar;
    // Durations beyond 32 bits are clamped: 5000000000 ms becomes 4294967295.
    const auto duration =
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(input.durationMs(), 0, 0xFFFFFFFFll));
    return picture::ClipFacts{duration, static_cast<std::uint32_t>(std::max(parameters->width, 0)),
                              static_cast<std::uint32_t>(std::max(parameters->height, 0)),
                              sampledFrames(duration, stepMs)};
}

// Opens, prepares the codec, then decodes, in that order; the result is how many sampled times
// were given to the sink.
platform::Result<std::uint32_t>
decodeVideo(platform::Bytes data, const picture::ClipRequest& request, const FrameSink& sink) {
    VideoInput input(data);
    if (platform::Outcome failed = input.open(); failed.failed())
        return failed.failure();
    auto codec = openCodec(input);
    if (!codec.ok())
        return codec.failure();
    FramePicker picker(input, request, sink);
    if (platform::Outcome failed = decodeAll(input, codec.value().get(), picker); failed.failed())
        return failed.failure();
    return picker.given();
}

// Sets FFmpeg's process-wide log level to quiet, so its messages never reach standard error; main
// calls it before confining the decoder.
void prepareClipDecoders() {
    av_log_set_level(AV_LOG_QUIET);
}

} // namespace tavrix::decoder
