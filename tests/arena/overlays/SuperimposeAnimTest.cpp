/*
 * Checks that loading the caption plate refuses tables that are too short or wrongly closed, that
 * Release gives back buffers and textures, and that the fly-in and fly-out move the pieces step by
 * step. The animation tests call ShowIn, Animate and ShowOut on one world and read positions from
 * the pieces' matrices. ShowIn and ShowOut take the first step themselves, so a flight of ten
 * steps is one of them and nine calls of Animate.
 */
#include <gtest/gtest.h>

#include <string>

#include "arena/overlays/CaptionWorld.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// The minimal animation, rows 0..19 the fly-in (track t at rows 2t, 2t + 1), 20..31 the fly-out.
constexpr size_t kFlyOutStart = 20;

float X(const Superimpose& captions, int piece) {
    // Row 3 of the matrix is the translation, so this is the sum of the x steps taken so far.
    return captions.pieces[piece].m[3][0];
}

TEST(SuperimposeLoad, RefusesTablesTheWalksOrDrawsWouldRunPast) {
    struct Case {
        const char* what;
        const char* file;
        // The lambdas capture nothing, so they convert to this plain pointer with auto taken as
        // CaptionTables.
        void (*spoil)(datakit::CaptionTables&);
    };
    const Case cases[] = {
        {"35 plate rows", "Superimpose.fda", [](auto& t) { t.plate.pop_back(); }},
        {"15 prompt rows", "Interference.fda", [](auto& t) { t.prompt.pop_back(); }},
        {"no -2 row", "SIAnim.fda",
         [](auto& t) {
             // Takes away the one mark that parts the fly-in from the fly-out.
             for (auto& row : t.anim)
                 if (row.endTick == -2) row.endTick = -1;
         }},
        {"the -2 row closes the ninth track", "SIAnim.fda",
         [](auto& t) {
             t.anim = datakit::MinimalSiAnimRows();
             // The mark moves from row 19, the end of the tenth track, to row 17, the end of the
             // ninth, so the fly-in comes out one track short.
             t.anim[17].endTick = -2;
             t.anim[19].endTick = -1;
         }},
        {"the fly-out's last track is not closed", "SIAnim.fda",
         [](auto& t) {
             t.anim = datakit::MinimalSiAnimRows();
             t.anim.pop_back();
         }},
        {"nothing after the -2 row", "SIAnim.fda",
         [](auto& t) {
             t.anim = datakit::MinimalSiAnimRows();
             t.anim.resize(kFlyOutStart);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New tables for each case, so that one case's damage does not reach the next.
        datakit::CaptionTables tables = datakit::SampleCaptionTables();
        c.spoil(tables);
        CaptionWorld world(tables);
        DebugCapture debug;
        EXPECT_FALSE(world.Captions().Load());
        ASSERT_EQ(debug.lines.size(), 1u);
        EXPECT_TRUE(debug.Mentions(c.file)) << debug.lines[0];
        // What did load can still be shown and released.
        world.Captions().ShowIn();
        world.Captions().Animate();
        world.Captions().Draw();
        world.Captions().Release();
    }
}

TEST(SuperimposeLoad, ReleaseGivesBackEverythingAndIsSafeTwice) {
    CaptionWorld world;
    Superimpose& captions = world.Captions();
    // The counts below are taken after a Release, so nothing the world may already hold is part of
    // the baseline.
    captions.Release();
    const uint32_t buffers = world.Game().app.vertexBuffers.Count();
    const int textures = world.Device().LiveTextures();
    ASSERT_TRUE(captions.Load());
    captions.SetCaptions("NAME", "LINE", "CLAN");
    // With three texts set the strips have their buffers as well, and Release must return those
    // along with the ones from Load.
    EXPECT_EQ(world.Game().app.vertexBuffers.Count(), buffers + 5);
    captions.Release();
    captions.Release();
    EXPECT_EQ(world.Game().app.vertexBuffers.Count(), buffers);
    EXPECT_EQ(world.Device().LiveTextures(), textures);
}

class SuperimposeAnim : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world_.Captions().Load()); }

    static datakit::CaptionTables Tables() {
        datakit::CaptionTables tables = datakit::SampleCaptionTables();
        tables.anim = datakit::MinimalSiAnimRows();
        tables.anim[0].xStep = 1.0f;                 // fly-in track 0
        tables.anim[kFlyOutStart].xStep = 1.0f;      // fly-out track 0: piece 0
        // Two rows make a track, so track 2 of the fly-out begins at row 20 + 4 = 24.
        tables.anim[kFlyOutStart + 4].yStep = 2.0f;  // fly-out track 2: pieces 2..6
        return tables;
    }

    // Tables is static, so it can be called while the fixture is still being built.
    CaptionWorld world_{Tables()};
};

TEST_F(SuperimposeAnim, TheFlyInRunsItsRowToTheEndTickAndStaysShown) {
    Superimpose& captions = world_.Captions();
    captions.ShowIn();
    // Bits 0, 1 and 4 are set during the fly-in. Its end clears bits 1 and 4 and leaves bit 0,
    // which keeps the plate up.
    EXPECT_EQ(captions.flags, 0x13u);
    EXPECT_FLOAT_EQ(X(captions, 0), 1.0f);
    for (int i = 0; i < 8; ++i)
        captions.Animate();
    // Nine steps are done, one in ShowIn and eight here. The flight ends with the tenth.
    EXPECT_EQ(captions.flags, 0x13u);
    captions.Animate();
    EXPECT_FLOAT_EQ(X(captions, 0), 10.0f);
    EXPECT_EQ(captions.flags, 1u);
    captions.Animate();
    EXPECT_FLOAT_EQ(X(captions, 0), 10.0f);
    EXPECT_FLOAT_EQ(X(captions, 1), 0.0f);
}

TEST_F(SuperimposeAnim, TheFlyOutGoesOnFromTheFlyInAndPiecesOfATrackMoveTogether) {
    Superimpose& captions = world_.Captions();
    captions.ShowIn();
    for (int i = 0; i < 9; ++i)
        captions.Animate();
    captions.ShowOut();
    // Bit 5 takes the place of bit 4 for the fly-out, and the same call already moves x from 10 to
    // 11.
    EXPECT_EQ(captions.flags, 0x23u);
    EXPECT_FLOAT_EQ(X(captions, 0), 11.0f);
    for (int i = 0; i < 9; ++i)
        captions.Animate();
    // Unlike the fly-in, the fly-out clears bit 0 too. Ten more x steps of 1 lead from 10 to 20,
    // and ten y steps of 2 bring the pieces of track 2 to 20.
    EXPECT_EQ(captions.flags, 0u);
    EXPECT_FLOAT_EQ(X(captions, 0), 20.0f);
    for (int piece = 2; piece <= 6; ++piece)
        EXPECT_FLOAT_EQ(captions.pieces[piece].m[3][1], 20.0f) << "piece " << piece;
    EXPECT_FLOAT_EQ(captions.pieces[7].m[3][1], 0.0f);
}

TEST_F(SuperimposeAnim, AFlyOutDuringTheFlyInStartsFromTheHalfFlownPlate) {
    Superimpose& captions = world_.Captions();
    captions.ShowIn();
    for (int i = 0; i < 3; ++i)
        captions.Animate();
    captions.ShowOut();
    // ShowIn and three Animate calls reach 4. ShowOut adds its first step to that and does not
    // jump to the 10 of a finished fly-in.
    EXPECT_FLOAT_EQ(X(captions, 0), 5.0f);
}

}  // namespace
}  // namespace bex::test
