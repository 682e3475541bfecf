/*
 * Checks the height and weight texts that a superstar's profile queues, for edited superstars read
 * from a save and for presets. The edited tests write a save, load it for one position, turn that
 * position's edit carousel to an entry and draw. The queued texts are then compared in order: the
 * two labels first, then the height and weight values if the entry has them.
 */
#include "frontend/lists/FrontEndLists.h"
#include "modes/exhibition/EditedSuperstarFixture.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using SuperstarProfilesTest = EditedSuperstarFixture;

using Texts = std::vector<std::string>;

// A normal height is queued in four pieces, with inches padded to two characters, so 5 becomes "
// 5" and 11 stays "11". Feet 9 with inches 0 to 3, and weights 600 to 603, each select a
// placeholder that is queued as one text; a weight placeholder has no separate "lbs" after it.
TEST_F(SuperstarProfilesTest, EditedHeightsAndWeightsAndTheirPlaceholders) {
    const struct {
        int8_t feet;
        uint8_t inches;
        uint16_t weight;
        Texts values;
    } cases[] = {
        {6, 5, 250, {"6", "'", " 5", "\"", "250", "lbs"}},
        {5, 11, 250, {"5", "'", "11", "\"", "250", "lbs"}},
        {9, 0, 250, {"?", "250", "lbs"}},
        {9, 1, 250, {"??", "250", "lbs"}},
        {9, 2, 250, {"???", "250", "lbs"}},
        {9, 3, 250, {"6'06\"?!?", "250", "lbs"}},
        // Heights outside the editor's read as 6'0", weights as 300 lb.
        {9, 4, 250, {"6", "'", " 0", "\"", "250", "lbs"}},
        {-1, 0, 250, {"6", "'", " 0", "\"", "250", "lbs"}},
        {6, 0, 599, {"6", "'", " 0", "\"", "599", "lbs"}},
        {6, 0, 600, {"6", "'", " 0", "\"", "?"}},
        {6, 0, 601, {"6", "'", " 0", "\"", "??"}},
        {6, 0, 602, {"6", "'", " 0", "\"", "???"}},
        {6, 0, 603, {"6", "'", " 0", "\"", "400lbs(?!?)"}},
        {6, 0, 604, {"6", "'", " 0", "\"", "300", "lbs"}},
    };
    // One save holds every case, one slot each.
    datakit::EditSaveDescription save;
    // The 14 cases fit the save's 16 slots, so a single load serves them all.
    for (size_t k = 0; k < std::size(cases); ++k) {
        datakit::EditedSuperstarDescription record = Superstar("CASE", 20);
        record.heightFeet = cases[k].feet;
        record.heightInches = cases[k].inches;
        record.weightLbs = cases[k].weight;
        save.Place(static_cast<int>(k), record);
    }
    WriteSave(save);
    ExhibitionScreen& x = X();
    ASSERT_TRUE(x.LoadEditedSuperstarBlock(3));

    for (size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(testing::Message() << "feet " << int(c.feet) << " inches " << int(c.inches)
                                        << " weight " << c.weight);
        // List index 0 is Back, so the record in slot k is found at index k + 1.
        const int index = static_cast<int>(k) + 1;
        x.apEditCarousel[3]->SetIndex(index);
        Renderer().Clear();
        x.DrawSuperstarProfile(index, 3, Matrix::Identity());
        Texts expected = {"HEIGHT", "WEIGHT"};
        expected.insert(expected.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(QueuedTexts(), Canonical(expected));
    }
}

TEST_F(SuperstarProfilesTest, OnlyASlotEntryShowsValues) {
    datakit::EditSaveDescription save;
    save.Place(0, Superstar("FIRST", 20));
    WriteSave(save);
    ExhibitionScreen& x = X();
    ASSERT_TRUE(x.LoadEditedSuperstarBlock(0));
    const Texts labels = Canonical(Texts{"HEIGHT", "WEIGHT"});
    // The carousel's entry decides first (Back, No Data, Not In Use); then only list indexes
    // 1..16 have a record.
    const struct {
        // The carousel's entry and the index passed to the draw are set apart, so each check can
        // fail alone: carousel 1 with index 17 has a valid entry but no record.
        int carouselIndex;
        int index;
        bool values;
    } cases[] = {{1, 1, true},  {0, 1, false},  {2, 1, false},  {20, 1, false},
                 {1, 0, false}, {1, 17, false}, {1, -1, false}, {1, 255, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "carousel " << c.carouselIndex << " index " << c.index);
        x.apEditCarousel[0]->SetIndex(c.carouselIndex);
        Renderer().Clear();
        x.DrawSuperstarProfile(c.index, 0, Matrix::Identity());
        const Texts texts = QueuedTexts();
        if (c.values) {
            EXPECT_EQ(texts,
                      Canonical(Texts{"HEIGHT", "WEIGHT", "6", "'", " 0", "\"", "250", "lbs"}))
                << "the kit's plain superstar: 6'0\", 250 lbs";
        } else {
            EXPECT_EQ(texts, labels);
        }
    }
}

TEST_F(SuperstarProfilesTest, AForeignRecordIsCheckedWhenReadNotAtEachDraw) {
    datakit::EditSaveDescription save;
    // Face 99 is beyond the editor's: the check that reads it as 0 says so.
    save.Place(0, Superstar("FOREIGN", 99));
    WriteSave(save);
    ExhibitionScreen& x = X();
    {
        // This capture closes with its block, before the one for the draws opens, so messages from
        // the load are not counted against the draws.
        DebugCapture load;
        ASSERT_TRUE(x.LoadEditedSuperstarBlock(0));
        EXPECT_FALSE(load.lines.empty()) << "the check of the record as it is read";
    }
    x.apEditCarousel[0]->SetIndex(1);
    DebugCapture draws;
    for (int frame = 0; frame < 30; ++frame) {
        Renderer().Clear();
        x.DrawSuperstarProfile(1, 0, Matrix::Identity());
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(draws.lines.size(), 0u) << "first: " << draws.lines.front();
}

// No save is written here: a preset's values come from the front-end lists, as the finished texts
// for its id.
TEST_F(SuperstarProfilesTest, APresetShowsItsListTexts) {
    ExhibitionScreen& x = X();
    const FrontEndLists& lists = Frontend().lists;
    Renderer().Clear();
    x.DrawPresetProfile(3, Matrix::Identity());
    const Texts texts = QueuedTexts();
    // Must stop the test on a mismatch, because entries 2 and 3 of the queue are read below.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts,
              Canonical(Texts{"HEIGHT", "WEIGHT", lists.GetHeightText(3), lists.GetWeightText(3)}));
    const std::vector<QueuedString> queued = Queued();
    EXPECT_FLOAT_EQ(queued[2].x, 0.0f) << "values start at the anchor";
    EXPECT_FLOAT_EQ(queued[2].y, 0.4f);
    EXPECT_FLOAT_EQ(queued[3].y, -0.4f);

    // These ids have no values to show, so the labels must stand alone. The elements are spelled
    // as uint8_t so that id has the type the draw takes, and int(id) prints a number instead of a
    // character.
    for (uint8_t id : {uint8_t{100}, uint8_t{101}, uint8_t{255}}) {
        Renderer().Clear();
        x.DrawPresetProfile(id, Matrix::Identity());
        EXPECT_EQ(QueuedTexts(), Canonical(Texts{"HEIGHT", "WEIGHT"})) << int(id);
    }
}

}  // namespace
}  // namespace bex::test
