/*
 * Tests the profile section of the museum: the grid of superstars, the profile with its preview
 * model and biography, and the video that can be started from it. Some tests press buttons and let
 * whole frames run; others set page, slot or a clock directly and call one method of the screen,
 * which reaches a single moment without the way there. The profile clock ties the steps together:
 * it stands at 50 on the grid, at 100 on the open profile and at 200 for the video. The preview
 * occupies wrestler slot 0, so tests that load several unload one before the next.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/motion/MotionEntry.h"
#include "frontend/museum/MuseumFixture.h"
#include "shell/movie/MovieLayer.h"

namespace bex::test {
namespace {

using MuseumProfilesTest = MuseumFixture;

// Progress bits that leave 11, 21, 39 and 40 locked.
void LockTheFour(GameContext& game) {
    // The unlock test reads its progress bits from this word; the other superstars need none and
    // stay open.
    game.settings.Image().rankWord = 0;
}

TEST_F(MuseumProfilesTest, ConfirmOpensOnlyAnUnlockedEntryThatExists) {
    LockTheFour(G());
    OpenSection(MuseumScreen::kProfiles);
    struct Case {
        const char* name;
        int8_t page, slot;
        bool opens;
    };
    // The entry is page * 20 + slot: page 2 slot 6 is 46, the last one, and slot 7 would be 47,
    // which does not exist.
    const Case cases[] = {
        {"locked id 11", 0, 11, false},
        {"empty cell of page 2", 2, 7, false},
        {"last entry, 46", 2, 6, true},
        {"unlocked id 5", 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        M().page = c.page;
        M().slot = M().previousSlot = c.slot;
        // Empties the recorded requests, so cue 13 found below comes from this confirm.
        TakeEffects();
        W().Press(MenuButton::kConfirm);
        W().Frame();
        if (!c.opens) {
            // A refused confirm leaves the clock on the grid's stop and asks for no preview.
            EXPECT_EQ(M().profileClock, 50.0f);
            EXPECT_EQ(M().previewPending, 0);
            continue;
        }
        EXPECT_EQ(M().profileClock, 52.0f) << "51, then one frame on";
        EXPECT_TRUE(Has(TakeEffects(), Cue(13)));
        EXPECT_EQ(M().previewPending, 0) << "the Loading... frame has loaded the preview";
        EXPECT_NE(G().wrestlers.Live(0), nullptr);
        // Frees wrestler slot 0 before the clock goes back, so the next case that opens shows a
        // load of its own.
        M().UnloadPreview();
        M().profileTimeline.Set(50.0f);
        W().Frame();
    }
}

TEST_F(MuseumProfilesTest, TheGridCursorTurnsThePageAtItsEdgeColumns) {
    OpenSection(MuseumScreen::kProfiles);
    // The grid is four columns wide: slot 7 is row 1, column 3. Turning the page keeps the row and
    // enters at column 0, which is slot 4.
    M().slot = M().previousSlot = 7;
    TakeEffects();
    W().Press(MenuButton::kRight);
    W().Frame();
    EXPECT_EQ(M().page, 1);
    EXPECT_EQ(M().slot, 4);
    EXPECT_GT(M().pageMoveClock, 0.0f);
    EXPECT_TRUE(Has(TakeEffects(), Cue(12)));
    // The page must have come to rest before the next press is tried.
    ASSERT_TRUE(W().RunUntil([&] { return M().PageMoveAtRest(); }, 30));
    W().Press(MenuButton::kRight);
    W().Frame();
    EXPECT_EQ(M().page, 1);
    EXPECT_EQ(M().slot, 5) << "an inner column moves the cursor, not the page";
    EXPECT_NE(M().cursorMoveClock, 0.0f);

    // The last page is 2: right from its column 3 stays.
    M().page = 2;
    M().slot = M().previousSlot = 3;
    // The move from slot 4 to 5 was still running; its clock is cleared so the next press meets a
    // cursor at rest.
    M().cursorMoveClock = 0.0f;
    W().Press(MenuButton::kRight);
    W().Frame();
    EXPECT_EQ(M().page, 2);
    EXPECT_EQ(M().slot, 3);
    // Entries of one page can lie on different sheets, so the quads of all three are added up.
    size_t pictures = 0;
    for (auto sheet : {MuseumScreen::kSheet1, MuseumScreen::kSheet2, MuseumScreen::kSheet3})
        pictures += FrameCorners(M().pictures[sheet]).size();
    EXPECT_EQ(pictures, 7u) << "page 2 holds entries 40..46";
}

TEST(MuseumPageIndicator, PiecesGiveThePageAndTheTotal) {
    struct Case {
        int page, total;
        const char *number, *all;
    };
    // Pages count from 0 but are shown from 1 with two digits: page 9 of 12 reads 10 / 12.
    const Case cases[] = {{0, 3, "01", "03"},
                          {2, 3, "03", "03"},
                          {0, 9, "01", "09"},
                          {8, 9, "09", "09"},
                          {9, 12, "10", "12"}};
    for (const Case& c : cases) {
        const auto pieces = MuseumScreen::PageIndicator(c.page, c.total);
        EXPECT_EQ(pieces[0], c.number);
        EXPECT_EQ(pieces[1], " / ");
        EXPECT_EQ(pieces[2], c.all);
    }
}

TEST_F(MuseumProfilesTest, StepsWrapBetweenTheEndsAndSkipLockedEntries) {
    LockTheFour(G());
    struct Case {
        int from, direction, to;
    };
    // From 10 upward 11 is locked, so the step lands on 12. From 38 both 39 and 40 are passed
    // over, in either direction.
    const Case cases[] = {{46, 1, 0},   {0, -1, 46}, {10, 1, 12},
                          {12, -1, 10}, {38, 1, 41}, {41, -1, 38}};
    for (const Case& c : cases)
        EXPECT_EQ(MuseumScreen::NextUnlockedEntry(c.from, c.direction), c.to)
            << c.from << " by " << c.direction;

    // At the profile, holding right steps from 46 to 0 when the page move clock reaches 10.
    OpenSection(MuseumScreen::kProfiles);
    // Page 2 slot 6 is entry 46, so one step to the right has to wrap.
    M().page = 2;
    M().slot = M().previousSlot = 6;
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(RunToProfile(100.0f));
    W().Press(MenuButton::kRight, 12);
    ASSERT_TRUE(W().RunUntil([&] { return M().Entry() != 46; }, 30));
    EXPECT_EQ(M().Entry(), 0);
    EXPECT_EQ(M().pageMoveClock, 10.0f);
    W().Frame();
    ASSERT_NE(G().wrestlers.Live(0), nullptr) << "reloaded for the new entry";
}

TEST_F(MuseumProfilesTest, PicturesOfLockedSuperstarsAndTheirNames) {
    LockTheFour(G());
    struct Case {
        uint8_t id;
        MuseumScreen::Picture sheet;
        float u, v;
    };
    // Cells are a fifth of a sheet wide and high, 25 to a sheet. Id 24 is column 4, row 4 of the
    // first; id 30 is cell 5 of the second, so u is 0 and v is 0.2. The four locked ones take
    // fixed cells in the bottom row of the third sheet, where 40 comes before 39.
    const Case cases[] = {
        {11, MuseumScreen::kSheet3, 0.0f, 0.8f}, {21, MuseumScreen::kSheet3, 0.2f, 0.8f},
        {39, MuseumScreen::kSheet3, 0.6f, 0.8f}, {40, MuseumScreen::kSheet3, 0.4f, 0.8f},
        {5, MuseumScreen::kSheet1, 0.0f, 0.2f},  {24, MuseumScreen::kSheet1, 0.8f, 0.8f},
        {30, MuseumScreen::kSheet2, 0.0f, 0.2f}, {46, MuseumScreen::kSheet2, 0.2f, 0.8f},
    };
    for (const Case& c : cases) {
        M().SetPictureCell(c.id);
        EXPECT_EQ(M().pictureSheet, c.sheet) << int{c.id};
        EXPECT_FLOAT_EQ(M().pictureU, c.u) << int{c.id};
        EXPECT_FLOAT_EQ(M().pictureV, c.v) << int{c.id};
    }
    EXPECT_EQ(MuseumScreen::CardName(11), "????");
    EXPECT_EQ(MuseumScreen::CardName(5), std::string(G().menu.Header(5).DisplayName()));

    // Sets the six bits id 11 waits for. The cell is chosen from the progress at the time of the
    // call, so it has to be asked for again.
    G().settings.Image().rankWord = 0x3F;
    M().SetPictureCell(11);
    EXPECT_EQ(M().pictureSheet, MuseumScreen::kSheet1) << "unlocked: its own picture";
    // Cell 11 of the first sheet is column 1, row 2, which gives 0.2 and 0.4.
    EXPECT_FLOAT_EQ(M().pictureU, 0.2f);
    EXPECT_FLOAT_EQ(M().pictureV, 0.4f);
}

TEST_F(MuseumProfilesTest, TheProfileClockSkipsTheVideoSpanReturnsAndEnds) {
    OpenSection(MuseumScreen::kProfiles);
    M().page = 1;
    M().slot = M().previousSlot = 2;
    M().profileTimeline.Set(159.5f);
    // A step of zero leaves the clock at 159.5 but brings Previous up to it, from the 159 that Set
    // left. The step inside RunProfiles then crosses 160.
    M().profileTimeline.Advance(0.0f);
    M().RunProfiles();
    EXPECT_EQ(M().profileClock, 200.0f) << "160 goes straight to the stop at 200";

    M().profileTimeline.Set(264.5f);
    M().RunProfiles();
    EXPECT_EQ(M().profileClock, 100.0f);

    // Loaded so that there is a wrestler in slot 0 to give back at 1049.
    M().LoadPreview(0);
    M().profileTimeline.Set(1048.5f);
    M().RunProfiles();
    EXPECT_EQ(G().wrestlers.Live(0), nullptr) << "unloaded when crossing 1049";
    // The second call is needed: the first crosses 1049 and unloads, and this one reaches 1050,
    // where the clock returns to 50.
    M().RunProfiles();
    EXPECT_EQ(M().profileClock, 50.0f) << "1050 goes back to the grid";

    M().profileTimeline.Set(1099.5f);
    M().RunProfiles();
    // The section has ended: its timeline rests, and page and slot are back at the first entry.
    EXPECT_TRUE(MuseumScreen::AtRest(M().profileTimeline));
    EXPECT_EQ(M().page, 0);
    EXPECT_EQ(M().slot, 0);
}

// A superstar video that cannot play counts as ended: no full-screen request is left behind to
// take over the wall's movie later, and the wall plays its own movie again.
TEST_F(MuseumProfilesTest, AVideoThatCannotPlayLeavesTheWallItsMovie) {
    OpenSection(MuseumScreen::kProfiles);
    MenuMovieList& movies = G().menuMovies;
    // The videos of the superstars start at index 16 of the movie list, in the order of the
    // entries.
    const int video = 16 + M().Entry();
    std::snprintf(movies.names[static_cast<size_t>(video)].data(), MenuMovieList::kNameBytes, "%s",
                  "NoSuchVideo.mpg");
    // The first confirm opens the profile, which then stands at 100 until the second asks for
    // the video.
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_TRUE(RunToProfile(100.0f));
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_EQ(movies.fullScreenPending, 1) << "the video's request is armed";
    // The profile waits at 200 for the video; going past it shows that the failed one was taken as
    // ended. The limit of 600 frames turns an endless wait into a failure.
    ASSERT_TRUE(W().RunUntil([&] { return M().profileClock >= 201.0f; }, 600))
        << "profile clock " << M().profileClock << " layer " << movies.GetLayerState()
        << " pending " << int{movies.fullScreenPending};
    ASSERT_EQ(movies.fullScreenPending, 0);
    ASSERT_TRUE(W().RunUntil([&] { return M().profileClock > 232.0f; }, 100))
        << "the profile runs on";
    EXPECT_EQ(movies.fullScreenPending, 0);
    const MovieLayer& layer = G().movieLayer;
    // One slot in the layer means that the failed video has left none of its own beside the wall's
    // movie.
    ASSERT_EQ(layer.SlotCount(), 1);
    EXPECT_EQ(layer.Slot(0).fileName, movies.Name(9));
    EXPECT_EQ(layer.Slot(0).playerSlot, 0) << "on the wall";
}

TEST_F(MuseumProfilesTest, ThePreviewRequestAndItsPose) {
    std::vector<WrestlerLoadRequest> requests;
    std::vector<std::string> names;
    // Called with each load request. The name is copied into a string at once, so the later
    // comparison does not depend on how long its pointer stays valid.
    G().wrestlers.watchLoadRequest = [&](const WrestlerLoadRequest& r) {
        requests.push_back(r);
        names.push_back(r.displayName ? r.displayName : "");
    };
    CharacterHeader& header = G().menu.characterHeaders[7];
    for (uint8_t kind : {0, 1}) {
        header.kind = kind;
        M().LoadPreview(7);
        ASSERT_FALSE(requests.empty());
        // A reference into the vector holds until the next request is added, so it is taken anew
        // for each kind.
        const WrestlerLoadRequest& r = requests.back();
        EXPECT_EQ(r.slot, 0);
        EXPECT_EQ(r.controller, 1);
        EXPECT_EQ(r.editParts, 0);
        EXPECT_EQ(r.modelScale, 1.0f);
        EXPECT_EQ(r.start, (Vec3{-10.0f, 12.0f, 10.0f}));
        EXPECT_STREQ(r.scriptName, "FpuTemp.fpu");
        EXPECT_EQ(names.back(), std::string(header.DisplayName()));
        EXPECT_STREQ(r.skeletonName, header.skeleton.data());
        EXPECT_STREQ(r.collisionName, header.collision.data());
        for (size_t m = 0; m < 3; ++m)
            EXPECT_STREQ(r.modelNames[m], header.models[m].data());
        // The header supplies three models; the last two places of the request stay null, as do
        // the optional parts below.
        EXPECT_EQ(r.modelNames[3], nullptr);
        EXPECT_EQ(r.modelNames[4], nullptr);
        EXPECT_EQ(r.motionHeaderName, nullptr);
        EXPECT_EQ(r.themeName, nullptr);
        EXPECT_EQ(r.bodyScales, nullptr);
        EXPECT_EQ(r.abilities, nullptr);
        EXPECT_EQ(r.entranceItems, nullptr);
        EXPECT_EQ(r.matchItems, nullptr);
        const MotionEntry* pose = M().poseMotions[M().poseChoice];
        ASSERT_NE(pose, nullptr);
        // The kind in the character header picks the pose: 1 gives LADY_POSE and 0 gives TA_POSE.
        EXPECT_EQ(pose->name, kind == 1 ? "LADY_POSE" : "TA_POSE");
        M().UnloadPreview();
    }
    // The callback refers to the two local vectors, so it is removed before they go out of scope.
    G().wrestlers.watchLoadRequest = nullptr;
}

TEST_F(MuseumProfilesTest, ViewerAndScrollStayInRangeAndTheQualityBitsReturn) {
    M().LoadPreview(0);
    // Places the clock at the open profile without running the frames that lead there.
    M().profileClock = 100.0f;
    uint32_t& options = G().app.flags.gameOptions;
    // Both bits are set beforehand, so a draw that cleared them without putting them back would
    // show in the comparison with before.
    options |= 0x100 | 0x1000;
    const uint32_t before = options;
    struct Case {
        uint32_t held;
        const char* name;
    };
    // These are pad bits, unrelated to the option bits above although two values are the same.
    // With 0x1000 held the directions turn and tilt the view; with 0x800 held 0x04 raises it and
    // 0x02 lowers it.
    const Case cases[] = {
        {0x80 | 0x1000 | 0x04 | 0x08, "zoom in, pitch up, turn left"},
        {0x100 | 0x1000 | 0x02 | 0x10, "zoom out, pitch down, turn right"},
        {0x800 | 0x04, "raise"},
        {0x800 | 0x02, "lower"},
    };
    for (const Case& c : cases) {
        Hold(c.held);
        // 400 frames push the values against their limits. Yaw has no limit but wraps, so 360
        // itself is excluded.
        for (int frame = 0; frame < 400; ++frame) {
            M().DrawPreview();
            ASSERT_GE(M().viewerDistance, 20.0f) << c.name;
            ASSERT_LE(M().viewerDistance, 100.0f) << c.name;
            ASSERT_GE(M().viewerPitch, -75.0f) << c.name;
            ASSERT_LE(M().viewerPitch, 85.0f) << c.name;
            ASSERT_GE(M().viewerHeight, -5.0f) << c.name;
            ASSERT_LE(M().viewerHeight, 5.0f) << c.name;
            ASSERT_GE(M().viewerYaw, 0.0f) << c.name;
            ASSERT_LT(M().viewerYaw, 360.0f) << c.name;
        }
        EXPECT_EQ(options, before) << c.name;
    }
    // The cases share one viewer: the distance is still that of the second, which zoomed out,
    // since the last two do not zoom. The height comes from the last case.
    EXPECT_EQ(M().viewerDistance, 100.0f);
    EXPECT_EQ(M().viewerHeight, -5.0f);

    // The biography: entry 1 runs past the panel, entry 0 does not.
    for (int entry : {1, 0}) {
        // The page is still 0, so the slot alone is the entry.
        M().slot = static_cast<int8_t>(entry);
        M().textScroll = 0.0f;
        Hold(0, 2);
        for (int frame = 0; frame < 2000; ++frame)
            M().DrawBioText();
        // Read after the drawing, because the height is that of the last text drawn. The panel
        // takes 12 of it: a height of 30 would scroll to 18, and one of 12 or less stays at 0.
        const float limit = std::max(0.0f, M().bioText->lastHeight - 12.0f);
        EXPECT_EQ(M().textScroll, limit) << entry;
        if (entry == 1) {
            EXPECT_GT(limit, 0.0f);
        }
        // Direction 8 scrolls back up, and the scroll has to stop at exactly 0, even where it
        // never left it.
        Hold(0, 8);
        for (int frame = 0; frame < 2000; ++frame)
            M().DrawBioText();
        EXPECT_EQ(M().textScroll, 0.0f) << entry;
    }
    Hold(0);
}

}  // namespace
}  // namespace bex::test
