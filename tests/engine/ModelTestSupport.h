/*
 * Sets up what model and motion tests share: a headless game with class data loaded, builders for
 * the data files placed in its archives, a pose block that owns its matrices, and a matrix
 * comparison. A test builds its files first and hands them to ModelGame, whose constructor does
 * the whole start-up.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "FclWriter.h"
#include "FdaWriter.h"
#include "FmlWriter.h"
#include "SampleInstall.h"
#include "engine/motion/PoseBlock.h"
#include "support/ArchiveSet.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// A started headless game (recording device) whose archives are the sample's plus the given
// files, with the class data loaded from them and the texture cache and graphics layer ready.
class ModelGame {
public:
    // The order matters: the start provides the install folder, the archives are written there and
    // then opened, and the class data is read from them last. A failed step is reported but does
    // not stop the constructor, since gtest's ASSERT macros cannot be used in one.
    explicit ModelGame(const std::vector<datakit::ArchiveFile>& files = {}) {
        EXPECT_TRUE(headless.Start());
        WriteSampleArchivesPlacing(headless.Install().Path(), files);
        EXPECT_TRUE(InitArchive(Game()));
        EXPECT_TRUE(Game().textures.Init());
        Game().graphics.Init();
        Models().LoadClassData();
    }

    GameContext& Game() { return headless.Game(); }
    ModelManager& Models() { return Game().models; }
    RecordingDevice& Device() { return *headless.Platform().graphics.lastDevice; }

    HeadlessGame headless;
};

// The first row gives the type of each column, so each data row needs five strings.
inline datakit::ArchiveFile BoneListFile(const std::vector<std::vector<std::string>>& rows) {
    return {"QUIBFILES\\Fda\\ClassData\\BoneList.fda",
            datakit::FdaBytes({{"STRING", "STRING", "STRING", "STRING", "STRING"}, rows})};
}

inline datakit::ArchiveFile FclFile(const std::string& name,
                                    const std::vector<datakit::FclBone>& roots) {
    return {"QUIBFILES\\Fcl\\" + name, datakit::FclBytes(roots)};
}

inline datakit::ArchiveFile FmlFile(const std::string& name, const datakit::FmlModel& model) {
    return {"QUIBFILES\\Fml\\" + name, datakit::FmlBytes(model)};
}

// A pose block with its own matrix tables, every bone matrix the identity.
struct OwnedPose {
    // The block only borrows the three tables, so this object has to outlive any use of it.
    OwnedPose() {
        block.boneMatrices = bones.data();
        block.poseBuffer = buffer.data();
        block.blendPose = blend.data();
    }
    // A copied block would still point at the tables of the original.
    OwnedPose(const OwnedPose&) = delete;
    std::vector<Matrix> bones = std::vector<Matrix>(PoseBlock::kMatrixCount, Matrix::Identity());
    std::vector<Matrix> buffer = std::vector<Matrix>(PoseBlock::kMatrixCount, Matrix::Identity());
    std::vector<Matrix> blend = std::vector<Matrix>(PoseBlock::kMatrixCount, Matrix::Identity());
    PoseBlock block;
};

// Compares cell by cell, so a failure names the row and column.
inline void ExpectNear(const Matrix& actual, const Matrix& expected, float tolerance = 1e-4f) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual(r, c), expected(r, c), tolerance) << "at " << r << ", " << c;
    }
}

}  // namespace bex::test
