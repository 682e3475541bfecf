#include "support/ExhibitionRoad.h"

#include <sstream>

#include "frontend/FrontendObjects.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/widgets/RulePanel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "platform/null/ScriptedInput.h"
#include "shell/input/KeyNames.h"
#include "shell/loop/FrameLimiter.h"
#include "shell/loop/GameRoot.h"

namespace bex::test {

// The null platform's scripted keyboard, telling the road of every poll: the loading screen
// polls once for each frame it draws inside a loader's loop, with the frame composed.
class WatchedInput : public ScriptedInput {
public:
    explicit WatchedInput(std::function<void()> polled) : polled_(std::move(polled)) {}
    void Poll() override {
        ScriptedInput::Poll();
        polled_();
    }

private:
    std::function<void()> polled_;
};

namespace {

// Pad 0's keys under the keyboard's menu assignment.
constexpr uint8_t kConfirm = Key::kS;
constexpr uint8_t kStart = Key::kReturn;
constexpr uint8_t kUp = Key::kUp;
constexpr uint8_t kDown = Key::kDown;
constexpr uint8_t kLeft = Key::kLeft;

constexpr int kTimeLimitRow = 1;
// The rule panel's ten-minute limit (36000 ticks).
constexpr int8_t kTenMinutes = 1;
constexpr uint8_t kEmpty = ExhibitionScreen::kEmpty;
constexpr uint8_t kStampDown = ExhibitionScreen::kStampDown;
// The selection's picture: the carousel of position 0 has come in and holds.
constexpr int kSelectionSettle = 30;
// The line-up's picture: its draw 40 (the count has moved on by the time the frame polls).
constexpr int kLineUpDraw = 40;
// Ten minutes of match, the entrances before it and the delay after the decision.
constexpr int kMatchPasses = 36000 + 6000;
// In the hall the clock moves the limiter's most ticks before each pass, as on a slow machine:
// the same match in a quarter of the frames.
constexpr auto kHallPassNs =
    static_cast<int64_t>(FrameLimiter::kMaxTicks * FrameLimiter::kTickSeconds * 1e9 + 0.5);

}  // namespace

ExhibitionRoad::ExhibitionRoad(HeadlessGame& headless)
    : headless_(headless), input_(std::make_unique<WatchedInput>([this] { OnPoll(); })) {
    headless_.Platform().Services().input = input_.get();
}

// The game holds on to the input it opened, so it ends here, through the null window (a real
// window and device outlive it).
ExhibitionRoad::~ExhibitionRoad() {
    NullPlatform& platform = headless_.Platform();
    PlatformServices& services = platform.Services();
    services.window = &platform.window;
    services.graphicsSystem = &platform.graphics;
    headless_.Close();
    services.input = &platform.input;
}

ExhibitionScreen& ExhibitionRoad::Exhibition() {
    return *dynamic_cast<ExhibitionScreen*>(Game().menu.Screen(GameMenu::kExhibition));
}
MainMenuScreen& ExhibitionRoad::MainMenu() {
    return *Game().menu.MainMenu();
}
ResultsScreen& ExhibitionRoad::Results() {
    return *Game().menu.Results();
}

void ExhibitionRoad::OnPoll() {
    const LoadingScreen& loading = Game().loadingScreen;
    if (!loading.bBusy || loading.nMode != 5) return;
    ++lineUpDraws;
    if (loading.nModeDraws == kLineUpDraw + 1 && drawn) drawn(Picture::kLineUp);
}

void ExhibitionRoad::Pass() {
    GameContext& game = Game();
    input_->HoldKeys(held_ ? std::vector<uint8_t>{held_} : std::vector<uint8_t>{});
    lastHeld_ = held_;
    held_ = 0;
    if (game.root.state == RootState::kPlayHall) headless_.Platform().clock.Advance(kHallPassNs);
    headless_.Step();
    random.push_back(game.random.State());
    if (road.empty() || road.back() != game.root.state) road.push_back(game.root.state);

    const bool built = game.menu.Screen(GameMenu::kMainMenu) != nullptr;
    if (built && !mainMenuBuilt_ && game.root.state == RootState::kMenu) ++rebuilds;
    mainMenuBuilt_ = built;
    if (game.root.state == RootState::kMenu && game.menu.GetScreen() == GameMenu::kMainMenu &&
        watchingReturn_) {
        returnClocks.push_back(MainMenu().clock);
        watchingReturn_ = false;
    }
}

std::string ExhibitionRoad::Where() {
    GameContext& game = Game();
    std::ostringstream out;
    out << "root state " << int{game.root.state} << ", screen " << int{game.menu.GetScreen()};
    if (game.root.state == RootState::kMenu) {
        const int screen = game.menu.GetScreen();
        if (screen == GameMenu::kMainMenu && game.menu.MainMenu())
            out << ", main menu clock " << MainMenu().clock;
        if (screen == GameMenu::kExhibition) {
            ExhibitionScreen& x = Exhibition();
            out << ", exhibition clock " << x.fClock << " (confirm " << x.fConfirmClock
                << ", cursor " << int{x.bSelectCursor} << ")";
        }
        if (screen == GameMenu::kResults && game.menu.Results())
            out << ", results clock " << Results().fClock;
    }
    out << ", match clock " << game.rules.matchClock << ", decided " << int{game.rules.decided};
    return out.str();
}

::testing::AssertionResult ExhibitionRoad::Walk(const char* step, const std::function<bool()>& done,
                                                int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return ::testing::AssertionSuccess();
        Pass();
    }
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "step \"" << step << "\" not done in " << limit << " frames: " << Where();
}

::testing::AssertionResult ExhibitionRoad::Press(const char* step, uint8_t key,
                                                 const std::function<bool()>& done, int limit) {
    if (lastHeld_ == key) Pass();
    held_ = key;
    Pass();
    return Walk(step, done, limit);
}

::testing::AssertionResult ExhibitionRoad::Boot() {
    if (!headless_.Start()) return ::testing::AssertionFailure() << "the game did not start";
    GameContext& game = Game();
    if (auto r = Walk(
            "boot to the front end", [&] { return game.root.state == RootState::kMenu; }, 20);
        !r) {
        return r;
    }
    mainMenuBuilt_ = game.menu.Screen(GameMenu::kMainMenu) != nullptr;
    if (auto r = Walk(
            "new title to the main menu",
            [&] {
                return game.menu.GetScreen() == GameMenu::kMainMenu && MainMenu().clock == 5.0f;
            },
            400);
        !r) {
        return r;
    }
    return Press("start at the main menu's prompt", kStart,
                 [&] { return MainMenu().clock > 5.0f; });
}

::testing::AssertionResult ExhibitionRoad::PlayExhibition() {
    GameContext& game = Game();
    GameMenu& menu = game.menu;
    const auto at = [&](float t) { return [&, t] { return Exhibition().fClock == t; }; };
#define ROAD_STEP(call) \
    if (::testing::AssertionResult r = (call); !r) return r

    ROAD_STEP(Walk(
        "main menu to its plates", [&] { return MainMenu().clock == 120.0f; }, 400));
    ROAD_STEP(Press(
        "exhibition on the main menu", kConfirm,
        [&] { return menu.GetScreen() == GameMenu::kExhibition; }, 100));
    ExhibitionScreen& x = Exhibition();
    ROAD_STEP(Walk("match type menu", at(-90.0f), 300));
    ROAD_STEP(Press("one on one", kConfirm, [&] { return x.fClock > -90.0f; }));
    ROAD_STEP(Walk("pad assignment", at(-45.0f), 200));
    ROAD_STEP(Press("start with no pad on a slot", kStart, [&] { return x.fClock > -45.0f; }));
    ROAD_STEP(Walk("rules", at(0.0f), 200));
    ROAD_STEP(Press("down to the time limit", kDown, [&] { return x.bRuleRow == kTimeLimitRow; }));
    const auto limit = [&] { return x.pRulePanel->values[kTimeLimitRow]; };
    const int8_t longer = limit();
    ROAD_STEP(Press("time limit down once", kLeft, [&] { return limit() != longer; }));
    ROAD_STEP(Press("time limit down twice", kLeft, [&] { return limit() == kTenMinutes; }));
    ROAD_STEP(Press("rules accepted", kConfirm, [&] { return x.fClock > 0.0f; }));

    ROAD_STEP(Walk("selection of the mains", at(120.0f), 300));
    for (int i = 0; i < kSelectionSettle; ++i)
        Pass();
    if (ahead) ahead(Picture::kSelection);
    Pass();
    if (drawn) drawn(Picture::kSelection);
    ROAD_STEP(Press("pick of position 0", kConfirm, [&] { return x.abParticipant[0] != kEmpty; }));
    ROAD_STEP(Walk(
        "stamp of position 0", [&] { return x.bSelectCursor == 1 && x.fSelectFade == 0.0f; }, 40));
    ROAD_STEP(Press("pick of position 1", kConfirm, [&] { return x.abParticipant[1] != kEmpty; }));
    ROAD_STEP(Walk(
        "stamp of position 1", [&] { return x.abStamp[1] == kStampDown; }, 40));
    ROAD_STEP(Press("mains confirmed", kConfirm, [&] { return x.fClock > 120.0f; }));

    ROAD_STEP(Walk("selection of the seconds", at(240.0f), 300));
    ROAD_STEP(
        Press("no second at position 4", kConfirm, [&] { return x.abParticipant[4] != kEmpty; }));
    ROAD_STEP(Walk(
        "stamp of position 4", [&] { return x.bSelectCursor == 1 && x.fSelectFade == 0.0f; }, 40));
    ROAD_STEP(
        Press("no second at position 5", kConfirm, [&] { return x.abParticipant[5] != kEmpty; }));
    ROAD_STEP(Walk(
        "stamp of position 5", [&] { return x.abStamp[5] == kStampDown; }, 40));
    ROAD_STEP(Press("seconds confirmed", kConfirm, [&] { return x.fConfirmClock != 0.0f; }));
    ROAD_STEP(Walk(
        "start question", [&] { return x.fConfirmClock == 30.0f && x.fMenuFade == 0.0f; }, 100));
    ROAD_STEP(Press(
        "answer Yes", kUp, [&] { return x.bConfirmAnswer == 1 && x.fMenuFade == 0.0f; }, 30));
    ROAD_STEP(Press("start the match", kConfirm, [&] { return x.fConfirmClock > 30.0f; }));

    const int loads = x.loadCalls;
    ROAD_STEP(Walk(
        "match loader", [&] { return game.root.state == RootState::kInitHall; }, 300));
    if (x.loadCalls != loads + 1)
        return ::testing::AssertionFailure()
               << "the loader ran " << x.loadCalls - loads << " times";
    if (ahead) ahead(Picture::kLineUp);
    rebuilds = 0;
    ROAD_STEP(Walk(
        "loading screen and entrances", [&] { return game.root.state == RootState::kPlayHall; },
        4000));
    ROAD_STEP(Walk(
        "match to the referee's decision", [&] { return game.rules.decided != 0; }, kMatchPasses));
    ROAD_STEP(Walk(
        "result states", [&] { return game.root.state == RootState::kMenu; }, 4000));
    ROAD_STEP(Walk(
        "exhibition to the results", [&] { return menu.GetScreen() == GameMenu::kResults; }, 400));
    ROAD_STEP(Walk(
        "results to the stop", [&] { return Results().fClock == 300.0f; }, 600));
    if (ahead) ahead(Picture::kResults);
    Pass();
    if (drawn) drawn(Picture::kResults);
#undef ROAD_STEP
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ExhibitionRoad::LeaveResults() {
    GameMenu& menu = Game().menu;
    watchingReturn_ = true;
    if (auto r =
            Press("confirm at the results", kConfirm, [&] { return Results().fClock > 300.0f; });
        !r) {
        return r;
    }
    return Walk(
        "results to the main menu", [&] { return menu.GetScreen() == GameMenu::kMainMenu; }, 200);
}

}  // namespace bex::test
