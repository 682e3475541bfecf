// The versus-screen motion page poses the preview wrestler with the motion under the cursor.
#include <cstdio>

#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionCache.h"

namespace bex {

namespace {

constexpr uint8_t kLastVersusItem = 31;
constexpr uint8_t kVersusPoseVersusPage = 7;
constexpr size_t kMalePose = 0;
constexpr size_t kFemalePose = 10;

}  // namespace

// Item 8 loads CHAR_SEL_09 and item 9 loads CHAR_SEL_10, since file numbers start at 1 and have
// two digits. An item past 31 returns before the slot is touched, so the motion loaded earlier
// stays.
bool EntranceCategory::LoadVersusPose(uint8_t item) {
    if (item > kLastVersusItem) return false;
    MotionEntry*& pose = editor.poseMotions[kVersusPose];
    // The slot holds the only pointer used here to release the old motion, so this must come
    // before the load overwrites it. When the load gives null, PreviewPoseMotion falls back to
    // slot 0.
    if (pose) Engine().models.ReleaseFMO(pose);
    const int number = item + 1;
    char name[40];
    if (number <= 9) {
        std::snprintf(name, sizeof name, "Ruvex\\Versus\\CHAR_SEL_0%d.fmo", number);
    } else {
        std::snprintf(name, sizeof name, "Ruvex\\Versus\\CHAR_SEL_%d.fmo", number);
    }
    pose = LoadFMO(name);
    return pose != nullptr;
}

MotionEntry* EntranceCategory::PreviewPoseMotion() {
    if (editor.EntrancePage() == kVersusPoseVersusPage) {
        // Never posed from an empty motion.
        MotionEntry* versus = editor.poseMotions[kVersusPose];
        return versus ? versus : editor.poseMotions[kMalePose];
    }
    return editor.poseMotions[editor.wrestler.bodyGender <= 1 ? kMalePose : kFemalePose];
}

}  // namespace bex
