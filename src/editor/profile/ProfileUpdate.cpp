// The open profile page each frame, and the page arrows and bottom bar of the list and grid
// pages.
#include <algorithm>

#include "editor/profile/ProfileCategory.h"
#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuUnderBar.h"

namespace bex {

namespace {

// The arrows of a page: drawn while from <= c < until (through until when inclusive), fading
// in over the first ten ticks and out over the ten before fadeOutEnd.
struct PageArrows {
    uint8_t page;
    int layout;
    float from;
    float until;
    bool untilInclusive;
    float fadeOutFrom;
    float fadeOutEnd;
    // Under-bar calls: the kind 1 and a detach at `start`, a detach at `stop`.
    float start;
    float stop;
};

constexpr PageArrows kArrowsByPage[] = {
    {ProfileCategory::kNicknamePage, 2, 80, 130, true, 120, 130, 80, 121},
    {ProfileCategory::kPicturePage, 4, 30, 90, false, 80, 90, 30, 80},
    {ProfileCategory::kAlliesPage, 5, 30, 70, false, 60, 70, 30, 60},
    {ProfileCategory::kSignBoardPage, 7, 30, 70, false, 60, 70, 30, 60},
    {ProfileCategory::kVoicePage, 8, 30, 90, false, 80, 90, 30, 81},
};

float ArrowAlpha(const PageArrows& arrows, float c) {
    if (c < arrows.from + 10.0f) return (c - arrows.from) * 0.1f;
    const bool fadingOut = arrows.untilInclusive ? c > arrows.fadeOutFrom : c >= arrows.fadeOutFrom;
    if (fadingOut) return (arrows.fadeOutEnd - c) * 0.1f;
    return 1.0f;
}

}  // namespace

void ProfileCategory::UpdateProfile() {
    if (MenuTextRenderer* renderer = Frontend().menu.textRenderer.get()) renderer->Clear();
    constexpr uint8_t kOrder[] = {kNamePage,     kShortNamePage, kFactionPage,
                                  kNicknamePage, kGenderPage,    kPicturePage,
                                  kAlliesPage,   kSignBoardPage, kVoicePage};
    for (uint8_t page : kOrder) {
        if (ProfilePageClock(page).IsClosed()) continue;
        switch (page) {
            case kNicknamePage:
                NicknamePage();
                break;
            case kGenderPage:
                GenderPage();
                break;
            case kPicturePage:
                PicturePage();
                break;
            case kAlliesPage:
                AlliesPage();
                break;
            case kSignBoardPage:
                SignBoardPage();
                break;
            case kVoicePage:
                VoicePage();
                break;
            default:
                NameEntry();
                break;
        }
        return;
    }
}

void ProfileCategory::ProfileHook() {
    MenuUnderBar* bar = editor.underBars[1].get();
    for (const PageArrows& arrows : kArrowsByPage) {
        const EditorClock& clock = ProfilePageClock(arrows.page);
        if (clock.IsClosed()) continue;
        // The nickname's list has arrows; its choice and keyboard do not.
        if (arrows.page == kNicknamePage && nicknameMode != 1) continue;
        if (bar && clock.Crossed(arrows.start)) {
            bar->ResetClock();
            bar->SetKind(1);
        } else if (bar && clock.Crossed(arrows.stop)) {
            bar->ResetClock();
        }
        const float c = clock.now;
        const bool shown =
            c >= arrows.from && (c < arrows.until || (arrows.untilInclusive && c == arrows.until));
        if (shown) editor.DrawLRArrows(ArrowAlpha(arrows, c), arrows.layout);
    }
}

}  // namespace bex
