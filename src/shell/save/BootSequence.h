#pragma once
#include <array>
#include <cstdint>

namespace bex {

struct TextureEntry;

// Pre-transformed vertex of the boot screens' quads.
struct BootVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(BootVertex) == 28);

using BootQuad = std::array<BootVertex, 4>;

// Boot sequence states, in the order they are reached.
namespace BootState {
constexpr int32_t kFirstCredit = 0;
constexpr int32_t kLastCredit = 2;
constexpr int32_t kMovies = 3;
constexpr int32_t kFindSave = 7;
constexpr int32_t kBootLoad = 8;
constexpr int32_t kCheckSpace = 9;
constexpr int32_t kEnd = 11;
}  // namespace BootState

// Fade phases of a credit screen.
namespace CreditPhase {
constexpr uint8_t kFadeIn = 0;
constexpr uint8_t kHold = 1;
constexpr uint8_t kFadeOut = 2;
}  // namespace CreditPhase

// Milliseconds of one credit screen.
struct CreditTiming {
    float preWait, fadeIn, hold, fadeOut;
};

// What the player sees between start-up and the front end: three timed credit screens, the
// logo movies, and the boot load of the system save with its messages.
class BootSequence {
public:
    static constexpr int kCreditScreens = 3;
    static constexpr const char* kCreditPictures[kCreditScreens] = {
        "\\System\\mpeg&adx", "\\System\\licensse_kof", "\\System\\licensse_dorv"};
    static constexpr const char* kBackgroundPicture = "\\System\\KOF_logo";
    static constexpr const char* kLogoMovies[3] = {"System\\zaq.sfd", "System\\zaq_oyt.sfd",
                                                   "System\\zaq_mv.sfd"};

    BootSequence() = default;
    BootSequence(const BootSequence&) = delete;
    BootSequence& operator=(const BootSequence&) = delete;

    bool Init();
    // One step of the current state; false once the sequence has ended.
    bool Frame();
    void Draw();
    void Kill();

    int32_t State() const { return state_; }
    uint8_t FadePhase() const { return fadePhase_; }
    // The black overlay's alpha, 0 (the picture shows) to 255 (black).
    uint8_t OverlayAlpha() const { return static_cast<uint8_t>(overlay_[0].colour >> 24); }
    bool Waiting() const { return preWaiting_; }
    const TextureEntry* ScreenTexture() const { return screen_; }
    const TextureEntry* BackgroundTexture() const { return background_; }
    const BootQuad& ScreenQuad() const { return screenQuad_; }
    const BootQuad& OverlayQuad() const { return overlay_; }
    const CreditTiming& Timing(int screen) const { return timings_[screen]; }

private:
    void EnterState(int32_t next);
    void CreditStep();
    void SetOverlayAlpha(float alpha);
    void PlayLogoMovies();
    void BootLoadStep();
    void DrawCredit();
    void DrawBackground();
    void BuildQuads();
    void ReleaseTexture(TextureEntry*& entry);

    int32_t state_ = BootState::kFirstCredit;
    uint8_t started_ = 0;
    uint8_t loaded_ = 0;
    uint8_t finished_ = 0;

    float elapsedMs_ = 0;
    uint32_t startTick_ = 0;
    CreditTiming current_{};
    std::array<CreditTiming, kCreditScreens> timings_{};
    uint8_t fadePhase_ = CreditPhase::kFadeIn;
    // The pre-wait runs as frames of its own, so the window keeps answering.
    bool preWaiting_ = false;

    TextureEntry* screen_ = nullptr;
    TextureEntry* background_ = nullptr;
    TextureEntry* spare_ = nullptr;

    BootQuad screenQuad_{};
    BootQuad overlay_{};
    BootQuad backgroundQuad_{};
};

}  // namespace bex
