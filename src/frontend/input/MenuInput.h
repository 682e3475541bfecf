#pragma once

namespace bex {

// The menus' direction repeat, active pad and fixed camera.
class MenuInput {
public:
    // The shared camera's eye to (0, 0, -100), its target to the origin.
    void ResetCamera();
    // Hold-to-repeat of the pads' directions.
    // Stand-in until "roster headers, video wall and menu input" (issue 39): no directions yet.
    void UpdateRepeat() {}
};

}  // namespace bex
