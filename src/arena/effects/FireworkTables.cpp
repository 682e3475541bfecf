/*
 * Holds the constant tables of the fireworks and the lookups that guard them. Loading asks for the
 * picture names of each list by number; placing a launch asks for its direction and flare curve; a
 * scene's effect name leads to its extra list. The results point into static data, so callers
 * neither free them nor have to copy them, and an unknown key gives an empty span, false or null.
 */
#include "arena/effects/FireworkTables.h"

#include <array>
#include <cstring>

namespace bex {

namespace {

constexpr const char* kPar = "FireWorks\\Par0000";
constexpr const char* kFlash0 = "FireWorks\\flash0";
constexpr const char* kFlash1 = "FireWorks\\flash1";
constexpr const char* kFlash2 = "FireWorks\\flash2";

constexpr const char* kList0[] = {kPar};
constexpr const char* kList1[] = {kPar, kFlash0};
// The leading null keeps its place as a blank first frame, so the pictures start at index 1.
constexpr const char* kList2[] = {nullptr,          "FireWorks\\kb0", "FireWorks\\kb1",
                                  "FireWorks\\kb2", "FireWorks\\kb3", "FireWorks\\kb4",
                                  "FireWorks\\kb5", "FireWorks\\kb6", "FireWorks\\kb7"};
constexpr const char* kList3[] = {nullptr,          "FireWorks\\kf0", "FireWorks\\kf1",
                                  "FireWorks\\kf2", "FireWorks\\kf3", "FireWorks\\kf4",
                                  "FireWorks\\kf5", "FireWorks\\kf6", "FireWorks\\kf7"};
constexpr const char* kList4[] = {
    "FireWorks\\fire_a00", "FireWorks\\fire_a01", "FireWorks\\fire_a02", "FireWorks\\fire_a03",
    "FireWorks\\fire_a04", "FireWorks\\fire_a05", "FireWorks\\fire_a06", "FireWorks\\fire_a07",
    "FireWorks\\fire_a08", "FireWorks\\fire_a09", "FireWorks\\fire_a10", "FireWorks\\fire_a11",
    "FireWorks\\fire_a12", "FireWorks\\fire_a13", "FireWorks\\fire_a14", "FireWorks\\fire_a15"};
// A repeated name takes up several frames, which holds that picture longer without another file:
// the first one fills two of the fifteen.
constexpr const char* kList5[] = {kPar,    kPar,    kFlash0, kFlash0, kFlash0,
                                  kFlash0, kFlash0, kFlash0, kFlash0, kFlash1,
                                  kFlash0, kFlash1, kFlash0, kFlash1, kFlash0};
constexpr const char* kList7[] = {kFlash0, kFlash0, kFlash2, kFlash0, kFlash2};
constexpr const char* kList8[] = {
    "FireWorks\\sm00", "FireWorks\\sm01", "FireWorks\\sm02", "FireWorks\\sm03",
    "FireWorks\\sm04", "FireWorks\\sm05", "FireWorks\\sm06", "FireWorks\\sm07",
    "FireWorks\\sm08", "FireWorks\\sm09", "FireWorks\\sm10", "FireWorks\\sm11",
    "FireWorks\\sm12", "FireWorks\\sm13", "FireWorks\\sm14", "FireWorks\\sm15"};
// Ten blank frames come before the sixteen pictures, so the list has 26 frames and its first
// picture is at index 10.
constexpr const char* kList9[] = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "FireWorks\\mush_a00",
    "FireWorks\\mush_a01",
    "FireWorks\\mush_a02",
    "FireWorks\\mush_a03",
    "FireWorks\\mush_a04",
    "FireWorks\\mush_a05",
    "FireWorks\\mush_a06",
    "FireWorks\\mush_a07",
    "FireWorks\\mush_a08",
    "FireWorks\\mush_a09",
    "FireWorks\\mush_a10",
    "FireWorks\\mush_a11",
    "FireWorks\\mush_a12",
    "FireWorks\\mush_a13",
    "FireWorks\\mush_a14",
    "FireWorks\\mush_a15",
};

// The position in this array is the list number stored in a definition, so the order must stay and
// the empty entry at 6 must keep its place. The spans do not own the names; they refer to the
// static arrays above.
const std::array<std::span<const char* const>, 10> kTextureLists{
    std::span<const char* const>(kList0), std::span<const char* const>(kList1),
    std::span<const char* const>(kList2), std::span<const char* const>(kList3),
    std::span<const char* const>(kList4), std::span<const char* const>(kList5),
    std::span<const char* const>(),       std::span<const char* const>(kList7),
    std::span<const char* const>(kList8), std::span<const char* const>(kList9),
};

// One row covers the definitions from first to last, both included; a single definition has the
// same number twice. The direction need not have unit length: (-0.5, 1, 0) is about 1.118 long.
struct DirectionRow {
    int first;
    int last;
    Vec3 direction;
};

// Inclusive ranges of definition indexes.
constexpr DirectionRow kDirections[] = {
    {24, 24, {-0.5f, 1.0f, 0.0f}},   {27, 27, {-0.5f, 1.0f, 0.0f}},
    {25, 25, {0.5f, 1.0f, 0.0f}},    {28, 28, {0.5f, 1.0f, 0.0f}},
    {30, 30, {-0.25f, 1.0f, 0.0f}},  {33, 33, {-0.25f, 1.0f, 0.0f}},
    {73, 73, {-0.25f, 1.0f, 0.0f}},  {76, 76, {-0.25f, 1.0f, 0.0f}},
    {85, 85, {-0.25f, 1.0f, 0.0f}},  {88, 88, {-0.25f, 1.0f, 0.0f}},
    {97, 97, {-0.25f, 1.0f, 0.0f}},  {100, 100, {-0.25f, 1.0f, 0.0f}},
    {31, 31, {0.25f, 1.0f, 0.0f}},   {34, 34, {0.25f, 1.0f, 0.0f}},
    {74, 74, {0.25f, 1.0f, 0.0f}},   {77, 77, {0.25f, 1.0f, 0.0f}},
    {86, 86, {0.25f, 1.0f, 0.0f}},   {89, 89, {0.25f, 1.0f, 0.0f}},
    {98, 98, {0.25f, 1.0f, 0.0f}},   {101, 101, {0.25f, 1.0f, 0.0f}},
    {35, 35, {0.0f, -1.0f, 0.0f}},   {38, 38, {0.0f, -1.0f, 0.0f}},
    {59, 69, {0.0f, -1.0f, 0.0f}},   {78, 78, {0.0f, -1.0f, 0.0f}},
    {81, 81, {0.0f, -1.0f, 0.0f}},   {90, 90, {0.0f, -1.0f, 0.0f}},
    {93, 93, {0.0f, -1.0f, 0.0f}},   {102, 102, {0.0f, -1.0f, 0.0f}},
    {105, 105, {0.0f, -1.0f, 0.0f}}, {109, 109, {0.0f, -1.0f, 0.0f}},
    {36, 36, {-0.25f, -1.0f, 0.0f}}, {39, 39, {-0.25f, -1.0f, 0.0f}},
    {37, 37, {0.25f, -1.0f, 0.0f}},  {40, 40, {0.25f, -1.0f, 0.0f}},
};

// Each row is four keys of four floats, with the time last and rising from key to key. The first
// row climbs from 0 to 1 in 0.2 seconds, holds 1 until 1.0 and is back at 0 by 1.2.
constexpr float kCurves[kFireworkCurves][kFireworkCurveFloats] = {
    {0, 1, 0, 0, 1, 0, 0, 0.2f, 1, 0, 0, 1.0f, 0, 0, 0, 1.2f},
    {0, 0, 0, 0, 1, 0, -1, 0.2f, 0.5f, 0, 0, 0.4f, 0, 0, 0, 0.5f},
    {0, 1, 0, 0, 1, 0, -1, 0.3f, 0.5f, 0, 0, 2.2f, 0, 0, 0, 3.0f},
    {0, 0, 0, 0, 1, 0, -1, 0.3f, 0.5f, 0, 0, 0.7f, 0, 0, 0, 1.0f},
    {0, 1, 0, 0, 1, 0, 0, 0.2f, 1, 0, 0, 0.8f, 0, 0, 0, 1.0f},
};

// Ties a scene's effect name to the file stem of the list added to it, without folder or
// extension.
struct ExtraListRow {
    const char* effectName;
    const char* stem;
};

constexpr ExtraListRow kExtraLists[] = {
    {"c002", "c002_x"},
    {"c106", "c106_x"},
    {"c024", "c024_x"},
};

}  // namespace

std::span<const char* const> FireworkTextureNames(int list) {
    // Checked while still signed, since a negative number cast to size_t would become a huge
    // index.
    if (list < 0 || list >= static_cast<int>(kTextureLists.size())) return {};
    return kTextureLists[static_cast<size_t>(list)];
}

bool FireworkDirection(int definition, Vec3& direction) {
    // The first matching row wins, so a new range should not overlap an earlier one. Definition 60
    // falls in 59 to 69 and launches straight down; 70 matches no row and returns false.
    for (const DirectionRow& row : kDirections) {
        if (definition < row.first || definition > row.last) continue;
        direction = row.direction;
        return true;
    }
    return false;
}

const float* FireworkFlareCurve(int32_t curve) {
    // Null tells the caller to leave the flare without a curve, which is then drawn at full scale.
    if (curve < 0 || curve >= kFireworkCurves) return nullptr;
    return kCurves[curve];
}

const char* ExtraFireworkStem(const char* effectName) {
    // strcmp must not be given null, so a scene without an effect name leaves here. The comparison
    // is exact, including upper and lower case.
    if (!effectName) return nullptr;
    for (const ExtraListRow& row : kExtraLists)
        if (std::strcmp(row.effectName, effectName) == 0) return row.stem;
    return nullptr;
}

}  // namespace bex
