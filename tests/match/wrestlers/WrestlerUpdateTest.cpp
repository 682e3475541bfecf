/*
 * Runs whole ticks of UpdateAll, with wrestlers in slots 0 and 2, and checks order, partners,
 * waiting, hits and turning; the rope push is called directly. The fixture hangs a trace on the
 * slots, which logs named steps with their slot, so tests can compare the sequence or count one
 * step. Tests that hook a local recorder into the shared match state unhook it before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/motion/MotionHeaders.h"
#include "match/actions/ActionWorld.h"
#include "match/hits/RecordingHitCalls.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

// Guarding: after its first tick the handler leaves the move and its motion as they are.
constexpr int32_t kWrestlerUpdateHeldAction = 3;
constexpr int32_t kPairAttacker = 24;
constexpr int32_t kPairDefender = 25;

// Keeps the calls of one step in trace order, so a test can check which slots ran it without
// fixing the steps in between.
std::vector<SeamCall> Calls(const std::vector<SeamCall>& trace, const char* step) {
    std::vector<SeamCall> found;
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(found),
                 [&](const SeamCall& c) { return c.step == step; });
    return found;
}

class WrestlerUpdate : public ::testing::Test {
protected:
    // The slots keep a bare pointer to the trace. As the trace is declared after the world it is
    // destroyed first, so the destructor has to clear the pointer before that.
    WrestlerUpdate() { w.Slots().seamTrace = &trace; }
    ~WrestlerUpdate() override { w.Slots().seamTrace = nullptr; }

    // Both fields get the same value, so the slot enters the tick with no difference between its
    // current and its last action.
    void Hold(int slot, int32_t action) {
        w.Status(slot).action = action;
        w.Status(slot).lastAction = action;
    }

    ActionWorld w;
    std::vector<SeamCall> trace;
};

// Plain slot order would give 0 and then 2, so the expected 2, 0 can only come from the pairing.
// The second tick shows that the order holds again once the pair has been updated, and the exact
// lists also rule out a second update of the attacker.
TEST_F(WrestlerUpdate, APairsDefenderIsUpdatedFirstAndItsAttackerRightAfterOnceEach) {
    // The attacker sits in the lower slot.
    Hold(0, kPairAttacker);
    Hold(2, kPairDefender);
    for (int tick = 0; tick < 2; ++tick) {
        trace.clear();
        w.Slots().UpdateAll();
        EXPECT_EQ(Calls(trace, "AiScriptRunner::Run"),
                  (std::vector<SeamCall>{{"AiScriptRunner::Run", 2}, {"AiScriptRunner::Run", 0}}));
        EXPECT_EQ(Calls(trace, "MoveAndCollide"),
                  (std::vector<SeamCall>{{"MoveAndCollide", 2}, {"MoveAndCollide", 0}}));
    }
}

TEST_F(WrestlerUpdate, TheTickRunsItsStepsInOrderWithTheFrameDeltaAtOne) {
    // The tick works with a delta of 1 and must hand back the 3 afterwards, which is why both the
    // delta and the motion clock are checked below.
    Shell().frame.delta = 3.0f;
    // Left set by the last frame's drawing of a far wrestler.
    Engine().models.skipAlphaStates = 1;
    w.Slots().UpdateAll();
    EXPECT_EQ(Engine().models.skipAlphaStates, 0);
    EXPECT_EQ(Shell().frame.delta, 3.0f);
    // The steps without a slot come first, then each wrestler runs its script and its move before
    // the next one starts. The whole trace is compared, so an extra traced step fails as well.
    const std::vector<SeamCall> expected = {
        {"CheckFinisherCinematic"}, {"UpdateRunIns"},      {"UpdatePairCamera"},
        {"AiScriptRunner::Run", 0}, {"MoveAndCollide", 0}, {"AiScriptRunner::Run", 2},
        {"MoveAndCollide", 2},
    };
    EXPECT_EQ(trace, expected);
    // One tick of the clock, not three.
    EXPECT_EQ(w.Status(0).pose.motionTime, 1.0f);
}

TEST_F(WrestlerUpdate, TheFinisherCheckRunsOnlyWithItsDisplayBit) {
    struct Case {
        uint32_t flags;
        size_t checks;
    };
    // The first two values differ only in bit 0x10. The last two show that this bit alone is
    // enough and that no flags means no check.
    for (const Case& c : {Case{0x1187F, 1}, Case{0x1186F, 0}, Case{0x10, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.flags);
        Match().rules.displayFlags = c.flags;
        trace.clear();
        w.Slots().UpdateAll();
        EXPECT_EQ(Calls(trace, "CheckFinisherCinematic").size(), c.checks);
    }
}

TEST(WrestlerUpdatePartners, ASlotWhosePartnerLeftAttendsToItselfFromTheNextTick) {
    struct Case {
        const char* what;
        bool unload;
    };
    for (const Case& c : {Case{"unloaded", true}, Case{"waiting outside", false}}) {
        SCOPED_TRACE(c.what);
        ActionWorld fresh;
        WrestlerSlots& slots = fresh.Slots();
        // The case is only worth something if slot 0 attends to slot 2 beforehand; ending with
        // partner 0 then means its own slot.
        ASSERT_EQ(fresh.Slot(0).partner, 2);
        if (c.unload) {
            slots.UnloadWrestler(2);
        } else {
            fresh.Slot(2).waitingOutside = 1;
        }
        slots.UpdateAll();
        EXPECT_EQ(fresh.Slot(0).partner, 0);
    }
}

TEST_F(WrestlerUpdate, AWaitingWrestlerOnlyChecksItsRunInTrigger) {
    WrestlerSlot& waiting = w.Slot(2);
    waiting.waitingOutside = 1;
    // A pending move makes a wrongly run movement step visible in the position.
    waiting.moveDelta = {1, 0, 0};
    const Vec3 position = waiting.position;
    const float time = w.Status(2).pose.motionTime;
    // Copied by value, so a pose rebuilt during the tick would differ from it.
    const Matrix bone = w.Status(2).pose.boneMatrices[0];
    w.Status(2).guardByte = 1;
    w.Slots().UpdateAll();
    // This loop would also pass with no calls for slot 2 at all, so the count after it makes sure
    // the trigger check did run.
    for (const SeamCall& call : trace) {
        if (call.slot == 2) {
            EXPECT_EQ(call.step, "CheckRunInTrigger");
        }
    }
    EXPECT_EQ(Calls(trace, "CheckRunInTrigger").size(), 1u);
    EXPECT_EQ(w.Status(2).guardByte, 0) << "cleared before the wait test";
    EXPECT_EQ(waiting.position, position);
    EXPECT_EQ(w.Status(2).pose.motionTime, time);
    EXPECT_EQ(w.Status(2).pose.boneMatrices[0], bone);
}

TEST_F(WrestlerUpdate, AStruckWrestlerEmitsNoAttackInTheTickItIsHit) {
    // The recorder takes the place of the standard responses, so a hit is noted here instead of
    // being played out.
    RecordingHitCalls calls;
    Match().hitResponses.calls = &calls;
    // Face to face, close enough for the striking hand to reach the other's chest.
    w.Slots().PlaceWrestler(0, 0, 12, -2.5f);
    w.Slots().PlaceWrestler(2, 0, 12, 2.5f);
    const DescB* strike = w.Named("NAtk_N");
    ASSERT_NE(strike, nullptr);
    for (int slot : {0, 2}) {
        // The held action keeps the handler from replacing the move and motion that are set by
        // hand below.
        Hold(slot, kWrestlerUpdateHeldAction);
        WrestlerStatus& status = w.Status(slot);
        status.move = strike;
        status.pose.motion = strike->pFMO;
        // One tick before the window opens: the dispatcher's clock takes it inside.
        status.pose.motionTime = strike->Kind1WindowStart() - 1.0f;
        // Each striker draws its own serial, so the two attacks are not taken for one.
        status.pose.attackSerial = Engine().models.NextAttackSerial();
    }
    // Both strike; in the next tick slot 0 tests first and is hit by slot 2's hand.
    w.Slots().UpdateAll();
    // The first tick brings both clocks to the start of the window, yet no hit is resolved before
    // the second.
    EXPECT_TRUE(calls.calls.empty());
    w.Slots().UpdateAll();
    const std::vector<HitCall> hits = calls.Calls("ResolveHit");
    ASSERT_EQ(hits.size(), 1u);
    // The slot is the striker and the other is the one struck.
    EXPECT_EQ(hits[0].slot, 2);
    EXPECT_EQ(hits[0].other, 0);
    const ModelManager& models = Engine().models;
    // Slot 0 is hit before it can emit its own attack in this tick, so only slot 2 may own a used
    // record. Had slot 0 still struck, its number would be listed too.
    std::vector<int> owners;
    for (int i = 0; i < ModelManager::kHitRecords; ++i) {
        if (models.currentHits[i].used) owners.push_back(models.currentHits[i].owner);
    }
    EXPECT_EQ(owners, std::vector<int>{2});
    // The recorder is local, so the shared pointer goes back to the standard calls before it is
    // destroyed.
    Match().hitResponses.calls = &Match().hitResponses.standardCalls;
}

TEST_F(WrestlerUpdate, AStandingWrestlerTurnsTowardItsPartnerAndSettles) {
    WrestlerSlot& s = w.Slot(0);
    // The starting facing serves as the target, which relies on the world placing slot 0 already
    // turned to its partner.
    const float target = s.facing;
    s.facing = std::fmod(target + 1.0f, kTwoPi);
    w.Slots().UpdateAll();
    EXPECT_EQ(s.turning, 1);
    // The remainder gives the signed short difference, so a facing that wrapped past 2 pi compares
    // correctly.
    EXPECT_NEAR(std::remainder(s.facing - target, kTwoPi), 1.0f - 0.17453294f, 1e-4f);
    // After the first tick about 0.825 is left. Four more steps leave 0.127, less than one step,
    // so the next tick snaps to the target and the rest must keep it there.
    for (int tick = 0; tick < 10; ++tick)
        w.Slots().UpdateAll();
    EXPECT_EQ(s.turning, 0);
    EXPECT_NEAR(std::remainder(s.facing - target, kTwoPi), 0.0f, 1e-4f);
    EXPECT_EQ(w.Status(0).action, 0);
    EXPECT_GE(s.facing, 0.0f);
    EXPECT_LT(s.facing, kTwoPi);
}

// Notes each push as centre and radius in call order and moves no rope.
class RecordingRopes : public RingRopes {
public:
    void PushRopes(float x, float y, float z, float radius) override {
        pushes.push_back({x, y, z, radius});
    }
    std::vector<Vec4> pushes;
};

TEST_F(WrestlerUpdate, BodySpheresLeanOnTheRopesOnlyInsideTheRing) {
    RecordingRopes ropes;
    Match().ringRopes = &ropes;
    struct Case {
        uint16_t zone;
        uint32_t flags;
        size_t pushes;
    };
    // In zone 1 each of the seven body spheres pushes once. Zone 2 stops them all, and so does
    // either flag even in zone 1.
    const Case cases[] = {
        {1, 0, 7}, {2, 0, 0}, {1, MoveFlag::kCornerTop, 0}, {1, MoveFlag::kOnApron, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.flags);
        ropes.pushes.clear();
        w.Status(0).zone = c.zone;
        w.Status(0).flags = c.flags;
        w.Slots().PushRopes(0);
        EXPECT_EQ(ropes.pushes.size(), c.pushes);
    }
    // In the order chest, belly, back, then the limbs.
    w.Status(0).zone = 1;
    w.Status(0).flags = 0;
    ropes.pushes.clear();
    w.Slots().PushRopes(0);
    const auto& spheres = w.Slot(0).spheres->spheres;
    // These are indices into the slot's spheres: 13 chest, 12 belly, 14 back, 8 to 11 the limbs.
    const int order[] = {13, 12, 14, 8, 9, 10, 11};
    ASSERT_EQ(ropes.pushes.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const CollisionSphere& sphere = spheres[order[i]];
        EXPECT_EQ(ropes.pushes[i],
                  (Vec4{sphere.worldX, sphere.worldY, sphere.worldZ, sphere.radius}));
    }
    Match().ringRopes = nullptr;
}

}  // namespace
}  // namespace bex::test
