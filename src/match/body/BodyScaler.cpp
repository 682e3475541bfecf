#include "match/body/BodyScaler.h"

namespace bex {

const char* const BodyScaler::kBoneNames[kBones] = {
    "j_neck",    "j_neck_a",  "j_chest",   "o_sako_l", "j_u_arm_l", "j_f_arm_l",
    "HAND_L",    "o_sako_r",  "j_u_arm_r", "j_f_arm_r", "HAND_R",   "n_waist_b",
    "j_thigh_l", "j_leg_l",   "L_FOOT",    "j_thigh_r", "j_leg_r",  "R_FOOT",
};

bool BodyScaler::Init() {
    return true;
}

void BodyScaler::Apply(const int8_t*) {}

}  // namespace bex
