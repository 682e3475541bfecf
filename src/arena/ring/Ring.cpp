/*
 * Loads, swaps and frees what the ring is drawn from: vertex and index buffers, pictures and three
 * models. Load clears the ring, runs LoadParts and clears it again if that fails, so the ring ends
 * up either complete or empty, apart from pictures, which may be missing. LoadTextures later
 * changes the pictures that depend on the match without touching geometry. Geometry comes partly
 * from tables and partly from the Build methods, which fill the vertex arrays that LoadParts then
 * copies into buffers.
 */
#include "arena/ring/Ring.h"

#include <algorithm>
#include <vector>

#include "arena/ring/RingTables.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/textures/TextureEntry.h"
#include "match/MatchObjects.h"

namespace bex {

namespace {

constexpr uint32_t kModelFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kRopeTextureFlags = 16;
constexpr char kSphereMapName[] = "SMap\\SFFFF";
constexpr char kMatTextureName[] = "Ring\\Top";
constexpr char kApronTextureName[] = "Ring\\Side";
constexpr char kSkirtBackTextureName[] = "Ring\\SideRev";
constexpr char kChainTextureName[] = "Ring\\Chain";
constexpr char kUnderScreenTextureName[] = "Screen\\Under0000";
constexpr char kModelTextureFolder[] = "Ring\\";

const char* RopeTextureName(uint8_t style) {
    // Every style other than 1 gets the standard rope.
    return style == 1 ? "Ring\\Rope2" : "Ring\\Rope";
}

const char* SideScreenTextureName(uint8_t style) {
    return style == 1 ? "Screen\\Sub0001" : "Screen\\Sub0000";
}

// A missing picture is reported and the piece drawn untextured.
TextureEntry* LoadPicture(const char* name, uint32_t flags = 0) {
    TextureEntry* entry = Engine().textures.LoadTexture(name, flags);
    if (!entry) LoadFailed("Ring::Load: Load Failed  %s", name);
    return entry;
}

ModelData* LoadPart(const char* name, uint32_t flags) {
    ModelData* model = LoadFML(name, kModelTextureFolder, flags);
    // Unlike a missing picture, a null model makes LoadParts fail, and with it the whole load.
    if (!model) LoadFailed("Ring::Load: Load Failed  %s", name);
    return model;
}

void ReleasePicture(TextureEntry*& entry) {
    Engine().textures.ReleaseTexture(entry);
    entry = nullptr;
}

// An entry that exists is reloaded in place, so pointers to it stay good; a null one is loaded
// afresh and stored through the reference in the caller's member.
void ReloadPicture(TextureEntry*& entry, const char* name, uint32_t flags) {
    TextureManager& textures = Engine().textures;
    if (entry ? textures.ReloadTexture(entry, name, flags)
              : (entry = textures.LoadTexture(name, flags)) != nullptr)
        return;
    LoadFailed("Ring::LoadTextures: Load Failed  %s", name);
}

void ReleasePart(ModelData*& model) {
    if (model) Engine().models.FreeFML(model);
    model = nullptr;
}

// The mat's three strips of eight indices: j + 4r, j + 4r + 4 for j = 0..3.
std::array<uint16_t, Ring::kMatIndices> MatIndices() {
    // Strip 0 is 0, 4, 1, 5, 2, 6, 3, 7 and strip 1 begins with 4, 8. No joining indices lie
    // between them, so each strip needs its own draw, starting at index 8r.
    std::array<uint16_t, Ring::kMatIndices> indices{};
    size_t n = 0;
    for (int r = 0; r < 3; ++r) {
        for (int j = 0; j < 4; ++j) {
            indices[n++] = static_cast<uint16_t>(j + 4 * r);
            indices[n++] = static_cast<uint16_t>(j + 4 * r + 4);
        }
    }
    return indices;
}

// Two triangles for each of the twelve quads between neighbouring rings of the rope tube.
std::array<uint16_t, Ring::kRopeIndices> RopeIndices() {
    std::array<uint16_t, Ring::kRopeIndices> indices{};
    size_t n = 0;
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k) {
            // A ring has five vertices, so b + 5 is the same place on the next ring. For r = 1 and
            // k = 2, b is 7 and the triangles are 7, 12, 8 and 12, 13, 8. As b + 1 is used, k
            // stops at 3.
            const int b = 5 * r + k;
            for (int i : {b, b + 5, b + 1, b + 5, b + 6, b + 1})
                indices[n++] = static_cast<uint16_t>(i);
        }
    }
    return indices;
}

}  // namespace

bool Ring::Load() {
    // A load that failed half-way, or a second load, starts again from nothing.
    Release();
    if (!LoadParts()) {
        Release();
        return false;
    }
    style = Match().rules.tournamentMatch;
    return true;
}

// Returns at the first missing table, buffer or model and leaves what it already made in the
// members; Load's Release frees that.
bool Ring::LoadParts() {
    GraphicsDevice& graphics = Engine().graphics;
    graphics.bufferDefaults = {Usage::kWriteOnly, kModelFormat,
                               static_cast<uint32_t>(Pool::Default)};
    sphereMap = LoadPicture(kSphereMapName);
    // bufferDefaults belongs to the graphics device, not to the ring. The format is switched here
    // for the ring's buffers and set back before the models load.
    graphics.bufferDefaults.vertexFormat = kRingVertexFormat;

    BuildMatGrid();
    // The mat starts flat; these offsets belong to the grid vertices just built.
    matHeights.fill(0.0f);
    const std::array<uint16_t, kMatIndices> matIndices = MatIndices();
    if (!MakeRingVertexBuffer(matVertexBuffer, matVertices.data(), kMatVertices) ||
        !MakeRingIndexBuffer(matIndexBuffer, matIndices.data(), kMatIndices))
        return false;
    matTexture = LoadPicture(kMatTextureName);

    std::vector<RingVertex> vertices;
    if (!ReadRingVertices(kRingSideTable, kApronVertices, vertices) ||
        !MakeRingVertexBuffer(apronVertexBuffer, vertices.data(), vertices.size()))
        return false;
    // The counts are taken from what was read, while the vector is used again for the next table,
    // so each must be saved before the next read.
    apronVertexCount = static_cast<uint32_t>(vertices.size());
    apronTexture = LoadPicture(kApronTextureName);

    BuildSkirt();
    if (!MakeRingVertexBuffer(skirtVertexBuffer, skirtVertices.data(), kSkirtVertices))
        return false;

    if (!ReadRingVertices(kSkirtBackTable, kSkirtBackVertices, vertices) ||
        !MakeRingVertexBuffer(skirtBackVertexBuffer, vertices.data(), vertices.size()))
        return false;
    skirtBackVertexCount = static_cast<uint32_t>(vertices.size());
    skirtBackTexture = LoadPicture(kSkirtBackTextureName);

    BuildRopes();
    // Each rope bends by itself and needs its own vertex buffer. The triangles are the same for
    // all, so one index buffer serves the twelve.
    for (RopeRecord& rope : ropes) {
        if (!MakeRingVertexBuffer(rope.vertexBuffer, rope.vertices.data(), kRopeVertices))
            return false;
    }
    const std::array<uint16_t, kRopeIndices> ropeIndices = RopeIndices();
    if (!MakeRingIndexBuffer(ropeIndexBuffer, ropeIndices.data(), kRopeIndices)) return false;
    ropeTexture = LoadPicture(RopeTextureName(0), kRopeTextureFlags);

    if (!ReadRingVertices(kChainVertexTable, kChainVertices, vertices)) return false;
    for (Chain& chain : chains) {
        // Each chain gets its own copy because its first five vertices follow its ropes; the index
        // buffer is shared.
        chain.vertices = vertices;
        if (!MakeRingVertexBuffer(chain.vertexBuffer, chain.vertices.data(), vertices.size()))
            return false;
    }
    std::vector<uint16_t> chainIndices;
    if (!ReadChainIndices(chainIndices) ||
        !MakeRingIndexBuffer(chainIndexBuffer, chainIndices.data(), chainIndices.size()))
        return false;
    chainIndexCount = static_cast<uint32_t>(chainIndices.size());
    chainTexture = LoadPicture(kChainTextureName);

    if (!ReadRingVertices(kMainScreenTable, kScreenVertices, vertices) ||
        !MakeRingVertexBuffer(mainScreenBuffer, vertices.data(), kScreenVertices))
        return false;
    if (!ReadRingVertices(kSideScreenTable, kScreenVertices, vertices) ||
        !MakeRingVertexBuffer(sideScreenBuffer, vertices.data(), kScreenVertices))
        return false;
    // The side and under screens keep their loaded vertices, as their u, v and alpha are later
    // rewritten from them. The main screen needs no such copy.
    std::copy_n(vertices.begin(), kScreenVertices, sideScreenVertices.begin());
    if (!ReadRingVertices(kUnderScreenTable, kScreenVertices, vertices) ||
        !MakeRingVertexBuffer(underScreenBuffer, vertices.data(), kScreenVertices))
        return false;
    std::copy_n(vertices.begin(), kScreenVertices, underScreenVertices.begin());
    sideScreenTexture = LoadPicture(SideScreenTextureName(Match().rules.tournamentMatch));
    underScreenTexture = LoadPicture(kUnderScreenTextureName);

    // The scale is shared by the engine's models, so it is set here and not taken from whatever
    // loaded last.
    Engine().models.modelScale = 1.0f;
    graphics.bufferDefaults.vertexFormat = kModelFormat;
    postModel = LoadPart("RingParts\\Pole.fml", 0);
    // Each model is tried only if the one before it loaded, so a non-null floorModel means that
    // all three are there.
    turnbuckleModel = postModel ? LoadPart("RingParts\\Backle.fml", 0) : nullptr;
    floorModel = turnbuckleModel ? LoadPart("RingParts\\Floor.fml", ModelFlag::kPreLit) : nullptr;
    return floorModel != nullptr;
}

void Ring::LoadTextures() {
    TextureManager& textures = Engine().textures;
    // The mat picture is read again on every call, whatever the style. If it failed in Load it is
    // not tried again here.
    if (matTexture) textures.ReloadTexture(matTexture, kMatTextureName, 0);
    const uint8_t variant = Match().rules.tournamentMatch;
    // Only variants 0 and 1 have pictures. Any other value keeps the present ones but is still
    // stored as the style, so a later return to 0 or 1 reloads them.
    if (style != variant && (variant == 0 || variant == 1)) {
        ReloadPicture(sideScreenTexture, SideScreenTextureName(variant), 0);
        ReloadPicture(ropeTexture, RopeTextureName(variant), kRopeTextureFlags);
    }
    style = variant;
}

Texture* Ring::MatTexture() {
    // The texture stays owned by its entry; the caller gets a borrowed pointer, or null when the
    // picture is missing.
    return matTexture ? matTexture->texture.get() : nullptr;
}

// Buffers, pictures and models alike: the ring is their only user.
void Ring::Release() {
    GraphicsDevice& graphics = Engine().graphics;
    // The loop goes over the members' addresses so that the members themselves become 0. That lets
    // Release run on a half-loaded or already empty ring without freeing a buffer twice.
    for (uint32_t* handle :
         {&matVertexBuffer, &apronVertexBuffer, &skirtVertexBuffer, &skirtBackVertexBuffer,
          &sideScreenBuffer, &mainScreenBuffer, &underScreenBuffer}) {
        if (*handle) graphics.ReleaseVertexBuffer(*handle);
        *handle = 0;
    }
    for (RopeRecord& rope : ropes) {
        if (rope.vertexBuffer) graphics.ReleaseVertexBuffer(rope.vertexBuffer);
        rope.vertexBuffer = 0;
    }
    for (Chain& chain : chains) {
        if (chain.vertexBuffer) graphics.ReleaseVertexBuffer(chain.vertexBuffer);
        chain.vertexBuffer = 0;
        // The chain vertices are a vector filled by Load, so they are dropped here; the ropes'
        // fixed arrays stay and are built anew.
        chain.vertices.clear();
    }
    for (uint32_t* handle : {&matIndexBuffer, &ropeIndexBuffer, &chainIndexBuffer}) {
        if (*handle) graphics.ReleaseIndexBuffer(*handle);
        *handle = 0;
    }
    matHeights.fill(0.0f);
    apronVertexCount = skirtBackVertexCount = chainIndexCount = 0;
    for (TextureEntry** entry :
         {&sphereMap, &matTexture, &apronTexture, &skirtBackTexture, &ropeTexture, &chainTexture,
          &sideScreenTexture, &underScreenTexture})
        ReleasePicture(*entry);
    for (ModelData** model : {&postModel, &turnbuckleModel, &floorModel})
        ReleasePart(*model);
}

}  // namespace bex
