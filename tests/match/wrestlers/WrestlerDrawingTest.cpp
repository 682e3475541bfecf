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
namespace {

using datakit::FmlFrame;

// Every box is a mesh whose first vertex x is its code, so a draw tells which frame it was.
FmlFrame Box(const std::string& name, float code, std::vector<FmlFrame> children = {}) {
    FmlFrame frame{name};
    frame.meshes = {{0, {datakit::FmlBoxPart({code, 0, 0}, {code + 0.5f, 1, 1}, {0})}}};
    frame.children = std::move(children);
    return frame;
}

FmlFrame Group(const std::string& name, std::vector<FmlFrame> children) {
    FmlFrame frame{name};
    frame.children = std::move(children);
    return frame;
}

datakit::ArchiveFile Model(const std::string& name, std::vector<FmlFrame> frames,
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
std::vector<datakit::ArchiveFile> Files() {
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

const std::set<std::string> kModelNames = {"c017_0", "c017_1", "c017_2", "c017_3", "c017_4", "M2",
                                           "M5",     "M8",     "M16",    "M17",    "M0"};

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

TEST(DrawWrestler, APresetDrawsTheModelOfItsDetailWithTheChosenFrames) {
    struct Case {
        float distance;
        uint32_t options;
        uint8_t head, left, right;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {100.0f, 0, 1, 5, 5, {0, 11, 25, 35, 40}},
        {129.5f, 0, 0, 0, 0, {0, 10, 20, 30, 40}},
        {130.5f, 0, 1, 5, 5, {1, 55, 65, 41}},
        {339.5f, 0, 1, 0, 5, {1, 50, 65, 41}},
        {340.5f, 0, 1, 5, 5, {2, 42}},
        // Option 0x100 draws the far model at any distance, 0x200 at least the middle one.
        {10.0f, 0x100, 1, 5, 5, {2, 42}},
        {10.0f, 0x200, 1, 5, 5, {1, 55, 65, 41}},
        {340.5f, 0x200, 1, 5, 5, {2, 42}},
        {10.0f, 0x300, 1, 5, 5, {2, 42}},
        // Variants and shapes without a frame, or past the tables, draw nothing.
        {10.0f, 0, 7, 21, 200, {0, 40}},
        {200.0f, 0, 0, 22, 1, {1, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "distance " << c.distance << " options " << c.options
                                          << " head " << int{c.head});
        DrawFixture f;
        WrestlerSlot& s = f.Preset(0);
        s.bodyPoint = {0, 0, c.distance};
        s.status->headVariant = c.head;
        s.status->leftHandShape = c.left;
        s.status->rightHandShape = c.right;
        f.game.Game().app.flags.gameOptions = c.options;
        EXPECT_EQ(f.Drawn([&] { f.Slots().DrawWrestler(0); }), c.drawn);
    }
}

TEST(DrawWrestler, AnAssembledWrestlerDrawsOnlyTheChosenHeadAndHands) {
    DrawFixture f;
    WrestlerSlot& s = f.Assembled(1);
    ASSERT_NE(s.headFrames[3], nullptr);
    s.status->headVariant = 3;
    s.status->leftHandShape = 7;
    s.status->rightHandShape = 0;
    // The arms and the neck that hold the chosen frames are not drawn whole.
    EXPECT_EQ(f.Drawn([&] { f.Slots().DrawWrestler(1); }), (std::vector<int>{100, 127, 130, 113}));
}

TEST(DrawWrestler, CarriedItemsAreDrawnAtTheirAttachmentFrames) {
    struct Case {
        bool assembled;
        std::array<uint8_t, 5> pockets;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        // Presets: pockets 0 and 1 from the first carrier, 2 to 4 from the second, before the
        // model; empty pockets (255) and ids without a frame draw nothing.
        {false, {5, 255, 9, 255, 63}, {75, 79, 83, 0, 10, 20, 30, 40}},
        {false, {255, 0, 200, 7, 255}, {70, 0, 10, 20, 30, 40}},
        // Assembled: pockets 0 and 1 where part 14 stands, 2 to 4 where part 15 stands.
        {true, {2, 255, 40, 255, 255}, {100, 120, 130, 142, 180, 110}},
        {true, {255, 255, 255, 255, 255}, {100, 120, 130, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "assembled " << c.assembled << " pocket 0 " << int{c.pockets[0]});
        DrawFixture f;
        WrestlerSlot& s = c.assembled ? f.Assembled(0) : f.Preset(0);
        s.bodyPoint = {0, 0, 10};
        s.status->carriedItems = c.pockets;
        EXPECT_EQ(f.Drawn([&] { f.Slots().DrawWrestler(0); }), c.drawn);
    }
}

TEST(DrawWrestler, CharacterTwentyFiveIsDrawnAtTheMiddleDetailWhenFar) {
    DrawFixture f;
    WrestlerSlot& s = f.Preset(0);
    s.characterNumber = 25;
    s.bodyPoint = {0, 0, 400};
    EXPECT_EQ(f.Drawn([&] { f.Slots().DrawWrestler(0); }), (std::vector<int>{1, 50, 60, 41}));
    EXPECT_EQ(f.game.Models().skipAlphaStates, 1);
    // Nearer it is drawn like any other.
    f.game.Models().skipAlphaStates = 0;
    s.bodyPoint = {0, 0, 200};
    EXPECT_EQ(f.Drawn([&] { f.Slots().DrawWrestler(0); }), (std::vector<int>{1, 50, 60, 41}));
    EXPECT_EQ(f.game.Models().skipAlphaStates, 0);
}

TEST(DrawWrestler, APresetShowsItsFaceInPlaceOfTheFirstFaceTexture) {
    DrawFixture f;
    WrestlerSlot& s = f.Preset(0);
    RecordingDevice& device = f.game.Device();
    std::array<std::shared_ptr<Texture>, 2> textures;
    for (auto& texture : textures)
        device.CreateTexture(4, 4, 1, 0, Format::A8R8G8B8, Pool::Managed, texture);
    // The model's face material shares the cache entry of face texture 0.
    TextureEntry first;
    first.texture = textures[0];
    TextureEntry third;
    third.texture = textures[1];
    s.partModels[0]->textures[0] = &first;
    s.faceTextures[0] = &first;
    s.faceTextures[2] = &third;
    s.status->faceTexture = 2;
    f.Slots().DrawWrestler(0);
    EXPECT_EQ(device.GetTexture(0), textures[1]);
    EXPECT_EQ(first.texture, textures[0]) << "the first entry gets its own texture back";
    s.partModels[0]->textures[0] = nullptr;
}

TEST(DrawWrestler, NothingWithoutAMotionOrAStatus) {
    DrawFixture f;
    WrestlerSlot& s = f.Preset(0);
    s.status->pose.motion = nullptr;
    EXPECT_TRUE(f.Drawn([&] { f.Slots().DrawWrestler(0); }).empty());
    s.status = nullptr;
    EXPECT_TRUE(f.Drawn([&] { f.Slots().DrawWrestler(0); }).empty());
}

TEST(DrawAll, AmbientFallsWithTheDistanceFromTheRingAndIsRestored) {
    struct Case {
        float x, z;
        uint32_t ambient;  // the level raised by a tenth, as the light set applies it
    };
    const Case cases[] = {
        {0, 0, 60}, {36, 48, 60}, {0, 75, 49}, {-90, 0, 38}, {72, 96, 16}, {0, -300, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << ", " << c.z);
        DrawFixture f;
        WrestlerSlot& s = f.Preset(0);
        s.bodyPoint = {c.x, 12, c.z};
        RecordingDevice& device = f.game.Device();
        const uint32_t before = device.GetRenderState(RenderState::Ambient);
        EXPECT_EQ(f.Ambients([&] { f.Slots().DrawAll(); }),
                  (std::vector<uint32_t>{0xFF000000u | c.ambient * 0x10101u, before}));
        EXPECT_EQ(device.GetRenderState(RenderState::Ambient), before);
    }
}

TEST(DrawAll, WaitingOutsideAndEmptySlotsAreNotDrawn) {
    DrawFixture f;
    f.game.Game().graphics.eye = {0, 0, -10};
    f.Preset(0);
    f.Preset(3).waitingOutside = 1;
    // Loaded, then emptied: its controller is 0.
    f.Preset(4).controller = 0;
    const std::vector<int> one = {0, 10, 20, 30, 40};
    EXPECT_EQ(f.Drawn([&] { f.Slots().DrawAll(); }), one);
    f.Slots().slots[3].waitingOutside = 0;
    std::vector<int> two = one;
    two.insert(two.end(), one.begin(), one.end());
    EXPECT_EQ(f.Drawn([&] { f.Slots().DrawAll(); }), two);
}

}  // namespace
}  // namespace bex::test
