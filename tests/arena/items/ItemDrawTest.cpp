/*
 * Checks what the item passes send to a recording device: which items are drawn, in what order,
 * and under which render states. Each test places items at distinct x positions, runs the main or
 * the second pass, and reads the draws back by the x of their world matrix. States are read from
 * the device log as they stood at the first draw, and from the device itself for what the pass
 * leaves behind. The tests share one world, so the teardown has to undo whatever a test changed in
 * it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ItemWorld.h"
#include "TinyModels.h"
#include "engine/textures/TextureEntry.h"

namespace bex::test {
namespace {

constexpr const char* kModelPath = "QUIBFILES\\Fml\\Ruvex\\Item\\Model\\";

// The chair (id 20) with an environment-mapped, lit material; id 32 holds the chair in both
// hands (model 1 too); id 33 names a model the archives lack; id 34 is drawn with the box,
// which has no shadow frame.
std::vector<datakit::ArchiveFile> DrawFiles() {
    std::vector<datakit::ItemHeaderRecord> records = datakit::ChairAndBinHeaders();
    records[1].model1 = "chair.fml";
    // The new records are copies, not references, because the push_back calls below may move the
    // vector's storage.
    datakit::ItemHeaderRecord missing = records[0];
    missing.id = 33;
    missing.model0 = "gone.fml";
    datakit::ItemHeaderRecord box = records[0];
    box.id = 34;
    box.model0 = "box.fml";
    records.push_back(missing);
    records.push_back(box);
    datakit::FmlModel chair = datakit::TinyModel(datakit::TinyModelKind::WithNormals, {4, true});
    chair.materials[0].flags = 0x84;
    std::vector<datakit::ArchiveFile> files =
        ItemFilesWith(std::string(kModelPath) + "chair.fml", datakit::FmlBytes(chair));
    // The header file is already in the list, so its bytes are replaced in place with ones built
    // from the extended records.
    const auto header = std::find_if(files.begin(), files.end(), [](const auto& f) {
        return f.path == "RUVEXFILES\\ITH\\it0000.ith";
    });
    header->bytes = datakit::ItemHeaderFileBytes(records);
    return files;
}

// The trailing space ends the number, so a search for state 1 does not also match state 14.
std::string StateCall(RenderState state) {
    return "SetRenderState " + std::to_string(static_cast<uint32_t>(state)) + " ";
}
std::string StageCall(uint32_t stage, TextureStageState state) {
    return "SetTextureStageState " + std::to_string(stage) + " " +
           std::to_string(static_cast<uint32_t>(state)) + " ";
}

// The device log from a mark on: what a state was last set to before the first draw.
class LogSince {
public:
    // The entries are copied, so the log must be taken after the pass has run; device calls made
    // later do not show up in it.
    LogSince(const RecordingDevice& device, size_t mark)
        : log_(device.Log().begin() + static_cast<long>(mark), device.Log().end()) {}

    // Scans forward and keeps the latest matching value until a draw call appears. A state that
    // was set only before the mark gives no value, which fails a comparison with a number, so the
    // pass must set the state itself. The rfind calls with position 0 are prefix tests.
    std::optional<uint32_t> AtFirstDraw(const std::string& call) const {
        std::optional<uint32_t> value;
        for (const std::string& entry : log_) {
            if (entry.rfind("DrawIndexedPrimitive", 0) == 0) break;
            if (entry.rfind(call, 0) == 0) value = std::stoul(entry.substr(call.size()));
        }
        return value;
    }

private:
    std::vector<std::string> log_;
};

// One world serves the whole suite, so its archive files and item manager are set up once and not
// for every test.
class ItemDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world_ = new ItemWorld(DrawFiles()); }
    static void TearDownTestSuite() {
        delete world_;
        world_ = nullptr;
    }
    void TearDown() override {
        Items().Release();
        world_->Game().rules.displayFlags = 0;
        // A test may have pointed this at a texture entry on its own stack, which is gone by now,
        // so it must not stay set for the next test.
        world_->Game().models.environmentTexture = nullptr;
    }

    static ItemManager& Items() { return world_->Items(); }
    static RecordingDevice& Device() { return world_->Device(); }

    // An item whose world matrix (and part 1's and the shadow's) stands at x.
    static ItemInstance* Place(int32_t id, uint8_t state, float x) {
        ItemInstance* item = Items().Spawn(id, state, {x, 0, 0}, {}, 0.0f, true);
        EXPECT_NE(item, nullptr) << id;
        if (!item) return nullptr;
        // The offsets tell which matrix a draw used: 102 is part 1 of the item at 2, and 205 is
        // the shadow of the item at 5. They are written after the spawn so that they replace
        // whatever matrices it set.
        item->world = Matrix::Translation(x, 0, 0);
        item->parts[1].world = Matrix::Translation(x + 100, 0, 0);
        item->shadowMatrix = Matrix::Translation(x + 200, 0, 0);
        return item;
    }

    // Row 3, column 0 holds the x translation. Only neighbouring equal values are merged, so items
    // drawn one after the other need different positions to be counted apart.
    static std::vector<float> DrawnAt(const std::vector<RecordedDraw>& draws) {
        // A model of several parts draws once per part: each run counts as one item.
        std::vector<float> xs;
        for (const RecordedDraw& draw : draws) {
            if (xs.empty() || xs.back() != draw.world(3, 0)) xs.push_back(draw.world(3, 0));
        }
        return xs;
    }

    static ItemWorld* world_;
};

ItemWorld* ItemDraw::world_ = nullptr;

TEST_F(ItemDraw, HeldItemsDrawTheirSecondPartFirstAndHideDuringScenes) {
    Place(20, ItemInstance::kFree, 1);
    Place(32, ItemInstance::kHeld, 2);
    Place(20, ItemInstance::kFree, 3)->visible = false;
    Place(33, ItemInstance::kFree, 4);
    Place(20, ItemInstance::kHeld, 5);
    struct Case {
        uint32_t displayFlags;
        std::vector<float> drawnAt;
    };
    // Held items stand at 2 and 5 and free ones at 1, 3 and 4. The scene flag removes the held
    // ones and leaves 1; a value one below it draws the same as zero, so not just any nonzero
    // flags hide them.
    const Case cases[] = {
        // Newest first: the held chair, no part 1; the model-less item and the hidden one
        // are skipped; the item held in both hands draws part 1 first.
        {0, {5, 102, 2, 1}},
        {DisplayFlag::kInScene, {1}},
        {DisplayFlag::kInScene - 1, {5, 102, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displayFlags);
        world_->Game().rules.displayFlags = c.displayFlags;
        EXPECT_EQ(DrawnAt(world_->DrawsOf([] { Items().Draw(); })), c.drawnAt);
    }
}

TEST_F(ItemDraw, ItemsReflectTheEnvironmentUnderTheirOwnLightAndLeaveStageOneReset) {
    std::shared_ptr<Texture> picture;
    ASSERT_EQ(Device().CreateTexture(4, 4, 1, 0, Format::A8R8G8B8, Pool::Managed, picture),
              DeviceResult::Ok);
    TextureEntry environment;
    environment.texture = picture;
    ModelManager& models = world_->Game().models;
    models.environmentTexture = &environment;
    // The scale and skip flags start with values a previous drawer might have left. The checks
    // after the pass expect 1 and 0, which shows that the item pass resets them.
    models.modelScale = 0.5f;
    models.skipMaterial = models.skipTextures = 1;
    Place(20, ItemInstance::kFree, 1);
    // The mark is taken after the item is placed, so device calls made while spawning are not
    // counted as the pass's own.
    const size_t mark = Device().Log().size();
    ASSERT_EQ(world_->DrawsOf([] { Items().Draw(); }).size(), 1u);

    const LogSince log(Device(), mark);
    // The depth states depend on whether a depth surface is bound, so the expected value is read
    // from the graphics object and not fixed.
    const uint32_t depth = world_->Game().graphics.DepthSurfaceBound() ? 1 : 0;
    using TSS = TextureStageState;
    struct Expected {
        std::string call;
        uint32_t value;
    };
    const Expected expected[] = {
        {StateCall(RenderState::ZEnable), depth},
        {StateCall(RenderState::ZWriteEnable), depth},
        {StateCall(RenderState::CullMode), static_cast<uint32_t>(CullMode::None)},
        {StateCall(RenderState::VertexBlend), 0},
        {StateCall(RenderState::Ambient), ItemManager::kAmbient},
        {StageCall(0, TSS::ColorArg2), TextureArg::kDiffuse},
        {StageCall(0, TSS::AlphaOp), static_cast<uint32_t>(TextureOp::SelectArg1)},
        {StageCall(1, TSS::TexCoordIndex), TexCoordGen::kCameraSpaceNormal},
        {StageCall(1, TSS::MinFilter), static_cast<uint32_t>(TextureFilter::Linear)},
        // The environment-mapped mesh turns stage 1 back to the pass's own addition.
        {StageCall(1, TSS::ColorOp), static_cast<uint32_t>(TextureOp::Add)},
        {"SetTexture 1 ", 1},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.call);
        EXPECT_EQ(log.AtFirstDraw(e.call), e.value);
    }
    // Maps a camera-space normal from -1..1 to texture coordinates in 0..1 with v turned over: u =
    // 0.5x + 0.5 and v = 0.5 - 0.5y. A normal facing the camera lands on the centre (0.5, 0.5),
    // and one pointing straight up lands on the top edge, v = 0.
    Matrix lookUp = Matrix::Identity();
    lookUp(0, 0) = 0.5f;
    lookUp(1, 1) = -0.5f;
    lookUp(3, 0) = lookUp(3, 1) = 0.5f;
    EXPECT_EQ(Device().GetTransform(TextureMatrix(1)), lookUp);
    Light light;
    ASSERT_EQ(Device().GetLight(0, light), DeviceResult::Ok);
    EXPECT_EQ(light.type, LightType::Directional);
    EXPECT_EQ(light.direction, (Vector3{1, -1, 1}));
    EXPECT_EQ(light.specular, (ColourValue{1, 1, 1, 1}));
    EXPECT_TRUE(Device().GetLightEnable(0));
    EXPECT_FALSE(Device().GetLightEnable(1));
    EXPECT_EQ(models.modelScale, 1.0f);
    EXPECT_EQ(models.skipMaterial + models.skipTextures, 0);

    // Device state outlives the pass, so a texture or generated coordinates left on stage 1 would
    // carry over into whatever is drawn next.
    EXPECT_EQ(Device().GetTexture(1), nullptr);
    EXPECT_EQ(Device().GetTextureStageState(1, TSS::TexCoordIndex), 0u);
    EXPECT_EQ(Device().GetTextureStageState(1, TSS::ColorOp),
              static_cast<uint32_t>(TextureOp::Disable));
    EXPECT_EQ(models.environmentTexture, &environment) << "the wrestlers' map stays theirs";
}

TEST_F(ItemDraw, ShadowsOfVisibleLooseItemsOnlyWithTheBiasForTheirPassAlone) {
    Place(20, ItemInstance::kFree, 1);
    Place(20, ItemInstance::kHeld, 2);
    Place(20, ItemInstance::kFlying, 3)->visible = false;
    Place(34, ItemInstance::kFree, 4);
    Place(20, ItemInstance::kBreaking, 5);
    const size_t mark = Device().Log().size();
    // Newest first, the breaking item at 5 and the free one at 1 remain. The box at 4 has no
    // shadow frame, the flying item at 3 is hidden and the one at 2 is held.
    EXPECT_EQ(DrawnAt(world_->DrawsOf([] { Items().DrawSecondPass(); })),
              (std::vector<float>{205, 201}));

    const LogSince log(Device(), mark);
    using TSS = TextureStageState;
    struct Expected {
        std::string call;
        uint32_t value;
    };
    // The bias keeps a shadow lying on the floor from fighting with it in the depth test, and with
    // depth writes off the shadow does not block later drawing. Each factor byte is 127 of 255,
    // about half strength, and reaches the alpha stage through its second argument.
    const Expected atDraw[] = {
        {StateCall(RenderState::ZBias), 3},
        {StateCall(RenderState::ZWriteEnable), 0},
        {StateCall(RenderState::Lighting), 0},
        {StateCall(RenderState::AlphaBlendEnable), 1},
        {StateCall(RenderState::AlphaTestEnable), 0},
        {StateCall(RenderState::TextureFactor), 0x7F7F7F7Fu},
        {StageCall(0, TSS::AlphaArg2), TextureArg::kTFactor},
    };
    for (const Expected& e : atDraw) {
        SCOPED_TRACE(e.call);
        EXPECT_EQ(log.AtFirstDraw(e.call), e.value);
    }
    // The bias, ambient light, specular source and alpha argument are put back after the pass; a
    // bias left at 3 would also shift the depth of the geometry that follows.
    EXPECT_EQ(Device().GetRenderState(RenderState::ZBias), 0u);
    EXPECT_EQ(Device().GetRenderState(RenderState::Ambient), ItemManager::kRestoredAmbient);
    EXPECT_EQ(Device().GetRenderState(RenderState::SpecularMaterialSource), 0u);
    EXPECT_EQ(Device().GetTextureStageState(0, TSS::AlphaArg2), TextureArg::kDiffuse);
    const ModelManager& models = world_->Game().models;
    EXPECT_EQ(models.skipMaterial + models.skipAlphaStates + models.skipLightingStates, 0);
}

}  // namespace
}  // namespace bex::test
