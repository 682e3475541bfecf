#pragma once
#include "editor/moves/preview/MovePreview.h"

namespace bex {

// What the preview shows for a menu plate: the wrestler's motion, the partner's (null: no
// partner), the three places and whether the partner moves in step with the wrestler.
struct PreviewScene {
    const char* wrestler = nullptr;
    const char* partner = nullptr;
    MovePreview::Placement wrestlerAt;
    MovePreview::Placement partnerAt;
    MovePreview::Placement ringAt;
    bool paired = false;
};

namespace preview_places {
constexpr char kStanding[] = "Basic\\TA_POSE.fmo";
// The ring turned so that a corner faces the camera, and moved back for the apron.
constexpr MovePreview::Placement kCornerRing{30.0f, 0.0f, 30.0f, -45.0f};
constexpr MovePreview::Placement kApronRing{0.0f, 0.0f, -30.0f, 0.0f};
// Standing on the post.
constexpr float kPostHeight = 12.3f;
}  // namespace preview_places

// The scene of a level-2 plate; null for a plate past the menu.
const PreviewScene* Level2PreviewScene(int plate);

}  // namespace bex
