/*
 * Tests the run-in prompt of the captions: when it may be switched on, and which quads it draws.
 * SetRunInPrompt decides from the rules, the teams, the controllers and the current scene's
 * performer, and stores its answer in the prompt flag. DrawRunInPrompt then needs that flag and
 * writes its quads to promptBuffer, where the tests read the positions, texture coordinates and
 * colours. The scene must be made current before it is arranged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "arena/overlays/CaptionWorld.h"
#include "arena/scenes/ScenePlayer.h"

namespace bex::test {
namespace {

// Slot 0 performs the current scene for team 0; slot 1, team 1, is a shown pad player.
class RunInPrompt : public ::testing::Test {
protected:
    // The set-up lives here and not in a constructor so that a failed Load can stop the test
    // through ASSERT.
    void SetUp() override {
        ASSERT_TRUE(Captions().Load());
        world_.Game().scenePlayer.AddScene(0, "NAME", nullptr, "BEX", 0, SceneType::kEntrance, 0,
                                           SceneRecord::kNoSlot, SceneRecord::kNoSlot);
        // Has to precede Arrange, which dereferences the current scene record.
        world_.Game().scenePlayer.current = 0;
        Arrange();
    }

    // Puts back what the table cases change, so it runs again before each of them. The run-in rule
    // is added with an or, leaving the other bits of the word alone.
    void Arrange() {
        GameContext& game = world_.Game();
        Record().performers[0] = 0;
        game.rules.ruleWord |= RuleFlag::kRunIns;
        game.rules.team = {0, 1, 0, 1, 0, 1};
        game.rules.perSlot[1].shown = 1;
        game.wrestlers.slots[0].controller = 1;
        game.wrestlers.slots[1].controller = 2;
    }

    Superimpose& Captions() { return world_.Captions(); }
    SceneRecord& Record() { return *world_.Game().scenePlayer.Current(); }
    std::vector<PromptVertex> Drawn() {
        // Sets the flag directly, so the drawing tests do not depend on the conditions of
        // SetRunInPrompt.
        Captions().prompt = 1;
        Captions().DrawRunInPrompt();
        return world_.Vertices<PromptVertex>(Captions().promptBuffer);
    }

    CaptionWorld world_;
};

TEST_F(RunInPrompt, ShowsForAShownPlayerOfAnotherTeam) {
    struct Case {
        const char* what;
        void (*change)(GameContext&);
        int on;
        uint8_t before;
        uint8_t expected;
    };
    // The starting flag is the opposite of the expected one wherever a change is due. In the two
    // cases with the rule clear, the request is the opposite instead, so any write to the flag
    // would be noticed.
    const Case cases[] = {
        {"another team's pad player", [](GameContext&) {}, 1, 0, 1},
        {"off", [](GameContext&) {}, 0, 1, 0},
        {"rule clear leaves it on", [](GameContext& g) { g.rules.ruleWord &= ~RuleFlag::kRunIns; },
         0, 1, 1},
        {"rule clear leaves it off", [](GameContext& g) { g.rules.ruleWord &= ~RuleFlag::kRunIns; },
         1, 0, 0},
        {"controller 5", [](GameContext& g) { g.wrestlers.slots[1].controller = 5; }, 1, 1, 0},
        {"same team", [](GameContext& g) { g.rules.team[1] = 0; }, 1, 1, 0},
        {"not shown", [](GameContext& g) { g.rules.perSlot[1].shown = 0; }, 1, 1, 0},
        {"a scene without a performer",
         [](GameContext& g) { g.scenePlayer.Current()->performers[0] = SceneRecord::kNoSlot; }, 1,
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arrange();
        c.change(world_.Game());
        Captions().prompt = c.before;
        Captions().SetRunInPrompt(c.on);
        EXPECT_EQ(Captions().prompt, c.expected);
    }
}

TEST_F(RunInPrompt, ThePadMaskPicksTheLabelRowAndWidth) {
    struct Case {
        uint8_t mask;
        float v0, v1;
        float right;
        float u;
    };
    // A single bit picks its own label row, and the rows lie 26/256 apart with a height of 24/256.
    // Masks 3 and 15 share the fifth row, but 15 has a label 38 wide instead of 24.
    const Case cases[] = {
        {1, 0.00390625f, 0.09765625f, 88, 0.619140625f},
        {2, 0.10546875f, 0.19921875f, 88, 0.619140625f},
        {4, 0.20703125f, 0.30078125f, 88, 0.619140625f},
        {8, 0.30859375f, 0.40234375f, 88, 0.619140625f},
        {3, 0.41015625f, 0.50390625f, 88, 0.619140625f},
        {15, 0.41015625f, 0.50390625f, 102, 0.65625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << int(c.mask));
        Record().padMask = c.mask;
        const std::vector<PromptVertex> v = Drawn();
        // Four vertices make a quad: the message box starts at 0, the label at 8 and the second
        // marker at 12.
        ASSERT_GE(v.size(), 16u);
        // The label quad, shifted by (-48, -8).
        EXPECT_FLOAT_EQ(v[8].x, 64.0f - 48.0f);
        EXPECT_FLOAT_EQ(v[9].x, c.right - 48.0f);
        EXPECT_FLOAT_EQ(v[10].y, 56.0f - 8.0f);
        EXPECT_FLOAT_EQ(v[9].u, c.u);
        EXPECT_FLOAT_EQ(v[8].v, c.v0);
        EXPECT_FLOAT_EQ(v[10].v, c.v1);
        // The message box follows the label.
        EXPECT_FLOAT_EQ(v[0].x, c.right + 8.0f - 48.0f);
        EXPECT_FLOAT_EQ(v[1].x, c.right + 177.0f - 48.0f);
    }
}

TEST_F(RunInPrompt, TheSecondMarkerAddsAQuadAndMovesTheMessage) {
    // This bit in the performer's slot brings up the second marker.
    world_.Game().wrestlers.slots[0].stageStart = 0x02;
    Record().padMask = 1;
    const size_t mark = world_.Device().Draws().size();
    const std::vector<PromptVertex> v = Drawn();
    EXPECT_EQ(world_.Device().Draws().size() - mark, 4u);
    EXPECT_FLOAT_EQ(v[12].x, 88.0f + 8.0f - 48.0f);
    EXPECT_FLOAT_EQ(v[14].y, 57.0f - 8.0f);
    // The box now starts at 86 instead of 48, making room for the marker.
    EXPECT_FLOAT_EQ(v[0].x, 88.0f + 46.0f - 48.0f);
}

TEST_F(RunInPrompt, TheBlinkLevelFallsBy15EveryDrawAndWraps) {
    // This must be the first draw of a fresh fixture, as the level carries on from one draw to the
    // next.
    uint32_t previous = Drawn()[0].colour;
    EXPECT_EQ(previous, 0xFFF1F1F1u);
    // 40 draws lower the level by 600 in total, enough to pass zero more than once.
    for (int i = 0; i < 40; ++i) {
        const std::vector<PromptVertex> v = Drawn();
        // The cast supplies the wrap: after 0xF1 has fallen sixteen times it is 1, and the next
        // level is 242.
        const uint8_t level = static_cast<uint8_t>((previous & 0xFF) - 15);
        for (const PromptVertex& vertex : v)
            ASSERT_EQ(vertex.colour, 0xFF000000u | level * 0x10101u);
        previous = v[0].colour;
    }
}

TEST_F(RunInPrompt, NothingIsDrawnWithoutThePrompt) {
    Captions().prompt = 0;
    const size_t mark = world_.Device().Draws().size();
    // Called directly, because Drawn would switch the prompt on.
    Captions().DrawRunInPrompt();
    EXPECT_EQ(world_.Device().Draws().size(), mark);
}

}  // namespace
}  // namespace bex::test
