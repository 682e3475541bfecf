/*
 * Decodes a clip's video frame by frame on demand and plays its sound from a single buffer decoded
 * in advance. Opening probes the container, settles size, rate and frame count, loads the sound
 * and rewinds. After that the caller cycles through DecodeFrame, CopyToBuffer and NextFrame, using
 * TimeToNextFrameNs to pace itself. Sound and video share one container reader, so whoever reads
 * packets moves the position for the other, and a rewind must follow before video decoding starts.
 */
#include "platform/real/FfmpegMovie.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "common/DebugText.h"
#include "common/LoadFailed.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace bex {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The surface names list channels from the highest bit of a little-endian word, while FFmpeg names
// its byte formats in memory order. X8R8G8B8 is therefore stored as B, G, R, X, which is BGR0.
AVPixelFormat PixelFormatOf(MovieSurface surface) {
    switch (surface) {
        case MovieSurface::kX8R8G8B8:
            return AV_PIX_FMT_BGR0;
        case MovieSurface::kA8R8G8B8:
            return AV_PIX_FMT_BGRA;
        case MovieSurface::kR8G8B8:
            return AV_PIX_FMT_BGR24;
        case MovieSurface::kR5G6B5:
            return AV_PIX_FMT_RGB565LE;
        case MovieSurface::kX1R5G5B5:
        case MovieSurface::kA1R5G5B5:
            return AV_PIX_FMT_RGB555LE;
        case MovieSurface::kA4R4G4B4:
            return AV_PIX_FMT_RGB444LE;
    }
    return AV_PIX_FMT_BGR0;
}

// The sound of a clip, decoded whole and played by one OpenAL source.
class ClipSound {
public:
    ~ClipSound() {
        // Only while the context it was made in is still the current one.
        if (source_ && alcGetCurrentContext() == context_) {
            alSourceStop(source_);
            alDeleteSources(1, &source_);
            alDeleteBuffers(1, &buffer_);
        }
    }

    // Needs a current OpenAL context and moves the container's read position. On failure source_
    // stays or returns to 0, which turns the other methods into no-ops.
    bool Load(AVFormatContext* format, int streamIndex) {
        context_ = alcGetCurrentContext();
        if (!context_) return false;
        std::vector<int16_t> samples;
        int rate = 0, channels = 0;
        if (!Decode(format, streamIndex, samples, rate, channels) || samples.empty()) return false;
        alGenBuffers(1, &buffer_);
        alBufferData(buffer_, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), rate);
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
        // Relative to the listener and left at the default position, so moving the listener does
        // not affect the sound.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteSources(1, &source_);
            alDeleteBuffers(1, &buffer_);
            source_ = 0;
            return false;
        }
        return true;
    }

    void Start() {
        if (!source_ || started_) return;
        // Set even while paused, so later calls for following frames do nothing.
        started_ = true;
        if (!paused_) alSourcePlay(source_);
    }
    void Restart() {
        if (!source_) return;
        alSourceRewind(source_);
        started_ = false;
        Start();
    }
    void SetPaused(bool paused) {
        paused_ = paused;
        if (!source_ || !started_) return;
        ALint state = 0;
        // Asks OpenAL for the real state, because a sound that has run to its end must not be
        // started again by an unpause.
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(source_);
        if (!paused && state == AL_PAUSED) alSourcePlay(source_);
    }

private:
    // Fills out with interleaved 16-bit samples at the stream's own rate. The resampler only
    // changes sample format and channel layout. Setup failures fall through with ok false, so the
    // cleanup at the end runs on those paths too.
    static bool Decode(AVFormatContext* format, int streamIndex, std::vector<int16_t>& out,
                       int& rate, int& channels) {
        AVStream* stream = format->streams[streamIndex];
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec) return false;
        AVCodecContext* decoder = avcodec_alloc_context3(codec);
        SwrContext* resampler = nullptr;
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        bool ok = avcodec_parameters_to_context(decoder, stream->codecpar) >= 0;
        decoder->thread_count = 1;
        ok = ok && avcodec_open2(decoder, codec, nullptr) >= 0 && decoder->sample_rate > 0;
        if (ok) {
            rate = decoder->sample_rate;
            // Anything above two channels is mixed down to stereo; six channels become 2.
            channels = decoder->ch_layout.nb_channels >= 2 ? 2 : 1;
            AVChannelLayout layout;
            av_channel_layout_default(&layout, channels);
            ok = swr_alloc_set_opts2(&resampler, &layout, AV_SAMPLE_FMT_S16, rate,
                                     &decoder->ch_layout, decoder->sample_fmt, rate, 0,
                                     nullptr) >= 0 &&
                 swr_init(resampler) >= 0;
        }
        auto drain = [&] {
            while (ok && avcodec_receive_frame(decoder, frame) >= 0) {
                const size_t at = out.size();
                // An upper bound per channel. The buffer grows by that much and is then cut to
                // what was really written: with room 1040 and 1024 converted in stereo, it grows
                // by 2080 values and keeps 2048.
                const int room = swr_get_out_samples(resampler, frame->nb_samples);
                out.resize(at + static_cast<size_t>(std::max(room, 0) * channels));
                uint8_t* target = reinterpret_cast<uint8_t*>(out.data() + at);
                const int got = swr_convert(resampler, &target, room,
                                            const_cast<const uint8_t**>(frame->extended_data),
                                            frame->nb_samples);
                out.resize(at + static_cast<size_t>(std::max(got, 0) * channels));
            }
        };
        // Earlier probing or frame counting may have left the reader anywhere, even at the end.
        av_seek_frame(format, -1, 0, AVSEEK_FLAG_BACKWARD);
        while (ok && av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == streamIndex && avcodec_send_packet(decoder, packet) >= 0) {
                drain();
            }
            av_packet_unref(packet);
        }
        // A null packet makes the decoder give up the frames it still holds back.
        if (ok && avcodec_send_packet(decoder, nullptr) >= 0) drain();
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&decoder);
        return ok;
    }

    ALCcontext* context_ = nullptr;
    ALuint buffer_ = 0;
    ALuint source_ = 0;
    bool started_ = false;
    bool paused_ = false;
};

// Tracks two positions: current_ is the frame to show, decoded_ the index of the one in frame_, or
// -1 when there is none. Decoding only runs forward, so going back means rewinding and decoding
// again.
class FfmpegClip : public MovieClip {
public:
    // The free calls accept null members, so a clip whose Open stopped halfway is also cleaned up
    // here.
    ~FfmpegClip() override {
        sws_freeContext(scaler_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avcodec_free_context(&decoder_);
        avformat_close_input(&format_);
    }

    // Call once per object. After a false return the clip is only fit to be destroyed.
    bool Open(const std::string& path, bool withSound) {
        if (avformat_open_input(&format_, path.c_str(), nullptr, nullptr) < 0) return false;
        if (avformat_find_stream_info(format_, nullptr) < 0) return false;
        const AVCodec* codec = nullptr;
        stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (stream_ < 0 || !codec) return false;
        AVStream* stream = format_->streams[stream_];
        decoder_ = avcodec_alloc_context3(codec);
        if (avcodec_parameters_to_context(decoder_, stream->codecpar) < 0) return false;
        // One thread, so decoding stays on the movie thread and repeats exactly.
        decoder_->thread_count = 1;
        if (avcodec_open2(decoder_, codec, nullptr) < 0) return false;
        if (decoder_->width <= 0 || decoder_->height <= 0) return false;
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();

        AVRational rate = stream->avg_frame_rate;
        // Falls back to the container's base rate when no average is known; if both are missing
        // the rate becomes 0.
        if (rate.num <= 0 || rate.den <= 0) rate = stream->r_frame_rate;
        info_.width = decoder_->width;
        info_.height = decoder_->height;
        info_.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
        // Counts beyond what the player holds are refused below, not cut down.
        double frames = static_cast<double>(std::max<int64_t>(stream->nb_frames, 0));
        if (frames == 0 && stream->duration > 0) {
            // Estimates from the length: 5120 ticks of 1/512 s are 10 s, which at 25 frames per
            // second gives 250.
            frames = std::round(static_cast<double>(stream->duration) * av_q2d(stream->time_base) *
                                info_.frameRate);
        }
        // Written as a negated range so that NaN fails it too, before the conversion to int.
        if (!(frames >= 0 && frames <= kMovieMaxFrames)) frames = kMovieMaxFrames + 1.0;
        info_.frameCount = static_cast<int>(frames);
        // Last resort, as it reads the whole file.
        if (info_.frameCount == 0) info_.frameCount = CountFrames();
        if (const char* problem = MovieInfoProblem(info_)) {
            LoadFailed("Load Failed  %s: %s", path.c_str(), problem);
            return false;
        }

        const int audio = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, stream_, nullptr, 0);
        if (withSound && audio >= 0) {
            sound_ = std::make_unique<ClipSound>();
            // A clip whose sound cannot be loaded still opens and plays silently.
            if (!sound_->Load(format_, audio)) sound_.reset();
        }
        // Must come after CountFrames and the sound load, which both leave the reader at the end.
        Rewind();
        // The first frame is due at once.
        nextDue_ = SteadyClock::now();
        return true;
    }

    MovieInfo Info() const override { return info_; }

    // Negative once the frame is overdue.
    int64_t TimeToNextFrameNs() override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(nextDue_ - SteadyClock::now())
            .count();
    }

    // Brings frame_ up to current_, looping to the start with the sound once the last frame has
    // passed. Calling it again without NextFrame decodes nothing new; after several NextFrame
    // calls it decodes through the skipped frames.
    bool DecodeFrame() override {
        if (current_ >= info_.frameCount) {
            Rewind();
            if (sound_) sound_->Restart();
        }
        while (decoded_ < current_) {
            if (!ReceiveFrame()) return false;
        }
        // The sound begins with the first decoded frame, not at open; later calls have no effect
        // until a restart.
        if (sound_) sound_->Start();
        return true;
    }

    // Converts the last decoded frame into the top rows of dest. Refuses when nothing has been
    // decoded since the last rewind, or when a row does not fit the pitch.
    bool CopyToBuffer(uint8_t* dest, size_t pitch, int rows, MovieSurface surface) override {
        if (decoded_ < 0 || !dest) return false;
        const int height = std::min(rows, info_.height);
        if (height <= 0) return false;
        const AVPixelFormat target = PixelFormatOf(surface);
        const int bytes = MovieSurfaceBytes(surface);
        if (pitch < static_cast<size_t>(info_.width * bytes)) return false;
        // Reuses the scaler while sizes and formats stay the same, and replaces it when they
        // change.
        scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height,
                                       static_cast<AVPixelFormat>(frame_->format), info_.width,
                                       info_.height, target, SWS_POINT, nullptr, nullptr, nullptr);
        if (!scaler_) return false;
        // The scaler writes whole frames; rows beyond `rows` go to a scratch frame.
        if (height < info_.height) {
            scratch_.resize(pitch * static_cast<size_t>(info_.height));
        }
        uint8_t* planes[4] = {height < info_.height ? scratch_.data() : dest, nullptr, nullptr,
                              nullptr};
        int pitches[4] = {static_cast<int>(pitch), 0, 0, 0};
        if (sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, pitches) <
            0) {
            return false;
        }
        if (height < info_.height) std::copy_n(scratch_.data(), pitch * height, dest);
        if (surface == MovieSurface::kA4R4G4B4 || surface == MovieSurface::kA1R5G5B5) {
            // These 16-bit formats keep alpha at the top of the word, which is the second byte in
            // memory: four bits for 0xF0, one bit for 0x80.
            const uint8_t opaque = surface == MovieSurface::kA4R4G4B4 ? 0xF0 : 0x80;
            for (int y = 0; y < height; ++y) {
                uint8_t* row = dest + pitch * static_cast<size_t>(y);
                for (int x = 0; x < info_.width; ++x)
                    row[x * 2 + 1] |= opaque;
            }
        }
        return true;
    }

    void NextFrame() override {
        if (current_ < info_.frameCount) ++current_;
        if (info_.frameRate <= 0) return;
        const auto period = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(1.0 / info_.frameRate));
        const auto now = SteadyClock::now();
        // Adds to the due time rather than to now, so small delays do not pile up. At 25 frames
        // per second the period is 40 ms: with the new due time at 100 ms, a clock at 130 ms keeps
        // it and one at 150 ms moves it to 150.
        nextDue_ += period;
        // After a pause the movie goes on from now rather than racing to catch up.
        if (nextDue_ + period < now) nextDue_ = now;
    }

    // Decodes from the start up to the frame before the target. For frame 10 it stops at decoded_
    // 9, and the next DecodeFrame produces frame 10. Neither the sound nor the due time is moved.
    bool GoToFrame(int frame) override {
        if (frame < 0 || frame >= info_.frameCount) return false;
        Rewind();
        while (decoded_ < frame - 1) {
            if (!ReceiveFrame()) return false;
        }
        current_ = frame;
        return true;
    }

    int CurrentFrame() const override { return current_; }

    void SetSoundPaused(bool paused) override {
        if (sound_) sound_->SetPaused(paused);
    }

private:
    void Rewind() {
        av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD);
        // Drops frames from the old position and takes the decoder out of its draining state after
        // the end of the file.
        avcodec_flush_buffers(decoder_);
        current_ = 0;
        decoded_ = -1;
        flushed_ = false;
    }

    // The next frame out of the decoder into frame_.
    bool ReceiveFrame() {
        while (true) {
            const int result = avcodec_receive_frame(decoder_, frame_);
            if (result >= 0) {
                ++decoded_;
                return true;
            }
            // EAGAIN means the decoder wants more packets; any other error, including end of
            // stream, ends the attempt.
            if (result != AVERROR(EAGAIN)) return false;
            if (flushed_) return false;
            const int read = av_read_frame(format_, packet_);
            if (read < 0) {
                // At the end of the file, switches to draining so that delayed frames still come
                // out; flushed_ makes sure this is sent once per pass.
                avcodec_send_packet(decoder_, nullptr);
                flushed_ = true;
                continue;
            }
            if (packet_->stream_index == stream_) avcodec_send_packet(decoder_, packet_);
            av_packet_unref(packet_);
        }
    }

    // Takes each video packet as one frame, without decoding.
    int CountFrames() {
        int count = 0;
        while (av_read_frame(format_, packet_) >= 0) {
            if (packet_->stream_index == stream_) ++count;
            av_packet_unref(packet_);
        }
        return count;
    }

    AVFormatContext* format_ = nullptr;
    AVCodecContext* decoder_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    MovieInfo info_;
    int current_ = 0;
    int decoded_ = -1;
    bool flushed_ = false;
    SteadyClock::time_point nextDue_;
    std::vector<uint8_t> scratch_;
    std::unique_ptr<ClipSound> sound_;
};

}  // namespace

// The sound switch is read here, so changing it affects clips opened later, not those already
// open.
std::unique_ptr<MovieClip> FfmpegMovieDecoder::Open(const std::string& hostPath) {
    auto clip = std::make_unique<FfmpegClip>();
    if (!clip->Open(hostPath, sound_)) return nullptr;
    return clip;
}

}  // namespace bex
