/*
 * Checks which models and textures a wrestler's look asks for, and which frames the slot picks out
 * of the loaded models. LookFixture replaces the loader hooks with recorders; the model hook still
 * calls the standard loader, while the texture hooks return null. Its Load runs LoadModel and then
 * LoadTextures on a slot filled by hand, and the tests compare the recorded calls in order. Preset
 * wrestlers are named by five model names, assembled ones by an EditPartList. Tests that need
 * frames build small model files with Frame, Model and PresetModels.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "FmlWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/models/ModelData.h"
#include "engine/models/ModelManager.h"
#include "match/MatchObjects.h"
#include "match/body/EditPartList.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Holds copies of the texts, so a record stays valid after the caller's buffers are gone. The
// defaulted comparison lets whole call lists be compared in one expectation.
struct ModelCall {
    std::string name;
    std::string folder;
    uint32_t flags;
    bool operator==(const ModelCall&) const = default;
};

// A game whose wrestler loaders record what they are asked; models still load for real.
class LookFixture {
public:
    // The hooks capture this, so a fixture must stay where it was built; a copy would still record
    // into the first one.
    explicit LookFixture(const std::vector<datakit::ArchiveFile>& files = {}) : game(files) {
        WrestlerLoaders& loaders = Slots().loaders;
        // A local that dies with the constructor, hence captured by value in the hook.
        const WrestlerLoaders standard = WrestlerLoaders::Standard();
        loaders.loadModel = [this, standard](const char* name, const char* folder, uint32_t flags) {
            // Recorded before the load, so failed loads are listed too. The name becomes a
            // std::string and must not be null: the code under test has to skip absent names
            // before it calls.
            models.push_back({name, folder, flags});
            ModelData* model = standard.loadModel(name, folder, flags);
            if (model) loaded.push_back(model);
            return model;
        };
        loaders.loadTexture = [this](const std::string& name) {
            textures.push_back(name);
            return nullptr;
        };
        loaders.loadEditPartTexture = [this](const char* path) {
            partTextures.push_back(path);
            return nullptr;
        };
    }
    ~LookFixture() {
        // The slots were filled by hand and are emptied the same way: their models go here.
        for (WrestlerSlot& slot : Slots().slots)
            slot = WrestlerSlot{};
        // Comes after the slots are emptied, so no slot points at a model while it is freed.
        // Models that failed to load were not recorded in this list.
        for (ModelData* model : loaded)
            game.game->models.FreeFML(model);
    }

    WrestlerSlots& Slots() { return game.game->wrestlers; }

    // Sets by hand the fields that the two steps need and runs just those steps of a load. The
    // request is an lvalue because pendingRequest still points at it after the return.
    WrestlerSlot& Load(WrestlerLoadRequest& request) {
        WrestlerSlot& s = Slots().slots[request.slot];
        s.controller = request.controller;
        s.editParts = request.editParts;
        s.modelScale = 1.0f;
        Slots().pendingRequest = &request;
        Slots().LoadModel(request.slot);
        Slots().LoadTextures(request.slot);
        return s;
    }

    EngineGame game;
    DebugCapture debug;
    std::vector<ModelCall> models;
    std::vector<std::string> textures;
    std::vector<std::string> partTextures;
    std::vector<ModelData*> loaded;
};

// Names left out of the list become null in the array, so a shorter list means a wrestler with
// fewer models.
WrestlerLoadRequest Preset(const std::array<const char*, 5>& names) {
    WrestlerLoadRequest request;
    request.slot = 1;
    request.controller = 5;
    request.modelNames = names;
    return request;
}

TEST(LoadModel, APresetLoadsFromItsCharacterFolder) {
    LookFixture f;
    WrestlerLoadRequest request = Preset({"c017_0", "c017_1", "c017_2", "c017_3", "c017_4"});
    WrestlerSlot& s = f.Load(request);
    EXPECT_EQ(s.characterNumber, 17);
    const char* folder = "Character\\c017\\";
    const std::vector<ModelCall> models = {{"c017_0", folder, 1},
                                           {"c017_1", folder, 1},
                                           {"c017_2", folder, 1},
                                           {"c017_3", folder, 1},
                                           {"c017_4", folder, 1}};
    // The fixture was given no model files, but that does not matter here: the calls are recorded
    // whether or not a model comes back.
    EXPECT_EQ(f.models, models);
    // The eight names run from c017_tex0100 to c017_tex0107; only the last digit changes.
    std::vector<std::string> faces;
    for (int i = 0; i < 8; ++i)
        faces.push_back("Character\\c017\\c017_tex010" + std::to_string(i));
    EXPECT_EQ(f.textures, faces);
    EXPECT_TRUE(f.partTextures.empty());
}

TEST(LoadModel, CharacterNumberIsZeroWithoutANumberAfterTheC) {
    struct Case {
        const char* name;
        int number;
    };
    // The digits right after a leading c count and stop at the first other character, so c5x gives
    // 5. A number too large for an int gives 0 like a missing one.
    const Case cases[] = {{"c5x", 5}, {"c123", 123}, {"cat", 0},   {"x017", 0},
                          {"c", 0},   {"", 0},       {nullptr, 0}, {"c99999999999", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "none");
        LookFixture f;
        WrestlerLoadRequest request = Preset({c.name, "second"});
        WrestlerSlot& s = f.Load(request);
        EXPECT_EQ(s.characterNumber, c.number);
        ASSERT_FALSE(f.models.empty());
        char folder[32];
        // Pads to at least three digits: 5 gives c005, 123 gives c123 and 0 gives c000.
        std::snprintf(folder, sizeof folder, "Character\\c%.3d\\", c.number);
        // The first name can be null or empty, so the second is looked at: it must load from the
        // folder derived from the first. As the last call, it also shows that the three null names
        // were skipped.
        EXPECT_EQ(f.models.back(), (ModelCall{"second", folder, 1}));
    }
}

datakit::FmlFrame Frame(const std::string& name, std::vector<datakit::FmlFrame> children = {}) {
    // One empty mesh, so the loader does not mark the frame as meshless itself.
    return {name, {0, 0, 0}, {datakit::FmlMesh{0, {}}}, std::move(children)};
}

datakit::ArchiveFile Model(const std::string& name, std::vector<datakit::FmlFrame> frames) {
    datakit::FmlModel model;
    model.materials = {datakit::FmlMaterial{}};
    model.frames = std::move(frames);
    return {"QUIBFILES\\Fml\\" + name, datakit::FmlBytes(model)};
}

// The near model has gaps in its numbered frames and the near miss H_HEAD01x, so both exact
// matching and empty places can be checked.
std::vector<datakit::ArchiveFile> PresetModels(bool withItemModels) {
    std::vector<datakit::ArchiveFile> files = {
        Model("c017_0", {Frame("body", {Frame("n_HEAD", {Frame("H_HEAD00"), Frame("H_HEAD07")}),
                                        Frame("H_HEAD01x"), Frame("n_HANDL", {Frame("H_HANDL21")}),
                                        Frame("n_HANDR", {Frame("H_HANDR03")}), Frame("n_BLOOD"),
                                        Frame("ELPADR")})}),
        Model("c017_1",
              {Frame("n_HANDL", {Frame("M_HANDL00")}), Frame("n_HANDR", {Frame("M_HANDR21")}),
               Frame("n_BLOOD"), Frame("ELPADR")}),
        Model("c017_2", {Frame("n_BLOOD"), Frame("ELPADR")}),
    };
    // I000 is in both item models to show which one wins, while I005 is in the second alone.
    if (withItemModels) {
        files.push_back(Model("c017_3", {Frame("I000"), Frame("I063")}));
        files.push_back(Model("c017_4", {Frame("I000"), Frame("I005")}));
    }
    return files;
}

// FindFrame searches the manager's current model, so that is set first. It stays set afterwards,
// which is why every lookup names its model again.
FrameNode* Find(ModelData* model, const char* name) {
    ModelManager& models = Ctx().models;
    models.model = model;
    return models.FindFrame(name, false);
}

TEST(LoadModel, FindsThePresetFramesAndHidesGroupsAndPads) {
    LookFixture f(PresetModels(true));
    WrestlerLoadRequest request = Preset({"c017_0", "c017_1", "c017_2", "c017_3", "c017_4"});
    WrestlerSlot& s = f.Load(request);
    ModelData* near = s.partModels[0];
    ModelData* middle = s.partModels[1];
    ModelData* far = s.partModels[2];
    ASSERT_NE(near, nullptr);
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(far, nullptr);

    EXPECT_EQ(s.headFrames[0], Find(near, "H_HEAD00"));
    EXPECT_EQ(s.headFrames[1], nullptr) << "names match exactly";
    EXPECT_EQ(s.headFrames[7], Find(near, "H_HEAD07"));
    EXPECT_EQ(s.nearLeftHands[21], Find(near, "H_HANDL21"));
    EXPECT_EQ(s.nearRightHands[3], Find(near, "H_HANDR03"));
    EXPECT_EQ(s.middleLeftHands[0], Find(middle, "M_HANDL00"));
    EXPECT_EQ(s.middleRightHands[21], Find(middle, "M_HANDR21"));
    EXPECT_EQ(s.nearPad, Find(near, "ELPADR"));
    EXPECT_EQ(s.middlePad, Find(middle, "ELPADR"));
    EXPECT_EQ(s.farPad, Find(far, "ELPADR"));
    // Without this, a missing pad would pass the comparison above, since both sides would be null.
    EXPECT_NE(s.farPad, nullptr);
    EXPECT_EQ(s.itemFrames[0], Find(s.partModels[3], "I000")) << "model 3 first";
    EXPECT_EQ(s.itemFrames[5], Find(s.partModels[4], "I005"));
    EXPECT_EQ(s.itemFrames[63], Find(s.partModels[3], "I063"));
    EXPECT_EQ(s.itemFrames[1], nullptr);

    struct Hidden {
        ModelData* model;
        const char* frame;
        bool hidden;
    };
    // Bit 0 of a frame's flags hides it. The group frame carries the mark and its children do not:
    // n_HEAD is hidden while H_HEAD00 below it keeps the bit clear.
    const Hidden frames[] = {
        {near, "n_HEAD", true},     {near, "n_HANDL", true},      {near, "n_HANDR", true},
        {near, "n_BLOOD", true},    {near, "ELPADR", true},       {middle, "n_HANDL", true},
        {middle, "n_HANDR", true},  {middle, "n_BLOOD", true},    {middle, "ELPADR", true},
        {far, "n_BLOOD", true},     {far, "ELPADR", true},        {near, "H_HEAD00", false},
        {near, "H_HANDL21", false}, {middle, "M_HANDL00", false}, {near, "body", false},
    };
    for (const Hidden& h : frames) {
        SCOPED_TRACE(h.frame);
        FrameNode* frame = Find(h.model, h.frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->flags & 1, h.hidden ? 1 : 0);
    }
}

TEST(LoadModel, APresetWithoutModelsThreeAndFourHasNoItemFrames) {
    LookFixture f(PresetModels(false));
    WrestlerLoadRequest request = Preset({"c017_0", "c017_1", "c017_2"});
    WrestlerSlot& s = f.Load(request);
    ASSERT_NE(s.partModels[0], nullptr);
    // Three calls for five places: the two null names are not passed to the loader.
    EXPECT_EQ(f.models.size(), 3u);
    for (FrameNode* frame : s.itemFrames)
        EXPECT_EQ(frame, nullptr);
}

// Texts "M0".."M17" and "T0".."T17" in the list's slots.
struct PartList {
    PartList() {
        for (int k = 0; k < EditPartList::kSlots; ++k) {
            models[k] = "M" + std::to_string(k);
            textures[k] = "T" + std::to_string(k);
            // Points into the strings held by this object, so they must not be changed and the
            // object must not be copied or moved while the list is in use.
            list.modelPaths[k] = models[k].data();
            list.texturePaths[k] = textures[k].data();
        }
    }
    std::array<std::string, EditPartList::kSlots> models;
    std::array<std::string, EditPartList::kSlots> textures;
    EditPartList list;
};

TEST(LoadModel, AnAssembledWrestlerLoadsItsPartsFromTheList) {
    LookFixture f;
    PartList parts;
    WrestlerLoadRequest request;
    request.slot = 0;
    request.controller = 1;
    request.editParts = 1;
    request.partList = &parts.list;
    f.Load(request);
    std::vector<ModelCall> models;
    // Loading starts at path 2 and wraps: M2 to M17, then M0 and M1. Flags are 5 except at i = 14
    // and 15, which are M16 and M17 and get 1.
    for (int i = 0; i < 18; ++i) {
        const uint32_t flags = i == 14 || i == 15 ? 1 : 5;
        models.push_back({"M" + std::to_string((i + 2) % 18), "Character\\", flags});
    }
    EXPECT_EQ(f.models, models);
    std::vector<std::string> textures;
    // T2 to T15 come first, in order, and T1 follows them.
    for (int i = 0; i < 14; ++i)
        textures.push_back("T" + std::to_string(i + 2));
    textures.push_back("T1");
    // The face textures come from path 0 with two digits appended, so T0 becomes T000 to T007.
    for (int j = 0; j < 8; ++j)
        textures.push_back("T00" + std::to_string(j));
    EXPECT_EQ(f.partTextures, textures);
    EXPECT_TRUE(f.textures.empty());
}

TEST(LoadModel, EditPartsWithoutAListGiveAWrestlerWithoutModels) {
    LookFixture f;
    WrestlerLoadRequest request;
    request.slot = 2;
    request.controller = 5;
    request.editParts = 1;
    WrestlerSlot& s = f.Load(request);
    EXPECT_TRUE(f.models.empty());
    EXPECT_TRUE(f.partTextures.empty());
    for (ModelData* model : s.partModels)
        EXPECT_EQ(model, nullptr);
    // The slot simply stays without models, so the debug line is what tells this apart from a list
    // that loaded nothing.
    EXPECT_TRUE(f.debug.Mentions("no part list"));
}

}  // namespace
}  // namespace bex::test
