/*
 * Drives the pages that edit one body part, where the page's clock rests at 45 on the row of tabs
 * and at 75 on the value page of the Model, Texture or Scale tab. Colour is edited without leaving
 * 45. The tests compare two things kept apart by these pages: the working wrestler, which takes a
 * model or texture on confirm, and the preview, which already follows the cursor. Scale and colour
 * are written to the working wrestler at once, and cancel undoes the scale but not the colour. The
 * last test goes through many pages and checks that memory and textures return to where they
 * began.
 */
#include <gtest/gtest.h>

#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearancePageFixture.h"
#include "editor/preview/PreviewWrestler.h"

namespace bex::test {
namespace {

constexpr uint8_t kHair = 3;
constexpr uint8_t kFace = 4;
constexpr uint8_t kFourthHead = 7;
constexpr uint8_t kChest = 8;
constexpr uint8_t kNeck = 28;
// Index of the chest in partModels and partTextures. Its entry in itemBlocks is a different
// number, 5.
constexpr int kChestSlot = 4;

class AppearancePartPageTest : public AppearancePageFixture {
protected:
    // From the tab row at 45, the tab under the cursor entered and its value page at 75.
    void EnterTab(int tab) {
        ASSERT_TRUE(PageTo(45));
        // The loop ends only when the cursor stands on the tab, so tab must be one of 0 to 3.
        while (E().slotCursor != tab) {
            Tap(MenuButton::kDown);
            W().RunFrames(7);
        }
        // The tab must also be one the item accepts and not Colour, since in both of those cases
        // the clock stays at 45 and never gets to 75.
        Tap(MenuButton::kConfirm);
        ASSERT_TRUE(PageTo(75));
    }
    void Down() {
        Tap(MenuButton::kDown);
        W().RunFrames(7);
    }
    WorkingWrestler& Wr() { return E().wrestler; }
};

TEST_F(AppearancePartPageTest, TheTabsAnItemAcceptsAndARefusedTabIsOnlyHighlighted) {
    struct Case {
        uint8_t item;
        // Indexed by tab number: Model, Texture, Scale, Colour.
        bool tabs[4];
    };
    for (const Case c :
         {Case{kChest, {true, true, true, true}}, Case{kFourthHead, {true, false, true, false}},
          Case{kNeck, {false, false, true, false}}, Case{30, {false, false, true, false}}}) {
        SCOPED_TRACE(static_cast<int>(c.item));
        // Availability is asked with just the item set; no page has to be open for it.
        E().Appearance().SetItem(c.item);
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_EQ(E().Appearance().IsTabAvailable(tab), c.tabs[tab]) << tab;
    }

    Open(kNeck);
    ASSERT_TRUE(PageTo(45));
    EXPECT_EQ(E().slotCursor, 0);
    Tap(MenuButton::kConfirm);
    W().RunFrames(3);
    EXPECT_EQ(P().now, 45.0f) << "the Model tab of the neck is refused";
    EXPECT_EQ(E().Appearance().Tab(), kModelTab);
    // Two steps down from Model pass Texture and reach Scale, the one tab the neck accepts.
    Down();
    Down();
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(E().Appearance().Tab(), kScaleTab);
    EXPECT_TRUE(PageTo(75));
}

TEST_F(AppearancePartPageTest, ConfirmingAModelKeepsOrResetsTheTextureAndRefusesRowsPastTheList) {
    Open(kChest);
    // Open loads the item's own model list when it has one, so the made-up list has to be filled
    // in afterwards or it would be overwritten.
    FillModels(3, 3);
    Wr().partModels[kChestSlot] = 1;
    Wr().partTextures[kChestSlot] = 2;
    EnterTab(kModelTab);
    EXPECT_EQ(E().slotCursor, 1) << "the cursor starts on the current model";

    // The same model keeps its texture.
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(Wr().partModels[kChestSlot], 1);
    EXPECT_EQ(Wr().partTextures[kChestSlot], 2);
    ASSERT_TRUE(PageTo(45));
    EXPECT_EQ(E().slotCursor, kModelTab) << "back on the tab just used";
    EXPECT_EQ(E().Appearance().Tab(), kModelTab);

    // Another model starts at texture 0.
    EnterTab(kModelTab);
    Down();
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(Wr().partModels[kChestSlot], 2);
    EXPECT_EQ(Wr().partTextures[kChestSlot], 0);

    // A row past the list is refused and the page stays.
    EnterTab(kModelTab);
    // The cursor starts on the current model, 2, which is the last of the three rows, so one step
    // down is row 3.
    Down();
    ASSERT_EQ(E().ListRowIndex(), 3);
    Tap(MenuButton::kConfirm);
    W().RunFrames(3);
    EXPECT_EQ(P().now, 75.0f);
    EXPECT_EQ(Wr().partModels[kChestSlot], 2);
}

TEST_F(AppearancePartPageTest, TheCursorPreviewsTheRowAndBackPutsTheWorkingPartBack) {
    Open(kChest);
    FillModels(4, 3);
    Wr().partModels[kChestSlot] = 1;
    Wr().partTextures[kChestSlot] = 2;
    EnterTab(kModelTab);
    Down();
    // Wearing packs the codes of the working wrestler with this one slot changed. The wrestler
    // itself still holds model 1, so a match shows that the row is worn by the preview alone.
    EXPECT_TRUE(Same(E().Preview().PartCodes(), Wearing(kChestSlot, 2, 0)))
        << "another row, texture 0";
    Tap(MenuButton::kUp);
    W().RunFrames(7);
    EXPECT_TRUE(Same(E().Preview().PartCodes(), Wearing(kChestSlot, 1, 2)))
        << "the current model with its texture";
    Down();
    // The cursor is on row 2 again when cancel is pressed, so the preview has something to put
    // back.
    Tap(MenuButton::kCancel);
    EXPECT_TRUE(Same(E().Preview().PartCodes(), Wearing(kChestSlot, 1, 2)));
    EXPECT_EQ(Wr().partModels[kChestSlot], 1);
    ASSERT_TRUE(PageTo(45));

    // The texture list previews on the current model.
    EnterTab(kTextureTab);
    EXPECT_EQ(E().slotCursor, 2);
    Tap(MenuButton::kUp);
    W().RunFrames(7);
    EXPECT_TRUE(Same(E().Preview().PartCodes(), Wearing(kChestSlot, 1, 1)));
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(Wr().partTextures[kChestSlot], 1);
    ASSERT_TRUE(PageTo(45));
    EXPECT_EQ(E().slotCursor, kTextureTab) << "back on the tab just used";
    // The open tab falls back to Model whichever tab was used; it is the cursor that remembers the
    // last one.
    EXPECT_EQ(E().Appearance().Tab(), kModelTab);
}

TEST_F(AppearancePartPageTest, TheModelListTurnsToItsSecondPageOnTheSampleAndPreviewsThere) {
    constexpr uint8_t kWaist = 9;
    constexpr int kWaistSlot = 5;
    Open(kWaist);
    // Eight rows fill a page, so more than eight entries are needed for a second one. The confirm
    // at the end takes row 9 and so needs at least ten.
    ASSERT_GT(E().Appearance().ListEntryCount(), 8) << "the sample's waist list has two pages";
    Wr().partModels[kWaistSlot] = 0;
    EnterTab(kModelTab);
    Down();
    Tap(MenuButton::kLeft);
    W().RunFrames(12);
    EXPECT_EQ(E().listPage, 0) << "no page before the first";
    Tap(MenuButton::kRight);
    W().RunFrames(12);
    EXPECT_EQ(E().listPage, 1);
    EXPECT_TRUE(E().pageTurnClock.IsClosed());
    // The cursor keeps its place when the page turns: it stood on 1, so page 1 shows row 8 + 1 =
    // 9.
    EXPECT_TRUE(Same(E().Preview().PartCodes(), Wearing(kWaistSlot, 9, 0)));
    TakeTexts();
    W().Frame();
    EXPECT_TRUE(Has(TakeTexts(), "02 / 02"));
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(Wr().partModels[kWaistSlot], 9);
}

TEST_F(AppearancePartPageTest, TexturesOfAModelPastTheTableAreAllRefused) {
    Open(kChest);
    FillModels(3, 3);
    // 3 is the first model past the three filled rows, and 255 is the largest the field can hold.
    for (const uint8_t model : {uint8_t{3}, uint8_t{99}, uint8_t{100}, uint8_t{255}}) {
        SCOPED_TRACE(static_cast<int>(model));
        Wr().partModels[kChestSlot] = model;
        E().listPage = 0;
        // The cursor is put on the first row, which a model with textures would accept, so the
        // refusal comes from the count of 0.
        E().slotCursor = 0;
        EXPECT_EQ(E().Appearance().CurrentTextureCount(), 0);
        EXPECT_FALSE(E().Appearance().ConfirmTexture());
    }
}

TEST_F(AppearancePartPageTest, PlaceListCursorStandsOnTheCurrentValue) {
    Open(kChest);
    // Both lists are longer than eight rows, so a correct position has to use the page as well as
    // the cursor.
    FillModels(20, 12);
    Wr().partModels[kChestSlot] = 13;
    Wr().partTextures[kChestSlot] = 9;
    E().Appearance().SetTab(kModelTab);
    E().Appearance().PlaceListCursor();
    EXPECT_EQ(E().listPage, 1);
    // Model 13 is 1 * 8 + 5, so page 1, cursor 5. Texture 9 is 1 * 8 + 1, so page 1, cursor 1.
    EXPECT_EQ(E().slotCursor, 5);
    E().Appearance().SetTab(kTextureTab);
    E().Appearance().PlaceListCursor();
    EXPECT_EQ(E().listPage, 1);
    EXPECT_EQ(E().slotCursor, 1);
    E().Appearance().SetTab(kScaleTab);
    E().Appearance().PlaceListCursor();
    // The Scale tab has no current row to look for, so the place left by the texture list is reset
    // to 0.
    EXPECT_EQ(E().listPage, 0);
    EXPECT_EQ(E().slotCursor, 0);
}

TEST_F(AppearancePartPageTest, TheScaleStopsAtItsLimitsAndTheHeadItemsShareIt) {
    Open(kFace);
    // Starts with one axis at each end of the range, so a single press against either limit must
    // leave the value alone.
    Wr().itemBlocks[1].scale = {50, 0, -50};
    EnterTab(kScaleTab);
    // Entering the tab saves the scale as it was; this is what the cancel further down puts back.
    EXPECT_EQ(Wr().scaleBackup, (std::array<int8_t, 3>{50, 0, -50}));
    Tap(MenuButton::kRight);
    W().RunFrames(2);
    EXPECT_EQ(Wr().itemBlocks[1].scale[0], 50) << "right at 50 changes nothing";
    TakeTexts();
    W().Frame();
    const auto texts = TakeTexts();
    // The digits are queued as separate texts, so they are looked for one at a time.
    EXPECT_TRUE(Has(texts, "1") && Has(texts, "5") && Has(texts, "0"));
    Tap(MenuButton::kLeft);
    EXPECT_EQ(Wr().itemBlocks[1].scale[0], 49);
    // The face is block 1, but blocks 0 to 4 are all head items and take the same scale.
    for (size_t block = 0; block < 5; ++block)
        EXPECT_EQ(Wr().itemBlocks[block].scale, Wr().itemBlocks[1].scale) << block;
    EXPECT_EQ(Wr().itemBlocks[5].scale, (std::array<int8_t, 3>{}))
        << "the chest is not a head item";

    // Another head block changed behind the page is made the face's again in the next frame.
    Wr().itemBlocks[0].scale[1] = 7;
    W().Frame();
    EXPECT_EQ(Wr().itemBlocks[0].scale[1], 0);

    Down();
    Down();
    ASSERT_EQ(E().slotCursor, 2);
    Tap(MenuButton::kLeft);
    EXPECT_EQ(Wr().itemBlocks[1].scale[2], -50) << "left at -50 changes nothing";

    Tap(MenuButton::kCancel);
    // The first axis had gone down to 49, so the 50 shows that the saved scale returned, and to
    // all five head blocks.
    for (size_t block = 0; block < 5; ++block)
        EXPECT_EQ(Wr().itemBlocks[block].scale, (std::array<int8_t, 3>{50, 0, -50})) << block;
    EXPECT_TRUE(PageTo(45));
}

TEST_F(AppearancePartPageTest, TheColourWrapsAndEachStepIsPreviewed) {
    Open(kChest);
    FillModels(3, 3);
    // Block 5 is the chest's. The reference stays on the live wrestler, so the checks below read
    // what the page writes.
    ItemBlock& block = Wr().itemBlocks[5];
    block.colour = 0;
    ASSERT_TRUE(PageTo(45));
    // Pressed by hand because EnterTab waits for 75, which the Colour tab does not go to.
    for (int i = 0; i < 3; ++i)
        Down();
    Tap(MenuButton::kConfirm);
    ASSERT_EQ(E().Appearance().Tab(), kColourTab);
    EXPECT_EQ(P().now, 45.0f) << "colour is edited on the tab row";
    W().TakeSoundRequests();

    struct Step {
        MenuButton button;
        uint8_t colour;
    };
    for (const Step s :
         {Step{MenuButton::kLeft, 9}, Step{MenuButton::kRight, 0}, Step{MenuButton::kRight, 1}}) {
        Tap(s.button);
        EXPECT_EQ(block.colour, s.colour);
        // The colour is already in the working wrestler, so its own codes are what the preview
        // must show.
        PartAppearance a = AppearanceOf(Wr());
        EXPECT_TRUE(Same(E().Preview().PartCodes(), PackBodyPartCodes(a)));
        W().RunFrames(20);
    }
    EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({18, 18, 18}));

    // The first cancel only stops editing the colour and returns to the tab row; the second closes
    // the page.
    Tap(MenuButton::kCancel);
    EXPECT_EQ(E().Appearance().Tab(), kModelTab);
    EXPECT_EQ(E().slotCursor, kColourTab);
    EXPECT_EQ(P().now, 45.0f);
    Tap(MenuButton::kCancel);
    EXPECT_TRUE(PageTo(0));
    EXPECT_EQ(E().Appearance().Item(), 0);
    EXPECT_EQ(block.colour, 1) << "colour changes have no undo";
}

TEST_F(AppearancePartPageTest, BrowsingAndLeavingEveryKindOfPageGivesBackWhatItTook) {
    // The clock moves in larger steps here, but PageTo can still wait for exact values because the
    // page rests at 45, 75 and 0.
    W().frameDelta = 3.0f;
    for (const int set : {kMaleSet, kFemaleSet}) {
        // The preview of the set, as the body-set question would leave it.
        Wr().bodyGender = static_cast<uint8_t>(set);
        E().Appearance().ApplyAppearancePreset(0);
        // The preview's rebuild has to be finished before the baseline is taken, or its own
        // allocations would count as a difference.
        W().RunFrames(2);
        const size_t heap = W().Game().app.pool.UsedBytes();
        const int textures = W().Device().LiveTextures();
        for (const uint8_t item : {uint8_t{1}, uint8_t{2}, kHair, kChest, uint8_t{13}, uint8_t{22},
                                   uint8_t{27}, kNeck}) {
            SCOPED_TRACE(testing::Message() << set << " " << static_cast<int>(item));
            Open(item, set);
            ASSERT_TRUE(PageTo(45));
            if (AppearanceItemInfo(item).page == AppearancePage::kPart) {
                // Finds the first tab the item accepts; for the neck that is Scale, two steps
                // down.
                while (!E().Appearance().IsTabAvailable(E().slotCursor))
                    Down();
                Tap(MenuButton::kConfirm);
                ASSERT_TRUE(PageTo(75));
                Down();
                Tap(MenuButton::kCancel);
                ASSERT_TRUE(PageTo(45));
            } else {
                Down();
            }
            Tap(MenuButton::kCancel);
            ASSERT_TRUE(PageTo(0));
            EXPECT_EQ(E().Appearance().Item(), 0);
        }
        // Lets work requested by the last cancel finish before the totals are compared. They are
        // compared once for each body set, so a failure names the set and not the item.
        W().RunFrames(3);
        EXPECT_EQ(W().Game().app.pool.UsedBytes(), heap) << set;
        EXPECT_EQ(W().Device().LiveTextures(), textures) << set;
    }
}

}  // namespace
}  // namespace bex::test
