/*
 * Draws the display's two parts that are tied to places in the world: arrows on the ground that
 * point from a wrestler to the opponent, and bobbing markers over items that can be picked up.
 * Both turn world points into screen points with Project and pass the result to the shared quad
 * writers. Their timers count drawn frames, so holding, fading and bobbing stand still while the
 * parts are not drawn. Texture and vertex stream must be bound beforehand, which GaugeHud::Draw
 * does.
 */
#include <algorithm>
#include <cmath>

#include "arena/ArenaObjects.h"
#include "arena/hud/GaugeHud.h"
#include "arena/hud/GaugeHudParts.h"
#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr float kArrowHoldFrames = 5.0f;
constexpr float kArrowFadeStep = 0.02f;
constexpr float kArrowLift = 0.5f;
// A flat 5 x 5 square that reaches forward from the wrestler along z, listed in the corner order
// DrawQuad expects.
constexpr Vec3 kArrowCorners[4] = {{-2.5f, 0, 5}, {2.5f, 0, 5}, {2.5f, 0, 0}, {-2.5f, 0, 0}};

constexpr float kLocatorLift = 5.0f;
constexpr float kLocatorNear = 30.0f;
constexpr float kLocatorFar = 200.0f;
constexpr float kLocatorStep = 5.0f;  // degrees a frame
constexpr float kDegree = kRadiansPerDegree;
}  // namespace

// A change of opponent starts a slot's cycle: five frames with nothing drawn, then about fifty in
// which the arrow fades from full to gone. It then stays away until the opponent changes again. A
// hidden slot is passed over before the comparison, so a change made meanwhile starts its arrow
// when the slot is shown again.
void GaugeHud::DrawArrows() {
    const MatchRules& rules = Match().rules;
    const WrestlerSlots& wrestlers = Match().wrestlers;
    SetStage(Stage::kModulate, Stage::kModulate);
    for (size_t s = 0; s < kSlots; ++s) {
        const MatchRules::PerSlotRecord& record = rules.perSlot[s];
        if (!record.shown) continue;
        if (record.opponent != lastOpponent[s]) {
            arrowHold[s] = kArrowHoldFrames;
            arrowAlpha[s] = 1.0f;
            lastOpponent[s] = record.opponent;
        }
        if (arrowHold[s] > 0.0f) {
            arrowHold[s] -= 1.0f;
            continue;
        }
        if (arrowAlpha[s] <= 0.0f || record.opponent >= kSlots) continue;
        const WrestlerSlot& wrestler = wrestlers.slots[s];
        // With heading 0 the square reaches along +z; with a quarter turn it reaches along -x.
        const float c = std::cos(-record.headingToOpponent);
        const float sn = std::sin(-record.headingToOpponent);
        Corners corners;
        bool inRange = true;
        for (size_t i = 0; i < 4; ++i) {
            const Vec3& local = kArrowCorners[i];
            // Turned about y the way the device's y rotation turns a row vector.
            const Vec3 world{wrestler.headPoint.x + local.x * c + local.z * sn,
                             wrestler.position.y + kArrowLift,
                             wrestler.headPoint.z - local.x * sn + local.z * c};
            const ScreenPoint p = Project(world);
            // An invalid point keeps the coordinates 0, 0, so a single one would stretch the arrow
            // across the screen; the whole arrow is left out instead. Its fade below still goes
            // on.
            inRange = inRange && p.valid;
            corners.at[i] = {p.x, p.y};
        }
        if (inRange) {
            DrawQuad(GaugeQuad::kGroundArrow, corners,
                     WithAlpha(kSlotColours[record.opponent], arrowAlpha[s] * 255.0f));
        }
        arrowAlpha[s] -= kArrowFadeStep;
        // Fifty float steps of 0.02 leave a residue above 0: under half a step counts as gone.
        if (arrowAlpha[s] < kArrowFadeStep / 2) arrowAlpha[s] = 0.0f;
    }
    SetStage(Stage::kTextureOnly, Stage::kModulate);
}

void GaugeHud::DrawLocators() {
    ArenaObjects& arena = Arena();
    const ItemManager& manager = arena.items;
    const Vec3& eye = Match().stage.camera->record.eye;
    // One angle drives the whole set, so the locators bob and turn in step. At 5 degrees a frame a
    // cycle takes 72 frames.
    const float a = locatorAngle * kDegree;
    const float sinA = std::sin(a), cosA = std::cos(a);
    Engine().graphics.SetAlphaBlend();
    SetStage(Stage::kModulate, Stage::kModulate);
    for (const ItemInstance* live = manager.Head(); live; live = live->next) {
        const ItemInstance& item = *live;
        if (!item.parts[1].model || !manager.CanPickUp(item)) continue;
        if (item.state != 0 && item.state != 2) continue;
        // The sine minus cosine term swings by about 1.4 units either way. A negative locator
        // height counts as 0, so it cannot pull the marker down.
        const float height = item.groundHeight + kLocatorLift + sinA - cosA +
                             std::max(0.0f, manager.LocatorHeight(item));
        const ScreenPoint p = Project({item.position.x, height, item.position.z});
        if (!p.valid) continue;
        // Distance is measured on the ground plane, ignoring height. The cap at 200 stops the
        // marker from shrinking below a half height of 5 pixels, and skipping anything nearer than
        // 30 also keeps the divisions below away from 0.
        const float dx = item.position.x - eye.x, dz = item.position.z - eye.z;
        const float distance = std::min(std::sqrt(dx * dx + dz * dz), kLocatorFar);
        if (distance < kLocatorNear) continue;
        // Fades in with distance: 0 at 30 units, 0.5 at 55, full from 80 on.
        const float fade = std::min((distance - kLocatorNear) * 0.02f, 1.0f);
        // The width passes through 0 and turns negative, which mirrors the quad and makes it look
        // as if it spins. That works because culling is switched off in SetCommonStates.
        const float halfWidth = 1000.0f * (cosA - sinA) / distance;
        const float halfHeight = 1000.0f / distance;
        DrawRect(GaugeQuad::kLocator, p.x - halfWidth, p.y - halfHeight, p.x + halfWidth,
                 p.y + halfHeight, WithAlpha(0xFFFFFF, fade * 255.0f));
    }
    // Moved after the loop, once per call; the wrap keeps the angle small and so its precision
    // steady.
    locatorAngle = std::fmod(locatorAngle + kLocatorStep, 360.0f);
}

}  // namespace bex
