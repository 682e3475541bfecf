#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "FdaWriter.h"

namespace datakit {

// A vertex of a light mesh table: world tables leave rhw out.
struct LightVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};

// The tables of the light set, in the list's row order. World meshes are FLOAT3 x y z,
// DWORDX1 colour, FLOAT2 u v; screen meshes FLOAT4 x y z rhw, DWORDX1 colour, FLOAT2 u v; index
// tables one WORD1 index per row; the texture list one STRING name per row. Texture
// coordinates are written for the doubled (mirrored) textures.
FdaTable WorldMeshTable(const std::vector<LightVertex>& vertices);
FdaTable ScreenMeshTable(const std::vector<LightVertex>& vertices);
FdaTable IndexTable(const std::vector<uint16_t>& indices);
FdaTable NameTable(const std::vector<std::string>& names);

// The sample's light tables and list and the hall's rig and sweep-spot positions, as files of
// the QUIBFILES archive, and their textures as files of the TEXFILES archive.
std::vector<ArchiveFile> SampleLightTables();
std::vector<ArchiveFile> SampleLightTextures();

}  // namespace datakit
