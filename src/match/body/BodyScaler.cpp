/*
 * Turns stored body-scale bytes into scale factors on the registered bones. Init has to run before
 * Apply, which skips bones without an entry.
 */
#include "match/body/BodyScaler.h"

#include <algorithm>

#include "engine/EngineObjects.h"
#include "engine/models/BoneRegistry.h"
#include "engine/models/ModelManager.h"

namespace bex {

// 25 gives 63.5, cut to 63, a factor of about 1.248; 100 would give 254 and is held at 127.
int8_t EditScaleByte(int8_t percent) {
    const int scaled = static_cast<int>(percent * 2.54);
    return static_cast<int8_t>(std::clamp(scaled, -128, 127));
}

// The order is part of the data format: bone i reads scale bytes 3i to 3i + 2.
const char* const BodyScaler::kBoneNames[kBones] = {
    "j_neck",    "j_neck_a", "j_chest",   "o_sako_l",  "j_u_arm_l", "j_f_arm_l",
    "HAND_L",    "o_sako_r", "j_u_arm_r", "j_f_arm_r", "HAND_R",    "n_waist_b",
    "j_thigh_l", "j_leg_l",  "L_FOOT",    "j_thigh_r", "j_leg_r",   "R_FOOT",
};

// A bone the full registry refused stays null and is never scaled.
bool BodyScaler::Init() {
    ModelManager& models = Engine().models;
    for (int i = 0; i < kBones; ++i)
        bones[i] = models.RegisterBone(kBoneNames[i]);
    return true;
}

void BodyScaler::Apply(const int8_t* scales) {
    if (!scales) return;
    for (int i = 0; i < kBones; ++i) {
        BoneEntry* bone = bones[i];
        if (!bone) continue;
        bone->scaleX = 1.0f + scales[3 * i] / 254.0f;
        bone->scaleY = 1.0f + scales[3 * i + 1] / 254.0f;
        bone->scaleZ = 1.0f + scales[3 * i + 2] / 254.0f;
    }
}

}  // namespace bex
