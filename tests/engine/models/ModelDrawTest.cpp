/*
 * Checks which calls ModelManager makes on the device when it draws a model, and what state it
 * leaves behind. Small models are built in memory, stored as archive files and loaded by name.
 * Load then points the manager at the model, a pose with a motion and a world matrix, and Draw
 * returns the calls logged by that one draw. Load therefore has to come before Draw, and tests
 * change the pose, skip flags or graphics switches in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTestSupport.h"
#include "engine/ModelTestSupport.h"
#include "engine/models/ModelData.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionEntry.h"

namespace bex::test {
namespace {

using datakit::FmlModel;
using datakit::FmlPart;

// Keeps a box part's vertices and bones but replaces its strips, each number being the index count
// of one strip. Nine indices cover the largest case, 5 + 4; a strip of 3 leaves the rest unused.
FmlPart Strips(std::vector<uint16_t> bones, std::vector<uint16_t> strips) {
    FmlPart part = datakit::FmlBoxPart({0, 0, 0}, {1, 1, 1}, bones);
    part.strips = strips;
    part.indices.resize(9);
    return part;
}

// The models share one material, one texture and one name list, so bone numbers 0, 1 and 2 in a
// part stand for d_a, d_b and d_c.
FmlModel Model(std::vector<datakit::FmlFrame> frames, uint8_t materialFlags = 0x80) {
    FmlModel model;
    model.nameLists = {{"d_a", "d_b", "d_c"}};
    datakit::FmlMaterial m;
    m.flags = materialFlags;
    m.textures = {0};
    model.materials = {m};
    model.textureNames = {"checker"};
    model.frames = std::move(frames);
    return model;
}

// Empty parts give a frame with no mesh entry at all, which the bare and deep trees rely on.
datakit::FmlFrame Frame(const std::string& name, std::vector<FmlPart> parts,
                        std::vector<datakit::FmlFrame> children = {}) {
    datakit::FmlFrame frame{name};
    if (!parts.empty()) frame.meshes = {{0, std::move(parts)}};
    frame.children = std::move(children);
    return frame;
}

// Owns what the manager points to during a draw. game_ is declared first so that it is destroyed
// last, after the deleter of model_ has used the manager.
class DrawTest : public ::testing::Test {
protected:
    explicit DrawTest(std::vector<datakit::ArchiveFile> files) : game_(files) {}

    // Can be called again within a test: the new model is loaded before reset frees the old one,
    // and the manager is pointed at it before the next draw.
    ModelData* Load(const char* name, uint32_t flags = ModelFlag::kSkinned) {
        model_.reset(LoadFML(name, "Sample\\", flags));
        EXPECT_TRUE(model_);
        ModelManager& models = game_.Models();
        models.model = model_.get();
        // Set on each load, which also undoes a pose or motion that a test has cleared.
        models.pose = &pose_.block;
        pose_.block.motion = &motion_;
        models.worldMatrix = &world_;
        return model_.get();
    }
    // Notes the log length first and copies only the entries added after it, so calls from setup
    // or earlier draws don't show.
    std::vector<std::string> Draw() {
        const size_t mark = game_.Device().Log().size();
        game_.Models().DrawModel();
        const auto& log = game_.Device().Log();
        std::vector<std::string> calls(log.begin() + static_cast<long>(mark), log.end());
        // This is a device status query, not drawing; without it a skipped draw can be tested as
        // an empty list.
        std::erase(calls, "TestCooperativeLevel");
        return calls;
    }
    // Compares plain text at the start of the line, so a prefix ending in a number also fits
    // longer numbers: "SetTexture 1" would take "SetTexture 10" too.
    static std::vector<std::string> Matching(const std::vector<std::string>& calls,
                                             const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& c : calls) {
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        }
        return out;
    }
    // Gives the manager's index for a bone name, by which pose_.bones is addressed. The lookup
    // result is used unchecked, so call this after Load, with a bone the model names.
    uint32_t Index(const char* bone) { return game_.Models().bones.Find(bone)->index; }

    struct Freer {
        void operator()(ModelData* m) const { Ctx().models.FreeFML(m); }
    };
    ModelGame game_;
    std::unique_ptr<ModelData, Freer> model_;
    OwnedPose pose_;
    MotionEntry motion_;
    Matrix world_ = Matrix::Translation(1, 2, 3);
};

class SkinnedDraw : public DrawTest {
protected:
    SkinnedDraw()
        : DrawTest({FmlFile("strips.fml", Model({Frame("f", {Strips({0}, {5, 4})})})),
                    FmlFile("three.fml", Model({Frame("f", {Strips({0, 1, 2}, {3})})})),
                    FmlFile("deep.fml",
                            Model({Frame("top", {},
                                         {Frame("mid", {}, {Frame("low", {Strips({1}, {3})})})})})),
                    FmlFile("bare.fml", Model({Frame("top", {}, {Frame("mid", {})})}))}) {}
};

// A strip of n indices gives n - 2 triangles and begins where the one before ended: 5 and 4
// indices give start 0 with 3 triangles, then start 5 with 2.
TEST_F(SkinnedDraw, StripsDrawFromTheirRunningStart) {
    Load("strips.fml");
    // Differs from world_, so the transform check below proves that a skinned part uses its bone's
    // matrix.
    pose_.bones[Index("d_a")] = Matrix::Translation(7, 8, 9);
    const std::vector<std::string> calls = Draw();
    const uint32_t strip = static_cast<uint32_t>(PrimitiveType::TriangleStrip);
    const std::string prefix = "DrawIndexedPrimitive " + std::to_string(strip) + " 0 24 ";
    EXPECT_EQ(Matching(calls, "DrawIndexedPrimitive"),
              (std::vector<std::string>{prefix + "0 3", prefix + "5 2"}));
    EXPECT_EQ(Matching(calls, "SetTransform"),
              (std::vector<std::string>{"SetTransform " +
                                        std::to_string(uint32_t(TransformType::World))}));
    EXPECT_EQ(game_.Device().State().Transform(TransformType::World), Matrix::Translation(7, 8, 9));
    // Only the first VertexBlend call counts here, because a skinned draw also puts the caller's
    // value back afterwards.
    EXPECT_EQ(
        Matching(calls, "SetRenderState " + std::to_string(uint32_t(RenderState::VertexBlend)))
            .front(),
        "SetRenderState " + std::to_string(uint32_t(RenderState::VertexBlend)) + " 0");
    EXPECT_EQ(Matching(calls, "SetStreamSource"),
              (std::vector<std::string>{"SetStreamSource 0 32"}));
}

// Each vertex stores two weights and the third is what remains up to 1, so three matrices go with
// blend value 2 and the B2 vertex format.
TEST_F(SkinnedDraw, ThreeBonesBlendTwoWeightsOverThreeMatrices) {
    Load("three.fml");
    const char* names[] = {"d_a", "d_b", "d_c"};
    for (int i = 0; i < 3; ++i)
        pose_.bones[Index(names[i])] = Matrix::Translation(float(i), 0, 0);
    const std::vector<std::string> calls = Draw();
    std::vector<std::string> expected;
    for (uint32_t i = 0; i < 3; ++i)
        expected.push_back("SetTransform " + std::to_string(uint32_t(WorldMatrix(i))));
    // Comparing the whole list fixes the order of the matrices as well as their number.
    EXPECT_EQ(Matching(calls, "SetTransform"), expected);
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(game_.Device().State().Transform(WorldMatrix(i)),
                  Matrix::Translation(float(i), 0, 0));
    EXPECT_EQ(Matching(calls, "SetRenderState " +
                                  std::to_string(uint32_t(RenderState::VertexBlend)) + " 2")
                  .size(),
              1u);
    EXPECT_EQ(Matching(calls, "SetVertexFormat"),
              (std::vector<std::string>{"SetVertexFormat " +
                                        std::to_string(Fvf::kXyzB2 | Fvf::kNormal | Fvf::kTex1)}));
}

TEST_F(SkinnedDraw, NothingWithoutAPoseMotionOrWithoutMeshes) {
    Load("strips.fml");
    // The pose itself is still set; a missing motion alone must stop a skinned draw.
    pose_.block.motion = nullptr;
    EXPECT_TRUE(Draw().empty());
    game_.Models().pose = nullptr;
    EXPECT_TRUE(Draw().empty());

    Load("bare.fml");
    EXPECT_TRUE(Draw().empty()) << "a tree without meshes is skipped before any state is saved";

    Load("deep.fml");
    EXPECT_EQ(Matching(Draw(), "DrawIndexedPrimitive").size(), 1u) << "the grandchild is drawn";
    // A frame the caller marks is skipped by the whole-model pass.
    model_->frames[0]->children[0]->children[0]->flags |= 1;
    EXPECT_TRUE(Matching(Draw(), "DrawIndexedPrimitive").empty());
    // Drawing one frame directly ignores the mark that the whole-model pass obeys.
    game_.Models().DrawFrameMeshes(model_->frames[0]->children[0]->children[0].get());
    // Counts over the whole log: one from the first draw of deep.fml and one from the direct call.
    EXPECT_EQ(game_.Device().CountOf("DrawIndexedPrimitive"), 2);
}

class StateDraw : public DrawTest {
protected:
    StateDraw()
        : DrawTest(
              {FmlFile("alpha.fml",
                       Model({Frame("f", {Strips({0}, {3})})}, 0x80 | 0x40 | 0x4 | 0x1)),
               FmlFile("rigid.fml", Model({Frame("f", {Strips({}, {3})})}, 0x80 | 0x40 | 0x1))}) {}

    void SetEverything(RenderDevice& d) {
        for (RenderState s : kStates)
            d.SetRenderState(s, Odd(s));
        d.SetTextureStageState(1, TextureStageState::ColorOp, uint32_t(TextureOp::Add));
        d.SetTextureStageState(1, TextureStageState::AlphaOp, uint32_t(TextureOp::SelectArg1));
        // Adding the state's own number gives each a different value, so two states restored
        // crosswise are caught too.
        for (TextureStageState s : kStage0)
            d.SetTextureStageState(0, s, 40 + uint32_t(s));
    }
    // Start values chosen to differ from what drawing alpha.fml sets: it turns blending, alpha
    // test and specular on, so those start at 0, and its single bone sets VertexBlend to 0, so
    // that starts at 3. A state added to kStates gets 1 unless it has a case here.
    static uint32_t Odd(RenderState s) {
        switch (s) {
            case RenderState::VertexBlend:
                return 3;
            case RenderState::SrcBlend:
                return uint32_t(BlendFactor::SrcAlpha);
            case RenderState::DestBlend:
                return uint32_t(BlendFactor::One);
            case RenderState::ZFunc:
                return uint32_t(CompareFunc::Greater);
            case RenderState::AlphaBlendEnable:
            case RenderState::AlphaTestEnable:
            case RenderState::SpecularEnable:
                return 0;
            default:
                return 1;
        }
    }
    // SetEverything fills these and the restore test compares them, so an entry added here is
    // covered in both places.
    static constexpr RenderState kStates[] = {
        RenderState::VertexBlend,     RenderState::Lighting,      RenderState::FogEnable,
        RenderState::ZEnable,         RenderState::ZWriteEnable,  RenderState::AlphaBlendEnable,
        RenderState::SrcBlend,        RenderState::DestBlend,     RenderState::ZFunc,
        RenderState::AlphaTestEnable, RenderState::SpecularEnable};
    static constexpr TextureStageState kStage0[] = {TextureStageState::ColorOp,
                                                    TextureStageState::ColorArg1,
                                                    TextureStageState::ColorArg2,
                                                    TextureStageState::AlphaOp,
                                                    TextureStageState::AlphaArg1,
                                                    TextureStageState::AlphaArg2,
                                                    TextureStageState::MipFilter,
                                                    TextureStageState::TexCoordIndex,
                                                    TextureStageState::TextureTransformFlags};
};

TEST_F(StateDraw, EverySavedStateComesBack) {
    Load("alpha.fml");
    RecordingDevice& d = game_.Device();
    GraphicsDevice& graphics = game_.Game().graphics;
    std::shared_ptr<Surface> depth;
    ASSERT_EQ(d.CreateDepthStencilSurface(640, 480, Format::D24S8, depth), DeviceResult::Ok);
    graphics.SetRenderTarget(d.GetBackBuffer(), depth);
    struct Case {
        const char* what;
        bool lighting, fog, depthBound;
    };
    // At most one switch is off in each case, so a wrong value points to that switch.
    for (const Case& c :
         {Case{"all on", true, true, true}, Case{"lighting off", false, true, true},
          Case{"fog off", true, false, true}, Case{"no depth", true, true, false}}) {
        SCOPED_TRACE(c.what);
        graphics.lighting = c.lighting;
        graphics.fog = c.fog;
        graphics.SetRenderTarget(d.GetBackBuffer(), c.depthBound ? depth : nullptr);
        // Runs after the render target is bound, so states changed by the binding are overwritten
        // before the snapshot.
        SetEverything(d);
        const DeviceState before = d.State();
        EXPECT_EQ(Matching(Draw(), "DrawIndexedPrimitive").size(), 1u);
        for (RenderState s : kStates) {
            // Restored values pass through the graphics switches: Lighting goes in as 1 but comes
            // back as 0 when graphics.lighting is off. Fog follows its switch in the same way, and
            // both depth states need a bound depth surface.
            uint32_t expected = before[s];
            if (s == RenderState::Lighting && !c.lighting) expected = 0;
            if (s == RenderState::FogEnable && !c.fog) expected = 0;
            if ((s == RenderState::ZEnable || s == RenderState::ZWriteEnable) && !c.depthBound)
                expected = 0;
            EXPECT_EQ(d.State()[s], expected) << "render state " << uint32_t(s);
        }
        for (TextureStageState s : kStage0)
            EXPECT_EQ(d.State().Stage(0, s), before.Stage(0, s)) << "stage 0 state " << uint32_t(s);
        EXPECT_EQ(d.State().Stage(1, TextureStageState::ColorOp), uint32_t(TextureOp::Add));
        EXPECT_EQ(d.State().Stage(1, TextureStageState::AlphaOp), uint32_t(TextureOp::SelectArg1));
    }
    graphics.lighting = graphics.fog = true;
}

TEST_F(StateDraw, MeshStatesFollowTheMaterialAndTheDrawFlags) {
    Load("alpha.fml");
    RecordingDevice& d = game_.Device();
    ModelManager& models = game_.Models();
    TextureEntry environment;
    // Borrows the model's own texture. The manager holds a pointer to this local entry, so it has
    // to be cleared before the test ends.
    environment.texture = model_->textures[0]->texture;
    models.environmentTexture = &environment;
    SetEverything(d);
    const std::vector<std::string> calls = Draw();
    auto state = [](RenderState s, uint32_t v) {
        return "SetRenderState " + std::to_string(uint32_t(s)) + " " + std::to_string(v);
    };
    // Looks for the complete log line, unlike Matching, so the value must agree as well.
    auto has = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    };
    EXPECT_TRUE(has(state(RenderState::AlphaBlendEnable, 1)));
    EXPECT_TRUE(has(state(RenderState::AlphaTestEnable, 1)));
    EXPECT_TRUE(has(state(RenderState::Lighting, 1)));
    EXPECT_TRUE(has(state(RenderState::SpecularEnable, 1)));
    EXPECT_TRUE(has("SetTexture 0 1"));
    EXPECT_TRUE(has("SetTexture 1 1"));
    EXPECT_TRUE(has("SetMaterial"));
    // The environment stage takes the caller's own stage 1 operations.
    EXPECT_TRUE(has("SetTextureStageState 1 " +
                    std::to_string(uint32_t(TextureStageState::ColorOp)) + " " +
                    std::to_string(uint32_t(TextureOp::Add))));

    // The second draw turns the inputs round: no specular, no environment texture, and material
    // and textures left to the caller.
    game_.Game().graphics.specular = false;
    models.environmentTexture = nullptr;
    models.skipMaterial = models.skipTextures = 1;
    const std::vector<std::string> second = Draw();
    auto has2 = [&](const std::string& call) {
        return std::find(second.begin(), second.end(), call) != second.end();
    };
    EXPECT_TRUE(has2(state(RenderState::SpecularEnable, 0)));
    EXPECT_FALSE(has2("SetMaterial"));
    // The space before the 0 keeps SetTextureStageState calls out of this match.
    EXPECT_TRUE(Matching(second, "SetTexture 0").empty());
    EXPECT_TRUE(has2("SetTexture 1 0"));
    EXPECT_TRUE(has2("SetTextureStageState 1 " +
                     std::to_string(uint32_t(TextureStageState::ColorOp)) + " " +
                     std::to_string(uint32_t(TextureOp::Disable))));
    // A skinned draw normally sets Lighting and later restores it; with this flag one of the two
    // calls goes away.
    models.skipLightingStates = 1;
    EXPECT_EQ(Matching(Draw(), "SetRenderState " + std::to_string(uint32_t(RenderState::Lighting)))
                  .size(),
              1u)
        << "only the restore";
    models.skipMaterial = models.skipTextures = models.skipLightingStates = 0;
    game_.Game().graphics.specular = true;
}

TEST_F(StateDraw, RigidModelsUseTheWorldMatrixAndSaveNothing) {
    Load("rigid.fml", 0);
    RecordingDevice& d = game_.Device();
    ModelManager& models = game_.Models();
    // Load has just set a pose; clearing it shows that a rigid draw doesn't depend on one.
    models.pose = nullptr;
    SetEverything(d);
    const std::vector<std::string> calls = Draw();
    EXPECT_EQ(Matching(calls, "SetTransform"),
              (std::vector<std::string>{"SetTransform " +
                                        std::to_string(uint32_t(TransformType::World))}));
    EXPECT_EQ(d.State().Transform(TransformType::World), world_);
    EXPECT_TRUE(
        Matching(calls, "SetRenderState " + std::to_string(uint32_t(RenderState::VertexBlend)))
            .empty());
    EXPECT_EQ(Matching(calls, "DrawIndexedPrimitive").size(), 1u);
    // SetEverything left this state at 0, so the 1 comes from the draw itself.
    EXPECT_EQ(d.State()[RenderState::AlphaTestEnable], 1u) << "the rigid path restores nothing";
    models.skipAlphaStates = 1;
    EXPECT_TRUE(Matching(Draw(), "SetRenderState " +
                                     std::to_string(uint32_t(RenderState::AlphaBlendEnable)))
                    .empty());
    models.skipAlphaStates = 0;
}

}  // namespace
}  // namespace bex::test
