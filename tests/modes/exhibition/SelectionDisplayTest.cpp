#include <cmath>
#include <new>

#include "frontend/widgets/SuperstarFaceBatch.h"
#include "modes/exhibition/ExhibitionFixture.h"

namespace bex::test {
namespace {

using SelectionDisplayTest = ExhibitionFixture;

constexpr uint8_t kNone = 101;

// Whether the menu's face batch holds the quad of the carousel's current face as it stands at
// rest at (x, y, z) with the base angle.
bool BatchHoldsCurrentFace(const SuperstarCarousel& carousel, float x, float y, float z,
                           float baseAngle) {
    const SuperstarFaceBatch& batch = *Frontend().menu.faceBatch;
    const uint8_t id = carousel.GetCurrentId();
    const int atlas = SuperstarFaces::AtlasOf(id);
    if (atlas < 0) return false;
    SuperstarFaceBatch expected;
    for (auto& vertices : expected.apVertices)
        vertices.reset(
            new TextVertex[SuperstarFaceBatch::kQuadSlots * SuperstarFaceBatch::kVerticesPerQuad]);
    const float step = 360.0f / static_cast<float>(carousel.nCount);
    const float angle =
        baseAngle + static_cast<float>(carousel.GetCurrentIndex()) * step + carousel.fAngle;
    expected.AddFace(id, x, y, z, angle, 1.0f, 0);
    const auto a = static_cast<size_t>(atlas);
    const TextVertex* want = expected.apVertices[a].get();
    for (uint32_t q = 0; q < batch.anQuads[a]; ++q) {
        const TextVertex* quad = &batch.apVertices[a][q * SuperstarFaceBatch::kVerticesPerQuad];
        bool same = true;
        for (uint32_t v = 0; v < SuperstarFaceBatch::kVerticesPerQuad; ++v) {
            same = same && std::fabs(quad[v].x - want[v].x) < 1e-4f &&
                   std::fabs(quad[v].y - want[v].y) < 1e-4f &&
                   std::fabs(quad[v].z - want[v].z) < 1e-4f;
        }
        if (same) return true;
    }
    return false;
}

// At 78 the outer carousels are 10 ticks from rest (E = 45) and the inner ones 2 (E = 1).
TEST_F(SelectionDisplayTest, FourPositionCarouselsFlyInByTheEasedDistance) {
    X().bExhibitionType = 4;
    X().clockTimeline.Set(78.0f);
    W().Frame();
    const auto& carousels = X().apPresetCarousel;
    EXPECT_TRUE(BatchHoldsCurrentFace(*carousels[0], -12.0f, 0.0f, -8.0f, -9.0f));
    EXPECT_TRUE(BatchHoldsCurrentFace(*carousels[1], -2.55f, 0.0f, -8.0f, -0.1f));
    EXPECT_TRUE(BatchHoldsCurrentFace(*carousels[2], 2.55f, 0.0f, -8.0f, -0.1f));
    EXPECT_TRUE(BatchHoldsCurrentFace(*carousels[3], 12.0f, 0.0f, -8.0f, -9.0f));
    EXPECT_FALSE(BatchHoldsCurrentFace(*carousels[0], -7.5f, 0.0f, -8.0f, 0.0f))
        << "not yet at rest";
    EXPECT_EQ(carousels[0]->bShowAll, 1);

    X().clockTimeline.Set(100.0f);
    W().Frame();
    EXPECT_TRUE(BatchHoldsCurrentFace(*carousels[0], -7.5f, 0.0f, -8.0f, 0.0f)) << "at rest";
}

// The no-participant entry of a second is refused while a player owns that second's load slot.
TEST_F(SelectionDisplayTest, ASecondOwnedByAPlayerCannotStayEmpty) {
    struct Case {
        uint8_t type;
        int slot;
        uint8_t owner;
        uint8_t position4, position5;
    };
    const Case cases[] = {
        {0, 1, 0, 1, 0}, {0, 1, 4, 0, 0}, {0, 3, 2, 0, 1}, {0, 0, 1, 0, 0},
        {1, 2, 3, 1, 0}, {1, 5, 0, 0, 1}, {1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " slot " + std::to_string(c.slot) +
                     " owner " + std::to_string(c.owner));
        X().bExhibitionType = c.type;
        X().abSlotPad.fill(ExhibitionScreen::kNoPad);
        X().abSlotPad[static_cast<size_t>(c.slot)] = c.owner;
        HoldAt(240.0f);
        EXPECT_EQ(X().apPresetCarousel[4]->GetDisabledById(kNone), c.position4);
        EXPECT_EQ(X().apPresetCarousel[5]->GetDisabledById(kNone), c.position5);
    }
}

// Types 3 and 6 have three participants: the fourth carousel is drawn all grey and its picture
// panel is left out.
TEST_F(SelectionDisplayTest, TypesWithThreeParticipantsGreyTheFourthCarouselAndSkipItsPanel) {
    const auto panelDrawnAt = [&](size_t mark, float x, float y) {
        const auto& draws = W().Device().Draws();
        for (size_t k = mark; k < draws.size(); ++k) {
            const Vec3 t = draws[k].world.GetTranslation();
            if (std::fabs(t.x - x) < 1e-3f && std::fabs(t.y - y) < 1e-3f &&
                std::fabs(t.z + 80.0f) < 1e-3f)
                return true;
        }
        return false;
    };
    for (uint8_t type : {3, 4, 6}) {
        SCOPED_TRACE("type " + std::to_string(type));
        const bool three = type != 4;
        X().bExhibitionType = type;
        X().clockTimeline.Set(116.0f);
        const size_t mark = W().Device().Draws().size();
        W().Frame();
        const SuperstarCarousel& fourth = *X().apPresetCarousel[3];
        int disabled = 0;
        for (int e = 0; e < fourth.nCount; ++e)
            disabled += fourth.abDisabled[static_cast<size_t>(e)];
        if (three) {
            EXPECT_EQ(disabled, fourth.nCount);
        } else {
            EXPECT_LT(disabled, fourth.nCount);
        }
        EXPECT_TRUE(BatchHoldsCurrentFace(fourth, 7.5f, 0.0f, -8.0f, 0.0f)) << "still drawn";
        EXPECT_TRUE(panelDrawnAt(mark, 6.4f, 3.0f)) << "position 2's panel";
        EXPECT_EQ(panelDrawnAt(mark, 6.4f, -3.0f), !three) << "position 3's panel";
        X().apPresetCarousel[3]->EnableAll();
    }
}

// A visit through both selections with picks, an open edit list and a step back, then out to
// the main menu, gives back every texture and buffer it took.
TEST_F(SelectionDisplayTest, AVisitThroughTheSelectionLeavesNothingBehind) {
    const int textures = W().Device().LiveTextures();
    const int buffers = W().Device().LiveVertexBuffers();
    X().bExhibitionType = 0;
    HoldAt(0.0f);
    X().clockTimeline.Set(1.0f);
    ASSERT_TRUE(RunToClock(120.0f));
    X().abParticipant[0] = 7;
    X().abStamp[0] = 1;
    X().pickTimelines[1].Set(21.0f);
    W().RunFrames(30);
    ASSERT_EQ(X().afPickClock[1], 40.0f);
    X().clockTimeline.Set(121.0f);
    ASSERT_TRUE(RunToClock(240.0f));
    X().abParticipant[4] = 100;
    X().abStamp[4] = 1;
    W().RunFrames(12);
    X().bBackRequest = 1;
    X().bSecondsFlag = 1;
    X().clockTimeline.Set(241.0f);
    ASSERT_TRUE(RunToClock(120.0f, 400));
    X().bBackRequest = 1;
    X().clockTimeline.Set(121.0f);
    // Stepped back to the rules, then cancelled hold by hold out to the main menu.
    ASSERT_TRUE(RunToClock(0.0f));
    for (int frame = 0; frame < 600 && W().Menu().GetScreen() != GameMenu::kMainMenu; ++frame) {
        const float c = Clock();
        if ((c == 0.0f || c == -45.0f || c == -90.0f) && X().fBackClock == 0.0f)
            W().Press(MenuButton::kCancel);
        W().Frame();
    }
    ASSERT_EQ(W().Menu().GetScreen(), GameMenu::kMainMenu);
    EXPECT_EQ(W().Device().LiveTextures(), textures);
    EXPECT_EQ(W().Device().LiveVertexBuffers(), buffers);
}

}  // namespace
}  // namespace bex::test
