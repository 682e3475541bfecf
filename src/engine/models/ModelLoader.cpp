/*
 * Builds a ModelData from a file in memory, and also frees models and finds frames in them. The
 * reader goes through the file strictly in order: header, name lists, materials, texture names,
 * then the frame tree with its meshes and parts. Vertices and indexes are repacked into ordinary
 * memory and queued, and the graphics buffers are made only after the whole file has passed. A
 * failure at any depth keeps its reason, travels up as false and ends in FreeFML. Materials,
 * meshes and queued parts hold pointers into the model's vectors, so these are sized once and must
 * not be resized afterwards.
 */
#include <string>
#include <vector>

#include "common/DebugText.h"
#include "common/LittleEndian.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/models/ModelFields.h"
#include "engine/models/ModelManager.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

// Deeper trees are refused: the drawing recurses once per level.
constexpr int kMaxDepth = 64;
// Name, twelve floats, mesh count and child count.
constexpr uint32_t kFrameBytes = 16 + 48 + 2 + 2;
// Bone count, vertex count, index count and strip count.
constexpr uint32_t kPartBytes = 1 + 2 + 2 + 2;
// Name, flags, eleven floats and texture count.
constexpr uint32_t kMaterialBytes = 16 + 1 + 44 + 1;
// The smallest vertex: position 12, normal 12, colour 4, texture coordinates 8 and weight count 1.
// Each weight adds 6 bytes more, a 2-byte number and a float.
constexpr uint32_t kVertexBytes = 37;
constexpr float kSpecularFactor = 2.5f;

// Our vertex formats and strides for a part.
struct PartLayout {
    uint32_t format;
    uint32_t stride;
    uint32_t weights;  // blend weights stored per vertex
};

// Strides follow from the fields: position 12, normal 12 and texture coordinates 8 make 32, and
// each stored weight adds 4, so 3 bones with 2 weights take 40. The pre-lit layout has a 4-byte
// colour in place of the normal, giving 24. kSkinned wins when both flags are set. ReadPart must
// write exactly these fields.
PartLayout LayoutOf(uint32_t modelFlags, uint8_t boneCount) {
    constexpr uint32_t kNormalTex = Fvf::kNormal | Fvf::kTex1;
    if (modelFlags & ModelFlag::kSkinned) {
        switch (boneCount) {
            case 2:
                return {Fvf::kXyzB1 | kNormalTex, 36, 1};
            case 3:
                return {Fvf::kXyzB2 | kNormalTex, 40, 2};
            case 4:
                return {Fvf::kXyzB3 | kNormalTex, 44, 3};
            default:
                return {Fvf::kXyz | kNormalTex, 32, 0};
        }
    }
    if (modelFlags & ModelFlag::kPreLit) return {Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1, 24, 0};
    return {Fvf::kXyz | kNormalTex, 32, 0};
}

// Fields written into a buffer sized for them beforehand: a part's vertices are packed once per
// load, and a byte at a time would cost more than reading them.
void PutU32(uint8_t*& out, uint32_t u) {
    StoreLe32(out, u);
    out += 4;
}

void PutFloat(uint8_t*& out, float f) {
    PutU32(out, FloatBits(f));
}

// Serves one file: Read first, then CreateBuffers if it succeeded. The model belongs to the
// caller, who also has to free it after a failure, however much of it was filled in.
class ModelReader {
public:
    ModelReader(const FileBuffer& buffer, ModelData& model, ModelManager& models)
        : cursor_(BytesOf(buffer)), model_(model), models_(models) {}

    bool Read(const std::string& textureFolder) {
        cursor_.Skip(8);
        model_.nameListCount = cursor_.U16();
        model_.materialCount = cursor_.U16();
        model_.textureCount = cursor_.U16();
        model_.headerValue = cursor_.U16();
        model_.frameCount = cursor_.U16();
        if (cursor_.Failed()) return Fail("the file is shorter than its header");
        // The counts size the tables before their records are read: each record takes at least
        // its smallest size, so a count the file cannot hold is refused before anything is made.
        if (model_.nameListCount > cursor_.Left() / 2)
            return Fail("the name lists run past the end");
        if (model_.materialCount > cursor_.Left() / kMaterialBytes)
            return Fail("the materials run past the end");
        if (model_.textureCount > cursor_.Left() / 16)
            return Fail("the texture names run past the end");
        const bool noTextures = model_.flags & ModelFlag::kNoTextures;
        // The file's own count is kept because the names must still be read past, and material
        // texture numbers checked, when kNoTextures sets the model's count to 0.
        const uint16_t fileTextures = model_.textureCount;
        if (noTextures) model_.textureCount = 0;
        // Sized before ReadMaterials, which stores addresses of these slots; growing the vector
        // later would leave those pointers dangling.
        model_.textures.assign(model_.textureCount, nullptr);

        nameLists_.resize(model_.nameListCount);
        for (std::vector<std::string>& list : nameLists_) {
            const uint16_t n = cursor_.U16();
            // Each name takes 16 bytes, so with 100 bytes left a count above 6 is refused.
            if (n > cursor_.Left() / 16) return Fail("a name list runs past the end");
            for (uint16_t i = 0; i < n; ++i)
                list.push_back(ReadModelName(cursor_));
            models_.ReportProgress();
        }
        if (!ReadMaterials(fileTextures, noTextures)) return false;
        // Checked again because the name lists and materials have used up bytes since the first
        // check.
        if (fileTextures > cursor_.Left() / 16) return Fail("the texture names run past the end");
        for (uint16_t i = 0; i < fileTextures; ++i) {
            const std::string name = ReadModelName(cursor_);
            if (!noTextures) {
                // A texture that does not load leaves its slot empty: drawn untextured.
                model_.textures[i] = Engine().textures.LoadTexture(textureFolder + name, 0);
            }
            models_.ReportProgress();
        }
        if (model_.frameCount > cursor_.Left() / kFrameBytes) {
            return Fail("the frame count is larger than the file holds");
        }
        for (uint16_t i = 0; i < model_.frameCount; ++i) {
            // Frames live on the heap, so the part pointers queued in pending_ stay valid while
            // the vector of frames grows.
            auto frame = std::make_unique<FrameNode>();
            const bool ok = ReadFrame(*frame, 1);
            model_.frames.push_back(std::move(frame));
            if (!ok) return false;
        }
        return true;
    }

    const std::string& Error() const { return error_; }

private:
    // Keeps the first reason only, and returns false so that a caller can fail and report in one
    // statement.
    bool Fail(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    bool ReadMaterials(uint16_t fileTextures, bool noTextures) {
        MaterialTable& table = Engine().materials;
        // Meshes will point into this vector, so it gets its final size here.
        model_.materials.resize(model_.materialCount);
        for (ModelMaterial& material : model_.materials) {
            cursor_.Skip(16);
            material.flags = cursor_.U8();
            // Three floats each for ambient, diffuse and specular, then the power in v[9] and one
            // alpha in v[10] that all three colours share.
            float v[11];
            for (float& f : v)
                f = cursor_.F32();
            const uint8_t count = cursor_.U8();
            if (cursor_.Failed()) return Fail("the file ends inside a material");
            if (count > 4) return Fail("a material names more than 4 textures");
            // The staging material is shared by the whole table and still holds earlier values, so
            // every colour and the power are set anew before Intern.
            Material& staging = table.staging;
            staging.ambient = {v[0], v[1], v[2], v[10]};
            staging.diffuse = {v[3], v[4], v[5], v[10]};
            staging.specular = {v[6] * kSpecularFactor, v[7] * kSpecularFactor,
                                v[8] * kSpecularFactor, v[10]};
            staging.emissive = {0, 0, 0, 0};
            staging.power = v[9];
            // Has to come before Intern, so that the material handed back already carries the
            // factor.
            models_.ApplyMaterialLoadFactor(staging);
            material.material = table.Intern();
            for (uint8_t i = 0; i < count; ++i) {
                const uint16_t number = cursor_.U16();
                if (cursor_.Failed()) return Fail("the file ends inside a material");
                if (number >= fileTextures) return Fail("a material names a texture out of range");
                // The slot's address is stored rather than its content: texture names follow the
                // materials in the file, so the slot is still null at this point.
                if (!noTextures) material.textures.push_back(&model_.textures[number]);
            }
            material.textureCount = noTextures ? 0 : count;
            models_.ReportProgress();
        }
        return true;
    }

    // Reads one frame and, by recursion, its subtree. Roots start at depth 1, so level 64 is still
    // accepted and level 65 refused.
    bool ReadFrame(FrameNode& frame, int depth) {
        if (depth > kMaxDepth) return Fail("frames nested deeper than 64");
        frame.name = ReadModelName(cursor_);
        frame.matrix = ReadFrameMatrix(cursor_, models_.modelScale);
        const uint16_t meshCount = cursor_.U16();
        if (cursor_.Failed()) return Fail("the file ends inside a frame");
        // A mesh takes at least 4 bytes, its material number and its part count.
        if (meshCount > cursor_.Left() / 4) return Fail("the mesh count runs past the end");
        frame.meshes.resize(meshCount);
        for (ModelMesh& mesh : frame.meshes) {
            if (!ReadMesh(mesh)) return false;
        }
        const uint16_t childCount = cursor_.U16();
        if (cursor_.Failed()) return Fail("the file ends inside a frame");
        if (childCount > cursor_.Left() / kFrameBytes) {
            return Fail("frame \"" + frame.name + "\" claims more children than the file holds");
        }
        // Flag bit 0 ends up set only when neither the frame nor anything below it has a mesh,
        // which lets drawing skip the subtree. If just a grandchild has one, the grandchild, its
        // parent and the root all stay unflagged.
        bool meshesBelow = meshCount > 0;
        for (uint16_t i = 0; i < childCount; ++i) {
            auto child = std::make_unique<FrameNode>();
            const bool ok = ReadFrame(*child, depth + 1);
            if (!(child->flags & 1)) meshesBelow = true;
            frame.children.push_back(std::move(child));
            if (!ok) return false;
        }
        if (!meshesBelow) frame.flags |= 1;
        models_.ReportProgress();
        return true;
    }

    bool ReadMesh(ModelMesh& mesh) {
        const uint16_t number = cursor_.U16();
        const uint16_t partCount = cursor_.U16();
        if (cursor_.Failed()) return Fail("the file ends inside a mesh");
        // A number outside the table is not an error: the mesh simply gets no material, a case
        // DrawMesh handles.
        if (number < model_.materials.size()) mesh.material = &model_.materials[number];
        if (partCount > cursor_.Left() / kPartBytes)
            return Fail("the part count runs past the end");
        // The final size, since pending_ keeps the addresses of these parts.
        mesh.parts.resize(partCount);
        for (ModelPart& part : mesh.parts) {
            if (!ReadPart(part)) return false;
        }
        return true;
    }

    // Reads a part in file order: bones, vertices, indexes, strip lengths. The data is queued for
    // CreateBuffers only once all of it has passed, so no graphics buffer exists yet when a part
    // is refused.
    bool ReadPart(ModelPart& part) {
        const bool skinned = model_.flags & ModelFlag::kSkinned;
        const uint8_t boneCount = cursor_.U8();
        if (boneCount > 4) return Fail("a part has more than 4 bones");
        for (uint8_t i = 0; i < boneCount; ++i) {
            const uint16_t number = cursor_.U16();
            // A rigid part still reads its bone numbers, to keep the cursor in step, but does
            // nothing with them.
            if (!skinned || cursor_.Failed()) continue;
            // Bone numbers index the first name list; the other lists are not consulted.
            if (nameLists_.empty() || number >= nameLists_[0].size()) {
                return Fail("a part names a bone out of range");
            }
            // The file's number becomes a registry entry by way of its name, and DrawMesh then
            // uses that entry's index to pick the pose matrix.
            part.bones[i] = models_.RegisterBone(nameLists_[0][number].c_str());
            if (!part.bones[i]) return Fail("the bone registry is full");
        }
        // Skinning draws with the part's first bone, so a skinned part needs one.
        if (skinned && boneCount == 0) return Fail("a skinned part has no bones");
        const PartLayout layout = LayoutOf(model_.flags, boneCount);
        part.boneCount = boneCount;
        part.vertexFormat = layout.format;
        part.stride = layout.stride;
        part.vertexCount = cursor_.U16();
        if (cursor_.Failed()) return Fail("the file ends inside a part");
        // Refused before the allocation below: 1000 vertices need at least 37,000 bytes still in
        // the file.
        if (part.vertexCount > cursor_.Left() / kVertexBytes) {
            return Fail("the vertex count runs past the end");
        }

        const float scale = models_.modelScale;
        // Holds exactly stride bytes per vertex. The writes through out are not bounds-checked, so
        // each pass of the loop must write one full stride.
        std::vector<uint8_t> vertices(size_t{part.vertexCount} * layout.stride);
        uint8_t* out = vertices.data();
        for (uint16_t v = 0; v < part.vertexCount; ++v) {
            float position[3], normal[3], uv[2];
            // Positions take the same modelScale as the frame translations in ReadFrameMatrix;
            // with only one of them scaled, the model would come apart.
            for (float& f : position)
                f = cursor_.F32() * scale;
            for (float& f : normal)
                f = cursor_.F32();
            const uint8_t r = cursor_.U8(), g = cursor_.U8(), b = cursor_.U8(), a = cursor_.U8();
            for (float& f : uv)
                f = cursor_.F32();
            const uint8_t weightCount = cursor_.U8();
            // One 2-byte number per weight is passed over; the weights themselves follow as
            // floats.
            cursor_.Skip(2u * weightCount);
            float weights[4] = {};
            for (uint8_t w = 0; w < weightCount; ++w) {
                const float f = cursor_.F32();
                // Weights past the fourth are read but dropped, which keeps the cursor at the
                // start of the next vertex.
                if (w < 4) weights[w] = f;
            }
            if (cursor_.Failed()) return Fail("the file ends inside a vertex");
            // One weight per bone: more or fewer would spill into the other fields.
            if (skinned && weightCount != boneCount) {
                return Fail("a vertex has " + std::to_string(weightCount) +
                            " weights in a part of " + std::to_string(boneCount) + " bones");
            }
            for (float f : position)
                PutFloat(out, f);
            // The last weight is left out, as the device takes it to be one minus the others. With
            // 3 bones weighted 0.5, 0.3 and 0.2, only 0.5 and 0.3 are stored.
            for (uint32_t w = 0; w < layout.weights; ++w)
                PutFloat(out, weights[w]);
            if (!skinned && (model_.flags & ModelFlag::kPreLit)) {
                // Packed as alpha, red, green, blue from the top byte down: r 0x11, g 0x22, b
                // 0x33, a 0xFF give 0xFF112233.
                PutU32(out, uint32_t{a} << 24 | uint32_t{r} << 16 | uint32_t{g} << 8 | b);
            } else {
                for (float f : normal)
                    PutFloat(out, f);
            }
            for (float f : uv)
                PutFloat(out, f);
        }

        const uint16_t indexCount = cursor_.U16();
        if (cursor_.Failed()) return Fail("the file ends inside a part");
        if (indexCount > cursor_.Left() / 2) return Fail("the index count runs past the end");
        std::vector<uint8_t> indices(size_t{indexCount} * 2);
        for (uint16_t i = 0; i < indexCount; ++i) {
            const uint16_t index = cursor_.U16();
            // Keeps drawing inside the vertex buffer. A part without vertices can therefore have
            // no indexes either.
            if (index >= part.vertexCount) return Fail("an index lies beyond the vertex count");
            // Low byte first: index 0x0102 is stored as 02 01.
            indices[2 * i] = static_cast<uint8_t>(index);
            indices[2 * i + 1] = static_cast<uint8_t>(index >> 8);
        }
        part.stripCount = cursor_.U16();
        if (cursor_.Failed()) return Fail("the file ends inside a part");
        if (part.stripCount > cursor_.Left() / 2) return Fail("the strip count runs past the end");
        // Cannot overflow: 65535 strips of 65535 indexes add up to 4,294,836,225, which still fits
        // in 32 bits.
        uint32_t sum = 0;
        for (uint16_t i = 0; i < part.stripCount; ++i) {
            const uint16_t length = cursor_.U16();
            // The shortest strip is one triangle; DrawMesh subtracts 2 from the length and relies
            // on this.
            if (length < 3) return Fail("a strip is shorter than 3 indexes");
            sum += length;
            part.strips.push_back(length);
        }
        // A closing zero that stripCount does not include, so loops must run to stripCount and not
        // to the vector's size.
        part.strips.push_back(0);
        // Fewer is accepted: indexes left over after the last strip are uploaded but not drawn.
        if (sum > indexCount) return Fail("the strips use more indexes than the part has");

        pending_.push_back({&part, std::move(vertices), std::move(indices)});
        models_.ReportProgress();
        return true;
    }

public:
    // The buffers are made once the whole file has been read and found sound.
    bool CreateBuffers() {
        // A model without parts needs no device, so it loads even when there is none.
        if (!pending_.empty() && !Shell().app.Device()) return Fail("there is no graphics device");
        GraphicsDevice& graphics = Engine().graphics;
        for (PendingPart& p : pending_) {
            // Set again for each part, since the vertex format can differ from one to the next.
            graphics.bufferDefaults = {8, p.part->vertexFormat, 0};
            // Empty data makes no buffer. If a later buffer fails, those already made hang on
            // their parts, where FreeFML finds them.
            if (!p.vertices.empty() &&
                !graphics.CreateVertexBufferWithData(p.part->vertexBuffer, p.vertices.data(),
                                                     static_cast<uint32_t>(p.vertices.size()))) {
                return Fail("the vertex buffer cannot be made");
            }
            if (!p.indices.empty() &&
                !graphics.CreateIndexBufferWithData(p.part->indexBuffer, p.indices.data(),
                                                    static_cast<uint32_t>(p.indices.size()))) {
                return Fail("the index buffer cannot be made");
            }
            // The buffers hold the part now: the model is not held three times at the end.
            std::vector<uint8_t>().swap(p.vertices);
            std::vector<uint8_t>().swap(p.indices);
        }
        pending_.clear();
        return true;
    }

private:
    struct PendingPart {
        // Not owned: points into the model's frame tree, which must outlive the queue.
        ModelPart* part;
        std::vector<uint8_t> vertices;
        std::vector<uint8_t> indices;
    };

    ByteReader cursor_;
    ModelData& model_;
    ModelManager& models_;
    std::vector<std::vector<std::string>> nameLists_;
    std::vector<PendingPart> pending_;
    std::string error_;
};

// Releases only buffers that exist, so it also works on a tree whose loading stopped halfway.
void ReleaseFrame(FrameNode& frame, GraphicsDevice& graphics) {
    for (ModelMesh& mesh : frame.meshes) {
        for (ModelPart& part : mesh.parts) {
            if (part.vertexBuffer) graphics.ReleaseVertexBuffer(part.vertexBuffer);
            if (part.indexBuffer) graphics.ReleaseIndexBuffer(part.indexBuffer);
        }
    }
    for (auto& child : frame.children)
        ReleaseFrame(*child, graphics);
}

// Depth first, a frame before its children, and the first match wins. "HAND" finds a frame
// "HAND_L" only with substring set; an empty name with substring set matches the first frame
// visited.
FrameNode* Find(FrameNode& frame, const char* name, bool substring) {
    if (substring ? frame.name.find(name) != std::string::npos : frame.name == name) return &frame;
    for (auto& child : frame.children) {
        if (FrameNode* found = Find(*child, name, substring)) return found;
    }
    return nullptr;
}

}  // namespace

ModelData* LoadFML(const char* name, const char* textureFolder, uint32_t flags) {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    ModelManager& models = engine.models;
    models.ReportProgress();
    const std::string path =
        shell.app.install.MakeInstallPath(std::string("QuibFiles\\Fml\\") + name);
    FileBuffers reader;
    FileBuffer* buffer = reader.OpenFile(path.c_str());
    if (!buffer) {
        DebugLine("*** Error *** LoadFML -> %s\n", path.c_str());
        return nullptr;
    }
    std::string error;
    ModelData* model = ParseFML(*buffer, textureFolder, flags, error);
    // The file can be closed here because the model holds copies of what it needs and no pointers
    // into the buffer.
    reader.Close(buffer);
    models.ReportProgress();
    if (!model) DebugLine("*** Error *** LoadFML -> %s: %s\n", path.c_str(), error.c_str());
    return model;
}

// The caller owns the returned model and gives it back through FreeFML. On success error is left
// untouched. A null textureFolder counts as an empty prefix.
ModelData* ParseFML(const FileBuffer& buffer, const char* textureFolder, uint32_t flags,
                    std::string& error) {
    ModelManager& models = Engine().models;
    auto* model = new ModelData;
    model->flags = flags;
    ModelReader parse(buffer, *model, models);
    if (parse.Read(textureFolder ? textureFolder : "") && parse.CreateBuffers()) return model;
    error = parse.Error();
    models.FreeFML(model);
    return nullptr;
}

// Textures and graphics buffers are released by hand before the delete, which frees only the tree
// and its tables. Interned materials stay with their table. The manager's own model pointer is not
// cleared, so a caller freeing that model has to reset it.
void ModelManager::FreeFML(ModelData* model) {
    if (!model) return;
    EngineObjects& engine = Engine();
    for (TextureEntry* texture : model->textures) {
        if (texture) engine.textures.ReleaseTexture(texture);
    }
    for (auto& frame : model->frames)
        ReleaseFrame(*frame, engine.graphics);
    delete model;
}

FrameNode* ModelManager::FindFrame(const char* name, bool substring) {
    if (!model || !name) return nullptr;
    for (auto& root : model->frames) {
        if (FrameNode* found = Find(*root, name, substring)) return found;
    }
    return nullptr;
}

}  // namespace bex
