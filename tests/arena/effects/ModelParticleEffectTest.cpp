/*
 * Follows the model-based particle effect from spawning to removal. The first Frame of an effect
 * list loads the model, so a test calls it before SpawnDefault; later Frames advance a morph
 * through the model's looks on a clone that the effect owns. When the last pair of looks is done
 * the list drops the effect and the clone's buffers go with it. Draw places the clone by the
 * facing and position of the slot it was spawned for.
 */
#include <cmath>

#include "EffectAnchor.h"
#include "engine/scene/FrameTreeWalks.h"

namespace bex::test {
namespace {

// The sample's pads with the given number of looks (the last look repeated beyond three).
datakit::ArchiveFile PadModelWithLooks(size_t looks) {
    datakit::FmlModel model = datakit::EffectPadModel();
    // The looks are the children of the first frame, so resizing this list sets their number.
    auto& children = model.frames[0].children;
    children.resize(looks, children.back());
    return {datakit::kEffectModelPath, datakit::FmlBytes(model)};
}

float OuterX(const FrameNode& frame) {
    // The bounds start inside out, so the first point measured replaces both corners.
    Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    ComputeFrameBounds(frame, low, high);
    return high.x;
}

TEST(ModelParticleEffect, SpawnsOnlyWithALoadedModelOfTwoLooksOrMore) {
    struct Case {
        const char* name;
        std::vector<datakit::ArchiveFile> files;
        bool loadFirst;
        bool spawns;
    };
    const Case cases[] = {
        {"sample model, not loaded yet", {}, false, false},
        {"refused model file", {{datakit::kEffectModelPath, {1, 2, 3}}}, true, false},
        {"one look", {PadModelWithLooks(1)}, true, false},
        {"two looks", {PadModelWithLooks(2)}, true, true},
        {"sample model", {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsWorld world(c.files);
        EffectAnchor anchor;
        EffectList& list = world.Effects();
        if (c.loadFirst) list.Frame();
        // The flag is 1 after the first Frame even for the refused file: it records that loading
        // was tried, not that it worked.
        EXPECT_EQ(list.modelLoaded, c.loadFirst ? 1 : 0);
        const uint8_t id = list.SpawnDefault(anchor.slot, EffectList::kModelParticles);
        // Each case has a fresh world, so the first effect gets id 1; 0 means nothing was spawned.
        EXPECT_EQ(id, c.spawns ? 1 : 0);
        EXPECT_EQ(list.head != nullptr, c.spawns);
    }
}

TEST(ModelParticleEffect, TheMorphEndsAfterThreeTicksAPairOfLooks) {
    for (size_t looks : {2u, 3u, 5u}) {
        SCOPED_TRACE(testing::Message() << looks << " looks");
        EffectsWorld world({PadModelWithLooks(looks)});
        EffectAnchor anchor;
        EffectList& list = world.Effects();
        list.Frame();
        list.SpawnDefault(anchor.slot, EffectList::kModelParticles);
        size_t ticks = 0;
        while (list.head && ticks < 100) {
            list.Frame();
            ++ticks;
        }
        // The tick that removes the effect is counted: 2 looks take 3 ticks, 3 take 6 and 5 take
        // 12.
        EXPECT_EQ(ticks, (looks - 1) * 3);
    }
}

// The clone takes a third more of the way to the next look each tick; the pads' outer faces
// run from x 7.9 through 10.4 towards 12.9, which the walk never reaches.
TEST(ModelParticleEffect, TheCloneBlendsEachPairInThirdsAndIsFreedAtTheEnd) {
    EffectsWorld world;
    EffectAnchor anchor;
    EffectList& list = world.Effects();
    list.Frame();
    // Counted after the model has loaded, so the later difference belongs to the clone.
    const int buffersBefore = world.Device().LiveDefaultPoolResources();
    list.SpawnDefault(anchor.slot, EffectList::kModelParticles);
    auto* node = dynamic_cast<ModelParticleEffect*>(list.head);
    ASSERT_NE(node, nullptr);
    EXPECT_GT(world.Device().LiveDefaultPoolResources(), buffersBefore);
    const float third = 2.5f / 3.0f;
    // The first tick shows the look unblended, and the fourth starts the second pair at 10.4.
    for (float x : {7.9f, 7.9f + third, 7.9f + 2 * third, 10.4f, 10.4f + third}) {
        list.Frame();
        EXPECT_NEAR(OuterX(node->clone), x, 1e-4f);
    }
    // The sixth tick removes the effect, so node must not be used from here on.
    list.Frame();
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(world.Device().LiveDefaultPoolResources(), buffersBefore);
}

TEST(ModelParticleEffect, DrawsTheCloneTurnedAndPlacedLikeItsWrestler) {
    EffectsWorld world;
    EffectAnchor anchor;
    anchor.slot.facingCos = std::cos(0.5f);
    anchor.slot.facingSin = std::sin(0.5f);
    anchor.slot.position = {10, 2, -5};
    EffectList& list = world.Effects();
    list.Frame();
    list.SpawnDefault(anchor.slot, EffectList::kModelParticles);
    ModelManager& models = Engine().models;
    // Set to 1 beforehand, so the zero sum at the end shows that Draw switched them off.
    models.skipMaterial = models.skipAlphaStates = models.skipLightingStates = 1;
    models.skipTextures = 1;
    const size_t drawsBefore = world.Device().Draws().size();
    list.Draw();

    // A turn about y built from the slot's cosine and sine, with the translation in the last row.
    Matrix expected = Matrix::Identity();
    expected(0, 0) = expected(2, 2) = std::cos(0.5f);
    expected(0, 2) = std::sin(0.5f);
    expected(2, 0) = -std::sin(0.5f);
    expected(3, 0) = 10;
    expected(3, 1) = 2;
    expected(3, 2) = -5;
    const std::vector<RecordedDraw>& draws = world.Device().Draws();
    // Two pads of six strips each.
    ASSERT_EQ(draws.size() - drawsBefore, 12u);
    for (size_t i = drawsBefore; i < draws.size(); ++i)
        ExpectNear(draws[i].world, expected);
    EXPECT_EQ(models.worldMatrix, &Engine().graphics.facing);
    EXPECT_EQ(models.skipMaterial + models.skipAlphaStates + models.skipLightingStates +
                  models.skipTextures,
              0);
}

}  // namespace
}  // namespace bex::test
