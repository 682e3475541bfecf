/*
 * Drives the superstar select of the title match: ring A with the roster, the slot list of edited
 * superstars, the stamp, the name line and the side windows. The fixture walks the screen there
 * with button presses, then the tests set a ring's index, press and read the screen's fields. Two
 * clocks run here: the main one holds at 300 while the list's own clock opens it to 40 and closes
 * it back to 0. A choice moves the main clock to 301, starts the stamp and draws the ladder.
 * Edited superstars come from a save file that the tests write into the install folder.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "DataWriter.h"
#include "SaveWriter.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/shared/EditedSlotList.h"
#include "modes/titlematch/TitleMatchFixture.h"
#include "shell/save/StorageDevices.h"
#include "support/EditedSlots.h"
#include "support/SaveLookups.h"

namespace bex::test {
namespace {

// Entry values of the slot ring that stand for a text and not for a superstar: "Back", "No Data"
// for a slot that cannot be chosen and "Not In Use" for entries past the sixteen slots.
constexpr int kBack = 119, kNoData = 124, kNotInUse = 125;

// The walking helpers return an AssertionResult, so a test can stop with ASSERT_TRUE at the step
// that was not reached.
class SuperstarSelectTest : public TitleMatchFixture {
protected:
    std::filesystem::path Install() { return W().booted.headless.Install().Path(); }
    std::filesystem::path EditSave() { return Install() / "SaveData" / "Edit.bin"; }
    void WriteSave(const datakit::EditSaveDescription& save) {
        datakit::WriteEditSave(Install(), save);
    }
    // Writes the bytes as they are, which allows a save that is cut short or wrongly tagged. The
    // folder is made first because it may not exist yet.
    void WriteRaw(const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(EditSave().parent_path());
        datakit::WriteFile(Install(), kEditSavePath, bytes);
    }
    // The select's hold with ring A on `id` (belt 5).
    ::testing::AssertionResult ToSelect(int id = -1) {
        // The presses go through the belt menu at 120 and the rules at 180 to the select at 300. A
        // negative id leaves ring A where it opened.
        if (auto r = driver.RunTo(120.0f); !r) return r;
        T().beltPlates->current = 5;
        W().Press(MenuButton::kConfirm);
        if (auto r = driver.RunTo(180.0f); !r) return r;
        W().Press(MenuButton::kConfirm);
        if (auto r = driver.RunTo(300.0f); !r) return r;
        if (id >= 0) SetRingA(static_cast<uint8_t>(id));
        return ::testing::AssertionSuccess();
    }
    // The ring is turned by entry index, so the id has to be looked up first. An id that is not in
    // the ring records a failure and leaves the ring unturned, but the test goes on.
    void SetRingA(uint8_t id) {
        SuperstarCarousel& ring = *T().rosterRing;
        for (int e = 0; e < ring.nCount; ++e) {
            if (ring.abEntry[static_cast<size_t>(e)] == id) {
                ring.SetIndex(e);
                return;
            }
        }
        ADD_FAILURE() << "ring A has no id " << int(id);
    }
    // "EDITED SUPERSTAR" chosen and the slot list held at 40.
    ::testing::AssertionResult ToSlotList() {
        // Id 100 is ring A's entry for the edited superstars. Confirming it starts the list clock,
        // which must have reached 21 in that same frame. The wait then watches the list clock,
        // because the main clock stays at 300.
        if (auto r = ToSelect(100); !r) return r;
        W().Press(MenuButton::kConfirm);
        W().Frame();
        if (T().ListClock.Previous() != 21.0f)
            return ::testing::AssertionFailure() << "list clock " << T().ListClock.Previous();
        if (!W().RunUntil([&] { return T().listClock == 40.0f; }, 40))
            return ::testing::AssertionFailure() << "no hold at 40";
        return ::testing::AssertionSuccess();
    }
};

// Slot n is ring entry n + 1, since entry 0 is Back: used slots 0 and 3 give the enabled entries 1
// and 4. Statuses of 100, 128 and 255 do not make a slot choosable. A save that is absent, one
// byte short or wrongly tagged is refused as a whole.
TEST_F(SuperstarSelectTest, TheSlotListFollowsTheEditSave) {
    datakit::EditSaveDescription used;
    used.Place(0, EditedSuperstar("FIRST", 5));
    used.Place(3, EditedSuperstar("FOURTH", 80));
    used.statuses[7] = 100;
    datakit::EditSaveDescription high = used;
    high.statuses[1] = 128;
    high.statuses[2] = 255;
    datakit::EditSaveDescription untagged = used;
    untagged.tagged = false;
    const std::vector<uint8_t> good = datakit::EditSaveBytes(used);
    // What the copy holds once each used record is checked: the face 80 of slot 3 is beyond the
    // editor's and reads as 0; its status stays.
    const auto checked = [](datakit::EditSaveDescription save) {
        save.Place(3, EditedSuperstar("FOURTH", 0));
        // The ring shows the status and not the face in the record, so entry 4 still reads 80
        // although the copy's face is 0. Placing the record again must not leave another status
        // here.
        save.statuses[3] = 80;
        return datakit::EditSaveBytes(save);
    };
    struct Case {
        const char* what;
        std::optional<std::vector<uint8_t>> file;
        std::vector<uint8_t> copy;
        bool read;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {"no file", std::nullopt, {}, false, {}},
        {"short file", std::vector<uint8_t>(good.begin(), good.end() - 1), {}, false, {}},
        {"wrong tag", datakit::EditSaveBytes(untagged), {}, false, {}},
        {"slots 0 and 3 used", good, checked(used), true, {1, 4}},
        {"statuses 128 and 255", datakit::EditSaveBytes(high), checked(high), true, {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file of the case before, which the first case and any later one without a
        // file depend on.
        std::filesystem::remove(EditSave());
        if (c.file) WriteRaw(*c.file);
        // What the front end's buffer held stays there whatever the read gives.
        W().Menu().editBuffer.fill(0x5A);
        TitleMatchScreen& t = T();
        EXPECT_EQ(t.LoadEditedSuperstarBlock(0), c.read);
        const SuperstarCarousel& ring = *t.slotRing;
        EXPECT_EQ(EnabledEntries(ring), c.enabled);
        EXPECT_EQ(ring.abEntry[0], kBack);
        for (int e = 1; e < SuperstarCarousel::kEntries; ++e) {
            // Starts from the values of an empty list: No Data for entries 1 to 16, Not In Use
            // after them. A good read then replaces entries 1 and 4 by their statuses.
            int expected = e > 16 ? kNotInUse : kNoData;
            if (c.read && e == 1) expected = 5;
            if (c.read && e == 4) expected = 80;
            EXPECT_EQ(ring.abEntry[static_cast<size_t>(e)], expected) << "entry " << e;
            // The picture panel carries the same ids as the ring, but it may hold fewer entries,
            // so its own count limits the check.
            if (e < t.editedPictures->bCount) {
                EXPECT_EQ(t.editedPictures->abIds[static_cast<size_t>(e)], expected) << e;
            }
        }
        // A good read leaves the checked save at the start of the screen's block. After a refused
        // one the block is all zero, so nothing of an earlier case can show through.
        if (c.read) {
            EXPECT_TRUE(std::equal(c.copy.begin(), c.copy.end(), t.editBlock.begin()));
        } else {
            EXPECT_TRUE(std::all_of(t.editBlock.begin(), t.editBlock.end(),
                                    [](uint8_t b) { return b == 0; }));
            EXPECT_TRUE(std::all_of(W().Menu().editBuffer.begin(), W().Menu().editBuffer.end(),
                                    [](uint8_t b) { return b == 0x5A; }))
                << "a failed read never zeroes the shared buffer";
        }
    }
}

// Without a save no slot can be chosen, so Back has to stay enabled or the player could not leave
// the list. The list opens on Back, and confirming moves its clock to 51, from where it closes to
// 0. Ring A must come back on the same entry. While the list is open only the slot ring takes
// input.
TEST_F(SuperstarSelectTest, BackStaysChoosableOverAnEmptyList) {
    ASSERT_TRUE(ToSlotList());
    W().Frame();
    EXPECT_EQ(T().slotRing->abDisabled[0], 0) << "no save: every slot disabled, Back enabled";
    EXPECT_EQ(T().slotRing->bInput, 1);
    EXPECT_EQ(T().rosterRing->bInput, 0);
    const int ringAIndex = T().rosterRing->GetCurrentIndex();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(T().ListClock.Previous(), 51.0f);
    ASSERT_TRUE(W().RunUntil([&] { return T().listClock == 0.0f; }, 40));
    EXPECT_EQ(T().rosterRing->GetCurrentIndex(), ringAIndex);
    EXPECT_EQ(T().rosterRing->GetCurrentId(), 100);
    // Ring A gets its input back in the frame after the list clock has reached 0, so one more
    // frame is needed.
    W().Frame();
    EXPECT_EQ(T().rosterRing->bInput, 1) << "ring A takes input again at the hold";
}

// Each phase starts an action, runs frames until its condition holds and compares the lookups made
// with the frames run. An open list costs one lookup per frame, so ten frames held at 40 give ten,
// and ring A alone gives none. The phases build on each other and must keep their order.
TEST_F(SuperstarSelectTest, TheStorageIsLookedAtOnceAFrameWhileAListIsOpen) {
    datakit::EditSaveDescription save;
    save.Place(3, EditedSuperstar("FOURTH", 12));
    WriteSave(save);
    ASSERT_TRUE(ToSelect(100));
    SaveLookups lookups(W().Game().platform);
    struct Phase {
        const char* what;
        std::function<void()> start;
        std::function<bool(int ran)> done;
        int lookupsPerFrame;
    };
    const auto frames = [](int n) { return [n](int ran) { return ran == n; }; };
    // Ignores the number of frames and waits for the list clock, since opening and closing take as
    // long as they take.
    const auto listAt = [&](float at) { return [&, at](int) { return T().listClock == at; }; };
    const auto confirm = [&] { W().Press(MenuButton::kConfirm); };
    const Phase phases[] = {
        {"ring A alone", [] {}, frames(5), 0},
        {"opening the slot list", confirm, listAt(40.0f), 1},
        {"held at 40", [] {}, frames(10), 1},
        {"Back to ring A",
         [&] {
             T().slotRing->SetIndex(0);
             confirm();
         },
         listAt(0.0f), 1},
        {"ring A again", [] {}, frames(5), 0},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.what);
        phase.start();
        // Only the devices' refresh looks for the system save; reading the edit save does not.
        const int before = lookups.Count("System.bin");
        int ran = 0;
        // At least one frame has to run before the condition is asked, so that the press is seen.
        // The limit of 80 frames ends a phase that never gets there, and the assertion after the
        // loop reports it.
        do {
            W().Frame();
            ++ran;
        } while (!phase.done(ran) && ran < 80);
        ASSERT_TRUE(phase.done(ran));
        EXPECT_EQ(lookups.Count("System.bin") - before, ran * phase.lookupsPerFrame);
    }
}

TEST_F(SuperstarSelectTest, ARosterChoiceStampsAndDrawsTheLadder) {
    ASSERT_TRUE(ToSelect(7));
    W().TakeSoundRequests();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(T().playerSuperstar, 7);
    EXPECT_EQ(T().playerPad, T().activePad);
    EXPECT_EQ(T().stampClock, 1.0f);
    EXPECT_EQ(Previous(), 301.0f);
    // Belt 5 has a ladder of 3. Each of its places must hold an opponent, neither the player's 7
    // nor the empty value.
    EXPECT_EQ(T().ladderLength, 3);
    for (int k = 0; k < T().ladderLength; ++k) {
        EXPECT_NE(T().opponents[static_cast<size_t>(k)], 7);
        EXPECT_NE(T().opponents[static_cast<size_t>(k)], TitleMatchScreen::kNone);
    }
}

// The random entry stands in ring A; the player plays a real superstar of the ring, never 51.
TEST_F(SuperstarSelectTest, TheRandomEntryBecomesASuperstarOfTheRing) {
    ASSERT_TRUE(ToSelect(51));
    W().Press(MenuButton::kConfirm);
    W().Frame();
    const uint8_t id = T().playerSuperstar;
    // Stops here if the random entry's own id 51 was kept, as the checks below need a real
    // superstar. He must also be one that is not locked.
    ASSERT_LE(id, 46);
    EXPECT_EQ(T().rosterRing->GetDisabledById(id), 0);
    EXPECT_EQ(Previous(), 301.0f);
    // With a length of 0 the loop below would check nothing and pass.
    ASSERT_GT(T().ladderLength, 0);
    for (int k = 0; k < T().ladderLength; ++k)
        EXPECT_NE(T().opponents[static_cast<size_t>(k)], id);
}

// Neither refusal may change the player or move the main clock from 300, and the locked superstar
// must not make a sound either.
TEST_F(SuperstarSelectTest, LockedSuperstarsAndEmptySlotsAreIgnoredSilently) {
    ASSERT_TRUE(ToSelect(11));
    W().Frame();
    EXPECT_EQ(T().rosterRing->IsCurrentDisabled(), 1) << "11 waits for all six belts";
    W().TakeSoundRequests();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(T().playerSuperstar, TitleMatchScreen::kNone);
    EXPECT_EQ(Clock(), 300.0f);
    EXPECT_TRUE(Effects().empty());

    // The save is written after the select has opened and still counts, because it is read when
    // the slot list opens.
    datakit::EditSaveDescription save;
    save.Place(3, EditedSuperstar("FOURTH", 12));
    WriteSave(save);
    SetRingA(100);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_TRUE(W().RunUntil([&] { return T().listClock == 40.0f; }, 40));
    // Entry 2 is slot 1, while the save fills slot 3 alone.
    T().slotRing->SetIndex(2);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(T().playerSuperstar, TitleMatchScreen::kNone) << "slot 1 is empty";
    EXPECT_EQ(Clock(), 300.0f);
}

// The player becomes the shared id kEdited, and editedSlot tells which record is meant: entry 4
// gives slot 3. From there on the choice runs like a roster choice, with the stamp and the main
// clock at 301.
TEST_F(SuperstarSelectTest, AnEditedSuperstarIsSlotAndParticipant50) {
    datakit::EditSaveDescription save;
    save.Place(3, EditedSuperstar("FOURTH", 12));
    WriteSave(save);
    ASSERT_TRUE(ToSlotList());
    T().slotRing->SetIndex(4);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(T().playerSuperstar, TitleMatchScreen::kEdited);
    EXPECT_EQ(T().editedSlot, 3);
    EXPECT_EQ(T().stampClock, 1.0f);
    EXPECT_EQ(Previous(), 301.0f);
    for (int k = 0; k < T().ladderLength; ++k)
        EXPECT_NE(T().opponents[static_cast<size_t>(k)], TitleMatchScreen::kEdited);
}

TEST_F(SuperstarSelectTest, NoAtTheConfirmDialogAndANewChoiceDrawANewLadder) {
    ASSERT_TRUE(ToSelect(7));
    W().Press(MenuButton::kConfirm);
    W().Frame();
    // This has to be a copy, because the second choice draws into the same array.
    const auto first = T().opponents;
    ASSERT_TRUE(driver.RunTo(360.0f, 100));
    W().Press(MenuButton::kConfirm);  // the cursor opens on No
    ASSERT_TRUE(driver.RunTo(300.0f, 200));
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Previous(), 301.0f);
    EXPECT_NE(T().opponents, first) << "a new draw";
}

TEST_F(SuperstarSelectTest, TheSlotLineShowsTheSaveAsRead) {
    datakit::EditSaveDescription save;
    save.Place(0, EditedSuperstar("FIRST", 12));
    save.Place(2, EditedSuperstar("THIRD", 13));
    // Replaces the name THIRD by 21 letters, one more than the line shows.
    save.slotNames[2] = std::string(21, 'N');
    WriteSave(save);
    ASSERT_TRUE(ToSlotList());
    const struct {
        int index;
        std::string text;
    } cases[] = {
        {0, "Back"}, {1, "FIRST"}, {2, "No Data"}, {3, std::string(20, 'N')}, {17, "Not In Use"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        T().slotRing->SetIndex(c.index);
        // Making the shown entry equal to the ring's and stopping the flip clock keeps a name flip
        // from starting. Otherwise the line would still show the entry before, or a height below
        // 1.
        T().shownEntry = static_cast<uint8_t>(c.index);
        T().NameFlipClock.Set(0.0f);
        W().Frame();
        EXPECT_EQ(T().windowLines[0].text, c.text);
        EXPECT_FLOAT_EQ(T().windowLines[0].height, 1.0f);
    }
    EXPECT_EQ(T().windowLines[1].text, "????");
}

// The names start at byte 29 with 21 bytes per slot. Filling all 16 of them leaves no terminator,
// so the text has to be cut at 20 letters by itself. Index 16 is the last slot, whose name starts
// at 29 + 15 * 21 = 344; the indexes -1, 0, 17 and 51 belong to no slot and give an empty text.
TEST_F(SuperstarSelectTest, TheSlotTextNeverReachesPastTheSixteenSlots) {
    std::array<uint8_t, TitleMatchScreen::kEditBlockBytes> block{};
    std::copy_n("KOFD1130", 9, block.begin() + 4);
    std::fill(block.begin() + 29, block.begin() + 29 + 21 * 16, uint8_t{'A'});
    const EditedSuperstarBlock view(block);
    for (int index : {-1, 0, 17, 51})
        EXPECT_TRUE(EditedSlotText(view, 3, index).empty()) << index;
    EXPECT_EQ(EditedSlotText(view, 3, 16), std::string(20, 'A'));
}

TEST_F(SuperstarSelectTest, TheNameFlipsOnlyWhenTheEntryChanges) {
    ASSERT_TRUE(ToSelect(7));
    // Lets the flip from opening the select finish, so that the next one starts from rest.
    W().RunFrames(8);
    EXPECT_EQ(T().windowLines[0].id, 7);
    EXPECT_FLOAT_EQ(T().windowLines[0].height, 1.0f);
    EXPECT_EQ(T().nameFlipClock, 0.0f);
    SetRingA(8);
    std::vector<std::pair<int, float>> lines;
    for (int k = 0; k < 7; ++k) {
        W().Frame();
        lines.emplace_back(T().windowLines[0].id, T().windowLines[0].height);
    }
    // The old name shrinks by a third per frame down to 0, and the new one grows from there. The
    // id changes after the frame with height 0, so the names are never swapped while visible. The
    // seventh frame shows that the flip does not start again.
    const std::vector<std::pair<int, float>> expected = {
        {7, 2.0f / 3.0f}, {7, 1.0f / 3.0f}, {7, 0.0f}, {8, 1.0f / 3.0f},
        {8, 2.0f / 3.0f}, {8, 1.0f},        {8, 1.0f}};
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].first, expected[k].first) << k;
        EXPECT_NEAR(lines[k].second, expected[k].second, 1e-6) << k;
    }
}

TEST_F(SuperstarSelectTest, TheStampLandsStaysAndFades) {
    ASSERT_TRUE(ToSelect(7));
    W().TakeSoundRequests();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    W().Frame();
    EXPECT_FLOAT_EQ(T().stampScale, 1.4f);
    EXPECT_EQ(Effects(), (std::vector<int>{MenuSoundRow(13)}));
    // More frames than the stamp needs: its clock must stop at 10 with the stamp fully visible.
    W().RunFrames(12);
    EXPECT_EQ(T().stampClock, 10.0f) << "it stays";
    EXPECT_FLOAT_EQ(T().stampAlpha, 1.0f);
    // The stamp does not leave its hold by itself; this call releases it. The next frame plays the
    // second sound and takes the first tenth off the alpha, so the stamp has gone within 12
    // frames.
    T().AdvanceStampClock();
    W().TakeSoundRequests();
    W().Frame();
    EXPECT_EQ(Effects(), (std::vector<int>{MenuSoundRow(14)}));
    EXPECT_NEAR(T().stampAlpha, 0.9f, 1e-6);
    W().Frame();
    EXPECT_NEAR(T().stampAlpha, 0.8f, 1e-6);
    ASSERT_TRUE(W().RunUntil([&] { return T().stampClock == 0.0f; }, 12));
}

// The side windows and the frame are lit menu models: drawn unlit after the pictures (which
// switch lighting off) they came out white, under white names.
TEST_F(SuperstarSelectTest, TheSideWindowsAndTheFrameAreDrawnLit) {
    ASSERT_TRUE(ToSelect(7));
    RecordingDevice& device = W().Device();
    const size_t before = device.Draws().size();
    W().Frame();
    // The left window is recognised by its world matrix. The comparison is exact, so the matrix
    // has to be built here from the same angle and position, in the same order.
    const Matrix left = Matrix::RotationY(-45.0f * 3.14159265358979f / 180.0f) *
                        Matrix::Translation(-5.5f, -2.5f, -78.5f);
    int windowDraws = 0;
    for (size_t k = before; k < device.Draws().size(); ++k) {
        const RecordedDraw& draw = device.Draws()[k];
        if (draw.world != left) continue;
        ++windowDraws;
        EXPECT_EQ(draw.State(RenderState::Lighting), 1u);
    }
    // Guards against a loop that finds no such draw and so checks nothing.
    EXPECT_GT(windowDraws, 0);
}

// Holding a direction turns the ring and flips the picture at their own paces; the picture must
// stay on the ring's superstar, whose name is shown and who is picked.
TEST_F(SuperstarSelectTest, HoldingDownKeepsThePictureOnTheRingsSuperstar) {
    ASSERT_TRUE(ToSelect());
    const SuperstarCarousel& ring = *T().rosterRing;
    const RosterPicturePanel& panel = *T().rosterPictures;
    // The loop runs 40 frames longer than the 160 given to the press, so the frames after the
    // release are checked too.
    W().Press(MenuButton::kDown, 160);
    int turns = 0;
    int32_t last = ring.GetCurrentIndex();
    // The picture is drawn before the ring: it takes a turn on the frame after the ring's.
    for (int frame = 0; frame < 200; ++frame) {
        W().Frame();
        // A frame in which the ring turned is left out, since the picture is then still on the
        // entry before. In the frames between turns both must name the same superstar.
        const bool turned = ring.GetCurrentIndex() != last;
        if (turned) ++turns;
        last = ring.GetCurrentIndex();
        if (!turned) ASSERT_EQ(panel.abIds[panel.bIndex], ring.GetCurrentId()) << "frame " << frame;
    }
    EXPECT_GT(turns, 5);
}

}  // namespace
}  // namespace bex::test
