/*
 * Checks the geometry of the versus view: the bracket board that slides off to the right and the
 * participants who fly from their boxes on it to the face-off. The places are tested straight from
 * the function that computes them. The drawing is tested by setting kind, match and clock, calling
 * one draw method without running a frame, and reading the recorded draws and the board position
 * it leaves in the screen.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include "frontend/draw/ScreenQuads.h"
#include "modes/tournament/BoardLayout.h"
#include "modes/tournament/EasingSum.h"
#include "modes/tournament/TournamentFixture.h"
#include "platform/null/RecordingDevice.h"
#include "support/DrawsDuring.h"

namespace bex::test {
namespace {

constexpr uint8_t kNoOpponent = TournamentScreen::kEmpty;

void ExpectPlace(const BoardPlace& got, const BoardPlace& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

// Each participant flies from its box on the resting board to a face-off place that only the
// kind decides, and stands there from 360 on and under the quit question.
TEST(VersusPlacesTest, ParticipantsFlyFromTheirBoxToTheirPlace) {
    // At 345 the flight from 330 to 360 is halfway, and the eased share is the sine of 45 degrees,
    // about 0.707. A row then mixes box and place: for kind 2, match 0, y is 12 * 0.293 + 1 *
    // 0.707 = 4.22.
    const float s = std::sin(std::numbers::pi_v<float> / 4.0f);
    const struct {
        uint8_t kind;
        int match, k;
        float t;
        BoardPlace at;
    } cases[] = {
        {0, 0, 0, 360.0f, {-4.5f, 1.5f, -80.0f}},
        {1, 6, 1, 429.0f, {4.5f, -3.2f, -80.0f}},
        {2, 3, 2, 3000.0f, {5.0f, -2.0f, -85.0f}},
        {3, 2, 3, 360.0f, {4.5f, -2.0f, -85.0f}},
        {3, 1, 3, 330.0f, {-7.8f, 1.0f, -54.0f}},
        {0, 4, 1, 330.0f, {-12.0f, 3.0f, -60.0f}},
        {0, 2, 0, 330.0f, {-12.0f, -1.5f, -60.0f}},
        {0, 6, 0, 330.0f, {-12.0f, 6.0f, -60.0f}},
        {2, 1, 1, 330.0f, {-5.8f, 0.0f, -55.0f}},
        {3, 4, 2, 330.0f, {2.0f, -3.75f, -54.0f}},
        {3,
         0,
         0,
         345.0f,
         {-3.8f * (1.0f - s) - 4.5f * s, 12.5f * (1.0f - s) + s, -54.0f - 31.0f * s}},
        {0,
         0,
         1,
         345.0f,
         {-12.0f * (1.0f - s) + 4.5f * s, 7.5f * (1.0f - s) - 3.2f * s, -60.0f - 20.0f * s}},
        {2, 0, 0, 345.0f, {-5.8f * (1.0f - s), 12.0f * (1.0f - s) + s, -55.0f - 30.0f * s}},
    };
    for (const auto& c : cases) {
        // The kind is turned into an int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << " match " << c.match << " k "
                                        << c.k << " at " << c.t);
        ExpectPlace(board::VersusPosition(c.kind, c.match, c.k, c.t), c.at);
    }
}

// The draws made while `draw` runs.
class VersusViewTest : public TournamentFixture {
protected:
    std::vector<RecordedDraw> DrawsOf(const std::function<void()>& draw) {
        return DrawsDuring(W().Device(), draw);
    }
    // A face is told by its vertex format and stride, and its place is the translation of the
    // world matrix. A draw in the menu format with another stride appears neither here nor among
    // the models.
    std::vector<Vec3> FacePlaces(const std::function<void()>& draw) {
        std::vector<Vec3> places;
        for (const RecordedDraw& d : DrawsOf(draw))
            if (d.fvf == kMenuQuadFormat && d.stride == kMenuQuadStride)
                places.push_back(d.world.GetTranslation());
        return places;
    }
    std::vector<Vec3> ModelPlaces(const std::function<void()>& draw) {
        std::vector<Vec3> places;
        for (const RecordedDraw& d : DrawsOf(draw))
            if (d.fvf != kMenuQuadFormat) places.push_back(d.world.GetTranslation());
        return places;
    }
    // Looks at x and y only; depth is not compared.
    static bool Has(const std::vector<Vec3>& places, float x, float y) {
        for (const Vec3& p : places)
            if (std::fabs(p.x - x) < 1e-3f && std::fabs(p.y - y) < 1e-3f) return true;
        return false;
    }
    // Kind 0 with every unit in its first-round node and units 6 and 7 also in the later rounds.
    void FullBracket() {
        TournamentScreen& t = T();
        t.bKind = 0;
        for (uint8_t i = 0; i < 16; ++i)
            t.abEntrant[i] = i % 2 ? TournamentScreen::kNoSecond : static_cast<uint8_t>(i / 2);
        t.abNode.fill(kNoOpponent);
        for (uint8_t i = 0; i < 8; ++i)
            t.abNode[i] = i;
        // Nodes 12 and 13 are the two sides of match 6, so both are given a unit; unit 7 also
        // stands in node 11, one column earlier.
        t.abNode[11] = 7;
        t.abNode[13] = 7;
        t.abNode[12] = 0;
    }
};

TEST_F(VersusViewTest, TheLeavingBoardSlidesRightWithoutTheCurrentMatch) {
    FullBracket();
    TournamentScreen& t = T();
    t.fMainClock = 359.0f;
    t.cMatch = 0;
    auto models = ModelPlaces([&] { t.DrawBoardLeavingUnits(); });
    // 359 is 29 past the start at 330. Tri(29) / 6 is about 67.67, so the board stands at about
    // -12 + 67.67 = 55.67.
    EXPECT_NEAR(t.fBoardX, -12.0f + Tri(29.0f) / 6.0f, 1e-4);
    EXPECT_NEAR(Tri(29.0f) / 6.0f, 67.67f, 0.01f);
    EXPECT_EQ(t.fBoardY, 0.0f);
    EXPECT_EQ(t.fBoardZ, 0.0f);
    EXPECT_EQ(t.fBoardAngle, 0.0f);
    const float x = t.fBoardX;
    // The two boxes of the current match are missing from the board because the face-off draws
    // them on their own flight.
    EXPECT_FALSE(Has(models, x, 10.5f)) << "node 0";
    EXPECT_FALSE(Has(models, x, 7.5f)) << "node 1";
    EXPECT_TRUE(Has(models, x, 4.5f)) << "node 2";
    EXPECT_TRUE(Has(models, x + 33.9f, 0.0f)) << "the champion's box";

    t.cMatch = 6;
    models = ModelPlaces([&] { t.DrawBoardLeavingUnits(); });
    const auto faces = FacePlaces([&] { t.DrawBoardLeavingUnits(); });
    const float x6 = t.fBoardX;
    // The board has been drawn twice for this match and still stands one slide from its start,
    // about -34.5 + 67.67 = 33.17: the position is worked out from the clock, not added up.
    EXPECT_NEAR(x6, -34.5f + Tri(29.0f) / 6.0f, 1e-4);
    EXPECT_FALSE(Has(models, x6 + 22.6f, 6.0f)) << "no third-column box";
    EXPECT_FALSE(Has(models, x6 + 22.6f, -6.0f)) << "no third-column box";
    EXPECT_TRUE(Has(models, x6 + 11.3f, -9.0f)) << "node 11";
    EXPECT_TRUE(Has(faces, x6 + 11.3f - 1.0f, -9.0f)) << "unit 7 in node 11";
    EXPECT_FALSE(Has(faces, x6 + 22.6f - 1.0f, 6.0f)) << "unit 0 in node 12 flies out";

    t.bKind = 3;
    t.cMatch = 1;
    t.fMainClock = 340.0f;
    t.DrawBoardLeavingFourWay();
    // The clock is ten past 330. The start of -7.8 is the x that the table of places gives for
    // this kind and match at 330.
    EXPECT_NEAR(t.fBoardX, -7.8f + Tri(10.0f) / 6.0f, 1e-4);
    EXPECT_EQ(t.fBoardY, -1.0f);
    EXPECT_EQ(t.fBoardZ, 6.0f);
}

// Under the quit question the face-off stands at its places from the first frame: the units'
// members each side of their box, a single's face in its box.
TEST_F(VersusViewTest, TheFaceOffStandsAtItsPlacesUnderTheQuitQuestion) {
    FullBracket();
    TournamentScreen& t = T();
    t.fMainClock = 3000.0f;
    t.cMatch = 2;
    auto faces = FacePlaces([&] { t.DrawVersusUnits(); });
    // No unit of this bracket has a second entrant, yet two member faces are expected for each.
    ASSERT_EQ(faces.size(), 6u) << "two members and a badge per unit";
    // A member stands one unit outside the centre of its box: -4.5 - 1 and 4.5 + 1.
    EXPECT_TRUE(Has(faces, -5.5f, 1.5f));
    EXPECT_TRUE(Has(faces, 5.5f, -3.2f));
    EXPECT_NEAR(faces[0].z, -80.0f, 1e-4);
    const auto models = ModelPlaces([&] { t.DrawVersusUnits(); });
    EXPECT_TRUE(Has(models, -4.5f - 3.75f, 1.5f)) << "side box";
    EXPECT_TRUE(Has(models, 4.5f + 3.75f, -3.2f)) << "side box";

    t.bKind = 3;
    t.cMatch = 0;
    t.abNode.fill(kNoOpponent);
    // This kind has no pairs: each of the four entrants has its own index and its own node.
    for (uint8_t i = 0; i < 4; ++i) {
        t.abEntrant[i] = static_cast<uint8_t>(20 + i);
        t.abNode[i] = i;
    }
    faces = FacePlaces([&] { t.DrawVersusFourWay(); });
    ASSERT_EQ(faces.size(), 4u);
    EXPECT_NEAR(faces[3].x, 4.5f, 1e-4);
    EXPECT_NEAR(faces[3].y, -2.0f, 1e-4);
    EXPECT_NEAR(faces[3].z, -85.0f, 1e-4);
}

}  // namespace
}  // namespace bex::test
