/*
 * Holds the starting values of a fixed-function device and the small lookups that turn its format
 * codes into sizes, offsets and names. The constructor fills the state tables, which store
 * everything as 32-bit words, so enums and floats are converted on the way in. Decoding a vertex
 * format yields byte offsets and a stride, and the vertex count for a primitive count tells how
 * many such strides a draw covers. The lookups keep no state, and codes they do not cover come
 * back as 0 or "Unknown" instead of failing.
 */
#include "platform/DeviceState.h"

namespace bex {

DeviceState::DeviceState() {
    transforms.fill(Matrix::Identity());
    DeviceState& s = *this;
    s[RenderState::ZEnable] = 0;  // no automatic depth buffer
    s[RenderState::ZWriteEnable] = 1;
    s[RenderState::ZFunc] = StateValue(CompareFunc::LessEqual);
    s[RenderState::ZBias] = 0;
    s[RenderState::AlphaBlendEnable] = 0;
    s[RenderState::SrcBlend] = StateValue(BlendFactor::One);
    s[RenderState::DestBlend] = StateValue(BlendFactor::Zero);
    s[RenderState::AlphaTestEnable] = 0;
    s[RenderState::AlphaRef] = 0;
    s[RenderState::AlphaFunc] = StateValue(CompareFunc::Always);
    s[RenderState::CullMode] = StateValue(CullMode::CounterClockwise);
    s[RenderState::ShadeMode] = StateValue(ShadeMode::Gouraud);
    s[RenderState::Lighting] = 1;
    s[RenderState::SpecularEnable] = 0;
    s[RenderState::Ambient] = 0;
    s[RenderState::ColorVertex] = 1;
    // With ColorVertex on, lit vertices take diffuse and specular from their own colours, while
    // ambient and emissive come from the material.
    s[RenderState::DiffuseMaterialSource] = StateValue(MaterialSource::Color1);
    s[RenderState::SpecularMaterialSource] = StateValue(MaterialSource::Color2);
    s[RenderState::AmbientMaterialSource] = StateValue(MaterialSource::Material);
    s[RenderState::EmissiveMaterialSource] = StateValue(MaterialSource::Material);
    s[RenderState::LocalViewer] = 1;
    s[RenderState::NormalizeNormals] = 0;
    s[RenderState::FogEnable] = 0;
    s[RenderState::FogColor] = 0;
    s[RenderState::FogVertexMode] = StateValue(FogMode::None);
    s[RenderState::FogTableMode] = StateValue(FogMode::None);
    // Float states are stored as their bit pattern, not as a converted number: 1.0f is kept as
    // 0x3F800000. A reader has to turn the bits back into a float.
    s[RenderState::FogStart] = FloatBits(0.0f);
    s[RenderState::FogEnd] = FloatBits(1.0f);
    s[RenderState::FogDensity] = FloatBits(1.0f);
    s[RenderState::VertexBlend] = StateValue(VertexBlend::Disable);
    s[RenderState::StencilEnable] = 0;
    s[RenderState::TextureFactor] = 0xFFFFFFFFu;
    for (uint32_t i = 0; i < kMaxTextureStages; ++i) {
        // Only stage 0 starts active. It multiplies the texture colour by the current colour,
        // which at the first stage is the diffuse one, and takes alpha from the texture alone. The
        // disabled colour op at stage 1 ends the blending there.
        const bool first = i == 0;
        Stage(i, TextureStageState::ColorOp) =
            StateValue(first ? TextureOp::Modulate : TextureOp::Disable);
        Stage(i, TextureStageState::ColorArg1) = TextureArg::kTexture;
        Stage(i, TextureStageState::ColorArg2) = TextureArg::kCurrent;
        Stage(i, TextureStageState::AlphaOp) =
            StateValue(first ? TextureOp::SelectArg1 : TextureOp::Disable);
        Stage(i, TextureStageState::AlphaArg1) = TextureArg::kTexture;
        Stage(i, TextureStageState::AlphaArg2) = TextureArg::kCurrent;
        // Stage i reads coordinate set i, so a second texture needs a second set in the vertex
        // unless this is changed.
        Stage(i, TextureStageState::TexCoordIndex) = i;
        Stage(i, TextureStageState::TextureTransformFlags) = TextureTransform::kDisable;
        Stage(i, TextureStageState::AddressU) = StateValue(TextureAddress::Wrap);
        Stage(i, TextureStageState::AddressV) = StateValue(TextureAddress::Wrap);
        Stage(i, TextureStageState::AddressW) = StateValue(TextureAddress::Wrap);
        Stage(i, TextureStageState::BorderColor) = 0;
        Stage(i, TextureStageState::MagFilter) = StateValue(TextureFilter::Point);
        Stage(i, TextureStageState::MinFilter) = StateValue(TextureFilter::Point);
        Stage(i, TextureStageState::MipFilter) = StateValue(TextureFilter::None);
        Stage(i, TextureStageState::MipMapLodBias) = FloatBits(0.0f);
    }
}

// Walks the parts in the order they lie in memory, adding each size to a running offset. Position,
// normal, diffuse and one texture set give normal 12, diffuse 24, texCoord[0] 28 and stride 36. On
// false the layout may be partly filled and must not be used.
bool VertexLayout::Decode(uint32_t fvf) {
    *this = VertexLayout{};
    // An unknown bit could mean extra bytes in the vertex, which would shift all later offsets, so
    // the format is refused before anything is decoded.
    if (fvf & ~(Fvf::kPositionMask | Fvf::kNormal | Fvf::kDiffuse | Fvf::kSpecular |
                Fvf::kTexCountMask)) {
        return false;
    }
    uint32_t offset = 0;
    switch (fvf & Fvf::kPositionMask) {
        case Fvf::kXyz:
            offset = 12;
            break;
        case Fvf::kXyzRhw:
            // Four floats: a screen position and the reciprocal w. Such vertices skip the
            // transforms.
            offset = 16;
            pretransformed = true;
            break;
        case Fvf::kXyzB1:
        case Fvf::kXyzB2:
        case Fvf::kXyzB3:
        case Fvf::kXyzB4:
            weights = (fvf & Fvf::kPositionMask) - Fvf::kXyzB1 + 1;
            // The weights are 4-byte values straight after the 12-byte position, so one weight
            // puts the next part at 16.
            offset = 12 + 4 * weights;
            break;
        default:
            return false;
    }
    // The order of these checks is the memory order fixed by the format; swapping two of them
    // would give wrong offsets for vertices that have both.
    if (fvf & Fvf::kNormal) {
        normal = static_cast<int>(offset);
        offset += 12;
    }
    if (fvf & Fvf::kDiffuse) {
        diffuse = static_cast<int>(offset);
        offset += 4;
    }
    if (fvf & Fvf::kSpecular) {
        specular = static_cast<int>(offset);
        offset += 4;
    }
    texCoordSets = (fvf & Fvf::kTexCountMask) >> Fvf::kTexCountShift;
    // Must come before the loop, since texCoord has room for eight offsets.
    if (texCoordSets > 8) return false;
    for (uint32_t i = 0; i < texCoordSets; ++i) {
        texCoord[i] = static_cast<int>(offset);
        // A set is counted as two floats, u and v.
        offset += 8;
    }
    stride = offset;
    return true;
}

// Lists use separate vertices per primitive, while strips and fans share them: 4 triangles need 12
// vertices as a list but 6 as a strip or fan. The product is 32-bit and wraps for very large
// counts.
uint32_t VertexCountOf(PrimitiveType type, uint32_t n) {
    switch (type) {
        case PrimitiveType::PointList:
            return n;
        case PrimitiveType::LineList:
            return n * 2;
        case PrimitiveType::LineStrip:
            // Zero primitives must give zero vertices; without the test an empty strip would count
            // its one starting vertex.
            return n ? n + 1 : 0;
        case PrimitiveType::TriangleList:
            return n * 3;
        case PrimitiveType::TriangleStrip:
        case PrimitiveType::TriangleFan:
            return n ? n + 2 : 0;
    }
    return 0;
}

// Covers the colour formats only. Depth and index formats give 0 as well as Unknown, so check the
// result before dividing by it or sizing a buffer with it.
uint32_t BytesPerPixel(Format format) {
    switch (format) {
        case Format::A8R8G8B8:
        case Format::X8R8G8B8:
            return 4;
        case Format::R8G8B8:
            return 3;
        case Format::R5G6B5:
        case Format::X1R5G5B5:
        case Format::A1R5G5B5:
        case Format::A4R4G4B4:
            return 2;
        default:
            return 0;
    }
}

// Returns string literals, which stay valid for the whole run and must not be freed.
const char* FormatName(Format format) {
    switch (format) {
        case Format::A8R8G8B8:
            return "A8R8G8B8";
        case Format::X8R8G8B8:
            return "X8R8G8B8";
        case Format::R8G8B8:
            return "R8G8B8";
        case Format::R5G6B5:
            return "R5G6B5";
        case Format::X1R5G5B5:
            return "X1R5G5B5";
        case Format::A1R5G5B5:
            return "A1R5G5B5";
        case Format::A4R4G4B4:
            return "A4R4G4B4";
        case Format::D16:
            return "D16";
        case Format::D15S1:
            return "D15S1";
        case Format::D24X8:
            return "D24X8";
        case Format::D24S8:
            return "D24S8";
        case Format::D24X4S4:
            return "D24X4S4";
        case Format::D32:
            return "D32";
        case Format::Index16:
            return "INDEX16";
        case Format::Index32:
            return "INDEX32";
        // Shares the final return with values outside the enum, so the result is never null.
        case Format::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace bex
