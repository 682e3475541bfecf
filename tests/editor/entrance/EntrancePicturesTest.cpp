/*
 * Checks which sample picture the three preview slots hold for a given page, cursor and set of
 * entrance bytes, when those pictures are loaded and drawn, and what happens when the list files
 * are damaged. The tests put the page state in place directly and call the loaders, without
 * running the editor's frames. A loader works out a line number from that state, reads the line
 * from a list file and puts the texture it names in the slot. The window tests set the page clock
 * by hand, as the preview loads when that clock reaches 15.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntrancePictureList.h"
#include "editor/entrance/EntrancePicturesFixture.h"
#include "engine/motion/MotionEntry.h"
#include "frontend/draw/ScreenAssets.h"
#include "support/DebugCapture.h"
#include "support/DrawsDuring.h"

namespace bex::test {
namespace {

using Bytes = std::function<void(EntranceBytes)>;

class EntrancePicturesTest : public EntrancePicturesFixture {};

TEST_F(EntrancePicturesTest, TheDetailPictureFollowsThePageTheCursorAndTheBytes) {
    struct Case {
        const char* what;
        int page;
        int row;
        int listPage;
        int column;
        Bytes bytes;
        bool locked;
        const char* stem;
    };
    const Bytes none = [](EntranceBytes) {};
    // The item is the list page times eight plus the row, so page 1, row 4 is 1 * 8 + 4 = 12. For
    // fireworks, item 1 shows picture 00 and item 12 picture 11, one below the item, while item 0
    // and the items 13 and 31 show the last one, 12.
    const Case cases[] = {
        {"fireworks item 0", 4, 0, 0, 0, none, false, "prev_fire_12"},
        {"fireworks item 1", 4, 1, 0, 0, none, false, "prev_fire_00"},
        {"fireworks item 12", 4, 4, 1, 0, none, false, "prev_fire_11"},
        {"fireworks item 13", 4, 5, 1, 0, none, false, "prev_fire_12"},
        {"fireworks item 31", 4, 7, 3, 0, none, false, "prev_fire_12"},
        {"hall 0", 14, 0, 0, 0, [](EntranceBytes e) { e.HallBrightness() = 0; }, false,
         "prev_pic3_29"},
        {"hall 3", 14, 0, 0, 0, [](EntranceBytes e) { e.HallBrightness() = 3; }, false,
         "prev_pic3_32"},
        {"spot off", 16, 1, 0, 0, none, false, "prev_pic3_35"},
        {"spot on", 16, 1, 0, 0, [](EntranceBytes e) { e.SpotSwitch() = 1; }, false,
         "prev_pic3_37"},
        // The movie and entrance-move lists have 8 lines: the last is the fallback.
        {"movie item 6", 6, 6, 0, 0, none, false, "prev_mov_06"},
        {"movie item 7", 6, 7, 0, 0, none, false, "prev_mov_07"},
        {"movie item 20", 6, 4, 2, 0, none, false, "prev_mov_07"},
        {"locked movie 11", 6, 3, 1, 0, none, true, "prev_mov_07"},
        {"locked movie 0", 6, 0, 0, 0, none, true, "prev_mov_00"},
        {"move item 3", 8, 3, 0, 0, none, false, "prev_move_03"},
        {"locked move 14", 8, 6, 1, 0, none, true, "prev_move_07"},
        {"fog off", 2, 1, 0, 0, none, false, "prev_pic3_00"},
        {"fog on", 2, 1, 0, 0, [](EntranceBytes e) { e.FogSwitch() = 1; }, false, "prev_pic3_01"},
        {"flash off", 3, 1, 0, 0, none, false, "prev_pic3_02"},
        {"flash amount 4", 3, 1, 0, 0,
         [](EntranceBytes e) {
             // With the switch off this row shows 02; on, the amount moves it, here 2 + 4 = 06.
             e.FlashSwitch() = 1;
             e.FlashAmount() = 4;
         },
         false, "prev_pic3_06"},
        {"flash row 0", 3, 0, 0, 0, [](EntranceBytes e) { e.FlashSwitch() = 1; }, false,
         "prev_pic3_03"},
        {"slope off", 9, 1, 0, 4, none, false, "prev_pic3_07"},
        {"slope column 4", 9, 1, 0, 4, [](EntranceBytes e) { e.SlopeSwitch() = 1; }, false,
         "prev_pic3_12"},
        {"slope row 2", 9, 2, 0, 4, [](EntranceBytes e) { e.SlopeSwitch() = 1; }, false,
         "prev_pic3_17"},
        {"stage on", 10, 0, 0, 0, [](EntranceBytes e) { e.StageSwitch() = 1; }, false,
         "prev_pic3_19"},
        {"video wall off", 11, 2, 0, 0, none, false, "prev_pic3_20"},
        {"video wall row 3", 11, 3, 0, 0, [](EntranceBytes e) { e.VideoWallSwitch() = 1; }, false,
         "prev_pic3_23"},
        {"video wall row 0", 11, 0, 0, 0, [](EntranceBytes e) { e.VideoWallSwitch() = 1; }, false,
         "prev_pic3_24"},
        {"ring column 1", 13, 1, 0, 1, [](EntranceBytes e) { e.RingSwitch() = 1; }, false,
         "prev_pic3_27"},
        {"ring row 3", 13, 3, 0, 1, [](EntranceBytes e) { e.RingSwitch() = 1; }, false,
         "prev_pic3_28"},
        {"audience on", 15, 0, 0, 0, [](EntranceBytes e) { e.AudienceSwitch() = 1; }, false,
         "prev_pic3_34"},
        {"gate row 1", 17, 1, 0, 0, [](EntranceBytes e) { e.GateSwitch() = 1; }, false,
         "prev_pic3_39"},
        {"gate row 2", 17, 2, 0, 0, [](EntranceBytes e) { e.GateSwitch() = 1; }, false,
         "prev_pic3_40"},
        {"music page", 5, 3, 0, 0, none, false, "prev_pic3_00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        E().wrestler.entranceBytes.fill(0);
        // The argument is passed by value but writes through to the wrestler's bytes, so the
        // loader sees what the case set.
        c.bytes(E().Entrance());
        Unlock(!c.locked);
        Page(c.page, c.row, c.listPage, c.column);
        EXPECT_TRUE(E().Entrances().LoadEntrancePreviewPicture());
        // The pages with switches share one picture list. Slope off is 07; on, row 1 adds the
        // column to 8, so column 4 gives 12, and row 2 shows 17.
        EXPECT_TRUE(Holds(EntranceCategory::kDetailPicture, c.stem));
    }
}

TEST_F(EntrancePicturesTest, TheSampleListsNameAPictureForEveryLineTheRulesCanPick) {
    struct Case {
        EntrancePictureSlot slot;
        int page;
        size_t lines;
    };
    // The least number of lines is the highest picture the rules reach plus one: 40 in the shared
    // detail list gives 41, and 12 for fireworks gives 13. More lines are allowed.
    for (const Case c :
         {Case{EntrancePictureSlot::kPage, 0, 10}, Case{EntrancePictureSlot::kSwitch, 0, 18},
          Case{EntrancePictureSlot::kDetail, 2, 41}, Case{EntrancePictureSlot::kDetail, 4, 13},
          Case{EntrancePictureSlot::kDetail, 6, 8}, Case{EntrancePictureSlot::kDetail, 8, 8}}) {
        const char* path = EntrancePictureListPath(c.slot, c.page);
        SCOPED_TRACE(path);
        std::vector<std::string> names;
        ASSERT_TRUE(ReadEntrancePictureList(path, EntrancePictureLineLimit(c.slot), names));
        EXPECT_GE(names.size(), c.lines);
        for (const std::string& name : names) {
            TextureEntry* picture = Engine().textures.LoadTexture(name, 0);
            EXPECT_NE(picture, nullptr) << name;
            ReleaseScreenTexture(picture);
        }
    }
}

TEST_F(EntrancePicturesTest, ThePageAndSwitchPicturesFollowThePageTheRowAndTheSwitch) {
    struct Case {
        int page;
        int row;
        Bytes bytes;
        const char* page_stem;
        const char* switch_stem;
    };
    const Bytes none = [](EntranceBytes) {};
    // A page with a switch owns two neighbouring switch pictures, b and b + 1. The first is shown
    // for row 0 with the switch on, the second with the switch off or the cursor on another row.
    // Slope has b = 4, so it shows 04 or 05; ring has b = 10, so row 2 gives 11. The page pictures
    // run from 00 for page 2 to 09 for page 17.
    const Case cases[] = {
        {2, 0, [](EntranceBytes e) { e.FogSwitch() = 1; }, "prev_pic1_00", "prev_pic2_00"},
        {2, 1, none, "prev_pic1_00", "prev_pic2_01"},
        {3, 0, [](EntranceBytes e) { e.FlashSwitch() = 1; }, "prev_pic1_01", "prev_pic2_02"},
        {9, 0, [](EntranceBytes e) { e.SlopeSwitch() = 1; }, "prev_pic1_02", "prev_pic2_04"},
        // Row 1 shows b + 1 even with the switch on.
        {9, 1, [](EntranceBytes e) { e.SlopeSwitch() = 1; }, "prev_pic1_02", "prev_pic2_05"},
        {9, 0, none, "prev_pic1_02", "prev_pic2_05"},
        {10, 0, [](EntranceBytes e) { e.StageSwitch() = 1; }, "prev_pic1_03", "prev_pic2_06"},
        {11, 0, [](EntranceBytes e) { e.VideoWallSwitch() = 1; }, "prev_pic1_04", "prev_pic2_08"},
        {13, 2, [](EntranceBytes e) { e.RingSwitch() = 1; }, "prev_pic1_05", "prev_pic2_11"},
        // The hall page has no switch: its switch picture stays at 0 whatever the brightness.
        {14, 0, [](EntranceBytes e) { e.HallBrightness() = 2; }, "prev_pic1_06", "prev_pic2_00"},
        {15, 0, [](EntranceBytes e) { e.AudienceSwitch() = 1; }, "prev_pic1_07", "prev_pic2_12"},
        {16, 0, [](EntranceBytes e) { e.SpotSwitch() = 1; }, "prev_pic1_08", "prev_pic2_14"},
        {17, 0, [](EntranceBytes e) { e.GateSwitch() = 1; }, "prev_pic1_09", "prev_pic2_16"},
        {17, 3, [](EntranceBytes e) { e.GateSwitch() = 1; }, "prev_pic1_09", "prev_pic2_17"},
        {4, 0, none, "prev_pic1_00", "prev_pic2_00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " row " << c.row);
        E().wrestler.entranceBytes.fill(0);
        c.bytes(E().Entrance());
        Page(c.page, c.row);
        EXPECT_TRUE(E().Entrances().LoadEntrancePagePicture());
        EXPECT_TRUE(E().Entrances().LoadEntranceSwitchPicture());
        EXPECT_TRUE(Holds(EntranceCategory::kPagePicture, c.page_stem));
        EXPECT_TRUE(Holds(EntranceCategory::kSwitchPicture, c.switch_stem));
    }
}

TEST_F(EntrancePicturesTest, ReloadsGiveBackThePictureTheyReplace) {
    // A load has to release the picture it replaces; without that, 40 rounds of three loads would
    // push the count up.
    const int live = W().Device().LiveTextures();
    for (int item = 0; item < 40; ++item) {
        // Even items go to the movie list and odd ones to fireworks, so the detail slot changes
        // between lists and also goes past their ends.
        Page(item % 2 ? 4 : 6, item % 8, item / 8);
        E().Entrances().LoadEntrancePreviewPicture();
        E().Entrances().LoadEntranceSwitchPicture();
        E().Entrances().LoadEntrancePagePicture();
    }
    EXPECT_EQ(W().Device().LiveTextures(), live);
}

// The preview window's clock: the pictures load once at 15, then show until 150.
TEST_F(EntrancePicturesTest, ThePreviewWindowLoadsAtFifteenAndShowsThePicturesUntilOneFifty) {
    EditorClock& clock = E().entrancePageTimeline;
    E().Entrance().SlopeSwitch() = 1;
    Page(9, 1, 0, 4);
    const TextureEntry* initial = E().textures[EntranceCategory::kDetailPicture];
    // The clock is set and then moved by half a step, so that it can pass through a moment: 14.0
    // becomes 14.5 and does not reach 15, while 14.75 becomes 15.25 and crosses it, which is what
    // starts the load.
    auto drawsAt = [&](float t) {
        clock.Set(t);
        clock.Advance(0.5f);
        return DrawsDuring(W().Device(), [&] { E().Entrances().DrawEntrancePreview(); });
    };
    EXPECT_TRUE(drawsAt(14.0f).empty());
    EXPECT_EQ(E().textures[EntranceCategory::kDetailPicture], initial)
        << "nothing loaded before 15";
    const std::vector<RecordedDraw> opening = drawsAt(14.75f);
    EXPECT_TRUE(Holds(EntranceCategory::kPagePicture, "prev_pic1_02"));
    EXPECT_TRUE(Holds(EntranceCategory::kSwitchPicture, "prev_pic2_05"));
    EXPECT_TRUE(Holds(EntranceCategory::kDetailPicture, "prev_pic3_12"));
    auto bound = [](const std::vector<RecordedDraw>& draws) {
        std::vector<const BaseTexture*> textures;
        for (const RecordedDraw& d : draws)
            textures.push_back(d.texture);
        return textures;
    };
    auto textureOf = [&](WrestlerEditor::Texture slot) {
        return static_cast<const BaseTexture*>(E().textures[slot]->texture.get());
    };
    // The last three draws are the pictures: page, switch, detail, each in front of the last.
    const std::vector<const BaseTexture*> three = {textureOf(EntranceCategory::kPagePicture),
                                                   textureOf(EntranceCategory::kSwitchPicture),
                                                   textureOf(EntranceCategory::kDetailPicture)};
    // With fewer than three draws the whole list comes back and the comparison fails; taking end()
    // - 3 would step before the start.
    auto lastThree = [&](const std::vector<RecordedDraw>& draws) {
        const std::vector<const BaseTexture*> all = bound(draws);
        return all.size() < 3 ? all : std::vector<const BaseTexture*>(all.end() - 3, all.end());
    };
    EXPECT_EQ(lastThree(opening), three);
    // Open, the window places them: the page picture above the other two, which share a place.
    const std::vector<RecordedDraw> open = drawsAt(60.0f);
    // The sizes are unsigned, so without this check a short list would wrap the indexes below.
    ASSERT_GE(open.size(), 3u);
    // Row 3 of the world matrix holds the position: index 1 is the height and index 2 the depth.
    const Matrix& page = open[open.size() - 3].world;
    const Matrix& lower = open[open.size() - 2].world;
    const Matrix& detail = open[open.size() - 1].world;
    EXPECT_GT(page.m[3][1], lower.m[3][1]);
    EXPECT_EQ(lower.m[3][1], detail.m[3][1]);
    EXPECT_NE(lower.m[3][2], detail.m[3][2]) << "the detail in front of the switch picture";
    for (const float t : {60.0f, 119.75f, 149.0f}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(lastThree(drawsAt(t)), three);
    }
    // With the switch off a fresh load would pick 07, so finding 12 still there shows that the
    // open window did not load again.
    E().Entrance().SlopeSwitch() = 0;
    drawsAt(60.0f);
    EXPECT_TRUE(Holds(EntranceCategory::kDetailPicture, "prev_pic3_12")) << "no reload while open";
    EXPECT_TRUE(drawsAt(151.0f).empty());

    // An empty slot is skipped.
    ReleaseScreenTexture(E().textures[EntranceCategory::kSwitchPicture]);
    const std::vector<const BaseTexture*> two = bound(drawsAt(60.0f));
    ASSERT_GE(two.size(), 2u);
    EXPECT_EQ(std::vector<const BaseTexture*>(two.end() - 2, two.end()),
              (std::vector<const BaseTexture*>{three[0], three[2]}));

    // Neither page 0, which means no page, nor the preset page 1 draws a window, even as the clock
    // crosses 15.
    for (const int page : {0, 1}) {
        Page(page);
        EXPECT_TRUE(drawsAt(14.75f).empty()) << page;
    }
}

TEST_F(EntrancePicturesTest, TheVersusPageLoadsThePoseUnderTheCursorAtFifteenAndDrawsNoPictures) {
    EditorClock& clock = E().entrancePageTimeline;
    Page(7, 3, 1);
    MotionEntry*& pose = E().poseMotions[EntranceCategory::kVersusPose];
    clock.Set(14.0f);
    clock.Advance(0.5f);
    E().Entrances().DrawEntrancePreview();
    EXPECT_EQ(pose->name, "CHAR_SEL_01");
    // The two half steps make 15.0, where the pose under the cursor is loaded: list page 1, row 3
    // is item 11, and the names start at 01, so item 11 is CHAR_SEL_12.
    clock.Advance(0.5f);
    const auto draws = DrawsDuring(W().Device(), [&] { E().Entrances().DrawEntrancePreview(); });
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(pose->name, "CHAR_SEL_12") << "item 11";
    EXPECT_EQ(E().Entrances().PreviewPoseMotion(), pose);

    // Without a versus pose the preview stands in the standing pose, for either body.
    Engine().models.ReleaseFMO(pose);
    pose = nullptr;
    for (const int body : {1, 2}) {
        E().wrestler.bodyGender = static_cast<uint8_t>(body);
        ASSERT_NE(E().Entrances().PreviewPoseMotion(), nullptr);
        EXPECT_EQ(E().Entrances().PreviewPoseMotion()->name, "TA_POSE");
    }
    // The loop leaves the body at 2; with it page 6 gives LADY_POSE where the versus page gave
    // TA_POSE.
    Page(6);
    EXPECT_EQ(E().Entrances().PreviewPoseMotion()->name, "LADY_POSE") << "off the versus page";
}

TEST_F(EntrancePicturesTest, ALockedMusicItemStopsTheMusic) {
    W().TakeSoundRequests();
    Unlock(false);
    Page(5);
    E().Entrances().PreviewEntranceMusic(10);
    const std::vector<SoundManager::Request> stop = {{Kind::kStopMusic, 0, 0, false, {}}};
    EXPECT_EQ(W().TakeSoundRequests(), stop);
    Unlock(true);
    // The item now gets past the lock, but item 10 has no name in the sample, so neither a play
    // nor a stop is asked for.
    E().Entrances().PreviewEntranceMusic(10);
    EXPECT_TRUE(W().TakeSoundRequests().empty()) << "an empty name: the sample has 5";
}

// Lists that break the rules: a long name, a missing file, too few lines, too many lines, none.
std::vector<datakit::ArchiveFile> BrokenLists() {
    auto text = [](const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\r\n";
        return std::vector<uint8_t>(all.begin(), all.end());
    };
    const std::string folder = "FemtalFiles\\EditList\\Entrance\\";
    std::vector<std::string> movies;
    for (int line = 0; line < 120; ++line)
        movies.push_back("Menu\\EntPrev\\sample\\prev_mov_0" + std::to_string(line < 8 ? line : 7));
    movies[11] = "Menu\\EntPrev\\sample\\prev_mov_03";
    movies[99] = "Menu\\EntPrev\\sample\\prev_mov_05";
    movies[119] = "Menu\\EntPrev\\sample\\prev_mov_06";
    // The folder part of the name has 20 characters, so the full line comes to 63, one below the
    // 64 that fails to read.
    const std::string longest(63 - 20, 'n');
    return {
        {folder + "EntPrevPic1.lst",
         text({"Menu\\EntPrev\\sample\\prev_pic1_00", std::string(64, 'x')})},
        {folder + "EntPrevPic3.lst",
         text({"Menu\\EntPrev\\sample\\prev_pic3_00", "Menu\\EntPrev\\sample\\prev_pic3_01",
               "Menu\\EntPrev\\sample\\prev_pic3_02", "Menu\\EntPrev\\sample\\" + longest,
               "Menu\\EntPrev\\sample\\prev_pic3_04"})},
        {folder + "EntPrevPic_mov.lst", text(movies)},
        {folder + "EntPrevPic_move.lst", {}},
    };
}

class BrokenPictureListsTest : public EntrancePicturesFixture {
protected:
    // The first argument supplies the lists above in place of the sample's, the second names the
    // list that is to be missing.
    BrokenPictureListsTest()
        : EntrancePicturesFixture(FrontEndWorld::Options{
              BrokenLists(), {"FemtalFiles\\EditList\\Entrance\\EntPrevPic2.lst"}}) {}
};

TEST_F(BrokenPictureListsTest, AFailedReadOrALineTheListLacksKeepsTheSlotsPicture) {
    const auto initial = E().textures;
    Page(9, 1);
    DebugCapture debug;
    EXPECT_FALSE(E().Entrances().LoadEntrancePagePicture()) << "a 64-character line";
    EXPECT_FALSE(E().Entrances().LoadEntranceSwitchPicture()) << "no file";
    EXPECT_TRUE(debug.Mentions("Load Failed  "));
    EXPECT_TRUE(debug.Mentions("EntPrevPic2.lst"));
    Page(14);
    EXPECT_FALSE(E().Entrances().LoadEntrancePreviewPicture()) << "picture 29 of a list of 5";
    EXPECT_EQ(E().textures, initial);

    // A 63-character name is read; naming no texture, it empties the slot.
    E().Entrance().FlashSwitch() = 1;
    Page(3, 0);
    EXPECT_FALSE(E().Entrances().LoadEntrancePreviewPicture());
    EXPECT_EQ(E().textures[EntranceCategory::kDetailPicture], nullptr);
    Page(2);
    EXPECT_TRUE(E().Entrances().LoadEntrancePreviewPicture());
    EXPECT_TRUE(Holds(EntranceCategory::kDetailPicture, "prev_pic3_00"));

    // An empty list has no last line to fall back on.
    const TextureEntry* kept = E().textures[EntranceCategory::kDetailPicture];
    Page(8, 2);
    EXPECT_FALSE(E().Entrances().LoadEntrancePreviewPicture());
    EXPECT_EQ(E().textures[EntranceCategory::kDetailPicture], kept);

    // Only the first 100 lines are read: the fallback is line 99, also for a locked item.
    Page(6, 6, 18);
    EXPECT_TRUE(E().Entrances().LoadEntrancePreviewPicture());
    EXPECT_TRUE(Holds(EntranceCategory::kDetailPicture, "prev_mov_05"));
    Page(6, 3, 1);
    EXPECT_TRUE(E().Entrances().LoadEntrancePreviewPicture());
    EXPECT_TRUE(Holds(EntranceCategory::kDetailPicture, "prev_mov_03")) << "item 11";
    Unlock(false);
    EXPECT_TRUE(E().Entrances().LoadEntrancePreviewPicture());
    EXPECT_TRUE(Holds(EntranceCategory::kDetailPicture, "prev_mov_05")) << "item 11 locked";
}

}  // namespace
}  // namespace bex::test
