/*
 * Drives the game through its menus by scripted key presses, one loop pass at a time. Walk repeats
 * Pass until a condition holds or the limit runs out, Press puts a key down for one pass and then
 * walks, and the longer routes are chains of these steps. Pass also keeps the records a test reads
 * later: random states, root states and main menu returns. Most steps wait for a screen's clock to
 * reach an exact value at which it holds, or to move past it once a key is taken.
 */
#include "support/MenuRoad.h"

#include <array>
#include <ostream>
#include <sstream>

#include "frontend/FrontendObjects.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/widgets/PlateCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "platform/null/RecordingDevice.h"
#include "platform/null/ScriptedInput.h"
#include "shell/loop/FrameLimiter.h"
#include "shell/loop/GameRoot.h"
#include "shell/save/SettingsRecord.h"

namespace bex::test {

// The null platform's scripted keyboard, telling the road of every poll.
class WatchedInput : public ScriptedInput {
public:
    explicit WatchedInput(std::function<void()> polled) : polled_(std::move(polled)) {}
    // The base polls first, so the callback runs with this poll's input already read.
    void Poll() override {
        ScriptedInput::Poll();
        polled_();
    }

private:
    std::function<void()> polled_;
};

namespace {

constexpr int kPlatesSettle = 10;
// Adding 0.5 before the cast rounds to the nearest nanosecond, where the cast alone would cut off
// the fraction.
constexpr auto kHallPassNs =
    static_cast<int64_t>(FrameLimiter::kMaxTicks * FrameLimiter::kTickSeconds * 1e9 + 0.5);

}  // namespace

// The callback goes through this to the virtual OnPoll, so a derived road's override is reached
// once its construction is complete.
MenuRoad::MenuRoad(HeadlessGame& headless)
    : headless_(headless), input_(std::make_unique<WatchedInput>([this] { OnPoll(); })) {
    headless_.Platform().Services().input = input_.get();
}

// The game holds on to the input it opened, so it ends here, through the null window (a real
// window and device outlive it).
MenuRoad::~MenuRoad() {
    // The order matters: Close must run while input_ still exists, and the services go back to the
    // platform's own input before input_ is destroyed, or they would keep a dangling pointer.
    NullPlatform& platform = headless_.Platform();
    PlatformServices& services = platform.Services();
    services.window = &platform.window;
    services.graphicsSystem = &platform.graphics;
    headless_.Close();
    services.input = &platform.input;
}

// Dereferences without a check, so call it only while the main menu exists.
MainMenuScreen& MenuRoad::MainMenu() {
    return *Game().menu.MainMenu();
}

void MenuRoad::Pass() {
    GameContext& game = Game();
    input_->HoldKeys(held_ ? std::vector<uint8_t>{held_} : std::vector<uint8_t>{});
    // The key is used up by this pass and remembered in lastHeld_, from which Press knows whether
    // it was down just before.
    lastHeld_ = held_;
    held_ = 0;
    // Taken before the step, which may change the state; both the clock advance and AfterPass need
    // the state the pass began in.
    const uint8_t before = game.root.state;
    if (before == RootState::kPlayHall) headless_.Platform().clock.Advance(kHallPassNs);
    headless_.Step();
    random.push_back(game.random.State());
    if (road.empty() || road.back() != game.root.state) road.push_back(game.root.state);

    const bool built = game.menu.Screen(GameMenu::kMainMenu) != nullptr;
    // Counts only the pass in which the main menu goes from absent to present under the menu
    // state; a menu that stays built adds nothing.
    if (built && !mainMenuBuilt_ && game.root.state == RootState::kMenu) ++rebuilds;
    mainMenuBuilt_ = built;
    // The flag is cleared after one note, so each WatchReturn yields at most one clock.
    if (game.root.state == RootState::kMenu && game.menu.GetScreen() == GameMenu::kMainMenu &&
        watchingReturn_) {
        returnClocks.push_back(MainMenu().clock);
        watchingReturn_ = false;
    }
    AfterPass(before);
}

void MenuRoad::DescribeScreen(std::ostream&, int) {}

std::string MenuRoad::Where() {
    GameContext& game = Game();
    std::ostringstream out;
    // The braces widen one-byte values to int, which the stream would otherwise print as
    // characters.
    out << "root state " << int{game.root.state} << ", screen " << int{game.menu.GetScreen()};
    if (game.root.state == RootState::kMenu) {
        const int screen = game.menu.GetScreen();
        // A step can fail while the menu or its plates do not exist, so both are tested before
        // being read.
        if (screen == GameMenu::kMainMenu && game.menu.MainMenu()) {
            out << ", main menu clock " << MainMenu().clock;
            if (const PlateCarousel* plates = MainMenu().plates.get())
                out << " (plate " << int{plates->GetCurrent()} << ", scroll " << plates->scrollClock
                    << ")";
        }
        DescribeScreen(out, screen);
    }
    out << ", match clock " << game.rules.matchClock << ", decided " << int{game.rules.decided};
    return out.str();
}

::testing::AssertionResult MenuRoad::Walk(const char* step, const std::function<bool()>& done,
                                          int limit) {
    // The condition is tested before each pass, so one that already holds costs none. The test
    // after the loop covers the last pass: a limit of 20 allows 20 passes and 21 tests.
    for (int i = 0; i < limit; ++i) {
        if (done()) return ::testing::AssertionSuccess();
        Pass();
    }
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "step \"" << step << "\" not done in " << limit << " frames: " << Where();
}

::testing::AssertionResult MenuRoad::Press(const char* step, uint8_t key,
                                           const std::function<bool()>& done, int limit) {
    // A key still down from the last pass would be no new press, so one pass without it comes
    // first. The pass with the key down is outside the limit: with 10, up to 11 passes follow the
    // release.
    if (lastHeld_ == key) Pass();
    held_ = key;
    Pass();
    return Walk(step, done, limit);
}

void MenuRoad::ChooseEasyAndAutoSave() {
    SettingsRecord& settings = Game().settings;
    // The options are read as a whole and written back with only the first changed, so the others
    // keep their values.
    std::array<uint8_t, kOptionCount> options{};
    settings.GetOptions(options);
    options[0] = 0;
    settings.SetOptions(options);
    settings.Image().autoSave = 1;
    settings.Apply();
    // The pointer is null while no device has been made, and then there is no recording to turn
    // off.
    if (RecordingDevice* device = headless_.Platform().graphics.lastDevice)
        device->recording = false;
}

::testing::AssertionResult MenuRoad::Boot() {
    if (!headless_.Start()) return ::testing::AssertionFailure() << "the game did not start";
    GameContext& game = Game();
    ROAD_STEP(Walk(
        "boot to the front end", [&] { return game.root.state == RootState::kMenu; }, 20));
    mainMenuBuilt_ = game.menu.Screen(GameMenu::kMainMenu) != nullptr;
    // The screen is tested first, so the clock is not read while another screen is current. The
    // clock rests at 5 for the prompt, and the start key is accepted when it moves on.
    ROAD_STEP(Walk(
        "new title to the main menu",
        [&] { return game.menu.GetScreen() == GameMenu::kMainMenu && MainMenu().clock == 5.0f; },
        400));
    return Press("start at the main menu's prompt", kStart,
                 [&] { return MainMenu().clock > 5.0f; });
}

::testing::AssertionResult MenuRoad::ToPlates() {
    GameMenu& menu = Game().menu;
    return Walk(
        "main menu to its plates",
        [&] { return menu.GetScreen() == GameMenu::kMainMenu && MainMenu().clock == 120.0f; }, 400);
}

::testing::AssertionResult MenuRoad::ChoosePlate(const char* step, int plate, int8_t screen) {
    GameMenu& menu = Game().menu;
    ROAD_STEP(ToPlates());
    PlateCarousel& plates = *MainMenu().plates;
    // Back from a mode's own way out, the plates stay deaf to directions for some frames at
    // the hold; a player looks before pressing.
    if (plates.GetCurrent() != plate) {
        for (int n = 0; n < kPlatesSettle; ++n)
            Pass();
    }
    // Each press must both change the plate and finish the scroll before the next one. From plate
    // 0 to plate 2 that is two presses of down, each with its own limit of 60.
    while (plates.GetCurrent() != plate) {
        const int8_t from = plates.GetCurrent();
        ROAD_STEP(Press(
            "along the main menu's plates", from < plate ? kDown : kUp,
            [&] { return plates.GetCurrent() != from && plates.scrollClock == 0.0f; }, 60));
    }
    return Press(
        step, kConfirm, [&] { return menu.GetScreen() == screen; }, 100);
}

::testing::AssertionResult MenuRoad::OneOnOneToRules(ExhibitionScreen& x) {
    // The inner lambda copies t, which is gone once at returns, but refers to x, so every test
    // reads the current clock.
    const auto at = [&](float t) { return [&, t] { return x.fClock == t; }; };
    ROAD_STEP(Walk("match type menu", at(-90.0f), 300));
    ROAD_STEP(Press("one on one", kConfirm, [&] { return x.fClock > -90.0f; }));
    ROAD_STEP(Walk("pad assignment", at(-45.0f), 200));
    // The pad's clock tells the stages of the claim apart: it rests at 10 with the cursor shown,
    // passes 10 when the slot is claimed and reaches 40 when settled. Start is pressed only after
    // that.
    ROAD_STEP(Press("keyboard's cursor", kConfirm, [&] { return x.afPadClock[0] == 10.0f; }));
    ROAD_STEP(Press("first slot claimed", kConfirm, [&] { return x.afPadClock[0] > 10.0f; }));
    ROAD_STEP(Walk(
        "claim settled", [&] { return x.afPadClock[0] == 40.0f; }, 100));
    ROAD_STEP(Press("start with the keyboard on it", kStart, [&] { return x.fClock > -45.0f; }));
    return Walk("rules", at(0.0f), 200);
}

::testing::AssertionResult SameRandomStates(const std::vector<uint32_t>& first,
                                            const std::vector<uint32_t>& second) {
    // Only the second run may be shorter. With 5 passes in the first and 3 in the second, the
    // first 3 states are compared; the other way round fails at once.
    if (second.size() > first.size())
        return ::testing::AssertionFailure()
               << "the second run took " << second.size() << " passes, the first " << first.size();
    for (size_t i = 0; i < second.size(); ++i) {
        // Index 0 holds the state after the first pass, hence the 1 added in the message.
        if (second[i] != first[i])
            return ::testing::AssertionFailure() << "random state after pass " << i + 1;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace bex::test
