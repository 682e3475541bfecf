#include "SampleWrestlers.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "FmlWriter.h"
#include "MatchFixtures.h"
#include "PictureWriter.h"
#include "SampleBody.h"
#include "SampleMoveSet.h"

namespace datakit {

namespace {

constexpr uint32_t kDefending = 0x4;
constexpr uint32_t kBodyPoint = 0x8;
constexpr uint32_t kLeftFoot = 0x10;
constexpr uint32_t kRightFoot = 0x20;
constexpr uint32_t kHand = 0x40;
// The running rope move: the way out of the ring that a computer's route takes, running at the
// ropes. It carries the wrestler over them, through their walls, played whole and facing out.
constexpr size_t kRopeExitRecord = 162;
constexpr uint32_t kSampleWrestlersWallCollision = 0x1;

// Base moves that loop a walk (the circling sectors) and the run.
bool WalksOrRuns(size_t record) {
    return (record >= 1 && record <= 4) || (record >= 6 && record <= 10);
}

bool IsRopeEntry(size_t record) {
    for (int n : kMatchRopeEntryRecords)
        if (record == static_cast<size_t>(n)) return true;
    return false;
}

std::string WrestlerStem(const SampleWrestler& wrestler) {
    return wrestler.model.substr(0, wrestler.model.find('.'));
}

}  // namespace

std::array<SampleWrestler, 6> SampleWrestlers() {
    return {{{"Red", "c001.fml", 0xFFC03030},
             {"Blue", "c002.fml", 0xFF3050C0},
             {"Green", "c003.fml", 0xFF30A040},
             {"Yellow", "c004.fml", 0xFFD0C020},
             {"Purple", "c005.fml", 0xFF8030B0},
             {"Orange", "c006.fml", 0xFFE07020}}};
}

std::vector<FcoSphere> SampleSpheres() {
    // The arms' spheres hug the shoulders rather than follow the outstretched box arms out to
    // 10: a wrestler down by the ropes, as one knocked down in a starting corner is, would reach
    // them with any limb and have every pin there broken.
    std::vector<FcoSphere> spheres = {
        {"j_u_arm_l", -2.5f, 17, 0, 1.5f, kDefending},
        {"j_u_arm_r", 2.5f, 17, 0, 1.5f, kDefending},
        {"j_f_arm_l", -3.5f, 17, 0, 1.5f, kDefending},
        {"j_f_arm_r", 3.5f, 17, 0, 1.5f, kDefending},
        {"j_thigh_l", -1.5f, 6.5f, 0, 1.5f, kDefending},
        {"j_thigh_r", 1.5f, 6.5f, 0, 1.5f, kDefending},
        {"j_leg_l", -1.5f, 2.5f, 0, 1.5f, kDefending},
        {"j_leg_r", 1.5f, 2.5f, 0, 1.5f, kDefending},
        {"sub_body", 0, 10, 0, 3, kBodyPoint | kDefending},
    };
    for (float y : {12.0f, 14.0f, 16.0f, 17.5f})
        spheres.push_back({"j_chest", 0, y, 0, 2, kDefending});
    spheres.push_back({"j_neck", 0, 19.5f, 0, 1.5f, kDefending});
    // The box body's arms never swing: it strikes with a fist held in front of its chest.
    spheres.push_back({"j_chest", 0, 15, 4, 1.5f, kHand});
    // The feet rest 1.5 above the floor, so the lowest point is the position's height.
    spheres.push_back({"L_FOOT", -1.5f, 1.5f, 0, 1, kLeftFoot});
    spheres.push_back({"R_FOOT", 1.5f, 1.5f, 0, 1, kRightFoot});
    return spheres;
}

std::array<std::vector<FmhRecord>, 3> SampleWrestlerMoveHeaders() {
    std::array<std::vector<FmhRecord>, 3> tables = MatchMoveHeaders(0);
    for (size_t t = 0; t < tables.size(); ++t) {
        for (size_t n = 0; n < tables[t].size(); ++n) {
            FmhRecord& record = tables[t][n];
            record.motionFolder = "Sample";
            record.motionName = t == 0 && WalksOrRuns(n) ? "Walk" : "Idle";
            if (t == 0 && IsRopeEntry(n)) record.motionName = "Over";
        }
    }
    FmhRecord& exit = tables[0].at(kRopeExitRecord);
    exit.motionName = "Out";
    exit.motionFlags &= ~kSampleWrestlersWallCollision;
    exit.times4[1] = kMatchNever;
    exit.times3[1] = 0;
    exit.times3[2] = kMatchNever;
    GiveSampleMoveSet(tables);
    return tables;
}

std::vector<ArchiveFile> SampleWrestlerFiles() {
    std::vector<ArchiveFile> files = {
        {std::string("Fco\\") + kSampleSpheres, FcoBytes(SampleSpheres())},
        {std::string("Fmh\\") + kSampleMoveHeaders, FmhBytes(SampleWrestlerMoveHeaders())}};
    for (const SampleWrestler& wrestler : SampleWrestlers())
        files.push_back(
            {"Fml\\" + wrestler.model, FmlBytes(SampleBodyModel(WrestlerStem(wrestler)))});
    return files;
}

std::vector<ArchiveFile> SampleWrestlerTextures() {
    // The body model's one texture, named as its model, in each wrestler's folder, in its colour.
    std::vector<ArchiveFile> files;
    for (const SampleWrestler& wrestler : SampleWrestlers()) {
        const std::string stem = WrestlerStem(wrestler);
        files.push_back({"Character\\" + stem + "\\" + stem + ".BMP",
                         BmpBytes(CheckerPicture(64, 64, 8, 0xFFFFFFFF, wrestler.colour), 32)});
        // The eight face pictures a preset wrestler loads, in its colour.
        for (int i = 0; i < 8; ++i) {
            files.push_back(
                {"Character\\" + stem + "\\" + stem + "_tex010" + std::to_string(i) + ".BMP",
                 BmpBytes(CheckerPicture(8, 8, 2, 0xFFE0B090u, wrestler.colour), 32)});
        }
    }
    // The blood and item-mark pictures every match loads once.
    files.push_back({"Character\\c999\\BLOOD.BMP",
                     BmpBytes(CheckerPicture(8, 8, 4, 0xFF900000u, 0xFFB01010u), 32)});
    for (int n = 0; n < 65; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Character\\c999\\I%.3d.BMP", n);
        files.push_back({name, BmpBytes(CheckerPicture(8, 8, 4, 0xFF606060u, 0xFF909090u), 32)});
    }
    return files;
}

}  // namespace datakit
