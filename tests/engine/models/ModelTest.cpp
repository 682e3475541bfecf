/*
 * Small models are written out as file bytes, loaded through LoadFML and compared with the
 * ModelData that results. OneFrame and StripPart build a valid model, which the tests load as it
 * is or spoil in one place, and ModelGame receives the finished files when it is constructed.
 * Vertex contents are read back from the graphics device, so the checks see what would be drawn.
 * Models are freed through the running game, so a ModelPtr must be declared after its game and die
 * before it.
 */
#include <gtest/gtest.h>

#include <cstring>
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
using datakit::FmlVertex;

// Frees through the manager of the current game context. A unique_ptr does not call its deleter on
// null, so a refused load needs no special care.
struct ModelDeleter {
    void operator()(ModelData* m) const { Ctx().models.FreeFML(m); }
};
using ModelPtr = std::unique_ptr<ModelData, ModelDeleter>;

// A strip part of n vertices on the bones given, every vertex weighing them equally.
FmlPart StripPart(std::vector<uint16_t> bones, uint16_t vertices, std::vector<uint16_t> strips) {
    // The bones given are numbers into the model's name list. With strips present, vertices must
    // not be zero, because the indexes are taken modulo that count.
    FmlPart part{bones};
    for (uint16_t i = 0; i < vertices; ++i) {
        FmlVertex v;
        v.position = {float(i), float(i % 2), 0.5f};
        v.normal = {0, 0, -1};
        v.colour = {0x11, 0x22, 0x33, 0x80};
        v.u = 0.25f;
        v.v = 0.75f;
        // Bone b gets the weight 0.1 times (b + 1), so four bones carry 0.1, 0.2, 0.3 and 0.4, and
        // a weight stored in the wrong place shows up.
        for (size_t b = 0; b < bones.size(); ++b) {
            // These numbers count within the part's own bone list, not within the model's name
            // list.
            v.boneNumbers.push_back(uint16_t(b));
            v.weights.push_back(0.1f * float(b + 1));
        }
        part.vertices.push_back(v);
    }
    // The index list is as long as all strips together and runs round the vertices: four vertices
    // with one strip of four give 0, 1, 2, 3.
    uint16_t total = 0;
    for (uint16_t s : strips)
        total = uint16_t(total + s);
    for (uint16_t i = 0; i < total; ++i)
        part.indices.push_back(uint16_t(i % vertices));
    part.strips = strips;
    return part;
}

// The material number goes into the mesh unchecked, so a test can name a material that does not
// exist. The model has one material, number 0, and four bone names for bone numbers 0 to 3.
FmlModel OneFrame(std::vector<FmlPart> parts, uint16_t material = 0) {
    FmlModel model;
    model.nameLists = {{"m_a", "m_b", "m_c", "m_d"}};
    datakit::FmlMaterial m;
    m.specular = {0.4f, 0.2f, 0};
    m.textures = {0};
    model.materials = {m};
    model.textureNames = {"checker"};
    datakit::FmlMesh mesh{material, std::move(parts)};
    model.frames = {{"root", {0, 0, 0}, {mesh}}};
    return model;
}

// The bytes are copied out while the buffer is locked, because the pointer from the lock must not
// be used after the unlock.
std::vector<uint8_t> VertexBytes(const ModelPart& part) {
    void* data = nullptr;
    GraphicsDevice& graphics = Ctx().graphics;
    EXPECT_EQ(graphics.LockVertexBuffer(part.vertexBuffer, 0, 0, &data, 0), DeviceResult::Ok);
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> out(bytes, bytes + size_t{part.vertexCount} * part.stride);
    graphics.UnlockVertexBuffer(part.vertexBuffer, false);
    return out;
}

// Copying the four bytes avoids reading a float through a byte pointer that may not be aligned for
// it.
float FloatAt(const std::vector<uint8_t>& bytes, size_t offset) {
    float f;
    std::memcpy(&f, bytes.data() + offset, 4);
    return f;
}

TEST(LoadFML, VertexFormatsFollowTheBoneCount) {
    ModelGame game({FmlFile(
        "parts.fml", OneFrame({StripPart({0}, 3, {3}), StripPart({0, 1}, 3, {3}),
                               StripPart({0, 1, 2}, 3, {3}), StripPart({0, 1, 2, 3}, 3, {3})}))});
    // Set before the load, because positions are scaled while the vertex buffer is filled.
    game.Models().modelScale = 2.0f;
    ModelPtr model(LoadFML("parts.fml", "Sample\\", ModelFlag::kSkinned));
    ASSERT_TRUE(model);
    const auto& parts = model->frames[0]->meshes[0].parts;
    // A part with b + 1 bones stores b weights; the last one is left out of the vertex. Four bones
    // therefore give 12 bytes of position, 12 of weights, 12 of normal and 8 of texture
    // coordinates, 44 in all.
    const uint32_t formats[] = {Fvf::kXyz, Fvf::kXyzB1, Fvf::kXyzB2, Fvf::kXyzB3};
    for (int b = 0; b < 4; ++b) {
        SCOPED_TRACE(b + 1);
        const ModelPart& part = parts[b];
        EXPECT_EQ(part.boneCount, b + 1);
        EXPECT_EQ(part.stride, 32u + 4u * b);
        EXPECT_EQ(part.vertexFormat, formats[b] | Fvf::kNormal | Fvf::kTex1);
        // Number b in the file picks name b from the list, so part.bones must point at the
        // registry entry of "m_a", "m_b" and so on.
        EXPECT_EQ(part.bones[b], game.Models().bones.Find(std::string("m_") + char('a' + b)));
        const std::vector<uint8_t> v = VertexBytes(part);
        // The second vertex: position (1, 1, 0.5) times the scale, weights, normal, u, v.
        const size_t at = part.stride;
        EXPECT_EQ(FloatAt(v, at), 2.0f);
        EXPECT_EQ(FloatAt(v, at + 4), 2.0f);
        EXPECT_EQ(FloatAt(v, at + 8), 1.0f);
        for (int w = 0; w < b; ++w)
            EXPECT_FLOAT_EQ(FloatAt(v, at + 12 + 4 * w), 0.1f * (w + 1));
        // The normal starts after the position and the b weights, and its z lies 8 bytes further:
        // byte 32 of the vertex when b is 3.
        EXPECT_EQ(FloatAt(v, at + 12 + 4 * b + 8), -1.0f);
        EXPECT_EQ(FloatAt(v, at + 24 + 4 * b), 0.25f);
        EXPECT_EQ(FloatAt(v, at + 28 + 4 * b), 0.75f);
    }
}

TEST(LoadFML, RigidModelsPreLitOrWithNormals) {
    // Bone numbers of rigid parts are skipped: these name no list entry.
    FmlModel model = OneFrame({StripPart({0, 1, 2}, 3, {3})});
    // The name list ends at 3, so a skinned load would refuse these numbers. Both loads here are
    // rigid and must succeed with the bone pointers left null.
    model.frames[0].meshes[0].parts[0].bones = {7, 8, 9};
    ModelGame game({FmlFile("rigid.fml", model)});
    ModelPtr lit(LoadFML("rigid.fml", "Sample\\", ModelFlag::kPreLit));
    ASSERT_TRUE(lit);
    const ModelPart& part = lit->frames[0]->meshes[0].parts[0];
    // A pre-lit vertex has 12 bytes of position, 4 of colour and 8 of texture coordinates, with no
    // normal.
    EXPECT_EQ(part.stride, 24u);
    EXPECT_EQ(part.vertexFormat, Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1);
    std::vector<uint8_t> v = VertexBytes(part);
    uint32_t colour;
    std::memcpy(&colour, v.data() + 12, 4);
    // The part was given 0x11, 0x22, 0x33 and 0x80; the fourth value, alpha, goes into the top
    // byte of the packed colour.
    EXPECT_EQ(colour, 0x80112233u);
    EXPECT_EQ(FloatAt(v, 16), 0.25f);
    EXPECT_EQ(part.bones[0], nullptr);

    // The same file without the pre-lit flag drops the colour and stores the normal instead, so
    // the flags decide the layout and not the file.
    ModelPtr plain(LoadFML("rigid.fml", "Sample\\", 0));
    ASSERT_TRUE(plain);
    const ModelPart& p2 = plain->frames[0]->meshes[0].parts[0];
    EXPECT_EQ(p2.stride, 32u);
    EXPECT_EQ(p2.vertexFormat, Fvf::kXyz | Fvf::kNormal | Fvf::kTex1);
    EXPECT_EQ(FloatAt(VertexBytes(p2), 20), -1.0f);
}

TEST(LoadFML, MaterialsAndTextures) {
    FmlModel outOfRange = OneFrame({StripPart({0}, 3, {3})}, 7);
    ModelGame game(
        {FmlFile("m.fml", OneFrame({StripPart({0}, 3, {3})})), FmlFile("far.fml", outOfRange)});
    ModelPtr model(LoadFML("m.fml", "Sample\\", ModelFlag::kSkinned));
    ASSERT_TRUE(model);
    ASSERT_EQ(model->materials.size(), 1u);
    const ModelMaterial& m = model->materials[0];
    EXPECT_EQ(m.flags, 0x80);
    EXPECT_FLOAT_EQ(m.material->specular.r, 1.0f) << "0.4 times 2.5";
    EXPECT_FLOAT_EQ(m.material->specular.g, 0.5f);
    EXPECT_FLOAT_EQ(m.material->specular.a, 1.0f);
    EXPECT_FLOAT_EQ(m.material->diffuse.r, 0.8f);
    EXPECT_FLOAT_EQ(m.material->ambient.b, 0.4f);
    EXPECT_EQ(m.material->emissive, ColourValue{});
    ASSERT_EQ(model->textures.size(), 1u);
    ASSERT_NE(model->textures[0], nullptr) << "Sample\\checker";
    ASSERT_EQ(m.textures.size(), 1u);
    // A material points at the slot in the model's texture list, not at the texture itself. The
    // list must not be resized once materials refer to it; the same holds for the meshes and the
    // material list.
    EXPECT_EQ(m.textures[0], &model->textures[0]);
    EXPECT_EQ(model->frames[0]->meshes[0].material, &model->materials[0]);

    // Loaded while the first model still holds the texture, so a reference taken by mistake would
    // raise the count above 1.
    ModelPtr bare(LoadFML("m.fml", "Sample\\", ModelFlag::kSkinned | ModelFlag::kNoTextures));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->textures.empty());
    EXPECT_EQ(bare->materials[0].textureCount, 0);
    EXPECT_EQ(model->textures[0]->refCount, 1u) << "no second reference was taken";

    // A material number out of range is tolerated and leaves the mesh without a material, while
    // bad bone and texture numbers refuse the whole model.
    ModelPtr far(LoadFML("far.fml", "Sample\\", ModelFlag::kSkinned));
    ASSERT_TRUE(far);
    EXPECT_EQ(far->frames[0]->meshes[0].material, nullptr);
}

TEST(LoadFML, RefusesModelsThatDoNotFitTheirParts) {
    struct Case {
        const char* what;
        std::function<void(FmlModel&)> change;
        uint32_t flags = ModelFlag::kSkinned;
    };
    auto part = [](FmlModel& m) -> FmlPart& { return m.frames[0].meshes[0].parts[0]; };
    // Each change breaks one rule of a valid part with four bones, three vertices and one strip of
    // three. Five textures repeat the valid number 0, so just their count is wrong; strips {3, 3}
    // ask for six indexes where three exist.
    const Case cases[] = {
        {"weights fewer than bones", [&](FmlModel& m) { part(m).vertices[1].weights.pop_back(); }},
        {"five bones", [&](FmlModel& m) { part(m).bones.push_back(0); }},
        {"a skinned part without bones",
         [&](FmlModel& m) {
             part(m).bones.clear();
             for (auto& v : part(m).vertices)
                 v.weights.clear();
         }},
        {"bone number out of range", [&](FmlModel& m) { part(m).bones[0] = 9; }},
        {"texture number out of range", [&](FmlModel& m) { m.materials[0].textures = {1}; }},
        {"five textures",
         [&](FmlModel& m) {
             m.materials[0].textures = {0, 0, 0, 0, 0};
         }},
        {"index beyond the vertices", [&](FmlModel& m) { part(m).indices[2] = 3; }},
        {"strip of two",
         [&](FmlModel& m) {
             part(m).strips = {2, 3};
         }},
        {"strips beyond the indexes",
         [&](FmlModel& m) {
             part(m).strips = {3, 3};
         }},
    };
    std::vector<datakit::ArchiveFile> files;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Built afresh for each case, so one change cannot hide behind another.
        FmlModel model = OneFrame({StripPart({0, 1, 2, 3}, 3, {3})});
        cases[i].change(model);
        files.push_back(FmlFile("bad" + std::to_string(i) + ".fml", model));
    }
    std::vector<uint8_t> good = datakit::FmlBytes(OneFrame({StripPart({0}, 3, {3})}));
    files.push_back({"QUIBFILES\\Fml\\trunc.fml", {good.begin(), good.end() - 5}});
    // Wrapping the frame 70 times gives a chain of 71 levels, deeper than the loader accepts.
    datakit::FmlFrame deep{"deep"};
    for (int i = 0; i < 70; ++i)
        deep = {"deep", {0, 0, 0}, {}, {deep}};
    FmlModel deepModel;
    deepModel.frames = {deep};
    files.push_back(FmlFile("deep.fml", deepModel));
    // The names of the cases come first and in the same order, so an index below the number of
    // cases also finds the description in the trace further down.
    std::vector<std::string> names;
    for (size_t i = 0; i < std::size(cases); ++i)
        names.push_back("bad" + std::to_string(i) + ".fml");
    names.insert(names.end(), {"trunc.fml", "deep.fml"});
    // Name-list, material and texture counts far beyond what the file holds.
    for (int offset : {8, 10, 12}) {
        // Setting two neighbouring bytes to 0xFF makes a sixteen-bit count of 65535, which the
        // short file cannot satisfy.
        std::vector<uint8_t> bytes = good;
        bytes[size_t(offset)] = bytes[size_t(offset) + 1] = 0xFF;
        names.push_back("count" + std::to_string(offset) + ".fml");
        files.push_back({"QUIBFILES\\Fml\\" + names.back(), bytes});
    }
    names.push_back("missing.fml");
    ModelGame game(files);
    // Counted once the game is running. Every refused load has to return to this number, even if
    // it had made vertex buffers before it met the fault.
    const uint32_t buffersBefore = game.Game().app.vertexBuffers.Count();
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        SCOPED_TRACE(i < std::size(cases) ? cases[i].what : name.c_str());
        DebugCapture debug;
        EXPECT_EQ(LoadFML(name.c_str(), "Sample\\", ModelFlag::kSkinned), nullptr);
        EXPECT_TRUE(
            debug.Mentions("*** Error *** LoadFML -> " +
                           game.Game().app.install.MakeInstallPath("QuibFiles\\Fml\\" + name)));
        EXPECT_EQ(game.Game().app.vertexBuffers.Count(), buffersBefore) << "nothing left behind";
    }
}

TEST(LoadFML, FramesAndFindFrame) {
    datakit::FmlMesh mesh{0, {StripPart({0}, 3, {3})}};
    FmlModel model = OneFrame({});
    model.frames = {{"root",
                     {1, 2, 3},
                     {},
                     {{"empty"}, {"arm", {0, 0, 0}, {}, {{"hand_l", {4, 0, 0}, {mesh}}}}}},
                    {"second", {0, 0, 0}, {}, {{"hand_r"}}}};
    ModelGame game({FmlFile("tree.fml", model)});
    game.Models().modelScale = 0.5f;
    ModelPtr loaded(LoadFML("tree.fml", "Sample\\", ModelFlag::kSkinned));
    ASSERT_TRUE(loaded);
    ModelManager& models = game.Models();
    // FindFrame searches the manager's current model, so the loaded one has to be installed first.
    // It is taken out again before ModelPtr frees it.
    models.model = loaded.get();
    const FrameNode& root = *loaded->frames[0];
    EXPECT_EQ(root.matrix.GetTranslation().z, 1.5f);
    EXPECT_EQ(root.flags & 1, 0);
    EXPECT_EQ(root.children[0]->flags & 1, 1) << "no mesh here or below";
    EXPECT_EQ(root.children[1]->flags & 1, 0) << "a mesh in the child";
    EXPECT_EQ(loaded->frames[1]->flags & 1, 1);
    EXPECT_EQ(models.FindFrame("hand_l", false), root.children[1]->children[0].get());
    EXPECT_EQ(models.FindFrame("hand", false), nullptr);
    EXPECT_EQ(models.FindFrame("hand", true), root.children[1]->children[0].get())
        << "depth first within the first root before the second root";
    // A partial match may lie anywhere in the name, not just at its start: "d_r" finds "hand_r".
    EXPECT_EQ(models.FindFrame("d_r", true), loaded->frames[1]->children[0].get());
    models.model = nullptr;
    EXPECT_EQ(models.FindFrame("root", false), nullptr);
}

TEST(LoadFML, FreeReleasesBuffersAndTextures) {
    ModelGame game({FmlFile("m.fml", OneFrame({StripPart({0}, 3, {3}), StripPart({0}, 4, {4})}))});
    AppShell& app = game.Game().app;
    const uint32_t vertices = app.vertexBuffers.Count();
    const uint32_t indices = app.indexBuffers.Count();
    const uint32_t textures = app.textures.Count();
    // Held as a plain pointer so that the test decides when it is freed and can count before and
    // after. Two parts make two vertex and two index buffers, and the one texture name makes one
    // texture.
    ModelData* model = LoadFML("m.fml", "Sample\\", ModelFlag::kSkinned);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(app.vertexBuffers.Count(), vertices + 2);
    EXPECT_EQ(app.indexBuffers.Count(), indices + 2);
    EXPECT_EQ(app.textures.Count(), textures + 1);
    game.Models().FreeFML(model);
    EXPECT_EQ(app.vertexBuffers.Count(), vertices);
    EXPECT_EQ(app.indexBuffers.Count(), indices);
    EXPECT_EQ(app.textures.Count(), textures);
}

}  // namespace
}  // namespace bex::test
