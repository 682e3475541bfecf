/*
 * Checks how an edit save in the install folder fills one position's list of edited superstars.
 * Each test writes a save, calls LoadEditedSuperstarBlock for a position and then reads that
 * position's carousel, panel or raw copy, which share the position as their index. The save is
 * read at the time of the call, so a later WriteSave reaches a position only when that position is
 * loaded again. In a carousel, entry 0 leads back and entry n + 1 stands for save slot n.
 */
#include <algorithm>

#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/exhibition/EditedSuperstarFixture.h"
#include "shell/save/StorageDevices.h"
#include "support/EditedSlots.h"

namespace bex::test {
namespace {

using EditedSuperstarListTest = EditedSuperstarFixture;

// Entry values that stand for something other than a face. They lie above 99, the highest status
// that counts as used, so they cannot be mistaken for one.
constexpr int kBack = 119, kNoData = 124, kNotInUse = 125;

TEST_F(EditedSuperstarListTest, UsedSlotsBecomeTheirFacesAndTheRestNoDataOrNotInUse) {
    datakit::EditSaveDescription save;
    save.Place(0, Superstar("FIRST", 12));
    // Statuses up to 99 count as used, beyond the faces the editor makes.
    save.Place(3, Superstar("FOURTH", 99));
    WriteSave(save);

    ExhibitionScreen& x = X();
    ASSERT_TRUE(x.LoadEditedSuperstarBlock(2));
    const SuperstarCarousel& carousel = *x.apEditCarousel[2];
    // Slot 0 with picture 12 lands in entry 1 and slot 3 with 99 in entry 4. The other entries up
    // to 16 belong to slots without data, and those from 17 up have no slot in use.
    for (int e = 0; e < SuperstarCarousel::kEntries; ++e) {
        const int expected = e == 0    ? kBack
                             : e == 1  ? 12
                             : e == 4  ? 99
                             : e <= 16 ? kNoData
                                       : kNotInUse;
        EXPECT_EQ(carousel.abEntry[static_cast<size_t>(e)], expected) << "entry " << e;
        // The panel may hold fewer entries than the carousel, so its ids are compared only below
        // its own count.
        if (e < x.apEditPanel[2]->bCount) {
            EXPECT_EQ(x.apEditPanel[2]->abIds[static_cast<size_t>(e)], expected) << "panel " << e;
        }
    }
    // "Back" is enabled by the source carousel each frame it draws.
    EXPECT_EQ(EnabledEntries(carousel), (std::vector<int>{1, 4}));

    // The copy keeps each used record checked: status 99 stays, but the record's face 99 is
    // beyond the editor's and reads as 0.
    datakit::EditSaveDescription checked = save;
    checked.Place(3, Superstar("FOURTH", 0));
    // Set after Place, so that the status stays 99 whatever placing a superstar with picture 0
    // stored there.
    checked.statuses[3] = 99;
    const std::vector<uint8_t> file = datakit::EditSaveBytes(checked);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), x.aEditBlock[2].begin()))
        << "the position's copy is the save as read, its records checked";
    // Only position 2 was loaded, so slot 0 of the save must not show up in entry 1 of the others.
    for (int other : {0, 1, 3, 4, 5})
        EXPECT_EQ(x.apEditCarousel[static_cast<size_t>(other)]->abEntry[1], kNoData) << other;
}

TEST_F(EditedSuperstarListTest, AMissingOrUntaggedSaveEnablesNoSlotAndLeavesZeros) {
    datakit::EditSaveDescription untagged;
    untagged.Place(0, Superstar("FIRST", 12));
    untagged.tagged = false;
    // The untagged save has a filled slot 0, so it is the lack of the tag that must turn it down,
    // not a lack of superstars.
    const struct {
        const char* what;
        bool present;
    } cases[] = {{"missing", false}, {"untagged", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier opening with a good save leaves its slots enabled and its copy filled.
        datakit::EditSaveDescription good;
        good.Place(0, Superstar("FIRST", 12));
        WriteSave(good);
        ExhibitionScreen& x = X();
        ASSERT_TRUE(x.LoadEditedSuperstarBlock(1));
        ASSERT_EQ(EnabledEntries(*x.apEditCarousel[1]), (std::vector<int>{1}));

        if (c.present) {
            WriteSave(untagged);
        } else {
            RemoveSave();
        }
        // This loads the same position again: the empty list and the zeros below can only come
        // from the failed load clearing what the good one left.
        EXPECT_FALSE(x.LoadEditedSuperstarBlock(1));
        const SuperstarCarousel& carousel = *x.apEditCarousel[1];
        EXPECT_TRUE(EnabledEntries(carousel).empty());
        EXPECT_EQ(carousel.abEntry[0], kBack);
        for (int e = 1; e <= 16; ++e)
            EXPECT_EQ(carousel.abEntry[static_cast<size_t>(e)], kNoData) << e;
        EXPECT_TRUE(std::all_of(x.aEditBlock[1].begin(), x.aEditBlock[1].end(),
                                [](uint8_t b) { return b == 0; }));
        // The position's copy is cleared but the menu's shared buffer is not, and it must not hold
        // the untagged bytes either.
        const std::vector<uint8_t> earlier = datakit::EditSaveBytes(good);
        EXPECT_TRUE(std::equal(earlier.begin(), earlier.end(), W().Menu().editBuffer.begin()))
            << "the shared buffer keeps the save read before: an editor save cannot write zeros";
    }
}

TEST_F(EditedSuperstarListTest, EachPositionKeepsTheSaveAsItOpenedIt) {
    datakit::EditSaveDescription first;
    first.Place(0, Superstar("OLD NAME", 12));
    WriteSave(first);
    ExhibitionScreen& x = X();
    ASSERT_TRUE(x.LoadEditedSuperstarBlock(0));

    // Replaces the file while position 0 keeps its list. Slot 0 changes its picture from 12 to 30
    // and slot 5, shown in entry 6, is new, so both a changed and an added slot would give away a
    // shared list.
    datakit::EditSaveDescription second;
    second.Place(0, Superstar("NEW NAME", 30));
    second.Place(5, Superstar("SIXTH", 31));
    WriteSave(second);
    ASSERT_TRUE(x.LoadEditedSuperstarBlock(4));

    EXPECT_EQ(x.apEditCarousel[0]->abEntry[1], 12);
    EXPECT_EQ(x.apEditCarousel[0]->abEntry[6], kNoData);
    EXPECT_EQ(EnabledEntries(*x.apEditCarousel[0]), (std::vector<int>{1}));
    EXPECT_EQ(x.apEditCarousel[4]->abEntry[1], 30);
    EXPECT_EQ(x.apEditCarousel[4]->abEntry[6], 31);
    EXPECT_EQ(EnabledEntries(*x.apEditCarousel[4]), (std::vector<int>{1, 6}));

    // The captions of the two lists, each on its slot 0, name what each position read.
    for (const auto& [position, name] : {std::pair{0, "OLD NAME"}, std::pair{4, "NEW NAME"}}) {
        const size_t p = static_cast<size_t>(position);
        // The timeline, the index and the profile id are set by hand, so the caption can be drawn
        // without running the screen to a pick.
        x.pickTimelines[p].Set(40.0f);
        x.apEditCarousel[p]->SetIndex(1);
        x.abProfileId[p] = 1;
        // Drops the strings queued earlier, so that the caption is the only one read back.
        Renderer().Clear();
        x.DrawSourceCaption(position, Matrix::Identity());
        // Characters that share a glyph cannot be told apart from their quads, so the expected
        // name goes through the same mapping to the first such code.
        EXPECT_EQ(QueuedTexts(), std::vector<std::string>{Canonical(name)}) << position;
    }
}

}  // namespace
}  // namespace bex::test
