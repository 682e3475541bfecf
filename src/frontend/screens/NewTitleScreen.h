#pragma once
#include <cstdint>

#include "frontend/menu/MenuScreen.h"
#include "frontend/menu/MenuTimeline.h"

namespace bex {

struct TextureEntry;

// Screen 8, the opening of the menus: two full-screen opening movies, then the title over the
// video wall while the camera swings in; at clock 65 it hands over to the main menu, which
// carries on from its own clock.
class NewTitleScreen : public MenuScreen {
public:
    static constexpr char kTitleTexture[] = "Menu\\new_title";
    static constexpr uint8_t kFirstMovie = 63;
    static constexpr uint8_t kSecondMovie = 64;
    static constexpr uint8_t kTitleMovie = 65;
    static constexpr float kTitleFrom = 30.0f;
    static constexpr float kHandOver = 65.0f;
    // Sound-effect rows: the title's chime, and the second one between the opening movies.
    static constexpr int kTitleSound = 100;
    static constexpr int kOpeningSound = 108;

    NewTitleScreen() = default;
    ~NewTitleScreen() override { timeline.Detach(); }
    NewTitleScreen(const NewTitleScreen&) = delete;
    NewTitleScreen& operator=(const NewTitleScreen&) = delete;

    // Restart, then the title picture and its quad; false when either is missing.
    bool Init() override;
    void Release() override;
    void Frame() override;
    uint8_t NextMode() const override { return static_cast<uint8_t>(nextMode); }
    // The screen is never re-entered: it starts over only through Restart.
    void Reenter() override {}

    // Back to the start of the opening: the first movie, clock 0.
    void Restart();
    void Draw();
    // The opening movies while the clock stands at 0, the title movie on the wall from 30.
    void UpdateMovie();
    void DrawTitle();
    // Name 0 of the menu music list, at once.
    static void StartMenuMusic();

    TextureEntry* titleTexture = nullptr;
    uint32_t titleQuad = 0;
    int8_t nextMode = 8;
    float clock = 0.0f;
    MenuTimeline timeline;
    uint8_t movieEntry = kFirstMovie;
};

}  // namespace bex
