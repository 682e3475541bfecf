#pragma once
#include <memory>

#include "GlServices.h"
#include "game/GameContext.h"
#include "shell/loop/GameRoot.h"
#include "support/ArenaMatch.h"

namespace bench {

// The six-wrestler sample match in the full arena, on the GL device or on the recording device
// with its call log off. Neither the trace nor the device log is kept, so long runs stay flat.
class BenchArena {
public:
    // As players run it: each game decodes its own pictures (the test programs share them
    // between games, which holds every picture once more).
    enum class Pictures { Shared, OwnDecoder };

    explicit BenchArena(bool gl, Pictures pictures = Pictures::Shared)
        : gl_(gl ? std::make_unique<GlServices>() : nullptr),
          match_(OptionsFor(gl_.get(), pictures)) {
        match_.recording = false;
        if (bex::RecordingDevice* recorder = match_.Recorder()) recorder->recording = false;
    }
    ~BenchArena() {
        if (gl_) GlServices::PutBack(match_.headless.Platform());
    }
    BenchArena(const BenchArena&) = delete;
    BenchArena& operator=(const BenchArena&) = delete;

    bex::test::ArenaMatch& Match() { return match_; }
    bex::GameContext& Game() { return match_.Game(); }

    // Sets the match up and runs it from state 33 (entrance scene included) to the given number
    // of ticks of play; false if the game did not get there.
    bool StartMatch(int ticks) {
        if (!match_.booted) return false;
        match_.SetUp();
        if (!match_.RunUntilState(bex::RootState::kPlayHall, 5000)) return false;
        return match_.RunTicks(ticks, ticks + 100) && match_.State() == bex::RootState::kPlayHall;
    }

private:
    static bex::test::ArenaMatch::Options OptionsFor(GlServices* gl, Pictures pictures) {
        bex::test::ArenaMatch::Options options;
        // A 640 x 480 window: full screen, the frame would be scaled to the desktop's size.
        options.debugSettings = {{"WINDOWMODE", 1}};
        options.beforeStart = [gl](bex::NullPlatform& platform) {
            if (gl) gl->PutIn(platform);
        };
        options.beforeBoot = [pictures](bex::GameContext& game) {
            if (pictures == Pictures::OwnDecoder) game.textures.SetPictureDecoder(nullptr);
        };
        return options;
    }

    std::unique_ptr<GlServices> gl_;
    bex::test::ArenaMatch match_;
};

}  // namespace bench
