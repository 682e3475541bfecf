/*
 * Sends effect codes to RunEffectEvent for slot 0 and checks which of the recording seams was
 * called and with what numbers. Codes 16 to 24 reach the crowd flashes, 48 to 50 the camera, 80 to
 * 88 the particles, and 240 and 241 the wrestler effects. The recorders keep adding up calls, so a
 * test that sends several codes clears the list it is about to compare.
 */
#include <gtest/gtest.h>

#include "engine/geometry/CollisionSpheres.h"
#include "match/events/EventWorld.h"

namespace bex::test {
namespace {

TEST(EffectEvents, FlashBurstsAndCameraShakes) {
    struct Case {
        uint8_t effect;
        std::vector<EventCall> flashes;
        std::vector<EventCall> shakes;
    };
    // The numbers are interval and ticks for a flash, time and amplitude for a shake. Codes 15,
    // 25, 47 and 51 lie just outside the two ranges and must do nothing.
    const Case cases[] = {
        {16, {{"StartBurst", 1000, 60}}, {}},
        {18, {{"StartBurst", 1000, 180}}, {}},
        {20, {{"StartBurst", 600, 120}}, {}},
        {22, {{"StartBurst", 400, 60}}, {}},
        {24, {{"StartBurst", 400, 180}}, {}},
        {48, {}, {{"ShakeAtLeast", 20, 1.4f}}},
        {49, {}, {{"ShakeAtLeast", 15, 1.0f}}},
        {50, {}, {{"ShakeAtLeast", 10, 0.6f}}},
        {0, {}, {}},
        {15, {}, {}},
        {25, {}, {}},
        {47, {}, {}},
        {51, {}, {}},
        {255, {}, {}},
    };
    EventWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.effect});
        w.flashes.calls.clear();
        w.camera.calls.clear();
        w.Slots().RunEffectEvent(0, c.effect);
        EXPECT_EQ(w.flashes.calls, c.flashes);
        EXPECT_EQ(w.camera.calls, c.shakes);
        EXPECT_TRUE(w.particles.calls.empty());
        EXPECT_TRUE(w.effects.calls.empty());
    }
}

TEST(EffectEvents, SweatRisesFromItsBodySphere) {
    EventWorld w;
    std::vector<CollisionSphere>& spheres = w.Slot().spheres->spheres;
    // Each sphere's x is its own index, so the x of an emitted particle tells which sphere it rose
    // from.
    for (size_t i = 0; i < spheres.size(); ++i)
        spheres[i].worldX = static_cast<float>(i);
    const int expected[] = {2, 3, 6, 7, 0, 1, 4, 5, 14};
    for (int effect = 80; effect <= 88; ++effect) {
        w.particles.emitted.clear();
        w.Slots().RunEffectEvent(0, static_cast<uint8_t>(effect));
        // Sweat is emitted in 1000 separate calls. The check has to stop the test on failure
        // because the next line reads the first element.
        ASSERT_EQ(w.particles.emitted.size(), 1000u);
        EXPECT_EQ(w.particles.emitted[0].position.x, expected[effect - 80]) << effect;
    }
}

TEST(EffectEvents, SweatOfASphereTheListLacksIsSkipped) {
    EventWorld w;
    // Fourteen spheres leave indices 0 to 13, so code 88, which wants sphere 14, finds none, while
    // code 87 still finds sphere 5.
    w.Slot().spheres->spheres.resize(14);
    w.Slots().RunEffectEvent(0, 88);
    EXPECT_TRUE(w.particles.calls.empty());
    w.Slots().RunEffectEvent(0, 87);
    EXPECT_EQ(w.particles.calls.size(), 1000u);
}

TEST(EffectEvents, SprayAndPadsSpawnOnTheWrestler) {
    EventWorld w;
    WrestlerSlot& s = w.Slot();
    w.Slots().RunEffectEvent(0, 240);
    EXPECT_EQ(w.effects.calls, (std::vector<EventCall>{{"SpawnDefault", 3}}));
    EXPECT_EQ(w.effects.anchors, std::vector<WrestlerSlot*>{&s});
    EXPECT_EQ(s.padEffect, 0) << "only the pads keep their effect";

    // The kit's models have no pad frames.
    w.effects.calls.clear();
    w.Slots().RunEffectEvent(0, 241);
    EXPECT_TRUE(w.effects.calls.empty());
    EXPECT_EQ(s.padEffect, 0);

    FrameNode* pad = reinterpret_cast<FrameNode*>(&w.stubItems.storage[0]);
    s.middlePad = pad;
    // Differs from the recorder's usual 9, so finding 37 in padEffect proves that the id returned
    // by this spawn was stored.
    w.effects.id = 37;
    w.Slots().RunEffectEvent(0, 241);
    EXPECT_EQ(w.effects.calls, (std::vector<EventCall>{{"Spawn", 2, 0}}));
    EXPECT_EQ(s.padEffect, 37);
    // The event takes the pad frame away from the slot, which is the state in which the same code
    // spawned nothing above.
    EXPECT_EQ(s.middlePad, nullptr);
}

}  // namespace
}  // namespace bex::test
