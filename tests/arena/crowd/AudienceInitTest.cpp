#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CrowdWorld.h"
#include "SampleInstall.h"
#include "arena/crowd/CrowdShapes.h"
#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "support/DebugCapture.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

TEST(AudienceInit, TheBootLoadsTheCrowdsTexturesAndBuffersInTheirVertexLayouts) {
    CrowdWorld world;
    Audience& crowd = world.Crowd();
    for (const TextureEntry* texture : crowd.crowdTextures)
        EXPECT_NE(texture, nullptr);
    EXPECT_EQ(Engine().textures.FindTexture("c5m1"), crowd.crowdTextures[14]);

    struct Buffer {
        const char* name;
        uint32_t handle;
        uint32_t format;
        size_t stride;
        size_t vertices;
    };
    const Buffer buffers[] = {
        {"shapes", crowd.shapeBuffer, Audience::kVertexFormat, 24, Audience::kShapeVertices},
        {"banks", crowd.banks.vertexBuffer, CrowdBanks::kVertexFormat, 28, CrowdBanks::kVertices},
        {"cards", crowd.cards.vertexBuffer, Audience::kVertexFormat, 24,
         CrowdShapes::kCardVertices},
    };
    for (const Buffer& b : buffers) {
        // The format must describe the vertices the buffer holds, or the device reads them
        // at the wrong stride.
        EXPECT_EQ(BufferFormat(b.handle), b.format) << b.name;
        EXPECT_EQ(FvfDwordCount(b.format) * 4, b.stride) << b.name;
        EXPECT_EQ(Shell().app.vertexBuffers.FindById(b.handle)->data.size(), b.stride * b.vertices)
            << b.name;
    }

    // Every shape shows a part of its picture and carries the crowd's colour.
    for (const ColouredVertex& v : BufferVertices<ColouredVertex>(crowd.shapeBuffer)) {
        ASSERT_TRUE(v.u >= 0.0f && v.u <= 1.0f && v.v >= 0.0f && v.v <= 1.0f);
        ASSERT_EQ(v.colour, crowd.packedColour);
    }

    world.booted.headless.Close();
    EXPECT_EQ(crowd.shapeBuffer, 0u);
    EXPECT_EQ(crowd.banks.vertexBuffer, 0u);
    EXPECT_EQ(crowd.cards.vertexBuffer, 0u);
    EXPECT_EQ(crowd.crowdTextures[0], nullptr);
}

TEST(AudienceInit, WallGroupsFaceEachOtherAndNoTwoNeighboursShareAFigure) {
    CrowdWorld world;
    const auto& groups = world.Crowd().groups;
    for (int i = 0; i < 11; ++i) {
        const CrowdGroup& left = groups[static_cast<size_t>(i)];
        const CrowdGroup& right = groups[static_cast<size_t>(11 + i)];
        EXPECT_EQ(left.origin.z, right.origin.z) << i;
        EXPECT_EQ(left.origin.x, -right.origin.x) << i;
        EXPECT_EQ(left.side, CrowdGroup::kLeft);
        EXPECT_EQ(right.side, CrowdGroup::kRight);
    }
    for (const CrowdGroup& group : groups) {
        for (size_t j = 0; j < group.figures.size(); ++j) {
            ASSERT_LT(group.figures[j], 12);
            if (j > 0) {
                ASSERT_NE(group.figures[j], group.figures[j - 1]);
            }
        }
    }
    // The widest block (9 x 11) holds its cells, and every cell has been reset.
    const CrowdBlock& widest = world.Crowd().blocks[6];
    EXPECT_EQ(widest.CellCount(), 99);
    for (int i = 0; i < widest.CellCount(); ++i)
        EXPECT_LT(widest.cells[static_cast<size_t>(i)].group, 6);
}

// Everything the crowd's motion holds: every member's cycle (blocks, wall groups, banks), the
// cards' counters and the crowd's own step counters.
std::vector<int> MotionOf(const Audience& crowd) {
    std::vector<int> values;
    const auto add = [&values](const CrowdCycle& c) {
        values.insert(values.end(), {c.direction, c.rate, c.stepSign, c.frame, c.position, c.target,
                                     c.accumulator, c.preset, c.group, c.cleared, c.phase});
    };
    for (const CrowdBlock& block : crowd.blocks) {
        for (int i = 0; i < block.CellCount(); ++i)
            add(block.cells[static_cast<size_t>(i)]);
        values.push_back(block.turnCounter);
    }
    for (const CrowdGroup& group : crowd.groups) {
        for (const CrowdCycle& c : group.cycles)
            add(c);
    }
    for (const CrowdCycle& c : crowd.banks.cycles)
        add(c);
    for (const CrowdCards::Card& card : crowd.cards.cards)
        values.insert(values.end(), {card.limit, card.counter, card.frame});
    values.insert(values.end(), {crowd.phase, crowd.frames, crowd.excited, crowd.presetCountdown});
    return values;
}

// The presets go round a counter of the game's own: a game started after another in the same
// process sets its crowd up as the first did, not from where the first one's counter stopped.
TEST(AudienceInit, EveryGameSetsItsCrowdUpAlike) {
    std::vector<int> first;
    {
        CrowdWorld world;
        first = MotionOf(world.Crowd());
    }
    CrowdWorld world;
    EXPECT_EQ(MotionOf(world.Crowd()), first);
}

// The crowd's cycles draw from the game's random generator, so a match after another must start
// them where the set-up left them, or it draws other numbers than a fresh game's first match.
TEST(AudienceInit, TheResetBetweenMatchesPutsTheCrowdsMotionBackAsTheSetUpLeftIt) {
    CrowdWorld world;
    Audience& crowd = world.Crowd();
    const std::vector<int> setUp = MotionOf(crowd);
    for (CrowdBlock& block : crowd.blocks)
        block.inView = true;
    crowd.excited = 1;
    crowd.SetCrowdPreset(3);
    for (int i = 0; i < 90; ++i)
        crowd.Frame();
    ASSERT_NE(MotionOf(crowd), setUp);

    Match().ResetMatchState();
    EXPECT_EQ(MotionOf(crowd), setUp);
    EXPECT_EQ(crowd.p1, Audience::kPresets[0].p1);
    EXPECT_EQ(crowd.p2, Audience::kPresets[0].p2);
}

TEST(AudienceInit, CardsStartInTheirRangesAndFaceTheHallFromWallsBackAndCorners) {
    CrowdWorld world;
    const auto& cards = world.Crowd().cards.cards;
    for (const CrowdCards::Card& card : cards) {
        EXPECT_GE(card.limit, 8);
        EXPECT_LE(card.limit, 11);
        EXPECT_GE(card.counter, 0);
        EXPECT_LE(card.counter, 7);
        EXPECT_GE(card.frame, 0);
        EXPECT_LE(card.frame, 15);
    }
    const auto where = [&](int i) { return TransformCoord({0, 0, 0}, cards[i].world); };
    // A card's front is its -z side.
    const auto front = [&](int i) { return TransformNormal({0, 0, -1}, cards[i].world); };
    for (int c = 0; c < 12; ++c) {
        EXPECT_NEAR(where(c).x, -314.0f, 1e-3f);
        EXPECT_NEAR(where(12 + c).x, 314.0f, 1e-3f);
        EXPECT_NEAR(where(c).z, 50.0f * c - 215.0f, 1e-3f);
        EXPECT_NEAR(where(12 + c).z, where(c).z, 1e-3f);
    }
    for (int f = 0; f < 6; ++f)
        EXPECT_NEAR(where(24 + f).z, -400.0f, 1e-3f);
    for (int i = 30; i < 42; ++i) {
        const Vec3 at = where(i);
        const float cornerX = i < 36 ? -150.0f : 150.0f;
        EXPECT_NEAR(std::hypot(at.x - cornerX, at.z + 240.0f), 155.0f, 1e-2f) << i;
        // Beyond the corner, never inside the hall.
        EXPECT_TRUE(at.z < -240.0f || std::fabs(at.x) > 150.0f) << i;
    }
    for (int i = 0; i < CrowdCards::kCards; ++i) {
        const Vec3 at = where(i), facing = front(i);
        EXPECT_NEAR(at.y, CrowdCards::kHeight, 1e-3f);
        // Toward the ring, from wherever the card stands.
        EXPECT_GT(facing.x * -at.x + facing.z * -at.z, 0.0f) << i;
    }
}

TEST(AudienceColour, TheCrowdAndItsBanksTakeThePackedColourAndLightMaxMakesItWhite) {
    CrowdWorld world;
    Audience& crowd = world.Crowd();
    struct Case {
        HallColour colour;
        uint32_t debugOptions;
        uint32_t packed;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 1.0f}, 0, 0xFF808080u},
        {{1.0f, 0.0f, 0.25f, 1.0f}, 0, 0xFFFF0040u},
        // Out-of-range channels are clamped.
        {{1.5f, -0.5f, 0.0f, 0.5f}, 0, 0x80FF0000u},
        {{0.5f, 0.5f, 0.5f, 1.0f}, DebugOption::kAdeLightMax, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        Shell().app.flags.debugOptions = c.debugOptions;
        crowd.SetColour(c.colour);
        EXPECT_EQ(crowd.packedColour, c.packed);
        for (const WhiteVertex& v : BufferVertices<WhiteVertex>(crowd.banks.vertexBuffer))
            ASSERT_EQ(v.diffuse, c.packed);
    }
    EXPECT_EQ(crowd.colour.r, 1.0f);
}

TEST(AudienceInit, AMissingCrowdPictureFailsTheBootNamingItAndKeepsNothing) {
    datakit::SampleOptions options;
    options.debugSettings = {{"NOBOOTSYS", 1}};
    HeadlessGame game(options);
    std::vector<datakit::ArchiveContent> archives = datakit::SampleArchives();
    for (datakit::ArchiveContent& archive : archives) {
        if (archive.name != "TEXFILES") continue;
        std::erase_if(archive.files, [](const datakit::ArchiveFile& file) {
            return file.path == "Ruvex\\audi_dds\\b3m1.bmp";
        });
    }
    datakit::WriteArchiveSet(game.Install().Path(), archives);
    ASSERT_TRUE(game.Start());
    for (int i = 0; i < 20 && game.Game().root.state != 160; ++i)
        game.Step();
    EXPECT_EQ(game.Game().root.state, 0) << "the third init chain stops there";
    EXPECT_TRUE(game.Game().app.StartFailed()) << "and the start fails, naming the file";

    Audience& crowd = game.Game().audience;
    DebugCapture capture;
    EXPECT_FALSE(crowd.Init());
    EXPECT_TRUE(capture.Mentions("Load Failed  Ruvex\\audi_dds\\b3m1")) << capture.lines.size();
    // The pictures loaded before the missing one are given back, so retries do not pile up.
    EXPECT_EQ(game.Game().textures.FindTexture("a1m1"), nullptr);
    EXPECT_EQ(crowd.crowdTextures[0], nullptr);
    EXPECT_EQ(crowd.shapeBuffer, 0u);
}

}  // namespace
}  // namespace bex::test
