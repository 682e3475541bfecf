/*
 * Drives the real menu through one mode and back, measuring pool bytes and live textures at the
 * plates on both sides. VisitMode wraps Visit to put the mode's name on a failure. Visit moves in
 * bounded steps, and AtFirstHold tells it both when the mode has come to rest and when the back
 * button has taken effect. The same screen casts serve DescribeScreen, which adds the mode's
 * clocks to a message.
 */
#include "support/ModeWalk.h"

#include <ostream>
#include <string>

#include "editor/WrestlerEditor.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/options/OptionsScreen.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/widgets/PlateCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "modes/tournament/TournamentScreen.h"
#include "platform/null/RecordingDevice.h"

namespace bex::test {

namespace {

const char* ModeName(int screen) {
    switch (screen) {
        case GameMenu::kExhibition:
            return "exhibition";
        case GameMenu::kTitleMatch:
            return "title match";
        case GameMenu::kTournament:
            return "tournament";
        case GameMenu::kEditor:
            return "editor";
        case GameMenu::kMuseum:
            return "museum";
        case GameMenu::kOptions:
            return "options";
        default:
            return "screen";
    }
}

// Gives null when the menu's object for that number is of another type, so callers test the
// pointer before they read a field.
template <typename Screen>
Screen* ScreenOf(GameContext& game, int screen) {
    return dynamic_cast<Screen*>(game.menu.Screen(static_cast<int8_t>(screen)));
}

}  // namespace

int ModeWalk::LiveTextures() {
    RecordingDevice* device = headless_.Platform().graphics.lastDevice;
    // -1 marks that there is no device, which keeps it apart from a device with 0 textures.
    return device ? device->LiveTextures() : -1;
}

// The menu must already be on the screen, and the screen's own state must match exactly. Clocks
// are compared with ==, so a hold counts only on the very value where the clock rests, such as -90
// for the exhibition or 120 for the title match.
bool ModeWalk::AtFirstHold(int8_t screen) {
    GameContext& game = Game();
    if (game.menu.GetScreen() != screen) return false;
    switch (screen) {
        case GameMenu::kExhibition: {
            const auto* x = ScreenOf<ExhibitionScreen>(game, screen);
            return x && x->fClock == -90.0f;
        }
        case GameMenu::kTitleMatch: {
            const auto* t = ScreenOf<TitleMatchScreen>(game, screen);
            // The clock alone is not enough here: the belt plates must also have stopped
            // scrolling.
            return t && t->clock == 120.0f && t->beltPlates->scrollOffset == 0.0f;
        }
        case GameMenu::kTournament: {
            const auto* t = ScreenOf<TournamentScreen>(game, screen);
            return t && t->HeldAt(90.0f);
        }
        case GameMenu::kEditor: {
            // The main timeline can be held while a page or the input lock is still running, so
            // both of those clocks must be closed, with the first choice selected.
            const auto* e = ScreenOf<WrestlerEditor>(game, screen);
            return e && e->MainHeldAt(120.0f) && e->pageClock.IsClosed() &&
                   e->inputLockClock.IsClosed() && e->createOrEditChoice == 0;
        }
        case GameMenu::kMuseum: {
            const auto* m = ScreenOf<MuseumScreen>(game, screen);
            // The menu section, a turn clock at 0 and a resting back-out timeline rule out a
            // museum that is inside a section or already leaving.
            return m && m->mainClock == 120.0f && m->section == MuseumScreen::kMenu &&
                   m->turnClock == 0.0f && MuseumScreen::AtRest(m->backOutTimeline);
        }
        case GameMenu::kOptions: {
            const auto* o = ScreenOf<OptionsScreen>(game, screen);
            // An open page, a pending input wait or a running close countdown each mean that the
            // options are not at their first hold.
            return o && o->mainClock == 120.0f && o->openPage == OptionsScreen::kNoPage &&
                   o->inputWait == 0.0f && o->closeCountdown == 0.0f;
        }
        default:
            return false;
    }
}

// Writes a fragment that starts with a comma, to follow text already in the stream. A screen that
// is no mode, or whose cast fails, adds nothing.
void ModeWalk::DescribeScreen(std::ostream& out, int screen) {
    GameContext& game = Game();
    switch (screen) {
        case GameMenu::kExhibition:
            if (const auto* x = ScreenOf<ExhibitionScreen>(game, screen))
                out << ", exhibition clock " << x->fClock;
            break;
        case GameMenu::kTitleMatch:
            if (const auto* t = ScreenOf<TitleMatchScreen>(game, screen))
                out << ", title match clock " << t->clock;
            break;
        case GameMenu::kTournament:
            if (const auto* t = ScreenOf<TournamentScreen>(game, screen))
                out << ", tournament clock " << t->fMainClock;
            break;
        case GameMenu::kEditor:
            if (const auto* e = ScreenOf<WrestlerEditor>(game, screen))
                out << ", editor clock " << e->mainTimeline.now;
            break;
        case GameMenu::kMuseum:
            if (const auto* m = ScreenOf<MuseumScreen>(game, screen))
                out << ", museum clock " << m->mainClock << " (section " << int{m->section} << ")";
            break;
        case GameMenu::kOptions:
            if (const auto* o = ScreenOf<OptionsScreen>(game, screen))
                out << ", options clock " << o->mainClock << " (page " << int{o->openPage}
                    << ", wait " << o->inputWait << ")";
            break;
        default:
            break;
    }
}

::testing::AssertionResult ModeWalk::VisitMode(int8_t screen) {
    if (auto visited = Visit(screen); !visited)
        return ::testing::AssertionFailure() << ModeName(screen) << ": " << visited.message();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ModeWalk::Visit(int8_t screen) {
    GameContext& game = Game();
    const std::string mode = ModeName(screen);
    // The entry is appended before the first step, so a visit that stops early still leaves its
    // screen number and the figures read so far. The reference holds only while nothing else is
    // appended to visits.
    visits.push_back({});
    ModeVisit& visit = visits.back();
    visit.screen = screen;
    ROAD_STEP(ToPlates());
    // Read after ToPlates, so that the figures before and after are taken at the same place in the
    // menu.
    visit.heapBefore = game.app.pool.UsedBytes();
    visit.texturesBefore = LiveTextures();

    for (int i = 0; i < 30; ++i)
        Pass();
    const std::string enter = mode + " on the main menu";
    // Plates count from one below the screen numbers, so screen 3 is chosen with plate 2.
    ROAD_STEP(ChoosePlate(enter.c_str(), screen - 1, screen));
    const std::string hold = mode + " to its first hold";
    ROAD_STEP(Walk(
        hold.c_str(), [&] { return AtFirstHold(screen); }, 600));
    const std::string back = mode + " left by its back button";
    // Leaving the hold within 10 frames shows that the button was taken; the walk back to the
    // plates has its own limit of 600.
    ROAD_STEP(Press(
        back.c_str(), kCancel, [&] { return !AtFirstHold(screen); }, 10));
    const std::string out = mode + " back to the main menu's plates";
    ROAD_STEP(Walk(
        out.c_str(),
        [&] { return game.menu.GetScreen() == GameMenu::kMainMenu && MainMenu().clock == 120.0f; },
        600));
    visit.heapAfter = game.app.pool.UsedBytes();
    visit.texturesAfter = LiveTextures();
    return ::testing::AssertionSuccess();
}

}  // namespace bex::test
