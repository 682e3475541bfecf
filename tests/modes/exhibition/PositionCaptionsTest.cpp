/*
 * Checks how tall a position's name caption and its edit list's caption are drawn, and which text
 * they show. The tests set the main clock, a position's pick clock and the carousel index by hand,
 * call the draw method directly and inspect what that call added. Preset names come out as device
 * draws and are compared by vertices; list captions come out as queued strings and are compared by
 * text. A carousel entry that differs from abProfileId starts a flip, so a test that wants a
 * steady caption makes the two agree first.
 */
#include <cstring>
#include <optional>

#include "frontend/lists/FrontEndLists.h"
#include "frontend/text/MessageText.h"
#include "modes/exhibition/EditedSuperstarFixture.h"

namespace bex::test {
namespace {

class PositionCaptionsTest : public EditedSuperstarFixture {
protected:
    void SetUp() override {
        EditedSuperstarFixture::SetUp();
        // The tests draw without running a whole frame, so the tick length is set here. The step
        // tables of the two flip tests count on it staying the same from call to call.
        W().Game().frame.delta = 1.0f;
    }
    // The vertices a name caption draws, by which the tests tell names apart.
    std::vector<uint8_t> NameVertices(uint8_t id) {
        // The device's draw list keeps growing, so the count before the call marks where the new
        // draws start.
        const size_t before = W().Device().Draws().size();
        W().Menu().messageText->DrawTextMesh(Frontend().lists.GetNameText(id), Matrix::Identity());
        EXPECT_EQ(W().Device().Draws().size(), before + 1) << "no name text for " << int(id);
        return W().Device().Draws().back().vertices;
    }
    // The caption draws of one call: its text's vertices and the height it is drawn at.
    struct Caption {
        std::vector<uint8_t> vertices;
        float height = 0.0f;
        float depth = 0.0f;
    };
    std::vector<Caption> CaptionCall(int position) {
        const size_t before = W().Device().Draws().size();
        // With an identity matrix passed in, the recorded world matrix holds just the caption's
        // own scale and offset, which is what height and depth read.
        X().DrawPositionCaption(position, Matrix::Identity());
        std::vector<Caption> out;
        const auto& draws = W().Device().Draws();
        for (size_t k = before; k < draws.size(); ++k)
            out.push_back({draws[k].vertices, draws[k].world.m[1][1], draws[k].world.m[3][2]});
        return out;
    }
    // Two ids of the preset carousel of position 0 whose names differ: its current entry and
    // the next one.
    void TwoNames(uint8_t& first, uint8_t& second) {
        SuperstarCarousel& carousel = *X().apPresetCarousel[0];
        first = carousel.GetCurrentId();
        carousel.SetIndex(carousel.GetCurrentIndex() + 1);
        second = carousel.GetCurrentId();
        // Turned back so that the caller starts with the carousel on the first id and has no
        // change pending.
        carousel.SetIndex(carousel.GetCurrentIndex() - 1);
        ASSERT_NE(NameVertices(first), NameVertices(second));
    }
};

TEST_F(PositionCaptionsTest, TheNameGrowsHoldsAndShrinksWithTheMainClock) {
    const struct {
        int position;
        float clock;
        float source;
        std::optional<float> height;
    } cases[] = {
        {0, 79.0f, 0, std::nullopt},
        {0, 80.0f, 0, 0.0f},
        {0, 83.0f, 0, 0.5f},
        {0, 85.5f, 0, 5.5f / 6},
        {0, 100.0f, 0, 1.0f},
        {0, 120.0f, 0, 1.0f},
        {0, 124.0f, 0, 0.5f},
        {0, 127.0f, 0, std::nullopt},
        // Source clock closing the list: the name comes back from half height.
        {0, 100.0f, 65.0f, 0.5f},
        {0, 100.0f, 67.0f, 0.7f},
        // The seconds run 120 later.
        {4, 83.0f, 0, std::nullopt},
        {4, 203.0f, 0, 0.5f},
        {5, 244.0f, 0, 0.5f},
        {5, 250.0f, 0, std::nullopt},
    };
    ExhibitionScreen& x = X();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " clock " << c.clock
                                        << " source " << c.source);
        const size_t p = static_cast<size_t>(c.position);
        x.clockTimeline.Set(c.clock);
        x.afPickClock[p] = c.source;
        // The stored id must match the carousel's entry, or the draw would start a flip and the
        // height would no longer come from the clocks alone.
        x.abProfileId[p] = x.apPresetCarousel[p]->GetCurrentId();
        const std::vector<Caption> drawn = CaptionCall(c.position);
        // No height means no draw at all, as at 79. That is not the same as height 0 at 80, where
        // the caption is drawn flat.
        if (!c.height) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].vertices, NameVertices(x.apPresetCarousel[p]->GetCurrentId()));
        EXPECT_NEAR(drawn[0].height, *c.height, 1e-5f);
        EXPECT_FLOAT_EQ(drawn[0].depth, -0.05f);
        x.afPickClock[p] = 0.0f;
    }
}

TEST_F(PositionCaptionsTest, TurningTheCarouselFlipsTheNameOnce) {
    uint8_t oldId = 0, newId = 0;
    TwoNames(oldId, newId);
    const std::vector<uint8_t> oldName = NameVertices(oldId), newName = NameVertices(newId);
    ExhibitionScreen& x = X();
    // 100 lies in the hold, where the clock gives full height, so the heights below come from the
    // flip alone.
    x.clockTimeline.Set(100.0f);
    x.abProfileId[0] = oldId;
    ASSERT_EQ(CaptionCall(0).at(0).vertices, oldName);
    EXPECT_EQ(x.afEditViewClock[0], 0.0f) << "no flip without a change";

    SuperstarCarousel& carousel = *x.apPresetCarousel[0];
    carousel.SetIndex(carousel.GetCurrentIndex() + 1);
    // The old name shrinks by a third per call down to 0, then the new name grows back by thirds.
    // The text changes only after the flat draw, and the seventh call shows that the flip does not
    // start again.
    const struct {
        bool isNew;
        float height;
    } steps[] = {{false, 2.0f / 3}, {false, 1.0f / 3}, {false, 0.0f}, {true, 1.0f / 3},
                 {true, 2.0f / 3},  {true, 1.0f},      {true, 1.0f}};
    for (size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(k);
        const std::vector<Caption> drawn = CaptionCall(0);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].vertices, steps[k].isNew ? newName : oldName);
        EXPECT_NEAR(drawn[0].height, steps[k].height, 1e-5f);
    }
    // The flip ends by clearing its clock and storing the new id; with both ids equal again, later
    // draws stay still.
    EXPECT_EQ(x.afEditViewClock[0], 0.0f);
    EXPECT_EQ(x.abProfileId[0], newId);
}

TEST_F(PositionCaptionsTest, TheListCaptionNamesTheEntryUnderTheCarousel) {
    datakit::EditSaveDescription save;
    save.Place(0, Superstar("FIRST", 12));
    save.Place(1, Superstar("SECOND", 13));
    // Slot 1 also holds a record named SECOND, yet the caption is expected to show this name, so
    // the list reads the slot names and not the records.
    save.slotNames[1] = std::string(21, 'N');
    WriteSave(save);
    ExhibitionScreen& x = X();
    ASSERT_TRUE(x.LoadEditedSuperstarBlock(0));
    // The opening caption shrinks as (30 - source)/10, so 21 gives 0.9, and the closing one as (60
    // - source)/10, so 55 gives 0.5. Index 0 is Back and slot k sits at index k + 1. While
    // closing, the caption reads Back even with index 1 selected.
    const struct {
        float source;
        int index;
        const char* text;
        float height;
    } cases[] = {
        {21.0f, 0, "EDITED SUPERSTAR", 0.9f},
        {29.0f, 0, "EDITED SUPERSTAR", 0.1f},
        {35.0f, 0, nullptr, 0},
        {40.0f, 0, "Back", 1.0f},
        {40.0f, 1, "FIRST", 1.0f},
        // A name filling its 21 bytes shows its first 20 characters.
        {40.0f, 2, "NNNNNNNNNNNNNNNNNNNN", 1.0f},
        {40.0f, 3, "No Data", 1.0f},
        {40.0f, 17, "Not In Use", 1.0f},
        {55.0f, 1, "Back", 0.5f},
        {62.0f, 1, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.source << " index " << c.index);
        x.afPickClock[0] = c.source;
        x.apEditCarousel[0]->SetIndex(c.index);
        // For the edit list the stored id is the list index. Setting it to the current one keeps a
        // flip from starting between cases.
        x.abProfileId[0] = static_cast<uint8_t>(c.index);
        Renderer().Clear();
        x.DrawSourceCaption(0, Matrix::Identity());
        const std::vector<QueuedString> queued = Queued();
        if (!c.text) {
            EXPECT_TRUE(queued.empty());
            continue;
        }
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].text, Canonical(c.text));
        // Full height in the queue is 0.8, so a factor of 0.9 is expected as 0.72.
        EXPECT_NEAR(queued[0].height, 0.8f * c.height, 1e-5f);
    }
}

TEST_F(PositionCaptionsTest, TurningTheListFlipsItsCaptionOnce) {
    datakit::EditSaveDescription save;
    save.Place(0, Superstar("FIRST", 12));
    WriteSave(save);
    ExhibitionScreen& x = X();
    ASSERT_TRUE(x.LoadEditedSuperstarBlock(0));
    x.afPickClock[0] = 40.0f;
    x.apEditCarousel[0]->SetIndex(1);
    x.abProfileId[0] = 1;
    // The stored id stays 1 while the list moves to 2, an empty slot, and this mismatch is what
    // starts the flip.
    x.apEditCarousel[0]->SetIndex(2);
    const struct {
        const char* text;
        float height;
    } steps[] = {{"FIRST", 2.0f / 3},   {"FIRST", 1.0f / 3},   {"FIRST", 0.0f},
                 {"No Data", 1.0f / 3}, {"No Data", 2.0f / 3}, {"No Data", 1.0f},
                 {"No Data", 1.0f}};
    for (size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(k);
        Renderer().Clear();
        x.DrawSourceCaption(0, Matrix::Identity());
        const std::vector<QueuedString> queued = Queued();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].text, Canonical(steps[k].text));
        EXPECT_NEAR(queued[0].height, 0.8f * steps[k].height, 1e-5f);
    }
    EXPECT_EQ(x.abProfileId[0], 2);
}

}  // namespace
}  // namespace bex::test
