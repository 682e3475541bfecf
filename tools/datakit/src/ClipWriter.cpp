/*
 * Encodes a synthetic clip into an AVI held in memory, with lossless FFV1 video and, unless the
 * clip is silent, a mono 16-bit PCM tone. ClipBytes opens the encoders and their streams, gives
 * the muxer a MemoryOutput to write to, and writes the header. It then sends the pictures followed
 * by the sound, flushing each encoder after its last frame, and closes with the trailer. Both
 * encoders take turns with the one frame and one packet held by Writer, whose destructor releases
 * the libav objects on success and on an exception alike.
 */
#include "ClipWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "WavWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace datakit {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kAudioChunk = 1024;

// The muxer writes into memory; it seeks back to finish the headers.
struct MemoryOutput {
    std::vector<uint8_t> bytes;
    size_t position = 0;

    // Writes at the current position, which may lie inside the existing bytes. With 1000 bytes
    // stored and the position at 4, a 4-byte write replaces bytes 4 to 7 and the size stays 1000.
    // A write past the end grows the vector and zero-fills the gap.
    static int Write(void* opaque, uint8_t* data, int size) {
        auto* out = static_cast<MemoryOutput*>(opaque);
        const size_t end = out->position + static_cast<size_t>(size);
        if (out->bytes.size() < end) out->bytes.resize(end);
        std::memcpy(out->bytes.data() + out->position, data, static_cast<size_t>(size));
        out->position = end;
        return size;
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto* out = static_cast<MemoryOutput*>(opaque);
        // AVSEEK_FORCE is a flag that may be combined with the mode, so it is removed before the
        // comparisons.
        whence &= ~AVSEEK_FORCE;
        // A size query, which must leave the position where it is.
        if (whence == AVSEEK_SIZE) return static_cast<int64_t>(out->bytes.size());
        int64_t base = 0;
        if (whence == SEEK_CUR) base = static_cast<int64_t>(out->position);
        if (whence == SEEK_END) base = static_cast<int64_t>(out->bytes.size());
        const int64_t target = base + offset;
        // A negative target is refused with the position unchanged; a target past the end is
        // accepted.
        if (target < 0) return -1;
        out->position = static_cast<size_t>(target);
        return target;
    }
};

// Libav calls report failure as a negative number, so zero and positive results pass.
void Check(int result, const char* what) {
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        throw std::runtime_error(std::string("clip writer: ") + what + ": " + text);
    }
}

struct Writer {
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;

    ~Writer() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        // The format context does not free a custom io context, and avio_context_free leaves its
        // buffer alone. The buffer is freed through io->buffer, since libav may have replaced the
        // one first passed in. The streams belong to the format context and go with it.
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        avformat_free_context(format);
    }

    // Takes out the packets that are ready. EAGAIN means the encoder wants more input, and EOF
    // means a flush has finished; neither is an error.
    void Drain(AVCodecContext* codec, AVStream* stream) {
        while (true) {
            const int result = avcodec_receive_packet(codec, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
            Check(result, "encode");
            // Timestamps leave the encoder in its own time base, but the muxer may choose another
            // for the stream when the header is written.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This call takes over the packet's data and leaves the packet blank, ready for the
            // next receive.
            Check(av_interleaved_write_frame(format, packet), "write");
        }
    }
    // A null input starts the flush, after which the encoder takes no more frames. Draining after
    // each send keeps the encoder's output from filling up and blocking the next one.
    void Send(AVCodecContext* codec, AVStream* stream, AVFrame* input) {
        Check(avcodec_send_frame(codec, input), "send");
        Drain(codec, stream);
    }
};

AVCodecContext* OpenEncoder(AVCodecID id, AVFormatContext* format,
                            void (*configure)(AVCodecContext*, const ClipDescription&),
                            const ClipDescription& clip, AVStream*& stream) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) throw std::runtime_error("clip writer: encoder missing");
    AVCodecContext* context = avcodec_alloc_context3(codec);
    configure(context, clip);
    context->thread_count = 1;
    context->flags |= AV_CODEC_FLAG_BITEXACT;
    // Has to be set before avcodec_open2, because the encoder prepares its global header while
    // opening.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        throw std::runtime_error("clip writer: encoder refused the clip");
    }
    stream = avformat_new_stream(format, nullptr);
    stream->time_base = context->time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, context), "parameters");
    return context;
}

}  // namespace

// Frame 0 gives red 40, green 180, blue 90, and frame 1 gives 111, 209, 203. The multipliers are
// odd, so each channel runs through all 256 values before it repeats, and the first 256 frames
// have distinct colours.
uint32_t ClipFrameColour(int frame) {
    const uint32_t k = static_cast<uint32_t>(frame);
    return 0xFF000000u | (((k * 71 + 40) & 0xFF) << 16) | (((k * 29 + 180) & 0xFF) << 8) |
           ((k * 113 + 90) & 0xFF);
}

uint32_t DriftingClipTexel(const ClipDescription& clip, int x, int y, int frame) {
    // Dark blue and slate teal: a wave's crest and trough differ little in brightness.
    constexpr float kTrough[3] = {24, 36, 72}, kCrest[3] = {40, 88, 104};
    constexpr float kTwoPi = 6.2831853f;
    const float period = static_cast<float>(std::max(clip.width, 8)) / 2.0f;
    // Two waves fit across the width, slanted by one texel every two rows. Over the clip the wave
    // moves by exactly one period, so the last frame leads back into the first: at width 320 and
    // 40 frames, it shifts 160 / 40 = 4 texels to the right a frame.
    const float phase = static_cast<float>(x + y / 2) / period -
                        static_cast<float>(frame) / static_cast<float>(clip.frameCount);
    const float level = 0.5f + 0.5f * std::sin(kTwoPi * phase);
    uint32_t texel = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
        const float value = kTrough[c] + (kCrest[c] - kTrough[c]) * level;
        // Adding 0.5 rounds to the nearest value, and the shifts put red at bit 16, green at 8 and
        // blue at 0. A level of 0.5 gives 32, 62 and 88.
        texel |= static_cast<uint32_t>(value + 0.5f) << (16 - 8 * c);
    }
    return texel;
}

std::vector<uint8_t> ClipBytes(const ClipDescription& clip) {
    if (clip.width <= 0 || clip.height <= 0 || clip.frameCount <= 0 || clip.frameRate <= 0) {
        throw std::runtime_error("clip writer: empty clip");
    }
    // Declared before the Writer so that it is destroyed after the io context that points to it.
    MemoryOutput output;
    Writer w;
    Check(avformat_alloc_output_context2(&w.format, nullptr, "avi", nullptr), "container");
    w.format->flags |= AVFMT_FLAG_BITEXACT;

    w.video = OpenEncoder(
        AV_CODEC_ID_FFV1, w.format,
        [](AVCodecContext* c, const ClipDescription& d) {
            c->width = d.width;
            c->height = d.height;
            // One native 32-bit word per texel with red, green and blue in the low three bytes, so
            // the colour functions' values can be stored directly.
            c->pix_fmt = AV_PIX_FMT_0RGB32;
            // One tick is one frame, which lets the frame index serve as the timestamp.
            c->time_base = AVRational{1, d.frameRate};
            c->framerate = AVRational{d.frameRate, 1};
            c->gop_size = 1;
        },
        clip, w.videoStream);
    if (!clip.silent) {
        w.audio = OpenEncoder(
            AV_CODEC_ID_PCM_S16LE, w.format,
            [](AVCodecContext* c, const ClipDescription&) {
                c->sample_fmt = AV_SAMPLE_FMT_S16;
                c->sample_rate = kSampleRate;
                c->time_base = AVRational{1, kSampleRate};
                av_channel_layout_default(&c->ch_layout, 1);
            },
            clip, w.audioStream);
    }

    constexpr int kIoBufferSize = 4096;
    // Must come from av_malloc, because libav may replace the buffer and the destructor releases
    // it with av_freep.
    auto* ioBuffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    w.io = avio_alloc_context(ioBuffer, kIoBufferSize, 1, &output, nullptr, &MemoryOutput::Write,
                              &MemoryOutput::Seek);
    w.format->pb = w.io;
    // Both streams must exist and pb must be set by now, since the header describes the streams
    // and goes out through pb.
    Check(avformat_write_header(w.format, nullptr), "header");

    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();
    for (int k = 0; k < clip.frameCount; ++k) {
        // The encoder may still hold a reference to the last picture, so each frame gets a new
        // buffer. Unreferencing also resets the format and size, which is why they are set again.
        av_frame_unref(w.frame);
        w.frame->format = AV_PIX_FMT_0RGB32;
        w.frame->width = clip.width;
        w.frame->height = clip.height;
        Check(av_frame_get_buffer(w.frame, 0), "frame");
        const uint32_t colour = ClipFrameColour(k);
        for (int y = 0; y < clip.height; ++y) {
            // A line may be padded beyond width x 4 bytes, so rows are stepped by linesize in
            // bytes.
            auto* row = reinterpret_cast<uint32_t*>(w.frame->data[0] + y * w.frame->linesize[0]);
            if (!clip.drifting) {
                std::fill(row, row + clip.width, colour);
                continue;
            }
            for (int x = 0; x < clip.width; ++x)
                row[x] = DriftingClipTexel(clip, x, y, k);
        }
        w.frame->pts = k;
        w.Send(w.video, w.videoStream, w.frame);
    }
    w.Send(w.video, w.videoStream, nullptr);

    if (w.audio) {
        const std::vector<int16_t> tone =
            ToneSamples(clip.toneFrequency, clip.toneSeconds, kSampleRate);
        for (size_t start = 0; start < tone.size(); start += kAudioChunk) {
            // The last chunk may be short: 2500 samples go out as 1024, 1024 and 452.
            const int count = static_cast<int>(std::min<size_t>(kAudioChunk, tone.size() - start));
            av_frame_unref(w.frame);
            w.frame->format = AV_SAMPLE_FMT_S16;
            w.frame->sample_rate = kSampleRate;
            w.frame->nb_samples = count;
            av_channel_layout_default(&w.frame->ch_layout, 1);
            Check(av_frame_get_buffer(w.frame, 0), "sound frame");
            std::memcpy(w.frame->data[0], tone.data() + start, sizeof(int16_t) * count);
            // The audio time base is one sample, so the timestamp is the index of the chunk's
            // first sample.
            w.frame->pts = static_cast<int64_t>(start);
            w.Send(w.audio, w.audioStream, w.frame);
        }
        w.Send(w.audio, w.audioStream, nullptr);
    }
    // Comes after both flushes, as no packet may follow the trailer. The flush below then pushes
    // what is left in the io buffer into the output before its bytes are moved out.
    Check(av_write_trailer(w.format), "trailer");
    avio_flush(w.io);
    return std::move(output.bytes);
}

}  // namespace datakit
