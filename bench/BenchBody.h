/*
 * Builds a skeleton by value from the tips inward: a child must be complete before it goes into
 * its parent, which holds a copy. BenchSkeleton joins the chains, arms and legs under one root,
 * Collect flattens such a tree into names, and BenchMotion makes one track per name. The names are
 * the only link between skeleton and motion. Nothing is random, so each run gets the same data.
 */
#pragma once
// A wrestler-sized body for the benchmarks: about 60 bones (spine, head, arms with five
// three-bone fingers, legs) and a 60-tick motion that moves every bone.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "FclWriter.h"
#include "FmoWriter.h"

namespace bench {

using datakit::FclBone;

// Nests the names, first as the root and last as the leaf, each with the same step. The list must
// not be empty, as back() is read first.
inline FclBone Chain(std::vector<std::string> names, std::array<float, 3> step) {
    FclBone bone{names.back(), step};
    for (int i = static_cast<int>(names.size()) - 2; i >= 0; --i)
        bone = FclBone{names[i], step, {bone}};
    return bone;
}

inline FclBone Arm(const std::string& s, float sign) {
    FclBone hand{"HAND_" + std::string(s == "l" ? "L" : "R"), {3 * sign, 0, 0}};
    for (int f = 0; f < 5; ++f) {
        // Gives finger0_l_0 to finger4_l_2 on the left; the spread runs from 0 to 0.8.
        const std::string p = "finger" + std::to_string(f) + "_" + s + "_";
        hand.children.push_back(Chain({p + "0", p + "1", p + "2"}, {0.4f * sign, 0, 0.2f * f}));
    }
    FclBone fore{"j_f_arm_" + s, {3 * sign, 0, 0}, {hand}};
    FclBone upper{"j_u_arm_" + s, {1 * sign, 0, 0}, {fore}};
    return {"c_shoulder_" + s, {3 * sign, 3, 0}, {upper}};
}

inline FclBone Leg(const std::string& s, float sign) {
    FclBone toe{"toe_" + s, {0, 0, 1}};
    FclBone foot{"FOOT_" + s, {0, -5, 0}, {toe}};
    FclBone leg{"j_leg_" + s, {0, -5, 0}, {foot}};
    FclBone thigh{"j_thigh_" + s, {0, 0, 0}, {leg}};
    return {"hip_" + s, {1.5f * sign, 0, 0}, {thigh}};
}

inline std::vector<FclBone> BenchSkeleton() {
    FclBone head = Chain({"j_neck", "j_head", "e_neck"}, {0, 2, 0});
    FclBone spine = Chain({"spine0", "spine1", "spine2", "j_chest"}, {0, 2, 0});
    FclBone* chest = &spine;
    // Each spine bone has one child, so this ends at j_chest. The chest must be filled before body
    // copies the spine.
    while (!chest->children.empty())
        chest = &chest->children[0];
    chest->children = {head, Arm("l", -1), Arm("r", 1)};
    FclBone body{"o_body", {0, 0, 0}, {spine}};
    return {FclBone{"sub_body",
                    {0, 10, 0},
                    {body,
                     Leg("l", -1),
                     Leg("r", 1),
                     {"SHAPE_HANDLE_L"},
                     {"SHAPE_HANDLE_R"},
                     {"ARROW", {0, 10, 0}}}}};
}

// Parents come before their children; names are appended to what the list already holds.
inline void Collect(const FclBone& bone, std::vector<std::string>& names) {
    names.push_back(bone.name);
    for (const FclBone& child : bone.children)
        Collect(child, names);
}

inline datakit::FmoMotion BenchMotion(const std::vector<std::string>& bones) {
    datakit::FmoMotion motion{60, {}};
    int n = 0;
    for (const std::string& name : bones) {
        datakit::FmoTrack track{name};
        for (int c = 0; c < 3; ++c) {
            for (int k = 0; k <= 6; ++k) {
                // The bone's index n shifts the phase, so neighbouring tracks differ: bone 0,
                // channel 0 at tick 10 is 10 * sin(0.7), about 6.44.
                const float v = 10.0f * std::sin(0.7f * k + n + c);
                track.channels[c].push_back({static_cast<uint32_t>(k * 10), v, 0.5f});
            }
        }
        // The rfind at position 0 matches only names that begin with FOOT_.
        if (name == "sub_body" || name.rfind("FOOT_", 0) == 0) {
            for (int c = 3; c < 6; ++c)
                track.channels[c] = {
                    {0, 0.5f * c, 0.1f}, {30, 1.0f * c, 0.0f}, {60, 0.5f * c, 0.1f}};
        }
        motion.tracks.push_back(track);
        ++n;
    }
    return motion;
}

}  // namespace bench
