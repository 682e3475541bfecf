/*
 * Plays whole exhibitions in a headless game, from the boot to the results screen and back to the
 * menu, and checks what was seen on the way. RunExhibitionRoad hangs callbacks on the road and
 * watchers on the file services, copies their findings into an ExhibitionRun, and tears the game
 * down before anything is judged. The expected results screen is worked out from the referee's
 * record and compared with the stamps and texts found among the recorded draws. A second fresh
 * game then has to go through the same random states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frontend/FrontendObjects.h"
#include "frontend/results/MatchResult.h"
#include "frontend/results/ResultsLayout.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/text/MessageText.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "shell/loop/GameRoot.h"
#include "support/DebugCapture.h"
#include "support/DrawnGlyphs.h"
#include "support/ExhibitionRoad.h"
#include "support/WatchedFiles.h"

namespace bex::test {
namespace {

// Equality is exact, floats included, so a drawn stamp has to stand on the very coordinates the
// layout gives.
struct Stamp {
    int quarter = 0;
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const Stamp&) const = default;
};

// Lets a failed comparison print readable stamps instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Stamp& s) {
    return out << "quarter " << s.quarter << " at (" << s.x << ", " << s.y << ")";
}

// What one exhibition of the road showed.
struct ExhibitionSeen {
    // These arrays are indexed by load slot. A one-on-one uses slots 0 and 2, and an entrant of
    // 255 marks an empty slot.
    std::array<uint8_t, 6> entrants{};
    std::array<uint8_t, 6> loaded{};
    std::array<uint8_t, 6> controllers{};
    uint32_t ruleWord = 0;
    // What the referee recorded.
    std::array<uint8_t, 6> result{};
    uint8_t resultKind = 0;
    float clockAtDecision = 0.0f;
    uint8_t matchType = 0;
    // What the results screen made of it at its 300 stop.
    int8_t winningSide = 0;
    std::vector<Stamp> stamps;
    std::vector<std::string> texts;
    int rebuilds = 0;
    // After the return to the main menu.
    uint32_t heapBytes = 0;
    int liveTextures = 0;
};

// The texts of the results window the frame's draws show, among the candidates.
std::vector<std::string> TextsDrawn(GameContext& game, RecordingDevice& device, size_t from,
                                    const std::vector<std::string>& candidates) {
    // Fixed before the loop, because each candidate is itself drawn on the same device and would
    // otherwise be found as its own match.
    const size_t end = device.Draws().size();
    std::vector<std::string> shown;
    for (const std::string& text : candidates) {
        // The game's own text code draws the candidate, and the glyphs of that newest draw become
        // the pattern to look for. Recording must still be on, or back() would not be this draw.
        game.menu.messageText->DrawString3D(text.c_str(), Matrix::Identity(), 1.4f, 1.0f);
        const std::vector<float> wanted = DrawnGlyphs(device.Draws().back());
        for (size_t k = from; k < end; ++k) {
            const RecordedDraw& d = device.Draws()[k];
            if (d.stride == sizeof(MessageVertex) && DrawnGlyphs(d) == wanted) {
                shown.push_back(text);
                // One match is enough, so a text is listed at most once, in the order of the
                // candidates.
                break;
            }
        }
    }
    return shown;
}

// Recognises stamps by their texture and returns them in draw order; without a stamp texture the
// list is empty.
std::vector<Stamp> StampsDrawn(const ResultsScreen& results, RecordingDevice& device, size_t from) {
    std::vector<Stamp> out;
    const BaseTexture* stamp =
        results.pStampTexture ? results.pStampTexture->texture.get() : nullptr;
    for (size_t k = from; k < device.Draws().size(); ++k) {
        const RecordedDraw& d = device.Draws()[k];
        // Without the null test, untextured draws would count as stamps whenever the stamp texture
        // is missing.
        if (!stamp || d.texture != stamp) continue;
        float v0 = 0.0f;
        // The first vertex's value at byte 28 tells which quarter of the texture is shown: 0.5
        // divided by 0.25 gives quarter 2. Rounding absorbs small float errors, and the position
        // comes from the translation row of the world matrix.
        std::memcpy(&v0, d.vertices.data() + 28, sizeof v0);
        out.push_back(
            {static_cast<int>(std::lround(v0 / 0.25f)), d.world.m[3][0], d.world.m[3][1]});
    }
    return out;
}

// Holds copies only, since the game is gone by the time the checks run. The outcome starts as a
// failure and afterwards holds that of the last step taken.
struct ExhibitionRun {
    ::testing::AssertionResult ended = ::testing::AssertionFailure();
    std::vector<ExhibitionSeen> exhibitions;
    std::vector<uint32_t> random;
    std::vector<uint8_t> road;
    std::vector<float> returnClocks;
    int lineUpDraws = 0;
    // Files asked of the game's archives are listed here, those asked of the platform's file
    // service in loose.
    std::vector<FileRequest> archived;
    std::vector<FileRequest> loose;
    std::vector<std::string> lines;
};

// A fresh game along the road, the given number of exhibitions, watching what it opens.
ExhibitionRun RunExhibitionRoad(int exhibitions) {
    ExhibitionRun run;
    DebugCapture debug;
    HeadlessGame headless(datakit::WithDebugSettings({{"NOBOOTSYS", 1}}));
    GameContext& game = headless.Game();
    NullPlatform& platform = headless.Platform();
    // Wraps the platform's own files, and the callback lets each request be noted with the root
    // state it was made in.
    WatchedFiles files(platform.files, [&] { return game.root.state; });
    platform.Services().files = &files;
    game.app.archive.watchOpen = [&](const char* path, int archive, bool opened) {
        // A negative index means no archive, and the path then stands without a prefix.
        std::string name = archive >= 0 ? game.app.archive.Archive(archive).name : "";
        name += (name.empty() ? "" : "\\") + std::string(path);
        run.archived.push_back({name, opened, game.root.state});
    };
    {
        ExhibitionRoad road(headless);
        // Still null when the callbacks are made; they capture it by reference and so see the
        // device assigned after the boot.
        RecordingDevice* device = nullptr;
        size_t mark = 0;
        ExhibitionSeen seen;
        road.ahead = [&](ExhibitionRoad::Picture picture) {
            if (picture == ExhibitionRoad::Picture::kLineUp) {
                // The slots are read at the line-up, while the wrestlers are loaded and before the
                // match is decided.
                const MatchRules& rules = game.rules;
                seen.entrants = game.menu.entrants.rosterIds;
                for (size_t s = 0; s < 6; ++s) {
                    seen.loaded[s] = game.wrestlers.slots[s].loaded;
                    seen.controllers[s] = game.wrestlers.slots[s].controller;
                }
                seen.ruleWord = rules.ruleWord;
            }
            if (picture == ExhibitionRoad::Picture::kResults) {
                // Recording is on for the results picture only, which keeps the draws of whole
                // matches out of the list. The mark separates this picture's draws from earlier
                // ones.
                device->recording = true;
                mark = device->Draws().size();
            }
        };
        road.drawn = [&](ExhibitionRoad::Picture picture) {
            if (picture != ExhibitionRoad::Picture::kResults) return;
            const MatchRules& rules = game.rules;
            seen.result = rules.result;
            seen.resultKind = rules.resultKind;
            seen.clockAtDecision = rules.clockAtDecision;
            seen.matchType = rules.matchType;
            const ResultsScreen& results = *game.menu.Results();
            seen.winningSide = results.bWinningSide;
            seen.stamps = StampsDrawn(results, *device, mark);
            // The clock runs in sixtieths of a second: 4321 gives 72 seconds, shown as 01, a colon
            // and 12.
            const int seconds = static_cast<int>(rules.clockAtDecision / 60.0f);
            // All the decision texts are candidates, so a wrong one on the screen is caught as
            // well. This draws, so it has to come before recording is switched off.
            seen.texts = TextsDrawn(
                game, *device, mark,
                {TwoDigits(seconds / 60), ":", TwoDigits(seconds % 60), "Pin Fall", "Submit",
                 "Disqualified", "Count Out", "Both Count Out", "Time Up", "Draw"});
            device->recording = false;
        };
        run.ended = road.Boot();
        device = platform.graphics.lastDevice;
        if (device) device->recording = false;
        for (int n = 0; n < exhibitions && run.ended; ++n) {
            // The callbacks write into this one object, so nothing of the previous exhibition may
            // remain in it.
            seen = {};
            run.ended = road.PlayExhibition();
            if (!run.ended) break;
            seen.rebuilds = road.rebuilds;
            run.ended = road.LeaveResults();
            // Measured after leaving the results, so that both exhibitions are compared at the
            // same point.
            seen.heapBytes = game.app.pool.UsedBytes();
            seen.liveTextures = device->LiveTextures();
            run.exhibitions.push_back(seen);
        }
        run.random = road.random;
        run.road = road.road;
        run.returnClocks = road.returnClocks;
        run.lineUpDraws = road.lineUpDraws;
    }
    // The watcher refers to run, and files is destroyed before the game, so both hooks are taken
    // out before these locals go.
    game.app.archive.watchOpen = nullptr;
    platform.Services().files = &platform.files;
    run.loose = files.requests;
    run.lines = debug.lines;
    return run;
}

// The part has to appear as one unbroken stretch; other states in between make it fail.
bool Contains(const std::vector<uint8_t>& road, const std::vector<uint8_t>& part) {
    return std::search(road.begin(), road.end(), part.begin(), part.end()) != road.end();
}

// The results screen's side of a one-on-one's load slot (0 and 2), or nobody.
int8_t SideOf(const std::array<uint8_t, 6>& result) {
    // A 1 marks the winner: {2, 0, 1, 0, 0, 0} gives side 1, and a record with no 1 in slot 0 or 2
    // gives nobody.
    if (result[0] == 1) return 0;
    if (result[2] == 1) return 1;
    return ResultsScreen::kNobody;
}

// Without a winner a pinfall, submission or disqualification reads as a draw, while a count-out
// has its own text for both sides. Kinds not listed read "Time Up" whether or not somebody won.
const char* DecisionShown(uint8_t kind, bool won) {
    switch (kind) {
        case ResultKind::kPinfall:
            return won ? "Pin Fall" : "Draw";
        case ResultKind::kSubmission:
            return won ? "Submit" : "Draw";
        case ResultKind::kDisqualification:
            return won ? "Disqualified" : "Draw";
        case ResultKind::kCountOut:
            return won ? "Count Out" : "Both Count Out";
        default:
            return "Time Up";
    }
}

void ExpectResultsShowTheDecision(const ExhibitionSeen& seen) {
    // SideOf reads slots 0 and 2 only, and the stamp positions below are asked for type 0, so the
    // rest makes sense for this match type alone.
    ASSERT_EQ(seen.matchType, 0);
    const int8_t side = SideOf(seen.result);
    EXPECT_EQ(seen.winningSide, side);
    std::vector<Stamp> stamps;
    // A draw puts quarter 2 on both sides. Otherwise the winner's quarter 0 comes first and the
    // loser's quarter 1 second, and the order counts because the vectors are compared element by
    // element.
    if (side == ResultsScreen::kNobody) {
        const auto places = results_layout::DrawStampPositions(0);
        for (int k = 0; k < places.sides; ++k)
            stamps.push_back({2, places.side[k].x, places.side[k].y});
    } else {
        const auto places = results_layout::StampPositions(0);
        stamps.push_back({0, places.side[side].x, places.side[side].y});
        stamps.push_back({1, places.side[1 - side].x, places.side[1 - side].y});
    }
    EXPECT_EQ(seen.stamps, stamps);
    const int seconds = static_cast<int>(seen.clockAtDecision / 60.0f);
    std::vector<std::string> texts = {
        TwoDigits(seconds / 60), ":", TwoDigits(seconds % 60),
        DecisionShown(seen.resultKind, side != ResultsScreen::kNobody)};
    // Compared as sets: when the minutes and the seconds read alike ("02:02") both candidates
    // find the same draw.
    std::vector<std::string> shown = seen.texts;
    for (std::vector<std::string>* list : {&texts, &shown}) {
        // unique removes neighbouring duplicates only, so each list has to be sorted first.
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    EXPECT_EQ(shown, texts);
}

// One run for all the checks: two exhibitions from the boot, then a second fresh game for the
// generator's states. Whole matches make it a test of its own.
TEST(ExhibitionRoad, TwoExhibitionsFromTheBootToTheResultsAndBack) {
    const ExhibitionRun run = RunExhibitionRoad(2);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(run.exhibitions.size(), 2u);

    EXPECT_TRUE(
        Contains(run.road, {RootState::kMenu, RootState::kInitHall, RootState::kInitScene}));
    EXPECT_TRUE(
        Contains(run.road, {RootState::kInitHall2, RootState::kPlayHall, RootState::kKillHall,
                            RootState::kInitResult, RootState::kResult, RootState::kMenu}))
        << "the default picks have no result scene";
    EXPECT_EQ(std::count(run.road.begin(), run.road.end(), RootState::kInitHall), 2);
    EXPECT_GE(std::count(run.road.begin(), run.road.end(), RootState::kPlayScene), 2);
    // Asks for at least 82 line-up draws from each exhibition, 164 in all.
    EXPECT_GE(run.lineUpDraws, 2 * 82);
    EXPECT_EQ(run.returnClocks, (std::vector<float>{30.0f, 30.0f}));

    for (const ExhibitionSeen& seen : run.exhibitions) {
        SCOPED_TRACE(&seen == &run.exhibitions[0] ? "first exhibition" : "second exhibition");
        for (const size_t s : {size_t{0}, size_t{2}}) {
            EXPECT_GE(seen.entrants[s], 5) << "slot " << s << ": a default pick";
            EXPECT_EQ(seen.loaded[s], 1) << "slot " << s;
        }
        EXPECT_EQ(seen.controllers[0], 1) << "the keyboard's";
        EXPECT_GE(seen.controllers[2], 5) << "the computer's";
        for (const size_t s : {size_t{1}, size_t{3}, size_t{4}, size_t{5}}) {
            EXPECT_EQ(seen.entrants[s], 255) << "slot " << s;
            EXPECT_EQ(seen.loaded[s], 0) << "slot " << s;
        }
        EXPECT_NE(seen.entrants[0], seen.entrants[2]);
        // The mask keeps bits 2 to 6, where the ten-minute limit must be the only flag set; other
        // bits of the rule word are not checked.
        EXPECT_EQ(seen.ruleWord & 0x7Cu, RuleFlag::kTimeLimit10) << std::hex << seen.ruleWord;
        EXPECT_GT(seen.clockAtDecision, 0.0f);
        // Ten minutes of 60 seconds at 60 ticks each make 36000, the most the clock can read under
        // that limit.
        EXPECT_LE(seen.clockAtDecision, 36000.0f);
        EXPECT_EQ(seen.rebuilds, 1) << "the main menu is built again once";
        ExpectResultsShowTheDecision(seen);
    }
    // The first exhibition serves as the baseline, so anything it leaves loaded for good is
    // allowed, but a second one must add nothing.
    EXPECT_EQ(run.exhibitions[1].heapBytes, run.exhibitions[0].heapBytes);
    EXPECT_EQ(run.exhibitions[1].liveTextures, run.exhibitions[0].liveTextures);

    // The manifest: every file the road asked for is there, but for the models a superstar
    // does not have. The sample's superstars name one model of the five, and the roster reader
    // gives the empty stems their extension all the same.
    const auto optional = [](const FileRequest& r) { return r.path.ends_with("\\.fml"); };
    for (const FileRequest& request : run.archived)
        EXPECT_TRUE(request.found || optional(request)) << request;
    for (const FileRequest& request : run.loose) {
        // Save files may not exist yet.
        if (request.path.find("SaveData") == std::string::npos) {
            EXPECT_TRUE(request.found || optional(request)) << request;
        }
    }
    for (const std::string& line : run.lines)
        EXPECT_EQ(line.find("Load Failed"), std::string::npos) << line;

    // This game plays one exhibition where the first played two, so the compared states come from
    // roads of different length.
    const ExhibitionRun again = RunExhibitionRoad(1);
    ASSERT_TRUE(again.ended);
    EXPECT_TRUE(SameRandomStates(run.random, again.random));
}

}  // namespace
}  // namespace bex::test
