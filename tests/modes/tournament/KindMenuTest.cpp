/*
 * Tests the tournament's kind menu by calling its steps directly, with the main clock set by hand
 * to the hold under test. At 90 a confirm takes the plate's kind and loads its rules into the
 * screen and the panel; at 135 it accepts the rules, while a cancel starts the leave timer and
 * leaves the clock alone. Buttons and directions are written straight into the input state and
 * stay there until a test overwrites them. The rule cursor shares its glide counter with the
 * question's cursor.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"
#include "modes/tournament/TournamentScreen.h"
#include "support/FrontEndWorld.h"

namespace bex::test {
namespace {

using namespace menu_keys;
using Kind = SoundManager::Request::Kind;

// Kinds 0 and 1 start with these rules, kinds 2 and 3 with the set below; the two differ only in
// the sixth value, at index 5.
constexpr std::array<uint8_t, 8> kUnitRules = {0, 0, 0, 1, 1, 1, 0, 0};
constexpr std::array<uint8_t, 8> kEveryoneRules = {0, 0, 0, 1, 1, 0, 0, 0};

// A tournament screen with its kind menu built, in a booted front end; tests hold its main clock
// and call the kind menu's steps as the screen's frame does.
class KindMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = std::make_unique<TournamentScreen>();
        t->InitKindMenu();
        W().Game().menuMovies.log = &movies;
        W().TakeSoundRequests();
    }
    void TearDown() override {
        // The log points at a member that is destroyed before the screen and the front end, so it
        // is unhooked while the vector still exists.
        W().Game().menuMovies.log = nullptr;
        t->ReleaseKindMenu();
    }

    FrontEndWorld& W() { return world; }
    void HoldAt(float hold) { t->mainClock.Set(hold); }
    void Press(uint32_t bits) { W().Game().pads.Pad(0).pressed[0] = bits; }
    void Direction(int8_t code) { W().Game().menuInput.menuDirection[0] = code; }
    std::vector<int> Effects() { return W().TakeEffectRows(); }
    std::array<uint8_t, 8> PanelValues() {
        RuleValues values{};
        t->pRulePanel->GetValues(values);
        std::array<uint8_t, 8> bytes{};
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(values[i]);
        return bytes;
    }

    // Declared first so that it is built before the screen and outlives it.
    FrontEndWorld world;
    std::unique_ptr<TournamentScreen> t;
    std::vector<MenuMovieList::Call> movies;
};

TEST_F(KindMenuTest, ConfirmingAPlateTakesItsKindAndRules) {
    EXPECT_EQ(t->abRuleValue, kUnitRules) << "kind 0's rules from the start";
    const struct {
        int8_t plate;
        // Begins with a plate whose rules differ from those of kind 0, so a confirm that left the
        // old rules standing would fail in the first round.
        std::array<uint8_t, 8> rules;
    } plates[] = {{2, kEveryoneRules}, {0, kUnitRules}, {1, kUnitRules}, {3, kEveryoneRules}};
    for (const auto& p : plates) {
        SCOPED_TRACE(int(p.plate));
        // The confirm moves the clock on to 91, so each round has to put it back on the hold.
        HoldAt(90.0f);
        t->pKindPlates->current = p.plate;
        Press(kConfirm);
        t->KindMenuFrame();
        EXPECT_EQ(t->bKind, p.plate);
        EXPECT_EQ(t->abRuleValue, p.rules);
        EXPECT_EQ(PanelValues(), p.rules);
        EXPECT_EQ(t->fMainClock, 91.0f);
        EXPECT_EQ(t->mainClock.Previous(), 90.5f);
        EXPECT_EQ(Effects(), MenuCueRows({6}));
    }
}

TEST_F(KindMenuTest, AConfirmWhileThePlatesScrollIsTakenWhenTheyStand) {
    HoldAt(90.0f);
    t->pKindPlates->current = 3;
    // An offset other than 0 means the plates are still scrolling. The press is then only
    // remembered in bPendingKind and the clock stays on its hold.
    t->pKindPlates->scrollOffset = 4.0f;
    Press(kStart);
    t->KindMenuFrame();
    EXPECT_EQ(t->bPendingKind, 1);
    EXPECT_EQ(t->fMainClock, 90.0f);

    // Cancel in the first resting frame: not taken, still pending.
    t->pKindPlates->scrollOffset = 0.0f;
    t->pKindPlates->current = 3;
    Press(kCancel);
    t->KindMenuFrame();
    EXPECT_EQ(t->fMainClock, 90.0f);
    EXPECT_EQ(t->bKind, 0);

    // No button is down any more: the remembered press alone confirms, and it takes the plate that
    // stands in front now.
    Press(0);
    t->pKindPlates->scrollOffset = 0.0f;
    t->pKindPlates->current = 3;
    t->KindMenuFrame();
    EXPECT_EQ(t->bKind, 3);
    EXPECT_EQ(t->bPendingKind, 0);
    EXPECT_EQ(t->fMainClock, 91.0f);
}

TEST_F(KindMenuTest, TheRulesHoldConfirmsOrStartsTheWayBack) {
    t->bKind = 1;
    HoldAt(135.0f);
    Press(kCancel);
    t->KindMenuFrame();
    EXPECT_EQ(t->fLeaveTimer, 1.0f);
    EXPECT_EQ(t->fLeaveTimerPrevious, 0.5f);
    EXPECT_EQ(t->fMainClock, 135.0f);
    EXPECT_EQ(t->bKind, 1);
    EXPECT_EQ(Effects(), MenuCueRows({11}));
    Press(kConfirm);
    t->KindMenuFrame();
    EXPECT_EQ(t->fMainClock, 135.0f) << "no confirm while the way back runs";

    // 0 with -0.5 is the timer's idle state. The confirm pressed above is still set, so the next
    // step takes it without a new press.
    t->fLeaveTimer = 0.0f;
    t->fLeaveTimerPrevious = -0.5f;
    movies.clear();
    t->KindMenuFrame();
    EXPECT_EQ(t->fMainClock, 136.0f);
    EXPECT_EQ(Effects(), MenuCueRows({8}));
    EXPECT_EQ(movies,
              (std::vector<MenuMovieList::Call>{{MenuMovieList::Call::Kind::kPlayEntry, 7, 0}}));
}

TEST_F(KindMenuTest, TheRuleCursorWrapsAndWaitsOutItsGlide) {
    HoldAt(135.0f);
    // Rows are 1.4 apart going down, from -1.25 for row 0 to -11.05 for row 7.
    const auto rowY = [](int row) { return -1.25f - 1.4f * static_cast<float>(row); };
    t->cRuleRow = 0;
    t->RuleRowCursor();
    EXPECT_FLOAT_EQ(t->fRuleCursorY, rowY(0)) << "at rest";

    Direction(8);
    t->RuleRowCursor();
    EXPECT_EQ(t->cRuleRow, 7);
    EXPECT_EQ(t->fDialogCursorMove, 1.0f);
    EXPECT_EQ(Effects(), MenuCueRows({9}));
    // The row changes at once and the drawn height follows in sixths. After the first one it is (5
    // * -1.25 - 11.05) / 6, about -2.88.
    EXPECT_FLOAT_EQ(t->fRuleCursorY, (rowY(0) * 5.0f + rowY(7)) / 6.0f);
    // Held up: the glide runs out before the next move.
    for (int frame = 0; frame < 5; ++frame)
        t->RuleRowCursor();
    EXPECT_EQ(t->cRuleRow, 7);
    EXPECT_EQ(t->fDialogCursorMove, 6.0f);
    EXPECT_FLOAT_EQ(t->fRuleCursorY, rowY(7));
    t->RuleRowCursor();
    EXPECT_EQ(t->fDialogCursorMove, 0.0f);
    EXPECT_TRUE(Effects().empty());

    Direction(2);
    t->RuleRowCursor();
    EXPECT_EQ(t->cRuleRow, 0) << "down from the last row";
    Direction(5);
    // With no direction given, six calls finish the glide and clear the counter, leaving the
    // cursor at rest on row 0.
    for (int frame = 0; frame < 6; ++frame)
        t->RuleRowCursor();
    EXPECT_FLOAT_EQ(t->fRuleCursorY, rowY(0));
}

TEST_F(KindMenuTest, TheRulesWindowDrawsOnlyInItsRanges) {
    t->bKind = 2;
    t->pKindPlates->current = 2;
    const struct {
        float clock;
        bool leaving;
        bool cursorMoves;
    } cases[] = {
        {90.0f, false, false},  {100.0f, false, false}, {135.0f, false, true},
        {150.0f, false, false}, {135.0f, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        HoldAt(c.clock);
        t->fLeaveTimer = c.leaving ? 2.0f : 0.0f;
        t->fLeaveTimerPrevious = c.leaving ? 1.0f : -0.5f;
        t->cRuleRow = 3;
        t->fDialogCursorMove = 0.0f;
        Direction(2);
        // The draw runs the cursor step itself when the rules take input, so a row going from 3 to
        // 4 tells whether that part of the window was active.
        t->DrawRulesWindow();
        EXPECT_EQ(t->cRuleRow, c.cursorMoves ? 4 : 3);
    }
}

}  // namespace
}  // namespace bex::test
