// What the match camera shows of the sample's fights: each frame after the bell the wrestlers'
// body and head points are projected with the camera's view and projection of that frame.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "KeyboardBrawler.h"
#include "MatchSetUps.h"
#include "SampleWrestlers.h"
#include "common/Matrix.h"
#include "engine/EngineObjects.h"
#include "match/rules/MatchRules.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// The ring floor's centre.
constexpr Vec3 kRingCentre = {0.0f, 12.0f, 0.0f};

bool InPicture(const Vec3& p, const Matrix& viewProjection) {
    const Vec4 c = Transform(p, viewProjection);
    return c.w > 0.0f && std::fabs(c.x) <= c.w && std::fabs(c.y) <= c.w;
}

// Head, body and both feet.
bool WrestlerInPicture(const WrestlerSlot& s, const Matrix& viewProjection) {
    for (const Vec3& p : {s.headPoint, s.bodyPoint, s.leftFootPoint, s.rightFootPoint})
        if (!InPicture(p, viewProjection)) return false;
    return true;
}

// The head point sits at the sample body's shoulders; its head box reaches 21 above the soles.
// Whether the top of that box is in the picture, posed as the head point is.
bool HeadTopInPicture(const WrestlerSlot& s, const Matrix& viewProjection) {
    const BoneEntry* neck = Engine().models.Special(SpecialBone::NeckJoint);
    if (!neck || !s.status || !s.status->pose.boneMatrices) return false;
    const Vec3 top = TransformCoord(Vec3{0.0f, 21.0f, 0.0f} * s.modelScale,
                                    s.status->pose.boneMatrices[neck->index]);
    return InPicture(top, viewProjection);
}

struct Shares {
    int frames = 0;
    int allIn = 0;
    int anyIn = 0;
    int centreIn = 0;
    int headsIn = 0;

    float Of(int n) const {
        return frames ? static_cast<float>(n) / static_cast<float>(frames) : 0;
    }
};

// Counts, over `frames` frames of the running match (or until its decision), the frames in which
// every watched wrestler, at least one of them, the ring's centre, and every watched wrestler's
// head top are in the picture.
// `hands` holds a player's keys before each frame.
Shares Watch(MatchDriver& match, const std::vector<int>& watched, int frames,
             const std::function<void()>& hands = {}) {
    Shares shares;
    GameContext& game = match.Game();
    for (int i = 0; i < frames && game.rules.decided == 0; ++i) {
        if (hands) hands();
        match.Frame();
        if (match.State() != RootState::kPlayHall) continue;
        const Matrix viewProjection = game.stage.camera->record.view * Engine().graphics.projection;
        int in = 0;
        int heads = 0;
        for (int slot : watched) {
            if (WrestlerInPicture(match.Slot(slot), viewProjection)) ++in;
            if (HeadTopInPicture(match.Slot(slot), viewProjection)) ++heads;
        }
        ++shares.frames;
        if (heads == static_cast<int>(watched.size())) ++shares.headsIn;
        if (in == static_cast<int>(watched.size())) ++shares.allIn;
        if (in > 0) ++shares.anyIn;
        if (InPicture(kRingCentre, viewProjection)) ++shares.centreIn;
    }
    std::printf("frames %d  all in %.2f  any in %.2f  centre in %.2f  head tops in %.2f\n",
                shares.frames, static_cast<double>(shares.Of(shares.allIn)),
                static_cast<double>(shares.Of(shares.anyIn)),
                static_cast<double>(shares.Of(shares.centreIn)),
                static_cast<double>(shares.Of(shares.headsIn)));
    return shares;
}

void StartToTheBell(MatchDriver& match, int draws) {
    match.SetRecording(false);
    for (int i = 0; i < draws; ++i)
        match.Game().random.Next();
    match.Start();
    ASSERT_TRUE(match.RunUntilState(RootState::kPlayHall, 20));
    ASSERT_TRUE(match.RunUntil([&] { return match.Rules().running != 0; }, 600));
}

// Two of the sample's computer wrestlers on the brawl script, a minute after the bell each: both
// are in the picture nearly all the time.
TEST(SampleCamera, AOneOnOneKeepsBothWrestlersInThePicture) {
    const std::array<datakit::SampleWrestler, 6> roster = datakit::SampleWrestlers();
    struct Pairing {
        size_t first;
        size_t second;
        int draws;
    };
    for (const Pairing& p : {Pairing{0, 1, 0}, Pairing{2, 4, 7103}, Pairing{3, 5, 8117}}) {
        SCOPED_TRACE(p.draws);
        datakit::MatchSetUp kit = datakit::SampleScenario();
        kit.ruleWord = RuleFlag::kFallsInRing | RuleFlag::kTimeLimit10 | RuleFlag::kCountOut600 |
                       RuleFlag::kPinfalls | RuleFlag::kSubmissions | RuleFlag::kRopeBreaks;
        for (size_t k = 0; k < 2; ++k) {
            const datakit::SampleWrestler& w = roster.at(k == 0 ? p.first : p.second);
            kit.entrants[k].displayName = w.displayName;
            kit.entrants[k].models[0] = w.model;
            kit.entrants[k].script = "Brawl.fpu";
        }
        MatchDriver match(MatchWorld::SampleInstall{}, kit);
        StartToTheBell(match, p.draws);
        const Shares shares = Watch(match, {0, 2}, 3600);
        ASSERT_GT(shares.frames, 600);
        EXPECT_GE(shares.Of(shares.allIn), 0.9f);
    }
}

// A player on the keyboard against the computer, as in a window: he walks up and strikes, and the
// fight goes into the corners and along the ropes. Both stay in the picture to the decision.
TEST(SampleCamera, AKeyboardPlayersFightStaysInThePicture) {
    for (int wait : {0, 7, 14}) {
        SCOPED_TRACE(wait);
        MatchDriver match(MatchWorld::SampleInstall{}, datakit::SampleScenario());
        match.setUp.slots[kPlayer].controller = 1;
        match.setUp.slots[kCpu].script = "Brawl.fpu";
        StartToTheBell(match, 0);
        match.RunFrames(wait);
        KeyboardBrawler player;
        const NavGraph& nav = match.Game().navGraph;
        const Shares shares = Watch(match, {kPlayer, kCpu}, 7200, [&] {
            match.Input().HoldKeys(
                player.Keys(match.Slot(kPlayer), match.Slot(kCpu), nav.ZoneOf(kPlayer) == 0));
        });
        ASSERT_GT(shares.frames, 1800);
        EXPECT_GE(shares.Of(shares.allIn), 0.9f);
    }
}

// Four wrestlers of a royal put on the floor outside the ring once the bell has rung: the camera
// follows them there, whether all four are the computer's (its grapples may take the pair
// camera) or a player is among them (then the group view never leaves them).
TEST(SampleCamera, ARoyalFoughtOutsideKeepsAFighterInThePicture) {
    for (uint8_t firstController : {uint8_t{5}, uint8_t{1}}) {
        SCOPED_TRACE(int(firstController));
        datakit::MatchSetUp kit = datakit::SampleSixScenario();
        kit.entrants.resize(4);
        kit.matchType = 12;
        kit.ruleWord = RuleFlag::kFallsAnywhere | RuleFlag::kNoTimeLimit | RuleFlag::kNoCountOut |
                       RuleFlag::kPinfalls | RuleFlag::kElimination;
        constexpr std::array<std::array<float, 3>, 4> kStarts = {
            {{-20, 12, -25}, {20, 12, -25}, {-20, 12, 25}, {20, 12, 25}}};
        for (uint8_t k = 0; k < 4; ++k) {
            kit.entrants[k].team = k;
            kit.entrants[k].start = kStarts[k];
            kit.entrants[k].partner = static_cast<int8_t>((k + 1) % 4);
        }
        kit.entrants[0].controller = firstController;
        MatchDriver match(MatchWorld::SampleInstall{}, kit);
        StartToTheBell(match, 0);
        // Two by two on the floor beyond the near and the left side of the ring.
        match.Slots().PlaceWrestler(0, -10.0f, 0.0f, -50.0f);
        match.Slots().PlaceWrestler(1, -4.0f, 0.0f, -52.0f);
        match.Slots().PlaceWrestler(2, -50.0f, 0.0f, 10.0f);
        match.Slots().PlaceWrestler(3, -52.0f, 0.0f, 4.0f);
        const Shares shares = Watch(match, {0, 1, 2, 3}, 1800);
        ASSERT_GT(shares.frames, 600);
        EXPECT_GE(shares.Of(shares.anyIn), 0.9f);
    }
}
}  // namespace
}  // namespace bex::test
