/*
 * Checks the music and crowd sounds of a match against a real sound layer running in a headless
 * game. The fixture loads small sound tables and resets the random numbers, so the track choice is
 * predictable. MatchMusic.Frame requests sounds and the sound manager's Update makes delayed ones
 * start, so tests advance both together or just one to look between the steps. Stop returns the
 * music to a state from which the next match can begin, except that the last track is remembered.
 */
#include <gtest/gtest.h>

#include <string>

#include "SoundTables.h"
#include "shell/sound/SeParamTable.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// Wrestlers' entrance themes are heap text the slots free; the tests lend theirs and take them
// back before the game ends.
class MatchMusicTest : public ::testing::Test {
protected:
    static constexpr int kAmbience = 98;
    static constexpr int kLoudCrowd = 100;
    static constexpr int kNoTheme = 126;

    MatchMusicTest() {
        EXPECT_TRUE(game.Start());
        const auto seInfo = datakit::SeInfoBytes(datakit::StandardSeInfoRows());
        const auto bgmVol = datakit::BgmVolBytes({{"mu_game_1"},
                                                  {"mu_game_2"},
                                                  {"mu_game_3"},
                                                  {"mu_game_4"},
                                                  {"mu_game_5"},
                                                  {"mu_theme_a"}});
        // The reader serves both tables from memory: the path ending in se_info.bin gets the
        // effects and any other path gets the streams.
        EXPECT_TRUE(Sound().Init(Game().app.sound, [&](const std::string& path, auto& out) {
            out = path.ends_with("se_info.bin") ? seInfo : bgmVol;
            return true;
        }));
        Sound().LoadSoundGroup(kGroupAll);
        Game().random.Reset();
    }
    // This body runs before the members are destroyed, so the pointer is gone by the time the game
    // frees its slots.
    ~MatchMusicTest() override { Game().wrestlers.slots[2].themeName = nullptr; }

    GameContext& Game() { return game.Game(); }
    SoundManager& Sound() { return Game().sound; }
    // Frames of the match: the music's step, then the sound layer's.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            music.Frame();
            Sound().Update();
        }
    }
    bool Playing(int row) {
        // A row may have no instance at all, for example before its delay is over, and that counts
        // as not playing.
        const SoundInstance* instance = Game().app.sound.Instance(Sound().Effects()[row].slot);
        return instance && instance->state == SoundState::kPlaying;
    }
    std::string Track() {
        const int row = Sound().CurrentStream();
        return row < 0 ? "" : Sound().Streams()[row].stem;
    }

    HeadlessGame game;
    MatchMusic music;
};

namespace {

TEST_F(MatchMusicTest, TheNextMatchNeverStartsTheLastTrack) {
    Frames(5);
    // 41 % 5 + 1; later frames start nothing more.
    EXPECT_EQ(Track(), "mu_game_2");
    // A fresh generator advanced once has the same state as the game's, which proves that five
    // frames drew exactly one number.
    GameRandom oneDraw;
    oneDraw.Next();
    EXPECT_EQ(Game().random.State(), oneDraw.State());
    EXPECT_TRUE(Playing(kAmbience));
    EXPECT_EQ(music.flags, MatchMusic::kTrackStarted);

    music.Stop();
    EXPECT_EQ(Track(), "");
    EXPECT_FALSE(Playing(kAmbience));
    EXPECT_EQ(music.flags, 0u);
    // The same numbers again: 2 is drawn over, 18467 % 5 + 1 plays.
    Game().random.Reset();
    Frames(1);
    EXPECT_EQ(Track(), "mu_game_3");
    EXPECT_EQ(music.lastTrack, 3);
}

// Only a quiet timer above zero excites the crowd, so -3 counts as over. A ready slot of -1
// matches no slot, and 5 shows that the last one is looked at too.
TEST_F(MatchMusicTest, EachCauseExcitesTheCrowd) {
    struct Case {
        const char* cause;
        uint8_t interScene;
        float quietTimer;
        int readySlot;
        bool excited;
    };
    const Case cases[] = {
        {"calm", 0, 0, -1, false},
        {"inter-scene", 1, 0, -1, true},
        {"run-in quiet time", 0, 0.5f, -1, true},
        {"quiet time over", 0, -3, -1, false},
        {"special ready", 0, 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        Game().wrestlers.interScene.active = c.interScene;
        Game().wrestlers.runIn.quietTimer = c.quietTimer;
        for (int slot = 0; slot < 6; ++slot)
            Game().rules.perSlot[slot].specialReady = slot == c.readySlot;
        // The sound layer is not updated here, so delayed sounds stay queued and can be counted.
        // Stop has to drop them, or the next case would count them again.
        music.Frame();
        EXPECT_EQ((music.flags & MatchMusic::kExcited) != 0, c.excited);
        // The ambience and the loud loop wait 4 ticks.
        EXPECT_EQ(Sound().DelayedCount(), c.excited ? 2u : 1u);
        music.Stop();
    }
}

// A spell of 100 frames is short and its loop plays on after the excitement ends. One of 300 is
// long, and the first calm frame stops the loop while the ambience continues.
TEST_F(MatchMusicTest, OnlyALongLoudSpellStopsTheLoudLoopWhenItEnds) {
    MatchRules::PerSlotRecord& finisher = Game().rules.perSlot[3];
    Frames(1);
    finisher.specialReady = 1;
    Frames(100);
    finisher.specialReady = 0;
    Frames(100);
    EXPECT_TRUE(Playing(kLoudCrowd));
    EXPECT_EQ(music.flags & MatchMusic::kExcited, 0u);

    finisher.specialReady = 1;
    Frames(300);
    EXPECT_TRUE(Playing(kLoudCrowd));
    finisher.specialReady = 0;
    Frames(1);
    EXPECT_FALSE(Playing(kLoudCrowd));
    EXPECT_TRUE(Playing(kAmbience));
}

// The winner's theme waits 60 sound updates after the decision. With a missing or empty name a
// substitute effect plays at once and no track follows.
TEST_F(MatchMusicTest, TheWinnerWalksOutToTheirTheme) {
    struct Case {
        const char* what;
        uint8_t winner;
        const char* theme;
        // The music 60 frames after the decision.
        std::string track;
        bool noThemeSound;
    };
    char theme[] = "mu_theme_a";
    char empty[] = "";
    // The case without a winner has to come first. With no earlier track the first draw gives
    // mu_game_2; after a previous match on that track it would be drawn over.
    const Case cases[] = {
        {"no winner", 255, theme, "mu_game_2", false},
        {"a theme", 2, theme, "mu_theme_a", false},
        {"no theme", 2, nullptr, "", true},
        {"an empty theme", 2, empty, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game().random.Reset();
        Frames(1);
        Game().rules.winnerSlot = c.winner;
        Game().wrestlers.slots[2].themeName = const_cast<char*>(c.theme);
        music.PlayWinnerTheme();
        EXPECT_EQ(Playing(kNoTheme), c.noThemeSound);
        // Only the sound layer advances, so nothing but the delay can start the theme. After 59
        // updates the old track has stopped and the theme is still due.
        for (int i = 0; i < 59; ++i)
            Sound().Update();
        EXPECT_EQ(Track(), c.track == "mu_theme_a" ? "" : c.track);
        Sound().Update();
        EXPECT_EQ(Track(), c.track);
        music.Stop();
        // A stopped sound's audio path rests before it takes another.
        for (int i = 0; i < SoundEngine::kPathCoolDown; ++i)
            Game().app.sound.Update(true);
    }
}

}  // namespace
}  // namespace bex::test
