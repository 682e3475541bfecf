// The L/R page arrows of the appearance lists, faded in and out on the item page's clock.
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "frontend/widgets/MenuUnderBar.h"

namespace bex {

namespace {

// Where the arrows fade in (from, full) and out (from, gone) on the page clock.
struct ArrowFade {
    float in;
    float full;
    float out;
    float gone;
};

constexpr ArrowFade kListFade = {35, 45, 76, 85};
// The clock is detached again when the list page starts to close.
constexpr float kListDetachAgain = 77;
constexpr ArrowFade kPartFade = {65, 75, 92, 100};

float FadeAlpha(const ArrowFade& fade, float p) {
    if (p < fade.full) return (p - fade.in) * 0.1f;
    if (p <= fade.out) return 1.0f;
    return (fade.gone - p) * 0.1f;
}

}  // namespace

void AppearanceCategory::AppearanceHook() {
    const uint8_t item = appearanceItem;
    const AppearanceItemRow& row = AppearanceItemInfo(item);
    ArrowFade fade{};
    float detachAgain = 0;
    int layout = 0;
    if (item == kEasySettingItem || (item >= kFirstAccessoryItem && item <= kWeaponItem)) {
        fade = kListFade;
        detachAgain = kListDetachAgain;
    } else if (row.page == AppearancePage::kPart &&
               (partPageTab == kModelTab || partPageTab == kTextureTab)) {
        fade = kPartFade;
        detachAgain = kPartFade.out;
        layout = partPageTab;
    } else {
        return;
    }
    const EditorClock& page = AppearancePageClock();
    MenuUnderBar* bar = editor.underBars[1].get();
    if (bar && page.Crossed(fade.in)) {
        bar->ResetClock();
        bar->SetKind(1);
    }
    if (bar && page.Crossed(detachAgain)) bar->ResetClock();
    if (page.now >= fade.in && page.now <= fade.gone)
        editor.DrawLRArrows(FadeAlpha(fade, page.now), layout);
}

}  // namespace bex
