// The preview of the menu levels above a leaf: a pose that shows the situation of the plate
// under the cursor.
#include "editor/MovePlateCounts.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/preview/MovePreview.h"
#include "editor/moves/preview/PreviewScene.h"
#include "frontend/widgets/PlateCarousel.h"

// GCC 12 warns about members a designated initializer leaves to their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace bex {

namespace {

using namespace preview_places;

// In the scenes marked paired, the _N motion goes to the wrestler and the _Y motion of the same
// name to the partner; swapping them would swap the two roles.
constexpr char kFrontHold[] = "Basic\\F_HOLD_LOOP_N.fmo";
constexpr char kFrontHeld[] = "Basic\\F_HOLD_LOOP_Y.fmo";
constexpr char kBackHold[] = "Basic\\BHOLD_POSE_N.fmo";
constexpr char kBackHeld[] = "Basic\\BHOLD_POSE_Y.fmo";
constexpr char kFrontGrab[] = "Basic\\G_FHOLD_N.fmo";
constexpr char kFrontGrabbed[] = "Basic\\G_FHOLD_Y.fmo";
constexpr char kBackGrab[] = "Basic\\G_BHOLD_N.fmo";
constexpr char kBackGrabbed[] = "Basic\\G_BHOLD_Y.fmo";
constexpr char kLyingUp[] = "Basic\\AO_DOWN_POSE.fmo";
constexpr char kLyingDown[] = "Basic\\U_DOWN_POSE.fmo";
constexpr char kRunning[] = "Basic\\RUN_LOOP.fmo";
constexpr char kOnApron[] = "Basic\\EPRON_TA2.fmo";
constexpr char kApronRun[] = "Basic\\EPRON_RUN_L.fmo";
constexpr char kOnPost[] = "Basic\\POST_TA2.fmo";
constexpr char kCornerHold[] = "Basic\\CNRSE_TA_N.fmo";
constexpr char kCornerHeld[] = "Basic\\CNRSE_TA_Y.fmo";
constexpr char kCornerBelly[] = "Basic\\CNRHARA_TA_N.fmo";
constexpr char kCornerBellyHeld[] = "Basic\\CNRHARA_TA_Y.fmo";

using Place = MovePreview::Placement;
// Both figures of a front hold get this same half turn at the origin, so the pair turns as one and
// keeps its relative position.
constexpr Place kTurned{0.0f, 0.0f, 0.0f, 180.0f};
constexpr Place kOnPostPlace{0.0f, kPostHeight, 0.0f, 0.0f};

constexpr Place AtZ(float z, float facing = 0.0f) {
    return {0.0f, 0.0f, z, facing};
}

constexpr PreviewScene kStand{.wrestler = kStanding};
constexpr PreviewScene kFrontGrapple{.wrestler = kFrontHold,
                                     .partner = kFrontHeld,
                                     .wrestlerAt = kTurned,
                                     .partnerAt = kTurned,
                                     .paired = true};
constexpr PreviewScene kBackGrapple{.wrestler = kBackHold, .partner = kBackHeld, .paired = true};
constexpr PreviewScene kOverLying{
    .wrestler = kStanding, .partner = kLyingUp, .wrestlerAt = AtZ(-5.0f), .partnerAt = AtZ(5.0f)};
constexpr PreviewScene kRun{.wrestler = kRunning};
constexpr PreviewScene kApron{.wrestler = kOnApron, .ringAt = kApronRing};
constexpr PreviewScene kPostTop{
    .wrestler = kOnPost, .wrestlerAt = kOnPostPlace, .ringAt = kCornerRing};
constexpr PreviewScene kOpponentOnPost{.wrestler = kStanding,
                                       .partner = kOnPost,
                                       .wrestlerAt = AtZ(7.5f, 180.0f),
                                       .partnerAt = kOnPostPlace,
                                       .ringAt = kCornerRing};

// Indexed by the level-2 plate number itself, so the order here has to follow the carousel. An
// entry left out at the end would still compile: its wrestler would be null, and Load would then
// play the standing pose at the origin.
constexpr PreviewScene kLevel2[move_plates::kLevel2Plates] = {
    kStand,
    kFrontGrapple,
    kOverLying,
    kRun,
    {.wrestler = kStanding, .wrestlerAt = AtZ(5.0f), .ringAt = kCornerRing},
    kApron,
    kStand,
};

// As the upper bound of a row this takes in the plates from first up to 255, the largest value the
// uint8_t bounds can hold.
constexpr uint8_t kAny = 255;

// Plates first..last of the level-3 carousel opened by a level-2 plate.
struct Level3Row {
    uint8_t level2;
    uint8_t first;
    uint8_t last;
    PreviewScene scene;
};

// Searched from the top, and the first match wins. The ranges of one level-2 plate don't overlap,
// so the order of its rows is free: under 5, plate 4 stands before 2 to 3. With level2 3 and plate
// 3, the rows 0 to 1 and 2 to 2 are passed over and 3 to 4 gives the running partner.
constexpr Level3Row kLevel3[] = {
    {0, 0, kAny, kStand},
    {1, 0, 0, kFrontGrapple},
    {1, 1, 1, kBackGrapple},
    {2, 0, kAny, kOverLying},
    {3, 0, 1, kRun},
    {3,
     2,
     2,
     {.wrestler = kRunning,
      .partner = kStanding,
      .wrestlerAt = AtZ(-5.0f),
      .partnerAt = AtZ(5.0f, 180.0f)}},
    {3,
     3,
     4,
     {.wrestler = kStanding,
      .partner = kRunning,
      .wrestlerAt = AtZ(-5.0f),
      .partnerAt = AtZ(5.0f, 180.0f)}},
    {4,
     0,
     0,
     {.wrestler = kCornerHold, .partner = kCornerHeld, .ringAt = kCornerRing, .paired = true}},
    {4,
     1,
     1,
     {.wrestler = kCornerBelly,
      .partner = kCornerBellyHeld,
      .ringAt = kCornerRing,
      .paired = true}},
    {4, 2, 2, kPostTop},
    {4, 3, 3, kOpponentOnPost},
    {4, 4, 4, {.wrestler = kStanding, .wrestlerAt = AtZ(7.5f), .ringAt = kCornerRing}},
    {5,
     0,
     0,
     {.wrestler = kOnApron, .partner = kStanding, .partnerAt = AtZ(-5.0f), .ringAt = kApronRing}},
    {5, 1, 1, {.wrestler = kStanding, .wrestlerAt = AtZ(-5.0f), .ringAt = kApronRing}},
    {5, 4, 4, {.wrestler = kStanding, .wrestlerAt = AtZ(-5.0f), .ringAt = kApronRing}},
    {5, 2, 3, kApron},
    {6, 0, 0, kStand},
    {6, 1, 1, kPostTop},
    {6, 2, 2, {.wrestler = kStanding, .wrestlerAt = AtZ(5.0f), .ringAt = kCornerRing}},
    {6, 3, 3, kApron},
};

struct Level4Row {
    // Compared with the result of MoveLevel4Node(), which is a numbering of its own and not the
    // plate of level 2 or 3.
    uint8_t node;
    uint8_t plate;
    PreviewScene scene;
};

// A row matches one exact pair of node and plate, without ranges. For node 2 the partner lies at
// the origin and the wrestler stands 15 units off on either side, with a half turn on the positive
// side.
constexpr Level4Row kLevel4[] = {
    {0, 0, kFrontGrapple},
    {0,
     1,
     {.wrestler = kFrontGrab,
      .partner = kFrontGrabbed,
      .wrestlerAt = kTurned,
      .partnerAt = kTurned,
      .paired = true}},
    {1, 0, kBackGrapple},
    {1, 1, {.wrestler = kBackGrab, .partner = kBackGrabbed, .paired = true}},
    {2, 0, {.wrestler = kStanding, .partner = kLyingUp, .wrestlerAt = AtZ(-15.0f)}},
    {2, 1, {.wrestler = kStanding, .partner = kLyingUp, .wrestlerAt = AtZ(15.0f, 180.0f)}},
    {2, 2, {.wrestler = kStanding, .partner = kLyingDown, .wrestlerAt = AtZ(15.0f, 180.0f)}},
    {2, 3, {.wrestler = kStanding, .partner = kLyingDown, .wrestlerAt = AtZ(-15.0f)}},
    {3,
     0,
     {.wrestler = kRunning,
      .partner = kStanding,
      .wrestlerAt = AtZ(-5.0f),
      .partnerAt = AtZ(5.0f, 180.0f)}},
    {3,
     1,
     {.wrestler = kRunning,
      .partner = kStanding,
      .wrestlerAt = AtZ(-5.0f),
      .partnerAt = AtZ(5.0f)}},
    {4, 0, kOpponentOnPost},
    {4,
     1,
     {.wrestler = kStanding,
      .partner = kOnPost,
      .wrestlerAt = AtZ(7.5f, 180.0f),
      .partnerAt = {0.0f, kPostHeight, 0.0f, 180.0f},
      .ringAt = kCornerRing}},
    {5,
     0,
     {.wrestler = kOnApron, .partner = kStanding, .partnerAt = AtZ(-5.0f), .ringAt = kApronRing}},
    {5,
     1,
     {.wrestler = kOnApron,
      .partner = kStanding,
      .partnerAt = AtZ(-5.0f, 180.0f),
      .ringAt = kApronRing}},
    {5,
     2,
     {.wrestler = kStanding, .partner = kOnApron, .wrestlerAt = AtZ(-5.0f), .ringAt = kApronRing}},
    {6, 0, {.wrestler = kStanding, .wrestlerAt = AtZ(-5.0f), .ringAt = kApronRing}},
    {6, 1, {.wrestler = kRunning, .wrestlerAt = AtZ(-5.0f), .ringAt = kApronRing}},
    {7, 0, kApron},
    {7, 1, {.wrestler = kApronRun, .ringAt = kApronRing}},
};

// An absent carousel gives -1, which lies below the first plate of any row, so the searches then
// find nothing and no scene is set.
int CurrentPlate(const PlateCarousel* carousel) {
    return carousel ? carousel->GetCurrent() : -1;
}

}  // namespace

// Hands the scene to the state that PoseWrestler, PosePartner and DrawRing read. The wrestler gets
// a chain of one step, so ChainMotions starts the same motion over whenever it ends.
void MovePreview::ShowScene(const PreviewScene& scene) {
    // This also sets the motion clock and the root offset to zero, so the new scene starts from
    // its beginning. A null partner just clears partnerShown; the old partner motions stay loaded
    // until the next partner or ReleaseMotions().
    SetMotions(scene.wrestler, nullptr, nullptr, scene.partner, nullptr, nullptr);
    // Indexed by the placement constants below, so the order wrestler, partner, ring has to agree
    // with their values.
    const MovePreview::Placement* places[] = {&scene.wrestlerAt, &scene.partnerAt, &scene.ringAt};
    for (int which = MovePreview::kWrestlerPlacement; which <= MovePreview::kRingPlacement;
         ++which) {
        const MovePreview::Placement& p = *places[which];
        SetPlacement(which, p.x, p.y, p.z, p.facing);
    }
    // PosePartner reads this flag: 1 ties the partner's time to the wrestler's motion clock, 0
    // lets it run on by the frame delta. It is written for every scene, or the 1 of a hold would
    // carry over to a scene whose partner moves freely.
    editor.requests[WrestlerEditor::kPairedMotion] = scene.paired ? 1 : 0;
}

// The result points into the constant table, so it stays valid and the caller must not free it.
const PreviewScene* Level2PreviewScene(int plate) {
    if (plate < 0 || plate >= move_plates::kLevel2Plates) return nullptr;
    return &kLevel2[plate];
}

void MovePreview::SelectLevel3() {
    const uint8_t level2 = editor.Moves().MoveMenuPath()[0];
    // Guards the carousel index below; a level-2 plate at or past kLevel3Nodes keeps the scene
    // already shown.
    if (level2 >= move_plates::kLevel3Nodes) return;
    const int plate = CurrentPlate(editor.movePlateCarousels[level2].get());
    // A plate that fits no row also leaves the last scene standing, as ShowScene is then not
    // called.
    for (const Level3Row& row : kLevel3) {
        if (row.level2 == level2 && plate >= row.first && plate <= row.last) {
            ShowScene(row.scene);
            return;
        }
    }
}

// When there is no level-4 node the level-3 plate decides the scene instead, so a caller need not
// check for the node first.
void MovePreview::SelectLevel4() {
    const int node = editor.Moves().MoveLevel4Node();
    if (node == MoveCategory::kNoMoveNode) {
        SelectLevel3();
        return;
    }
    // The level-4 carousels follow the kLevel3Nodes level-3 ones in the same array, so node 2 is
    // found at kLevel3Nodes + 2. kNoMoveNode has to be ruled out before this, since it is no
    // carousel's number.
    const int plate = CurrentPlate(
        editor.movePlateCarousels[static_cast<size_t>(move_plates::kLevel3Nodes + node)].get());
    for (const Level4Row& row : kLevel4) {
        if (row.node == node && row.plate == plate) {
            ShowScene(row.scene);
            return;
        }
    }
}

}  // namespace bex
