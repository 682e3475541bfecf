/*
 * Checks the tournament screen's superstar picker: its rings, edited slot lists, picture panels,
 * name plate and profile text. The fixture boots a game and builds the pickers, then a test writes
 * the main clock and picker stage directly, calls a drawing step as one frame and reads back what
 * it left: entry ids, input flags, face alphas, the plate line or logged text. Tests about edited
 * superstars first put a save file in the install folder and load it with
 * LoadEditedSuperstarBlock, since the slot lists are filled from there. EditedProfileText is
 * tested apart, straight from record bytes and without a booted game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DataWriter.h"
#include "SaveWriter.h"
#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "modes/shared/EditedProfileText.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/save/StorageDevices.h"
#include "support/BootedGame.h"
#include "support/EditedSlots.h"

namespace bex {
namespace {

// Ids a slot list holds where no superstar stands. Entry 0 is kBack, save slot s is entry s + 1
// and reads kNoData when unused, and entry 17, past the last slot the tests fill (15, at entry
// 16), is kNotInUse.
constexpr uint8_t kBack = 119, kNoData = 124, kNotInUse = 125;

// A tournament screen with its pickers built in a booted game; tests put the main clock and the
// picker's stage where they need them and call the pickers' steps as the screen's frame does.
class PickerListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed step makes each drawing call count as one frame of length 1, so the flip of the
        // name plate moves by the same third in each run.
        booted.Game().frame.delta = 1.0f;
        t.InitPickers();
    }
    void TearDown() override {
        // The renderer belongs to the booted game and outlives the fixture's log, so the pointer
        // has to be dropped before the vector is destroyed.
        if (MenuTextRenderer* text = Frontend().menu.textRenderer.get()) text->log = nullptr;
        t.ReleasePickers();
    }

    std::filesystem::path Install() { return booted.headless.Install().Path(); }
    // The bytes are written as given, so a test can hand over a short or untagged file to see it
    // refused.
    void WriteSave(const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(Install() / "SaveData");
        datakit::WriteFile(Install(), kEditSavePath, bytes);
    }
    // A file that does not exist is no error for remove, so this can run before the first save is
    // written.
    void RemoveSave() { std::filesystem::remove(Install() / "SaveData" / "Edit.bin"); }
    // At 270 the editing is at its hold, where the picker can take input; at 250 the pickers are
    // drawn but OnlyTheHeldPickerTakesInput expects none of them to respond.
    void HoldEditing() { t.mainClock.Set(270.0f); }
    // The picker fully open and no question asked.
    void OpenPicker() {
        t.bPickerOpen = 1;
        t.fPickerClock = 10.0f;
        t.fPickerClockPrevious = 9.5f;
    }
    // Stage 0 is the ring and 40 the held slot list; values between lead from ring to list and
    // values above 40 lead back. The previous stage is kept half a unit behind, as if the stage
    // had just moved forward to the given value.
    void SetStage(float stage) {
        t.fPickerStage = stage;
        t.fPickerStagePrevious = stage - 0.5f;
    }
    // Emptying the log on each call means a test compares just the texts queued since its last
    // call.
    std::vector<std::string> Queued() {
        std::vector<std::string> texts;
        for (const TextDraw& d : log)
            texts.push_back(d.text);
        log.clear();
        return texts;
    }
    void LogText() { Frontend().menu.textRenderer->log = &log; }

    // Members are built in this order and destroyed in reverse, so the game is booted before the
    // screen exists and is still there when the screen goes.
    test::BootedGame booted;
    TournamentScreen t;
    std::vector<TextDraw> log;
    const Matrix window = Matrix::Identity();
};

// Runs each kind against four states of the save. Kinds 0 and 1 fill pListE, kinds 2 and 3 fill
// pListF, and a refused file must leave its list with no data rather than with entries from an
// earlier load.
TEST_F(PickerListsTest, TheKindsSlotListFollowsTheEditSave) {
    datakit::EditSaveDescription used;
    used.Place(0, test::EditedSuperstar("FIRST", 5));
    used.Place(3, test::EditedSuperstar("FOURTH", 80));
    // A status without a placed superstar: entry 8, which stands for slot 7, must still read as no
    // data.
    used.statuses[7] = 128;
    datakit::EditSaveDescription untagged = used;
    // Equal to the good save except for the tag, so a refusal can come from nothing but the tag
    // check.
    untagged.tagged = false;
    const std::vector<uint8_t> good = datakit::EditSaveBytes(used);
    const struct {
        const char* what;
        // An empty optional means no file is written at all, which differs from a file of the
        // wrong length.
        std::optional<std::vector<uint8_t>> file;
        bool read;
    } files[] = {
        {"no file", std::nullopt, false},
        {"short file", std::vector<uint8_t>(good.begin(), good.end() - 1), false},
        {"wrong tag", datakit::EditSaveBytes(untagged), false},
        {"slots 0 and 3 used", good, true},
    };
    for (uint8_t kind : {0, 1, 2, 3}) {
        for (const auto& f : files) {
            SCOPED_TRACE(std::string(f.what) + ", kind " + std::to_string(kind));
            RemoveSave();
            if (f.file) WriteSave(*f.file);
            SuperstarCarousel& mine = kind <= 1 ? *t.pListE : *t.pListF;
            SuperstarCarousel& other = kind <= 1 ? *t.pListF : *t.pListE;
            // Starts the other kinds' list fully enabled, so that a load touching it by mistake
            // would show as a missing entry.
            other.EnableAll();
            t.bKind = kind;
            EXPECT_EQ(t.LoadEditedSuperstarBlock(), f.read);
            // Slots 0 and 3 appear one further on, as entries 1 and 4, because entry 0 is taken by
            // "Back". Straight after the load "Back" itself is still disabled.
            EXPECT_EQ(test::EnabledEntries(mine),
                      (f.read ? std::vector<int>{1, 4} : std::vector<int>{}));
            EXPECT_EQ(test::EnabledEntries(other).size(), size_t{SuperstarCarousel::kEntries})
                << "the other kinds' list is left alone";
            EXPECT_EQ(mine.abEntry[0], kBack);
            // A used slot's entry carries the number its superstar was made with, 5 for slot 0 and
            // 80 for slot 3.
            EXPECT_EQ(mine.abEntry[1], f.read ? 5 : kNoData);
            EXPECT_EQ(mine.abEntry[4], f.read ? 80 : kNoData);
            EXPECT_EQ(mine.abEntry[8], kNoData);
            EXPECT_EQ(mine.abEntry[17], kNotInUse);
            // Panel B shows pictures for the same entries, so its ids have to be filled in step
            // with the list.
            EXPECT_EQ(t.pPanelB->abIds[4], mine.abEntry[4]);

            // The list drawn at its hold offers "Back" again, and only then takes input.
            HoldEditing();
            SetStage(40.0f);
            OpenPicker();
            t.DrawPickerRings();
            EXPECT_EQ(test::EnabledEntries(mine),
                      (f.read ? std::vector<int>{0, 1, 4} : std::vector<int>{0}));
            EXPECT_EQ(mine.bInput, 1);
        }
    }
}

// Input needs four things at once: the clock at its hold, the picker open, no question on screen
// and a stage at rest on the ring (0) or the list (40). Each row after a working one breaks one of
// them, and the ring goes with panel A, the list with panel B.
TEST_F(PickerListsTest, OnlyTheHeldPickerTakesInput) {
    const struct {
        const char* what;
        float stage;
        bool held, open, dialogIdle;
        // The input flag expected on each picker after the draw.
        uint8_t ring, list, panelA, panelB;
    } cases[] = {
        {"ring open", 0.0f, true, true, true, 1, 0, 1, 0},
        {"ring, picker closed", 0.0f, true, false, true, 0, 0, 0, 0},
        {"ring, question asked", 0.0f, true, true, false, 0, 0, 0, 0},
        {"ring sliding in", 0.0f, false, true, true, 0, 0, 0, 0},
        {"slot list open", 40.0f, true, true, true, 0, 1, 0, 1},
        {"slot list arriving", 35.0f, true, true, true, 0, 0, 0, 0},
        {"slot list leaving", 55.0f, true, true, true, 0, 0, 0, 0},
    };
    for (uint8_t kind : {0, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", kind " + std::to_string(kind));
            t.bKind = kind;
            t.mainClock.Set(c.held ? 270.0f : 250.0f);
            SetStage(c.stage);
            OpenPicker();
            if (!c.open) t.bPickerOpen = 0;
            // A dialog clock other than 0 stands for a question being asked.
            t.fDialogClock = c.dialogIdle ? 0.0f : 30.0f;
            // Input is switched on everywhere first, so an expected 0 has to be written by the
            // draw calls and cannot be a leftover from the previous row.
            for (SuperstarCarousel* list :
                 {t.pRingA.get(), t.pRingB.get(), t.pListE.get(), t.pListF.get()})
                list->SetInputEnabled(1);
            for (RosterPicturePanel* panel : {t.pPanelA.get(), t.pPanelB.get()})
                panel->SetInputEnabled(1);
            t.DrawPickerRings();
            t.DrawPicturePanels();
            const SuperstarCarousel& ring = kind <= 1 ? *t.pRingA : *t.pRingB;
            const SuperstarCarousel& list = kind <= 1 ? *t.pListE : *t.pListF;
            EXPECT_EQ(ring.bInput, c.ring);
            EXPECT_EQ(list.bInput, c.list);
            EXPECT_EQ(t.pPanelA->bInput, c.panelA);
            EXPECT_EQ(t.pPanelB->bInput, c.panelB);
        }
    }
}

TEST_F(PickerListsTest, TheEditingStartsOnTheRingWithTheListsAtTheirFirstEntry) {
    SetStage(40.0f);
    // Any index but 0 would do: the draw has to bring these lists back to their first entry, so
    // they must not start there.
    for (SuperstarCarousel* list : {t.pRingC.get(), t.pRingD.get(), t.pListE.get(), t.pListF.get()})
        list->SetIndex(5);
    t.bKind = 0;
    t.cCursor = 1;
    // Disabled beforehand so the 0 checked below proves the draw enabled it again. In kind 0
    // cursor 1 is a second's byte, where having no second is a valid choice.
    t.pRingA->SetDisabledById(TournamentScreen::kNoSecond, 1);
    // Set places the clock just short of the start and Advance carries it past, so the next draw
    // sees the crossing. Setting 190.5 directly would not show the clock moving there.
    t.mainClock.Set(189.5f);
    t.mainClock.Advance(1.0f);
    t.DrawPickerRings();
    EXPECT_EQ(t.fPickerStage, 0.0f);
    EXPECT_EQ(t.fPickerStagePrevious, -0.5f);
    for (SuperstarCarousel* list : {t.pRingC.get(), t.pRingD.get(), t.pListE.get(), t.pListF.get()})
        EXPECT_EQ(list->GetCurrentIndex(), 0);
    EXPECT_EQ(t.pRingA->GetDisabledById(TournamentScreen::kNoSecond), 0)
        << "a second's byte offers no second";

    // The pictures take the kind's count and the ring's superstar as they fade in.
    t.bKind = 2;
    // Panel A must pick up this ring index, while panel B, put on 3, must go back to its first
    // entry.
    t.pRingB->SetIndex(20);
    t.pPanelB->SetCurrent(3);
    // Another crossing, this time from 239.5 to 240.5, where the panels are prepared.
    t.mainClock.Set(239.5f);
    t.mainClock.Advance(1.0f);
    t.DrawPicturePanels();
    EXPECT_EQ(t.pPanelA->bCount, 48);
    EXPECT_EQ(t.pPanelB->bCount, 48);
    EXPECT_EQ(t.pPanelA->bIndex, 20);
    EXPECT_EQ(t.pPanelB->bIndex, 0);
}

// The highest face alpha the last DrawPickerRings queued, -1 when it queued no face.
int QueuedFaceAlpha() {
    const SuperstarFaceBatch& faces = *Frontend().menu.faceBatch;
    // Starting below 0 keeps "no face queued" apart from a face that was queued fully transparent.
    int alpha = -1;
    for (size_t atlas = 0; atlas < faces.anQuads.size(); ++atlas) {
        // The loop stops at the vertices of the quads counted for this atlas, as the arrays behind
        // them may be longer. The alpha is the top byte of the colour.
        const uint32_t vertices = faces.anQuads[atlas] * SuperstarFaceBatch::kVerticesPerQuad;
        for (uint32_t v = 0; v < vertices; ++v)
            alpha = std::max(alpha, static_cast<int>(faces.apVertices[atlas][v].colour >> 24));
    }
    return alpha;
}

// In the hold, the ring and list fade into each other, so a stage between them still shows a face
// at half strength. While the screen slides out or is being left, the same stage 25 shows none,
// though a stage at rest keeps its faces whole.
TEST_F(PickerListsTest, TheRingAndTheSlotListComeGoAndFadeByClockAndStage) {
    // Half strength is 0.5 times 255, or 127.5, cut to 127.
    const int none = -1, whole = 255, half = 127;
    const struct {
        const char* what;
        float clock;
        float stage;
        bool leaving;
        int alpha;
    } cases[] = {
        {"before the editing", 180.0f, 0.0f, false, none},
        {"sliding in", 200.0f, 0.0f, false, whole},
        {"in place", 250.0f, 0.0f, false, whole},
        {"held on the ring", 270.0f, 0.0f, false, whole},
        {"ring fading out", 270.0f, 5.0f, false, half},
        {"ring fading out before the list", 270.0f, 25.0f, false, half},
        {"slot list fading in", 270.0f, 35.0f, false, half},
        {"slot list held", 270.0f, 40.0f, false, whole},
        {"slot list fading out", 270.0f, 55.0f, false, half},
        {"ring fading in", 270.0f, 65.0f, false, half},
        {"sliding out", 300.0f, 0.0f, false, whole},
        {"sliding out between ring and list", 300.0f, 25.0f, false, none},
        {"gone", 320.0f, 0.0f, false, none},
        {"leaving from the ring", 270.0f, 0.0f, true, whole},
        {"leaving from the slot list", 270.0f, 40.0f, true, whole},
        {"leaving between ring and list", 270.0f, 25.0f, true, none},
    };
    // One kind from each pair, so both rings and both slot lists are drawn.
    for (uint8_t kind : {0, 3}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", kind " + std::to_string(kind));
            t.bKind = kind;
            t.mainClock.Set(c.clock);
            SetStage(c.stage);
            // A leave timer above 0 marks the screen as being left; its previous value is set too,
            // so that nothing carries over from the row before.
            t.fLeaveTimer = c.leaving ? 3.0f : 0.0f;
            t.fLeaveTimerPrevious = c.leaving ? 2.0f : -0.5f;
            t.DrawPickerRings();
            EXPECT_EQ(QueuedFaceAlpha(), c.alpha);
        }
    }
}

// Checks the plate's text for each sort of entry at the held list, then its text and height while
// the stage moves.
TEST_F(PickerListsTest, TheSlotLineReadsTheSlotsNameAsSaved) {
    datakit::EditSaveDescription save;
    save.Place(0, test::EditedSuperstar("FIRST", 12));
    save.Place(2, test::EditedSuperstar("THIRD", 13));
    save.Place(15, test::EditedSuperstar("LAST", 14));
    std::vector<uint8_t> bytes = datakit::EditSaveBytes(save);
    // Names by hand where the slot list reads them; the third runs on without its zero.
    const auto name = [&](int slot, const std::string& text) {
        // Names start at byte 29 and take 21 bytes each, so slot 2 begins at 29 + 42 = 71. The
        // caller must pass no more than 21 characters or the copy would run into the next slot's
        // name.
        uint8_t* field = bytes.data() + 29 + 21 * slot;
        std::memset(field, 0, 21);
        std::memcpy(field, text.data(), text.size());
    };
    name(0, "ONE");
    // Fills the field to its last byte. Entry 3 must then read as 20 letters, which shows that the
    // reader stops by length and does not rely on a zero.
    name(2, std::string(21, 'N'));
    name(15, "SIXTEEN");
    WriteSave(bytes);
    t.bKind = 3;
    ASSERT_TRUE(t.LoadEditedSuperstarBlock());
    HoldEditing();
    SetStage(40.0f);
    const struct {
        int index;
        std::string text;
    } cases[] = {{0, "Back"},     {1, "ONE"},        {2, "No Data"}, {3, std::string(20, 'N')},
                 {16, "SIXTEEN"}, {17, "Not In Use"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        t.pListF->SetIndex(c.index);
        // The remembered entry is set to match the list and the flip is cleared, so the plate
        // stands at full height at once instead of first folding away the previous row's text.
        t.bPanelRosterId = static_cast<uint8_t>(c.index);
        t.fNameFlip = 0.0f;
        t.DrawEditedSuperstarSlots(window, 1.0f);
        EXPECT_EQ(t.plateLine.text, c.text);
        EXPECT_FLOAT_EQ(t.plateLine.height, 1.0f);
    }
    // The list was last put on entry 17, yet the line reads "Back" while the list arrives or
    // leaves. The height passed in multiplies the stage's own: 0.5 times 0.5 gives 0.25.
    const struct {
        float stage;
        std::string text;
        float height;
    } stages[] = {{25.0f, "EDITED SUPERSTAR", 0.5f}, {35.0f, "Back", 0.5f}, {55.0f, "Back", 0.5f}};
    for (const auto& s : stages) {
        SetStage(s.stage);
        t.DrawEditedSuperstarSlots(window, 0.5f);
        EXPECT_EQ(t.plateLine.text, s.text) << s.stage;
        EXPECT_FLOAT_EQ(t.plateLine.height, s.height * 0.5f) << s.stage;
    }
}

TEST_F(PickerListsTest, TheNamePlateFlipsOnlyWhenTheRingMoves) {
    t.bKind = 0;
    SuperstarCarousel& ring = *t.pRingA;
    ring.SetIndex(3);
    const uint8_t first = ring.GetCurrentId();
    t.mainClock.Set(238.5f);
    // Passing from 238.5 to 239.5 is where the plate takes over the ring's current id, ahead of
    // its unfolding.
    t.mainClock.Advance(1.0f);
    t.DrawEditedSuperstarSlots(window);
    EXPECT_EQ(t.bPanelRosterId, first);
    t.mainClock.Set(245.0f);
    t.DrawEditedSuperstarSlots(window);
    EXPECT_EQ(t.plateLine.id, first);
    EXPECT_FLOAT_EQ(t.plateLine.height, 0.25f) << "unfolding";

    HoldEditing();
    for (int k = 0; k < 3; ++k) {
        t.DrawEditedSuperstarSlots(window);
        EXPECT_EQ(t.plateLine.id, first);
        EXPECT_FLOAT_EQ(t.plateLine.height, 1.0f);
        EXPECT_EQ(t.fNameFlip, 0.0f) << "the ring stands still";
    }
    ring.SetIndex(4);
    const uint8_t second = ring.GetCurrentId();
    std::vector<std::pair<int, float>> lines;
    for (int k = 0; k < 7; ++k) {
        t.DrawEditedSuperstarSlots(window);
        lines.emplace_back(t.plateLine.id, t.plateLine.height);
    }
    // A flip lasts six frames. The old name folds by thirds to 0, then the id changes and the new
    // name unfolds by thirds; the seventh frame shows that it then stays.
    const std::vector<std::pair<int, float>> expected = {
        {first, 2.0f / 3.0f},  {first, 1.0f / 3.0f}, {first, 0.0f}, {second, 1.0f / 3.0f},
        {second, 2.0f / 3.0f}, {second, 1.0f},       {second, 1.0f}};
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].first, expected[k].first) << k;
        // Thirds have no exact float value, so the heights are compared with a small tolerance.
        EXPECT_NEAR(lines[k].second, expected[k].second, 1e-6) << k;
    }
    EXPECT_EQ(t.bPanelRosterId, second);

    t.mainClock.Set(285.0f);
    t.DrawEditedSuperstarSlots(window);
    EXPECT_EQ(t.plateLine.id, second);
    EXPECT_FLOAT_EQ(t.plateLine.height, 0.5f) << "folding away";
}

TEST(EditedProfileTextTest, HeightsAndWeightsAsTheProfileShowsThem) {
    using Texts = std::vector<std::pair<std::string, float>>;
    // Up to 8 feet and 599 lbs the numbers are shown as they are, in separate pieces. Above that
    // some values choose a fixed text: 9 feet 3 inches gives 6'06"?!? and 603 gives 400lbs(?!?).
    // With 9 feet 4 inches, 604 lbs or negative feet there is no text at all.
    const struct {
        int8_t feet;
        uint8_t inches;
        int16_t lbs;
        Texts height, weight;
    } cases[] = {
        {9, 3, 250, {{"6'06\"?!?", 1.5f}}, {{"250", 1.0f}, {"lbs", 2.5f}}},
        {6,
         5,
         603,
         {{"6", 0.5f}, {"'", 1.0f}, {" 5", 1.75f}, {"\"", 2.5f}},
         {{"400lbs(?!?)", 1.5f}}},
        {8, 11, 600, {{"8", 0.5f}, {"'", 1.0f}, {"11", 1.75f}, {"\"", 2.5f}}, {{"?", 1.5f}}},
        {9, 0, 602, {{"?", 1.5f}}, {{"???", 1.5f}}},
        {9, 4, 604, {}, {}},
        {-2, 0, 599, {}, {{"599", 1.0f}, {"lbs", 2.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.feet) + "'" + std::to_string(c.inches) + " " +
                     std::to_string(c.lbs));
        std::array<uint8_t, EditedSuperstarRecord::kBytes> bytes{};
        // Feet and inches take a byte each and the weight two, low byte first: 603 is 0x025B,
        // stored as 0x5B at 212 and 0x02 at 213.
        bytes[210] = static_cast<uint8_t>(c.feet);
        bytes[211] = c.inches;
        bytes[212] = static_cast<uint8_t>(c.lbs & 0xFF);
        bytes[213] = static_cast<uint8_t>((c.lbs >> 8) & 0xFF);
        const EditedProfileText profile{EditedSuperstarRecord(bytes)};
        Texts height, weight;
        // Height and weight pieces share one array; those with y above 0 are height and the others
        // weight. Entries from count on are not part of the text.
        for (int k = 0; k < profile.count; ++k) {
            const auto& piece = profile.pieces[static_cast<size_t>(k)];
            (piece.y > 0.0f ? height : weight).emplace_back(piece.text.data(), piece.x);
        }
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(weight, c.weight);
    }
}

TEST_F(PickerListsTest, TheProfileShowsARecordOnlyOnAUsedSlot) {
    datakit::EditSaveDescription save;
    datakit::EditedSuperstarDescription odd = test::EditedSuperstar("ODD", 12);
    // Values that choose fixed texts, so the profile drawn from this record cannot be mistaken for
    // a roster superstar's.
    odd.heightFeet = 9;
    odd.heightInches = 3;
    odd.weightLbs = 603;
    save.Place(1, odd);
    WriteSave(datakit::EditSaveBytes(save));
    t.bKind = 1;
    ASSERT_TRUE(t.LoadEditedSuperstarBlock());
    LogText();
    const std::vector<std::string> labels = {"HEIGHT", "WEIGHT"};
    const struct {
        // An entry of the slot list, not a save slot: the superstar placed in slot 1 is found at
        // entry 2.
        int index;
        std::vector<std::string> texts;
    } cases[] = {
        {2, {"HEIGHT", "WEIGHT", "6'06\"?!?", "400lbs(?!?)"}},
        {0, labels},  // "Back"
        {1, labels},  // an empty slot
    };
    for (const auto& c : cases) {
        t.pListE->SetIndex(c.index);
        t.DrawSuperstarProfile(c.index, window);
        EXPECT_EQ(Queued(), c.texts) << c.index;
    }
    const FrontEndLists& lists = Frontend().lists;
    // The argument's type matters. An int is taken as a slot list entry, where 0 is "Back" and has
    // no figures, while a uint8_t is taken as a roster id, where 0 is a superstar with height and
    // weight.
    t.DrawSuperstarProfile(uint8_t{0}, window);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"HEIGHT", "WEIGHT", lists.GetHeightText(0),
                                                  lists.GetWeightText(0)}));
    t.DrawSuperstarProfile(uint8_t{100}, window);
    EXPECT_EQ(Queued(), labels) << "the entry that opens the slot list";
}

}  // namespace
}  // namespace bex
