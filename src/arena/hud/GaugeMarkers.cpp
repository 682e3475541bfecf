/*
 * Draws a marker below each wrestler on screen: a light and a bar for its shares, a button hint
 * and an item picture. DrawMarkers advances the shared blink clock, projects the slots' body
 * points, sorts them by depth and hands the valid ones to DrawMarker, which ends with DrawHint and
 * DrawItem at the same screen point. Blink states and item fades belong to the GaugeHud object and
 * change while drawing, so they stand still for a slot that is not drawn.
 */
#include <algorithm>
#include <cmath>

#include "arena/hud/GaugeHud.h"
#include "arena/hud/GaugeHudParts.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerStatus.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kGaugeMarkersWhite = 0xFFFFFF;
constexpr uint32_t kGrey = 0x7F7F7F;
constexpr uint32_t kSlowBlink = 32;
constexpr uint32_t kFastBlink = 8;
constexpr float kMarkerDrop = 5.0f;
constexpr float kHintSize = 24.0f;
constexpr float kFadeStep = 0.01f;
// The banner's second layer starts this far down the option picture.
constexpr float kBannerFrontTopV = 0.20921901f;

bool IsHoldAction(int32_t action) {
    return action == 26 || action == 27 || action == 64 || action == 65;
}

struct Hint {
    bool arrow = false;
    uint32_t arrowQuad = 0;
    float dx = 0.0f, dy = 0.0f;
    uint32_t iconQuad = 0;  // 0: none
    float iconDy = -24.0f;
};

// Bits 0x02 to 0x10 pick one arrow, tested in that order, and 0x20, 0x80 and 0x40 pick one icon.
// The pair picture needs exactly 0x60: 0x62 gives the up arrow with kIconC instead.
Hint HintFor(uint32_t bits) {
    Hint hint;
    if (bits == 0x60) {
        hint.iconQuad = GaugeQuad::kIconPair;
        return hint;
    }
    if (bits & 0x02) {
        // The list leaves iconQuad and iconDy at their defaults, so the icon spans -24 to 0 and
        // the arrow sits right above it, at -48 to -24.
        hint = {true, GaugeQuad::kArrowUp, -12, -48};
    } else if (bits & 0x04) {
        hint = {true, GaugeQuad::kArrowDown, -12, -24};
        hint.iconDy = -48.0f;
    } else if (bits & 0x08) {
        hint = {true, GaugeQuad::kArrowLeft, -36, -24};
    } else if (bits & 0x10) {
        hint = {true, GaugeQuad::kArrowRight, 12, -24};
    }
    if (bits & 0x20) {
        hint.iconQuad = GaugeQuad::kIconC;
    } else if (bits & 0x80) {
        hint.iconQuad = GaugeQuad::kIconA;
    } else if (bits & 0x40) {
        hint.iconQuad = GaugeQuad::kIconB;
    }
    return hint;
}
}  // namespace

void GaugeHud::DrawMarkers() {
    bool slow = false, fast = false;
    // A frame shorter than one tick still counts as one. Walking tick by tick catches a multiple
    // of 8 or 32 that a long frame would jump over; several multiples in one frame still give one
    // toggle.
    const int ticks = std::max(1, static_cast<int>(Shell().frame.delta));
    for (int i = 0; i < ticks; ++i) {
        ++blinkTicks;
        if (blinkTicks % kSlowBlink == 0) slow = true;
        if (blinkTicks % kFastBlink == 0) fast = true;
    }

    const MatchRules& rules = Match().rules;
    const WrestlerSlots& wrestlers = Match().wrestlers;
    std::array<ScreenPoint, kSlots> points{};
    std::array<int, kSlots> order{};
    for (int s = 0; s < kSlots; ++s) {
        order[static_cast<size_t>(s)] = s;
        if (!rules.perSlot[static_cast<size_t>(s)].shown) continue;
        const Vec3& body = wrestlers.slots[static_cast<size_t>(s)].bodyPoint;
        points[static_cast<size_t>(s)] = Project({body.x, body.y - kMarkerDrop, body.z});
    }
    // Farthest first, so that nearer markers cover farther ones.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return points[static_cast<size_t>(a)].depth > points[static_cast<size_t>(b)].depth;
    });
    for (const int s : order) {
        const ScreenPoint& at = points[static_cast<size_t>(s)];
        if (at.valid) DrawMarker(s, at, slow, fast);
    }
}

void GaugeHud::DrawMarker(int slot, const ScreenPoint& at, bool slowBlink, bool fastBlink) {
    const size_t s = static_cast<size_t>(slot);
    const MatchRules& rules = Match().rules;
    const MatchRules::PerSlotRecord& record = rules.perSlot[s];
    GraphicsDevice& graphics = Engine().graphics;
    const float a = (rules.participantFlags[s] & ParticipantFlag::kOut) ? 0.5f : 1.0f;
    const bool mirrored = rules.twoSided && rules.team[s] == 1;
    const float X = at.x, Y = at.y;

    SetStage(Stage::kModulate, Stage::kModulate);
    const bool benched = (rules.ruleWord & RuleFlag::kPartnerMode) &&
                         !(rules.participantFlags[s] & ParticipantFlag::kLegal);
    const uint32_t markerColour = WithAlpha(benched ? kGrey : kGaugeMarkersWhite, a * 255.0f);
    // Swapping the left and right edges turns the picture round. The light then moves to the right
    // end, and the bar starts at X - 33 instead of X - 19.
    if (mirrored) {
        DrawRect(GaugeQuad::kMarker, X + 37, Y, X - 38, Y + 13, markerColour);
    } else {
        DrawRect(GaugeQuad::kMarker, X - 38, Y, X + 37, Y + 13, markerColour);
    }

    uint8_t& blink = lightBlink[s];
    // Above half the light stays on; from there down to just above 0 it toggles every 32 ticks,
    // and at 0 or less every 8. Setting 1 here means that blinking starts from a lit light.
    if (record.bodyShare > 0.5f) {
        blink = 1;
    } else if (record.bodyShare > 0.0f ? slowBlink : fastBlink) {
        blink = blink ? 0 : 1;
    }
    const uint32_t slotColour = WithAlpha(kSlotColours[s], a * 255.0f);
    graphics.SetOpaqueBlend();
    if (blink) {
        const float left = mirrored ? X + 22 : X - 34;
        DrawRect(GaugeQuad::kLight, left, Y + 2, left + 10, Y + 8, slotColour);
    }
    const float barLeft = mirrored ? X - 33 : X - 19;
    DrawRect(GaugeQuad::kStamina, barLeft, Y + 2, barLeft + record.spiritShare * 50.0f, Y + 8,
             slotColour);
    // The hint and the item fade through their vertex alpha, so blending must be back on before
    // they draw.
    graphics.SetAlphaBlend();
    SetStage(Stage::kTextureOnly, Stage::kModulate);

    DrawHint(slot, at, a);
    DrawItem(slot, at, a);
}

void GaugeHud::DrawHint(int slot, const ScreenPoint& at, float alphaFactor) {
    const size_t s = static_cast<size_t>(slot);
    const MatchRules::PerSlotRecord& record = Match().rules.perSlot[s];
    const WrestlerStatus* status = Match().wrestlers.slots[s].status;
    if (!status || !IsHoldAction(status->action) || record.inputClock <= 0.0f) return;
    const Hint hint = HintFor(record.inputWord);
    // Direction bits without a button bit show nothing.
    if (hint.iconQuad == 0) return;
    // Full strength until 0.4 is left, then a straight fade: 0.2 gives 0.5.
    const float timer = record.inputClock > 0.4f ? 1.0f : record.inputClock * 2.5f;
    const uint32_t colour = WithAlpha(kGaugeMarkersWhite, alphaFactor * timer * 255.0f);
    if (hint.arrow) {
        DrawRect(hint.arrowQuad, at.x + hint.dx, at.y + hint.dy, at.x + hint.dx + kHintSize,
                 at.y + hint.dy + kHintSize, colour);
    }
    DrawRect(hint.iconQuad, at.x - 12, at.y + hint.iconDy, at.x + 12,
             at.y + hint.iconDy + kHintSize, colour);
}

void GaugeHud::DrawItem(int slot, const ScreenPoint& at, float alphaFactor) {
    ItemRecord& record = items[static_cast<size_t>(slot)];
    if (!(record.flags & ItemRecord::kShown)) return;
    const float X = at.x, Y = at.y;
    BindTexture(itemTexture);
    // The item texture is a 16 by 16 grid read row by row: code 35 is column 3, row 2, so u is
    // 0.1875 and v is 0.125.
    const float u = static_cast<float>(record.code % 16) / 16.0f;
    const float v = static_cast<float>(record.code / 16) / 16.0f;
    const float cell = 1.0f / 16.0f;
    const Corners uv{{{u, v}, {u + cell, v}, {u + cell, v + cell}, {u, v + cell}}};
    DrawQuad(GaugeQuad::kItemIcon,
             {{{X - 24, Y + 15}, {X + 24, Y + 15}, {X + 24, Y + 63}, {X - 24, Y + 63}}},
             WithAlpha(kGaugeMarkersWhite, alphaFactor * record.fade * 255.0f), &uv);
    if (record.flags & ItemRecord::kWithBanner) {
        BindTexture(optionTexture);
        const uint32_t colour = WithAlpha(kGaugeMarkersWhite, record.fade * 255.0f);
        if (bannerBlink[static_cast<size_t>(slot)])
            DrawRect(GaugeQuad::kBannerBack, X - 31, Y + 65, X + 30, Y + 90, colour);
        SetTopV(GaugeQuad::kBannerFront, kBannerFrontTopV);
        DrawRect(GaugeQuad::kBannerFront, X - 31, Y + 65, X + 30, Y + 90, colour);
    }
    // The markers are cut from the gauge texture, so it has to be bound again before the next slot
    // draws.
    BindTexture(gaugeTexture);
    record.fade -= kFadeStep;
    // A hundred float steps of 0.01 leave a residue above 0: under half a step counts as gone.
    if (record.fade < kFadeStep / 2) record.flags = 0;
    // Flips the banner's back layer when the fade, in whole hundredths, is at a multiple of 16,
    // such as 96, 80 or 64.
    if (static_cast<int>(std::floor(record.fade * 100.0f)) % 16 == 0) {
        uint8_t& blink = bannerBlink[static_cast<size_t>(slot)];
        blink = blink ? 0 : 1;
    }
}

}  // namespace bex
