/*
 * Turns a list table on disk into the vertex buffers, index buffers and textures of a light set. A
 * row's number in the list decides what its file is taken for, and Load hands it to the mesh,
 * index or texture loader. The loaders share elementCounts_: a mesh leaves its vertex count there
 * and an index table is checked against it, so a mesh has to stand before its indices in the list.
 * A table that is missing or of the wrong shape is logged and skipped, and loading goes on with
 * the next.
 */
#include <cstring>
#include <string>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "engine/scene/LightSet.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// World meshes: FLOAT3 position, DWORDX1 colour, FLOAT2 u v: a 24-byte vertex per row.
constexpr uint32_t kWorldMeshColumns = 0xCAD;
// Screen meshes: FLOAT4 x y z rhw, DWORDX1 colour, FLOAT2 u v: a 28-byte vertex per row.
constexpr uint32_t kScreenMeshColumns = 0xCAE;
constexpr uint32_t kLightSetLoadWorldFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kLightSetLoadScreenFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kTextureFlags = 0x30;
// Eight star, eight sprite, eight glow and sixteen flare textures: 8 + 8 + 8 + 16 = 40.
constexpr uint32_t kTextureListRows = 40;

bool AllColumns(const FchTable& table, uint32_t type) {
    const int count = table.ColumnCount();
    for (int c = 0; c < count; ++c) {
        if (table.ColumnType(c) != type) return false;
    }
    // A table without columns never enters the loop, so it is refused here instead of passing as a
    // match.
    return count > 0;
}

// The table, or null with a line naming the file when it is missing or of another shape.
FchTable* LoadShaped(const char* path, bool (*fits)(const FchTable&)) {
    // The caller owns the table that comes back and has to pass it to FreeFchTable; a table that
    // does not fit is freed here.
    FchTable* table = LoadFchTable(path);
    if (!table) {
        LoadFailed("LightSet::Load: Load Failed  %s", path);
        return nullptr;
    }
    if (!fits(*table)) {
        DebugLine("LightSet::Load: %s: the table has columns %X, which this table cannot take",
                  path, table->columnTypes);
        FreeFchTable(table);
        return nullptr;
    }
    return table;
}
}  // namespace

bool LightSet::Load() {
    Release();
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    const std::string listPath = shell.app.install.MakeInstallPath(kListPath);
    FchTable* list = LoadShaped(listPath.c_str(), [](const FchTable& t) {
        return t.ColumnCount() > 0 && t.ColumnType(0) == FchColumn::kString;
    });
    if (list) {
        // A short list loads just the rows it has, and rows from kTableCount on are ignored.
        for (uint32_t row = 0; row < kTableCount && row < list->rowCount; ++row) {
            const std::string path = shell.app.install.MakeInstallPath(list->TextAt(row, 0));
            const auto table = static_cast<Table>(row);
            switch (table) {
                case kGlowIndices:
                    LoadIndices(table, path.c_str(), kGlowMesh);
                    break;
                case kFlareIndices:
                    LoadIndices(table, path.c_str(), kFlareMesh);
                    break;
                case kTextureList:
                    LoadTextures(path.c_str());
                    break;
                default:
                    LoadMesh(table, path.c_str());
                    break;
            }
            engine.models.ReportProgress();
        }
        FreeFchTable(list);
    }
    dummyTexture = engine.textures.LoadTexture("Light\\dummy", kTextureFlags);
    return true;
}

void LightSet::LoadMesh(Table table, const char* path) {
    const bool world = table == kStarMesh || table == kSpriteMesh;
    FchTable* mesh =
        world ? LoadShaped(path,
                           [](const FchTable& t) {
                               return t.columnTypes == kWorldMeshColumns && t.rowCount > 0;
                           })
              : LoadShaped(path, [](const FchTable& t) {
                    return t.columnTypes == kScreenMeshColumns && t.rowCount > 0;
                });
    if (!mesh) return;
    // The textures are laid out for half the coordinate range.
    for (uint32_t row = 0; row < mesh->rowCount; ++row) {
        // The two coordinates are the last 8 bytes of a row: for row 2 of a 28-byte screen mesh
        // that is 2 * 28 + 28 - 8 = byte 76. Halving them in place, before the copies below, gives
        // flareShape_ and the vertex buffer the same values.
        uint8_t* uv = mesh->rows + size_t{row} * mesh->rowSize + mesh->rowSize - 8;
        float values[2];
        std::memcpy(values, uv, 8);
        values[0] *= 0.5f;
        values[1] *= 0.5f;
        std::memcpy(uv, values, 8);
    }
    const uint32_t bytes = uint32_t{mesh->rowCount} * mesh->rowSize;
    if (table == kFlareMesh) flareShape_.assign(mesh->rows, mesh->rows + bytes);
    GraphicsDevice& graphics = Engine().graphics;
    // The create call takes no format argument, so the default is set to this mesh's layout first.
    graphics.bufferDefaults.vertexFormat =
        world ? kLightSetLoadWorldFormat : kLightSetLoadScreenFormat;
    if (graphics.CreateVertexBufferWithData(vertexBuffers_[table], mesh->rows, bytes)) {
        elementCounts_[table] = mesh->rowCount;
    } else {
        vertexBuffers_[table] = 0;
        flareShape_.clear();
    }
    FreeFchTable(mesh);
}

void LightSet::LoadIndices(Table table, const char* path, Table indexedMesh) {
    FchTable* indices = LoadShaped(
        path, [](const FchTable& t) { return AllColumns(t, FchColumn::kWord1) && t.rowCount > 0; });
    if (!indices) return;
    // The rows run together as one stream of 16-bit indices: 4 rows of 6 bytes give 4 * 6 / 2 =
    // 12.
    const uint32_t count = uint32_t{indices->rowCount} * indices->rowSize / 2;
    // An index past the mesh it draws would read outside the vertex buffer.
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t index;
        std::memcpy(&index, indices->rows + size_t{i} * 2, 2);
        // A mesh of 4 vertices allows 0 to 3. With a vertex count of 0 no index passes, and one
        // bad index drops the whole table before a buffer is made.
        if (index >= elementCounts_[indexedMesh]) {
            DebugLine("LightSet::Load: %s: index %u is past the %u vertices of its mesh", path,
                      index, elementCounts_[indexedMesh]);
            FreeFchTable(indices);
            return;
        }
    }
    if (Engine().graphics.CreateIndexBufferWithData(indexBuffers_[table], indices->rows,
                                                    count * 2)) {
        elementCounts_[table] = count;
    } else {
        indexBuffers_[table] = 0;
    }
    FreeFchTable(indices);
}

void LightSet::LoadTextures(const char* path) {
    FchTable* list = LoadShaped(path, [](const FchTable& t) {
        return t.ColumnCount() > 0 && t.ColumnType(0) == FchColumn::kString;
    });
    if (!list) return;
    TextureManager& textures = Engine().textures;
    // Rows past the four groups have no place and are left unread.
    for (uint32_t row = 0; row < list->rowCount && row < kTextureListRows; ++row) {
        TextureEntry* entry = textures.LoadTexture(list->TextAt(row, 0), kTextureFlags);
        // Row 10 goes to spriteTextures[2] and row 30 to flareTextures[6]; a short list leaves the
        // later slots unwritten.
        if (row < 8) {
            starTextures[row] = entry;
        } else if (row < 16) {
            spriteTextures[row - 8] = entry;
        } else if (row < 24) {
            glowTextures[row - 16] = entry;
        } else {
            flareTextures[row - 24] = entry;
        }
    }
    FreeFchTable(list);
}

}  // namespace bex
