#include "SampleMotions.h"

#include "MatchFixtures.h"
#include "SampleMotionSet.h"

namespace datakit {

namespace {

// The sample body's root stands this high above its feet.
constexpr float kSampleRootHeight = 10.0f;
// From the rope line past the apron's outer edge, so that the wrestler drops to the floor.
constexpr float kSampleOutReach = 14.0f;

}  // namespace

FmoMotion SampleIdleMotion() {
    FmoMotion m{60, {}};
    FmoTrack body{"sub_body"};
    body.channels[1] = {{0, -10.0f, 0.0f}, {30, 10.0f, 0.0f}, {60, -10.0f, 0.0f}};
    body.channels[3] = {{0, 0.0f, 0.0f}};
    body.channels[4] = {{0, 10.0f, 0.0f}, {30, 10.5f, 0.0f}, {60, 10.0f, 0.0f}};
    body.channels[5] = {{0, 0.0f, 0.0f}};
    FmoTrack spine{"j_chest"};
    spine.channels[2] = {{0, -8.0f, 0.0f}, {30, 8.0f, 0.0f}, {60, -8.0f, 0.0f}};
    m.tracks = {body, spine};
    return m;
}

FmoMotion SampleWalkMotion() {
    // One stride of 12 units in 40 frames: a constant slope of 0.3 units a frame.
    FmoMotion m{40, {}};
    FmoTrack body{"sub_body"};
    body.channels[3] = {{0, 0.0f, 0.0f}};
    body.channels[4] = {{0, 10.0f, 0.0f},
                        {10, 10.6f, 0.0f},
                        {20, 10.0f, 0.0f},
                        {30, 10.6f, 0.0f},
                        {40, 10.0f, 0.0f}};
    body.channels[5] = {{0, 0.0f, 0.3f}, {40, 12.0f, 0.3f}};
    FmoTrack orientation{"o_body"};
    orientation.channels[1] = {{0, 6.0f, 0.0f}, {20, -6.0f, 0.0f}, {40, 6.0f, 0.0f}};
    FmoTrack spine{"j_chest"};
    spine.channels[0] = {
        {0, 4.0f, 0.0f}, {10, 0.0f, 0.0f}, {20, 4.0f, 0.0f}, {30, 0.0f, 0.0f}, {40, 4.0f, 0.0f}};
    m.tracks = {body, orientation, spine};
    return m;
}

std::vector<ArchiveFile> SampleMotionFiles() {
    std::vector<ArchiveFile> files = {
        {"Fmo\\Base\\BaseMotion.fmo", FmoBytes({1, {}})},
        {"Fmo\\Sample\\Idle.fmo", FmoBytes(SampleIdleMotion())},
        {"Fmo\\Sample\\Walk.fmo", FmoBytes(SampleWalkMotion())},
        {"Fmo\\Sample\\Over.fmo", FmoBytes(MatchOverTheRopesMotion(kSampleRootHeight))},
        {"Fmo\\Sample\\Out.fmo",
         FmoBytes(MatchOutOverTheRopesMotion(kSampleRootHeight, kSampleOutReach))}};
    for (const SampleMotion& m : SampleMatchMotions()) {
        files.push_back({std::string("Fmo\\") + kSampleMoveMotionFolder + "\\" + m.name + ".fmo",
                         FmoBytes(m.motion)});
    }
    return files;
}

}  // namespace datakit
