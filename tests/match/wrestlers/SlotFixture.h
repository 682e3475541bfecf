#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FclWriter.h"
#include "FmhWriter.h"
#include "FmoWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "shell/memory/GameHeap.h"

namespace bex::test {

// A game with one small wrestler's skeleton and motion headers, and slots filled by hand the way
// the loader leaves them. "Stand" is every base move's motion but 168's ("Apron"); its hand-shape
// handles move along x through the values of the keys given.
class SlotFixture {
public:
    struct HandKey {
        uint32_t frame;
        float left;
        float right;
    };

    explicit SlotFixture(size_t firstTableRecords = 169, const std::vector<HandKey>& hands = {})
        : game(Files(firstTableRecords, hands)) {
        ModelManager& models = Models();
        skeleton = LoadFCL("W.fcl");
        headers = models.LoadMotionHeaders("W.fmh");
        models.FindSpecialBones();
        // The bind pose, as loading the model leaves it.
        models.skeleton = skeleton;
        models.BuildPoseLocal();
        EXPECT_NE(skeleton, nullptr);
        EXPECT_NE(headers, nullptr);
    }
    ~SlotFixture() {
        // The skeleton and headers are shared by the slots filled by hand; the rest of each slot
        // goes when the game does.
        for (WrestlerSlot& slot : Slots().slots) {
            if (slot.skeleton == skeleton) slot.skeleton = nullptr;
            if (slot.motionHeaders == headers) slot.motionHeaders = nullptr;
        }
        Models().FreeMotionHeaders(headers);
        Models().FreeFCL(skeleton);
    }
    SlotFixture(const SlotFixture&) = delete;

    ModelManager& Models() { return game.game->models; }
    MatchObjects& Match() { return *game.game; }
    WrestlerSlots& Slots() { return game.game->wrestlers; }

    // A CPU wrestler attending to itself.
    WrestlerSlot& Fill(int slot) {
        WrestlerSlot& s = Slots().slots[slot];
        s.id = static_cast<uint8_t>(slot);
        s.controller = 5;
        s.loaded = 1;
        s.modelScale = 1.0f;
        s.partner = static_cast<int8_t>(slot);
        s.skeleton = skeleton;
        s.motionHeaders = headers;
        s.status = HeapNew<WrestlerStatus>();
        return s;
    }

    const DescB* Base(size_t index) const {
        return headers && index < headers->records[0].size() ? &headers->records[0][index]
                                                             : nullptr;
    }

    EngineGame game;
    Skeleton* skeleton = nullptr;
    MotionHeaders* headers = nullptr;

private:
    static std::vector<datakit::ArchiveFile> Files(size_t records,
                                                   const std::vector<HandKey>& hands) {
        std::array<std::vector<datakit::FmhRecord>, 3> tables;
        for (size_t i = 0; i < records; ++i) {
            datakit::FmhRecord r;
            r.name = "B" + std::to_string(i);
            r.motionFolder = "Base";
            r.motionName = i == 168 ? "Apron" : "Stand";
            tables[0].push_back(r);
        }
        datakit::FmoMotion stand{10, {}};
        if (!hands.empty()) stand.tracks = {{"SHAPE_HANDLE_L"}, {"SHAPE_HANDLE_R"}};
        for (const HandKey& key : hands) {
            stand.tracks[0].channels[3].push_back({key.frame, key.left, 0.0f});
            stand.tracks[1].channels[3].push_back({key.frame, key.right, 0.0f});
        }
        const std::vector<datakit::FclBone> skeleton = {
            {"sub_body",
             {0, 10, 0},
             {{"e_neck", {0, 8, 0}},
              {"SHAPE_HANDLE_L", {1, 0, 0}},
              {"SHAPE_HANDLE_R", {-1, 0, 0}}}},
        };
        return {{"QUIBFILES\\Fmh\\W.fmh", datakit::FmhBytes(tables)},
                {"QUIBFILES\\Fmo\\Base\\Stand.fmo", datakit::FmoBytes(stand)},
                {"QUIBFILES\\Fmo\\Base\\Apron.fmo", datakit::FmoBytes({4, {}})},
                {"QUIBFILES\\Fcl\\W.fcl", datakit::FclBytes(skeleton)}};
    }
};

}  // namespace bex::test
