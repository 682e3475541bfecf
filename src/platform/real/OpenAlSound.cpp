/*
 * Plays 16-bit WAV sounds through OpenAL, on a real device or on a loopback device that renders
 * into the caller's memory. A sound is decoded by libsndfile from memory, uploaded to an AL buffer
 * and known to callers by an id; a voice is an index into a fixed set of AL sources made when the
 * context is created. Open or OpenLoopback has to succeed before sounds can be loaded or played,
 * and Close ends all voices and buffers. A voice's gain, pan, pitch and looping belong to its
 * source, so they carry over from one Play to the next.
 */
#include "platform/real/OpenAlSound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/WavHeader.h"

namespace bex {

namespace {

// libsndfile reading from a block of memory.
struct MemoryFile {
    // The bytes are borrowed, so they have to outlive the SNDFILE that reads them.
    std::span<const uint8_t> bytes;
    sf_count_t at = 0;
};

sf_count_t MemoryLength(void* user) {
    return static_cast<MemoryFile*>(user)->bytes.size();
}

// The position stays within 0 and the size, which MemoryRead relies on when it works out what is
// left. In a block of 100 bytes, SEEK_END with -10 gives 90, while SEEK_END with 1 would give 101,
// so it returns -1 and leaves the position alone.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->bytes.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) target += file->at;
    if (whence == SEEK_END) target += size;
    if (target < 0 || target > size) return -1;
    file->at = target;
    return file->at;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->bytes.size());
    // A read near the end is cut to the bytes that remain, and at the end it returns 0.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - file->at);
    if (n > 0) std::memcpy(out, file->bytes.data() + file->at, static_cast<size_t>(n));
    file->at += n;
    return n;
}

// Files are opened for reading only, but the callback table has a slot for writing, so this
// reports that nothing was written.
sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t MemoryTell(void* user) {
    return static_cast<MemoryFile*>(user)->at;
}

// Samples are interleaved by channel: a stereo frame takes two entries, left then right.
struct Decoded {
    std::vector<int16_t> samples;
    int channels = 0;
    int frequency = 0;
};

// Decodes a WAV file that the shared header check accepts as 16-bit samples, exactly as many
// frames as the check counted, so every device plays the same files for the same length.
bool DecodeWav(std::span<const uint8_t> bytes, Decoded& out) {
    // The header check runs first, so a file it refuses never reaches libsndfile.
    const std::optional<WavHeaderInfo> header = ReadWavHeader(bytes);
    if (!header) return false;
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    MemoryFile memory{bytes};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file) return false;
    const int major = info.format & SF_FORMAT_TYPEMASK;
    // Both readings of the file have to agree on channels and rate. libsndfile may count more
    // frames than the header check, and the surplus is left unread, but fewer would make the sound
    // too short.
    if ((major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) || info.channels != header->channels ||
        info.samplerate != header->frequency || info.frames < header->frames) {
        sf_close(file);
        return false;
    }
    out.channels = header->channels;
    out.frequency = header->frequency;
    out.samples.resize(static_cast<size_t>(header->frames * header->channels));
    const sf_count_t read = sf_readf_short(file, out.samples.data(), header->frames);
    sf_close(file);
    // A short read fails the whole decode, though out then already holds a partly filled sample
    // vector, so callers drop it on false.
    return read == header->frames;
}

}  // namespace

OpenAlSound::OpenAlSound(std::string deviceName) : deviceName_(std::move(deviceName)) {}

OpenAlSound::~OpenAlSound() {
    Close();
}

// Opening twice is harmless: the second call keeps the existing device. An empty device name asks
// OpenAL for its default device.
bool OpenAlSound::Open() {
    if (device_) return true;
    device_ = alcOpenDevice(deviceName_.empty() ? nullptr : deviceName_.c_str());
    if (!device_) return false;
    return CreateContext(nullptr);
}

// Refuses when a device is already open. The loopback calls belong to an extension, so their
// addresses are looked up at run time instead of being linked.
bool OpenAlSound::OpenLoopback(int frequency) {
    if (device_ || !alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples_ = reinterpret_cast<void (*)(ALCdevice*, void*, int)>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !renderSamples_) return false;
    device_ = open(nullptr);
    if (!device_) return false;
    // Plain stereo panning, whatever the user's configuration asks of real devices.
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              frequency,
                              ALC_HRTF_SOFT,
                              ALC_FALSE,
                              0};
    return CreateContext(attributes);
}

// Shared by both ways of opening. If the context cannot be created or made current, Close also
// releases the device, so a later open starts afresh.
bool OpenAlSound::CreateContext(const int* attributes) {
    context_ = alcCreateContext(device_, attributes);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        Close();
        return false;
    }
    // The device may mix at another rate than the one asked for, so the actual rate is read back.
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &frequency_);
    alGetError();
    voiceCount_ = 0;
    for (uint32_t& source : sources_) {
        ALuint name = 0;
        alGenSources(1, &name);
        // Running out of sources is not an error in itself: the voices made so far stay usable,
        // and voiceCount_ tells how many entries of sources_ are valid.
        if (alGetError() != AL_NO_ERROR) break;
        source = name;
        // Positioned beside the listener only to pan; distance never attenuates.
        alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(name, AL_ROLLOFF_FACTOR, 0.0f);
        // One unit straight ahead of the listener, which is the same place SetPan gives for a pan
        // of 0.
        alSource3f(name, AL_POSITION, 0.0f, 0.0f, -1.0f);
        ++voiceCount_;
    }
    pausedByUs_.fill(false);
    return voiceCount_ > 0;
}

// The order matters: sources let go of their buffers before the buffers are deleted, and the
// context is no longer current when it is destroyed, which in turn precedes closing the device. It
// can run with nothing open or after a half-finished open. nextBuffer_ is not reset, so ids from
// before the close are not handed out again.
void OpenAlSound::Close() {
    if (context_) {
        for (int i = 0; i < voiceCount_; ++i) {
            alSourceStop(sources_[i]);
            alSourcei(sources_[i], AL_BUFFER, 0);
            alDeleteSources(1, &sources_[i]);
        }
        for (auto& [id, buffer] : buffers_)
            alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    buffers_.clear();
    voiceCount_ = 0;
    context_ = nullptr;
    if (device_) alcCloseDevice(device_);
    device_ = nullptr;
    renderSamples_ = nullptr;
}

// Each frame is two floats, so stereoFrames needs room for 2 * frameCount values. Without a
// loopback render function the memory is left untouched.
void OpenAlSound::RenderLoopback(float* stereoFrames, int frameCount) {
    if (renderSamples_ && device_) renderSamples_(device_, stereoFrames, frameCount);
}

// This is the mixing rate of the device, shared by all voices, not the rate of the sound a voice
// plays.
int OpenAlSound::VoiceFrequency(int voice) {
    return ValidVoice(voice) ? frequency_ : 0;
}

SoundBufferId OpenAlSound::Upload(const std::vector<int16_t>& samples, int channels,
                                  int frequency) {
    // Clears any earlier error, so that the check below speaks only for this upload.
    alGetError();
    ALuint name = 0;
    alGenBuffers(1, &name);
    const ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(name, format, samples.data(), static_cast<ALsizei>(samples.size() * 2), frequency);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &name);
        return 0;
    }
    const SoundBufferId id = nextBuffer_++;
    Buffer& buffer = buffers_[id];
    buffer.name = name;
    buffer.frequency = frequency;
    buffer.channels = channels;
    // Lengths are counted in frames, not samples: 88200 stereo samples are 44100 frames.
    buffer.frames = static_cast<int64_t>(samples.size()) / channels;
    return id;
}

SoundBufferId OpenAlSound::LoadWavFile(const std::string& hostPath) {
    if (!context_) return 0;
    std::vector<uint8_t> bytes;
    if (!ReadWavFile(hostPath, bytes)) return 0;
    return LoadWavMemory(bytes);
}

SoundBufferId OpenAlSound::LoadWavMemory(std::span<const uint8_t> bytes) {
    // Buffers can only be made within a context, so loading before a successful open returns 0,
    // the same answer as for a file that cannot be decoded.
    if (!context_) return 0;
    Decoded decoded;
    if (!DecodeWav(bytes, decoded)) return 0;
    return Upload(decoded.samples, decoded.channels, decoded.frequency);
}

// Any voice using the buffer falls silent, and an unknown id is ignored.
void OpenAlSound::FreeBuffer(SoundBufferId buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    // The device refuses to delete a buffer a source still holds.
    for (int i = 0; i < voiceCount_; ++i) {
        ALint attached = 0;
        alGetSourcei(sources_[i], AL_BUFFER, &attached);
        if (static_cast<ALuint>(attached) == it->second.name) {
            alSourceStop(sources_[i]);
            alSourcei(sources_[i], AL_BUFFER, 0);
        }
    }
    alDeleteBuffers(1, &it->second.name);
    buffers_.erase(it);
}

int OpenAlSound::BufferFrequency(SoundBufferId buffer) {
    auto it = buffers_.find(buffer);
    return it == buffers_.end() ? 0 : it->second.frequency;
}

int64_t OpenAlSound::BufferLength(SoundBufferId buffer) {
    auto it = buffers_.find(buffer);
    return it == buffers_.end() ? 0 : it->second.frames;
}

// The loop covers the frames from start up to but not including end, so end may equal the buffer's
// length.
bool OpenAlSound::SetLoopPoints(SoundBufferId buffer, int64_t start, int64_t end) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end() || start < 0 || end <= start || end > it->second.frames) return false;
    Buffer& found = it->second;
    // Setting the same points again succeeds without touching the buffer, which matters while a
    // voice holds it, since OpenAL then refuses the change.
    if (found.loopStart == start && found.loopEnd == end) return true;
    if (!alIsExtensionPresent("AL_SOFT_loop_points")) return false;
    alGetError();
    const ALint points[] = {static_cast<ALint>(start), static_cast<ALint>(end)};
    alBufferiv(found.name, AL_LOOP_POINTS_SOFT, points);
    if (alGetError() != AL_NO_ERROR) return false;
    // Recorded only after OpenAL accepted the points, so a refused change is tried again on the
    // next call.
    found.loopStart = start;
    found.loopEnd = end;
    return true;
}

// Turns hundredths of a decibel into a linear factor: 0 gives 1.0, -600 (-6 dB) about 0.5 and
// -2000 (-20 dB) 0.1.
void OpenAlSound::SetGain(int voice, int32_t hundredthsDb) {
    if (!ValidVoice(voice)) return;
    alSourcef(sources_[voice], AL_GAIN, static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0)));
}

void OpenAlSound::SetPan(int voice, int32_t pan) {
    if (!ValidVoice(voice)) return;
    // Mono sounds are panned by placing them on a circle around the listener; stereo sounds
    // keep their own channels.
    const float x = static_cast<float>(std::clamp(pan, -9999, 9999)) / 9999.0f;
    // The z value keeps the distance at 1: a pan of 0 is straight ahead, 9999 gives x = 1 and z =
    // 0, fully right, and about 6000 gives 0.6 and -0.8. The clamp also keeps the square root's
    // argument from going negative.
    alSource3f(sources_[voice], AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
}

void OpenAlSound::SetPitch(int voice, double ratio) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // ratios.
    if (!ValidVoice(voice) || !(ratio > 0.0)) return;
    alSourcef(sources_[voice], AL_PITCH, static_cast<float>(ratio));
}

void OpenAlSound::SetLooping(int voice, bool looping) {
    if (ValidVoice(voice)) alSourcei(sources_[voice], AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

bool OpenAlSound::Play(int voice, SoundBufferId buffer, int64_t offset) {
    auto it = buffers_.find(buffer);
    if (!ValidVoice(voice) || it == buffers_.end()) return false;
    const ALuint source = sources_[voice];
    alGetError();
    // A source accepts a new buffer only when it is not playing or paused, so it is stopped first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(it->second.name));
    // The offset is in frames and is set after the buffer it refers to. One at or past the end is
    // ignored, and the sound starts from its beginning.
    if (offset > 0 && offset < it->second.frames) {
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(offset));
    }
    alSourcePlay(source);
    // Without this, a ResumeAll after a new Play would call alSourcePlay again and restart the
    // sound.
    pausedByUs_[voice] = false;
    return alGetError() == AL_NO_ERROR;
}

void OpenAlSound::Stop(int voice) {
    if (!ValidVoice(voice)) return;
    // Letting go of the buffer too keeps its loop points changeable.
    alSourceStop(sources_[voice]);
    alSourcei(sources_[voice], AL_BUFFER, 0);
    pausedByUs_[voice] = false;
}

bool OpenAlSound::IsPlaying(int voice) {
    if (!ValidVoice(voice)) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(sources_[voice], AL_SOURCE_STATE, &state);
    // A voice halted by PauseAll still counts as playing, so callers do not take a pause for the
    // end of the sound.
    return state == AL_PLAYING || (state == AL_PAUSED && pausedByUs_[voice]);
}

// Counted in frames of the buffer, the same unit as the offset given to Play.
int64_t OpenAlSound::Position(int voice) {
    if (!ValidVoice(voice)) return 0;
    ALint offset = 0;
    alGetSourcei(sources_[voice], AL_SAMPLE_OFFSET, &offset);
    return offset;
}

void OpenAlSound::PauseAll() {
    for (int i = 0; i < voiceCount_; ++i) {
        ALint state = AL_STOPPED;
        alGetSourcei(sources_[i], AL_SOURCE_STATE, &state);
        // Only voices that are sounding get the mark, so ResumeAll does not start ones that had
        // ended. A second PauseAll finds them paused and leaves their marks in place.
        if (state == AL_PLAYING) {
            alSourcePause(sources_[i]);
            pausedByUs_[i] = true;
        }
    }
}

void OpenAlSound::ResumeAll() {
    for (int i = 0; i < voiceCount_; ++i) {
        // On a paused source alSourcePlay continues from where it stopped. Clearing the mark
        // afterwards keeps a second ResumeAll from restarting the voice.
        if (pausedByUs_[i]) alSourcePlay(sources_[i]);
        pausedByUs_[i] = false;
    }
}

}  // namespace bex
