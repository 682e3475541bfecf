#pragma once
#include <array>
#include <cstdint>

#include "common/Vector.h"

namespace bex {

class WrestlerEditor;
struct MotionEntry;
struct PreviewScene;

// What the moves category shows behind its menus: the preview superstar and its partner acting
// out the plate or move under the cursor on the small preview ring.
class MovePreview {
public:
    enum PlacementKind : uint8_t { kWrestlerPlacement, kPartnerPlacement, kRingPlacement };
    // A place on the preview ring and a facing in degrees.
    struct Placement {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        float facing = 0.0f;
    };
    struct State {
        // The wrestler's chain of up to three motions and the partner's; the second and third
        // may be empty.
        std::array<MotionEntry*, 3> wrestlerMotions{};
        std::array<MotionEntry*, 3> partnerMotions{};
        uint8_t partnerShown = 0;
        // By PlacementKind.
        std::array<Placement, 3> placements{};
        // Ticks since the chain started, and how far the finished steps moved the body.
        float motionClock = 0.0f;
        Vec3 rootOffset;
    };

    explicit MovePreview(WrestlerEditor& editor) : editor(editor) {}
    MovePreview(const MovePreview&) = delete;
    MovePreview& operator=(const MovePreview&) = delete;

    // Names may be null (no motion). A first motion that does not load is the standing pose.
    // True.
    bool SetMotions(const char* wrestler1, const char* wrestler2, const char* wrestler3,
                    const char* partner1, const char* partner2, const char* partner3);
    void ReleaseMotions();
    void SetPlacement(int which, float x, float y, float z, float facing);
    // False when nothing could be chosen: an empty group or a move id past its table.
    bool Select();
    void PoseWrestler();
    void PosePartner();
    // At the end of a motion of the chain: the next step, or the chain over again.
    void ChainMotions();
    // The scene behind the moves category's menus, every frame.
    void Draw();
    // The chain being played and where it stands.
    State& Shown() { return state; }

private:
    void ShowScene(const PreviewScene& scene);
    void SelectLevel3();
    void SelectLevel4();
    // The draws; the wrestler's also moves its chain on to the next step.
    void DrawWrestlerModel();
    void DrawPartnerModel();
    void DrawRing();

    WrestlerEditor& editor;
    State state;
};

}  // namespace bex
