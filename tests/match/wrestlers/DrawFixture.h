#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ModelTestSupport.h"
#include "engine/models/ModelData.h"
#include "engine/motion/MotionEntry.h"
#include "engine/textures/TextureEntry.h"
#include "match/body/EditPartList.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex::test {

// Character models whose boxes tell which frame a draw was, and wrestlers loaded from them.
namespace draw_fixture {

using datakit::FmlFrame;

// Every box is a mesh whose first vertex x is its code, so a draw tells which frame it was.
inline FmlFrame Box(const std::string& name, float code, std::vector<FmlFrame> children = {}) {
    FmlFrame frame{name};
    frame.meshes = {{0, {datakit::FmlBoxPart({code, 0, 0}, {code + 0.5f, 1, 1}, {0})}}};
    frame.children = std::move(children);
    return frame;
}

inline FmlFrame Group(const std::string& name, std::vector<FmlFrame> children) {
    FmlFrame frame{name};
    frame.children = std::move(children);
    return frame;
}

inline datakit::ArchiveFile Model(const std::string& name, std::vector<FmlFrame> frames,
                                  bool textured = false) {
    datakit::FmlModel model;
    model.nameLists = {{"d_a"}};
    model.materials = {datakit::FmlMaterial{}};
    if (textured) {
        model.materials[0].textures = {0};
        model.textureNames = {"face"};
    }
    model.frames = std::move(frames);
    return FmlFile(name, model);
}

// Preset c017: whole models 0, 1, 2; head variants 10 + n; near hands 20 + n (left) and 30 + n
// (right); middle hands 50 + n and 60 + n; pads 40, 41, 42.
// Assembled parts: torso 100 (part 0); arm 103 with left hands 120 + n (part 3); arm 106 with
// right hands 130 + n (part 6); neck 116 with head variants 110 + n (part 16).
// Item attachment frames: preset 70 + n (item 0 and 5) and 79, 83 (items 9 and 63); assembled
// 142 (item 2, part 14) and 180 (item 40, part 15).
inline std::vector<datakit::ArchiveFile> Files() {
    return {
        Model("c017_0",
              {Box("body", 0), Group("n_HEAD", {Box("H_HEAD00", 10), Box("H_HEAD01", 11)}),
               Group("n_HANDL", {Box("H_HANDL00", 20), Box("H_HANDL05", 25)}),
               Group("n_HANDR", {Box("H_HANDR00", 30), Box("H_HANDR05", 35)}), Box("ELPADR", 40)},
              true),
        Model("c017_1",
              {Box("body", 1), Group("n_HANDL", {Box("M_HANDL00", 50), Box("M_HANDL05", 55)}),
               Group("n_HANDR", {Box("M_HANDR00", 60), Box("M_HANDR05", 65)}), Box("ELPADR", 41)}),
        Model("c017_2", {Box("body", 2), Box("ELPADR", 42)}),
        Model("c017_3", {Box("I000", 70), Box("I005", 75)}),
        Model("c017_4", {Box("I009", 79), Box("I063", 83)}),
        Model("M2", {Box("torso", 100)}),
        Model("M5", {Box("arm", 103,
                         {Group("n_HANDL", {Box("H_HANDL00", 120), Box("H_HANDL07", 127)})})}),
        Model("M8", {Box("arm", 106,
                         {Group("n_HANDR", {Box("H_HANDR00", 130), Box("H_HANDR07", 137)})})}),
        Model("M16", {Box("I002", 142)}),
        Model("M17", {Box("I040", 180)}),
        Model("M0",
              {Box("neck", 116, {Group("n_HEAD", {Box("H_HEAD00", 110), Box("H_HEAD03", 113)})})}),
    };
}

inline const std::set<std::string> kModelNames = {
    "c017_0", "c017_1", "c017_2", "c017_3", "c017_4", "M2", "M5", "M8", "M16", "M17", "M0"};

// Wrestlers loaded through the slots' own model loading from the models above, posed with
// identity bones, seen by a field of view of 25 degrees (the detail measure is then the eye
// distance itself).
class DrawFixture {
public:
    DrawFixture() : game(Files()) {
        WrestlerLoaders& loaders = Slots().loaders;
        loaders.loadModel = [this](const char* name, const char* folder,
                                   uint32_t flags) -> ModelData* {
            if (!kModelNames.contains(name)) return nullptr;
            ModelData* model = LoadFML(name, folder, flags);
            if (model) loaded.push_back(model);
            return model;
        };
        loaders.loadTexture = [](const std::string&) -> TextureEntry* { return nullptr; };
        loaders.loadEditPartTexture = [](const char*) -> TextureEntry* { return nullptr; };
        for (int k = 0; k < EditPartList::kSlots; ++k) {
            partNames[k] = "M" + std::to_string(k);
            parts.modelPaths[k] = partNames[k].data();
        }
        game.Game().graphics.fieldOfView = 25.0f;
        game.Game().graphics.eye = {0, 0, 0};
    }
    ~DrawFixture() {
        for (WrestlerSlot& slot : Slots().slots)
            slot = WrestlerSlot{};
        for (ModelData* model : loaded)
            game.Models().FreeFML(model);
    }
    DrawFixture(const DrawFixture&) = delete;

    WrestlerSlots& Slots() { return game.Game().wrestlers; }

    WrestlerSlot& Preset(int slot) {
        WrestlerLoadRequest request;
        request.modelNames = {"c017_0", "c017_1", "c017_2", "c017_3", "c017_4"};
        return Load(slot, request);
    }
    WrestlerSlot& Assembled(int slot) {
        WrestlerLoadRequest request;
        request.editParts = 1;
        request.partList = &parts;
        return Load(slot, request);
    }

    // The codes of the boxes drawn by the call, in order, one per box.
    template <class F>
    std::vector<int> Drawn(F&& draw) {
        const size_t mark = game.Device().Draws().size();
        draw();
        std::vector<int> codes;
        const auto& draws = game.Device().Draws();
        for (size_t i = mark; i < draws.size(); ++i) {
            float x = 0;
            std::memcpy(&x, draws[i].vertices.data(), sizeof x);
            if (codes.empty() || codes.back() != static_cast<int>(x))
                codes.push_back(static_cast<int>(x));
        }
        return codes;
    }

    // The values the device's ambient state took during the call.
    template <class F>
    std::vector<uint32_t> Ambients(F&& draw) {
        const size_t mark = game.Device().Log().size();
        draw();
        const std::string prefix =
            "SetRenderState " + std::to_string(static_cast<uint32_t>(RenderState::Ambient)) + " ";
        std::vector<uint32_t> values;
        const auto& log = game.Device().Log();
        for (size_t i = mark; i < log.size(); ++i) {
            if (log[i].rfind(prefix, 0) == 0)
                values.push_back(static_cast<uint32_t>(std::stoul(log[i].substr(prefix.size()))));
        }
        return values;
    }

    ModelGame game;
    std::vector<ModelData*> loaded;
    std::array<std::string, EditPartList::kSlots> partNames;
    EditPartList parts;
    std::array<WrestlerStatus, WrestlerSlots::kSlots> statuses{};
    std::array<OwnedPose, WrestlerSlots::kSlots> poses;
    MotionEntry motion;

private:
    WrestlerSlot& Load(int slot, WrestlerLoadRequest& request) {
        request.slot = static_cast<uint8_t>(slot);
        request.controller = 5;
        WrestlerSlot& s = Slots().slots[slot];
        s.controller = request.controller;
        s.editParts = request.editParts;
        s.modelScale = 1.0f;
        Slots().pendingRequest = &request;
        Slots().LoadModel(slot);
        Slots().LoadTextures(slot);
        Slots().pendingRequest = nullptr;
        s.status = &statuses[slot];
        s.status->carriedItems.fill(255);
        s.status->pose = poses[slot].block;
        s.status->pose.motion = &motion;
        return s;
    }
};

}  // namespace draw_fixture
using draw_fixture::DrawFixture;

}  // namespace bex::test
