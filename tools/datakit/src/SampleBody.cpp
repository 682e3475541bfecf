/*
 * Builds the two halves of a test figure: a nested bone tree, and a mesh of boxes skinned to bones
 * of that tree by name. The tree is assembled from the tips inwards, because a bone is given its
 * children when it is made. No code ties the halves together, so a changed bone offset or name has
 * to be carried into the box coordinates and the name list by hand.
 */
#include "SampleBody.h"

#include <string>

namespace datakit {

namespace {

// The sign mirrors the side in x. Offsets add up from the root: y goes 10, 14, 17 at the shoulder,
// and x goes 3, 4, 7, 10 times the sign, so the arm boxes span 4 to 7 and 7 to 10.
FclBone Arm(const std::string& side, float sign) {
    FclBone hand{side == "l" ? "HAND_L" : "HAND_R", {3 * sign, 0, 0}};
    FclBone fore{"j_f_arm_" + side, {3 * sign, 0, 0}, {hand}};
    FclBone upper{"j_u_arm_" + side, {1 * sign, 0, 0}, {fore}};
    return {"c_shoulder_" + side, {3 * sign, 3, 0}, {upper}};
}

FclBone Leg(const std::string& side, float sign) {
    FclBone foot{side == "l" ? "L_FOOT" : "R_FOOT", {0, -5, 0}};
    FclBone leg{"j_leg_" + side, {0, -5, 0}, {foot}};
    return {"j_thigh_" + side, {1.5f * sign, 0, 0}, {leg}};
}

}  // namespace

std::vector<FclBone> SampleSkeleton() {
    FclBone neck{"j_neck", {0, 4, 0}, {{"e_neck", {0, 2, 0}}}};
    FclBone chest{"j_chest", {0, 4, 0}, {neck, Arm("l", -1), Arm("r", 1)}};
    FclBone body{"o_body", {0, 0, 0}, {chest}};
    FclBone root{"sub_body",
                 {0, 10, 0},
                 {body,
                  Leg("l", -1),
                  Leg("r", 1),
                  {"SHAPE_HANDLE_L"},
                  {"SHAPE_HANDLE_R"},
                  {"ARROW", {0, 10, 0}}}};
    return {root};
}

FmlModel SampleBodyModel(const std::string& texture) {
    // Boxes name bones by position in this list, so {3} is j_u_arm_l; inserting or reordering
    // names would move boxes to other bones.
    const std::vector<std::string> bones = {"sub_body",  "j_chest",   "j_neck",    "j_u_arm_l",
                                            "j_f_arm_l", "j_u_arm_r", "j_f_arm_r", "j_thigh_l",
                                            "j_leg_l",   "j_thigh_r", "j_leg_r"};
    FmlMesh mesh{0};
    auto box = [&](std::array<float, 3> low, std::array<float, 3> high,
                   std::vector<uint16_t> partBones) {
        mesh.parts.push_back(FmlBoxPart(low, high, std::move(partBones)));
    };
    box({-2.5f, 8, -1.5f}, {2.5f, 10.5f, 1.5f}, {0});
    box({-3, 11.5f, -1.5f}, {3, 18, 1.5f}, {1});
    // Closes the gap in y between the hips box, which ends at 10.5, and the chest box, which
    // starts at 11.5.
    box({-2.6f, 10.5f, -1.6f}, {2.6f, 11.5f, 1.6f}, {0, 1});
    box({-1.5f, 18, -1.5f}, {1.5f, 21, 1.5f}, {2});
    box({-7, 16.2f, -0.8f}, {-4, 17.8f, 0.8f}, {3});
    box({-10, 16.2f, -0.8f}, {-7, 17.8f, 0.8f}, {4});
    box({4, 16.2f, -0.8f}, {7, 17.8f, 0.8f}, {5});
    box({7, 16.2f, -0.8f}, {10, 17.8f, 0.8f}, {6});
    box({-2.5f, 5, -1}, {-0.5f, 8, 1}, {7});
    box({-2.5f, 0, -1}, {-0.5f, 5, 1}, {8});
    box({0.5f, 5, -1}, {2.5f, 8, 1}, {9});
    box({0.5f, 0, -1}, {2.5f, 5, 1}, {10});
    FmlModel model;
    model.nameLists = {bones};
    FmlMaterial skin;
    skin.textures = {0};
    model.materials = {skin};
    model.textureNames = {texture};
    model.frames = {{"body", {0, 0, 0}, {mesh}}};
    return model;
}

}  // namespace datakit
