#include "shell/movie/MoviePlayer.h"

namespace bex {

namespace {

constexpr MovieSurface kFormatChoices[] = {
    MovieSurface::kX8R8G8B8, MovieSurface::kR8G8B8,   MovieSurface::kR5G6B5,
    MovieSurface::kX1R5G5B5, MovieSurface::kA8R8G8B8, MovieSurface::kA4R4G4B4,
    MovieSurface::kA1R5G5B5,
};
constexpr MovieSurface kAlphaChoices[] = {
    MovieSurface::kA8R8G8B8,
    MovieSurface::kA4R4G4B4,
    MovieSurface::kA1R5G5B5,
};

}  // namespace

MoviePlayer::~MoviePlayer() {
    Release();
}

bool MoviePlayer::Init(MovieDecoder& decoder, MovieTextures& textures, bool withSound) {
    Release();
    decoder_ = &decoder;
    textures_ = &textures;
    bool found = false;
    for (MovieSurface surface : kFormatChoices) {
        if (textures.SupportsFormat(surface)) {
            surface_ = surface;
            found = true;
            break;
        }
    }
    if (!found) return false;
    bool alpha = false;
    for (MovieSurface surface : kAlphaChoices)
        alpha = alpha || textures.SupportsFormat(surface);
    if (!alpha) return false;
    decoder.UseSound(withSound);
    thread_ = std::make_unique<MovieThread>(decoder);
    if (!thread_->Start()) {
        thread_.reset();
        return false;
    }
    initialised_ = true;
    return true;
}

void MoviePlayer::Release() {
    CloseAll();
    if (thread_) thread_->Stop();
    thread_.reset();
    for (TextureSlot& slot : textureSlots_) {
        if (slot.texture != 0 && textures_) textures_->Release(slot.texture);
        slot = TextureSlot{};
    }
    CloseDirect();
    initialised_ = false;
    nextStreamId_ = 1;
}

bool MoviePlayer::CreateTextureSlot(int slot, int width, int height) {
    if (slot < 0 || slot >= kSlotCount || !textures_) return false;
    TextureSlot& target = textureSlots_[static_cast<size_t>(slot)];
    if (target.inUse) return false;
    if (target.texture != 0) textures_->Release(target.texture);
    target = TextureSlot{};
    target.texture = textures_->Create(width, height, surface_);
    if (target.texture == 0) return false;
    target.width = width;
    target.height = height;
    return true;
}

MovieStream* MoviePlayer::Stream(int slot) {
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    return slots_[static_cast<size_t>(slot)].get();
}

int MoviePlayer::FreeSlot() const {
    for (int i = 0; i < kSlotCount; ++i) {
        if (!slots_[static_cast<size_t>(i)]) return i;
    }
    return -1;
}

bool MoviePlayer::ReserveTextureSlot(MovieStream& stream) {
    const int index = stream.Params().textureSlot;
    if (index == kNoTextureSlot) return true;
    if (index < 0 || index >= kSlotCount) return false;
    TextureSlot& slot = textureSlots_[static_cast<size_t>(index)];
    if (slot.inUse || slot.texture == 0) return false;
    slot.inUse = true;
    stream.UseSharedTexture(slot.texture, slot.width, slot.height);
    return true;
}

bool MoviePlayer::Open(int slot, const MovieOpenParams* params, bool threaded, bool wait) {
    if (!initialised_ || !params || slot < 0 || slot >= kSlotCount) return false;
    // Only another slot's stream refuses the file: the slot's own is closed by this open.
    for (int i = 0; i < kSlotCount; ++i) {
        const auto& stream = slots_[static_cast<size_t>(i)];
        if (i != slot && stream && stream->Params().path == params->path) return false;
    }
    MovieOpenParams copy = *params;
    if (copy.id == 0) copy.id = nextStreamId_++;
    auto stream = std::make_unique<MovieStream>(locks_, copy, surface_);
    // A handle opened ahead serves only the path it was opened for. The stream is passed in:
    // by the time the threaded open takes the handle, the slot owns it.
    auto takePreopened = [&](MovieStream& opening) {
        if (preopened_ && preopenedPath_ == copy.path) {
            opening.GivePreopened(std::move(preopened_));
            preopenedPath_.clear();
        }
    };

    if (!threaded) {
        CloseSlot(slot);
        if (!ReserveTextureSlot(*stream)) return false;
        takePreopened(*stream);
        slots_[static_cast<size_t>(slot)] = std::move(stream);
        if (!slots_[static_cast<size_t>(slot)]->OpenNow(*decoder_)) {
            DropStream(slot);
            return false;
        }
        return true;
    }

    // The thread plays one stream at a time: close every other threaded stream first, so the
    // thread never drops a stream that a slot still holds.
    for (int i = 0; i < kSlotCount; ++i) {
        const auto& other = slots_[static_cast<size_t>(i)];
        if (other && (i == slot || other->Threaded())) CloseSlot(i);
    }
    stream->AttachThread(thread_.get());
    MovieStream* raw = stream.get();
    slots_[static_cast<size_t>(slot)] = std::move(stream);
    // A refused texture slot fails like an open on the thread: the stream stays, halted.
    if (!ReserveTextureSlot(*raw)) return !wait;
    takePreopened(*raw);
    std::future<bool> opened = thread_->Post(MovieThread::Command::kOpen, raw);
    return wait ? opened.get() : true;
}

void MoviePlayer::DropStream(int slot) {
    std::unique_ptr<MovieStream>& stream = slots_[static_cast<size_t>(slot)];
    if (!stream) return;
    stream->CloseNow();
    if (textures_) stream->ReleaseTextures(*textures_);
    const int textureSlot = stream->Params().textureSlot;
    // Only a stream that reserved its texture slot gives it back.
    if (stream->SharedTexture() != 0 && textureSlot >= 0 && textureSlot < kSlotCount) {
        textureSlots_[static_cast<size_t>(textureSlot)].inUse = false;
    }
    stream.reset();
}

void MoviePlayer::CloseSlot(int slot) {
    MovieStream* stream = Stream(slot);
    if (!stream) return;
    if (stream->Threaded() && thread_) {
        thread_->Post(MovieThread::Command::kClose, stream).wait();
    }
    DropStream(slot);
}

void MoviePlayer::CloseAll() {
    for (int i = 0; i < kSlotCount; ++i)
        CloseSlot(i);
}

void MoviePlayer::CloseUnthreaded() {
    for (int i = 0; i < kSlotCount; ++i) {
        MovieStream* stream = Stream(i);
        if (stream && !stream->Threaded()) CloseSlot(i);
    }
}

void MoviePlayer::Step(int slot, bool wait) {
    MovieStream* stream = Stream(slot);
    if (!stream || stream->Threaded() || !textures_) return;
    stream->StepUnthreaded(*textures_, wait);
}

bool MoviePlayer::OpenDirect(const std::string& path) {
    if (preopened_) return true;
    if (!decoder_) return false;
    preopened_ = OpenMovieFile(*decoder_, locks_, path);
    if (!preopened_) return false;
    preopenedPath_ = path;
    return true;
}

void MoviePlayer::CloseDirect() {
    preopened_.reset();
    preopenedPath_.clear();
}

void MoviePlayer::OnActivate(const WindowEvent& event) {
    const int activity = ActivityOf(event);
    if (activity < 0) return;
    const bool active = activity == 1;
    if (active == active_) return;
    active_ = active;
    if (!initialised_) return;
    for (auto& stream : slots_) {
        if (!stream) continue;
        if (active) {
            stream->SetState(stream->savedState);
        } else {
            stream->savedState = stream->GetState();
            stream->SetState(kMovieStopped);
        }
    }
}

}  // namespace bex
