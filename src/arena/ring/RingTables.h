#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "arena/ring/Ring.h"
#include "platform/RenderTypes.h"

namespace bex {

// The ring's vertex format once loaded: position, diffuse, specular, one texture pair.
constexpr uint32_t kRingVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1;

constexpr char kRingSideTable[] = "QuibFiles\\Fda\\RingData\\RingSide.fda";
constexpr char kSkirtBackTable[] = "QuibFiles\\Fda\\RingData\\RingSkirtRev.fda";
constexpr char kChainVertexTable[] = "QuibFiles\\Fda\\RingData\\ChainVertex.fda";
constexpr char kChainIndexTable[] = "QuibFiles\\Fda\\RingData\\ChainIndex.fda";
constexpr char kMainScreenTable[] = "QuibFiles\\Fda\\RingData\\MainScreen.fda";
constexpr char kSideScreenTable[] = "QuibFiles\\Fda\\RingData\\SideScreen.fda";
constexpr char kUnderScreenTable[] = "QuibFiles\\Fda\\RingData\\UnderScreen.fda";

// The table's rows taken as 24-byte vertices, widened to ring vertices. False (with a line
// naming the file) when the table is missing or holds fewer vertices than the draws use.
bool ReadRingVertices(const char* table, size_t minimum, std::vector<RingVertex>& out);
// The chain index table's rows taken as 16-bit indices: the 66 the chain draw uses, each
// naming one of the 17 chain vertices. False (reported) otherwise.
bool ReadChainIndices(std::vector<uint16_t>& out);

// A vertex buffer in the current buffer format, or an index buffer of 16-bit indices, filled
// with the data; false (reported) when the device refuses it.
bool MakeRingVertexBuffer(uint32_t& handle, const RingVertex* vertices, size_t count);
bool MakeRingIndexBuffer(uint32_t& handle, const uint16_t* indices, size_t count);

}  // namespace bex
