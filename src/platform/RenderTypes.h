#pragma once
#include <cstdint>

namespace bex {

// Enumerations of the graphics device. The values are this program's own; backends translate.

enum class DeviceResult : int32_t {
    Ok = 0,
    Lost = -1,      // the device is lost and cannot be reset yet
    NotReset = -2,  // the device is lost and may be reset now
    InvalidCall = -3,
    OutOfMemory = -4,
    NotAvailable = -5,
    Failed = -6,
};
inline bool Succeeded(DeviceResult r) {
    return r == DeviceResult::Ok;
}

enum class DeviceType : uint32_t { Hardware = 1, Reference = 2 };

// Surface and resource formats.
enum class Format : uint32_t {
    Unknown = 0,
    A8R8G8B8,
    X8R8G8B8,
    R8G8B8,
    R5G6B5,
    X1R5G5B5,
    A1R5G5B5,
    A4R4G4B4,
    D16,
    D15S1,
    D24X8,
    D24S8,
    D24X4S4,
    D32,
    Index16,
    Index32,
};

enum class ResourceType : uint32_t { Surface, Texture, VolumeTexture, VertexBuffer, IndexBuffer };

enum class Pool : uint32_t { Default, Managed, SystemMemory };

namespace Usage {
constexpr uint32_t kRenderTarget = 0x1;
constexpr uint32_t kDepthStencil = 0x2;
constexpr uint32_t kWriteOnly = 0x4;
constexpr uint32_t kDynamic = 0x8;
}  // namespace Usage

namespace LockFlag {
constexpr uint32_t kDiscard = 0x1;
constexpr uint32_t kNoOverwrite = 0x2;
constexpr uint32_t kReadOnly = 0x4;
}  // namespace LockFlag

namespace ClearFlag {
constexpr uint32_t kTarget = 0x1;
constexpr uint32_t kZBuffer = 0x2;
constexpr uint32_t kStencil = 0x4;
}  // namespace ClearFlag

// How a device transforms and lights vertices; also the device creation behaviour flags.
namespace VertexProcessing {
constexpr uint32_t kSoftware = 0x1;
constexpr uint32_t kHardware = 0x2;
constexpr uint32_t kMixed = 0x4;
constexpr uint32_t kPure = 0x8;
constexpr uint32_t kMultithreaded = 0x10;
}  // namespace VertexProcessing

enum class PrimitiveType : uint32_t {
    PointList = 1,
    LineList,
    LineStrip,
    TriangleList,
    TriangleStrip,
    TriangleFan,
};

enum class TransformType : uint32_t {
    View = 0,
    Projection,
    Texture0,
    Texture1,
    Texture2,
    Texture3,
    Texture4,
    Texture5,
    Texture6,
    Texture7,
    World,  // world matrix 0
    World1,
    World2,
    World3,
    Count,
};
inline TransformType TextureMatrix(uint32_t stage) {
    return static_cast<TransformType>(static_cast<uint32_t>(TransformType::Texture0) + stage);
}
inline TransformType WorldMatrix(uint32_t index) {
    return static_cast<TransformType>(static_cast<uint32_t>(TransformType::World) + index);
}

// The number a state call takes for a value of one of the enumerations here.
template <class E>
constexpr uint32_t StateValue(E value) {
    return static_cast<uint32_t>(value);
}

enum class RenderState : uint32_t {
    ZEnable = 0,
    ZWriteEnable,
    ZFunc,
    ZBias,
    AlphaBlendEnable,
    SrcBlend,
    DestBlend,
    AlphaTestEnable,
    AlphaRef,
    AlphaFunc,
    CullMode,
    ShadeMode,
    Lighting,
    SpecularEnable,
    Ambient,
    ColorVertex,
    DiffuseMaterialSource,
    SpecularMaterialSource,
    AmbientMaterialSource,
    EmissiveMaterialSource,
    LocalViewer,
    NormalizeNormals,
    FogEnable,
    FogColor,
    FogVertexMode,
    FogTableMode,
    FogStart,    // float bits
    FogEnd,      // float bits
    FogDensity,  // float bits
    VertexBlend,
    StencilEnable,
    TextureFactor,
    Count,
};

enum class TextureStageState : uint32_t {
    ColorOp = 0,
    ColorArg1,
    ColorArg2,
    AlphaOp,
    AlphaArg1,
    AlphaArg2,
    TexCoordIndex,
    TextureTransformFlags,
    AddressU,
    AddressV,
    AddressW,
    BorderColor,
    MagFilter,
    MinFilter,
    MipFilter,
    MipMapLodBias,  // float bits
    Count,
};

enum class CompareFunc : uint32_t {
    Never = 1,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};

enum class BlendFactor : uint32_t {
    Zero = 1,
    One,
    SrcColor,
    InvSrcColor,
    SrcAlpha,
    InvSrcAlpha,
    DestAlpha,
    InvDestAlpha,
    DestColor,
    InvDestColor,
    SrcAlphaSat,
};

// Faces whose screen winding is named here are not drawn.
enum class CullMode : uint32_t { None = 1, Clockwise, CounterClockwise };
enum class ShadeMode : uint32_t { Flat = 1, Gouraud };
enum class FogMode : uint32_t { None = 0, Exp, Exp2, Linear };
enum class VertexBlend : uint32_t { Disable = 0, Weights1, Weights2, Weights3 };
enum class MaterialSource : uint32_t { Material = 0, Color1, Color2 };

enum class TextureOp : uint32_t {
    Disable = 1,
    SelectArg1,
    SelectArg2,
    Modulate,
    Modulate2x,
    Modulate4x,
    Add,
    AddSigned,
    Subtract,
    BlendDiffuseAlpha,
    BlendTextureAlpha,
    BlendFactorAlpha,
    BlendCurrentAlpha,
};

// A texture-stage argument: a source, optionally with modifiers.
namespace TextureArg {
constexpr uint32_t kCurrent = 0;
constexpr uint32_t kDiffuse = 1;
constexpr uint32_t kTexture = 2;
constexpr uint32_t kTFactor = 3;
constexpr uint32_t kSpecular = 4;
constexpr uint32_t kSourceMask = 0xF;
constexpr uint32_t kComplement = 0x10;
constexpr uint32_t kAlphaReplicate = 0x20;
}  // namespace TextureArg

// TexCoordIndex: the coordinate set in the low bits, a generation mode in the high bits.
namespace TexCoordGen {
constexpr uint32_t kPassThru = 0;
constexpr uint32_t kCameraSpaceNormal = 0x10000;
constexpr uint32_t kCameraSpacePosition = 0x20000;
constexpr uint32_t kCameraSpaceReflection = 0x30000;
constexpr uint32_t kModeMask = 0xFFFF0000;
constexpr uint32_t kIndexMask = 0xFFFF;
}  // namespace TexCoordGen

// TextureTransformFlags: how many output coordinates, and whether the last divides the others.
namespace TextureTransform {
constexpr uint32_t kDisable = 0;
constexpr uint32_t kCount1 = 1;
constexpr uint32_t kCount2 = 2;
constexpr uint32_t kCount3 = 3;
constexpr uint32_t kCount4 = 4;
constexpr uint32_t kProjected = 0x100;
}  // namespace TextureTransform

enum class TextureAddress : uint32_t { Wrap = 1, Mirror, Clamp, Border };
enum class TextureFilter : uint32_t { None = 0, Point, Linear };

enum class LightType : uint32_t { Point = 1, Spot, Directional };

// Vertex format bits. The data in a vertex follows this order: position (with blend weights),
// normal, diffuse colour, specular colour, texture coordinate sets (two floats each).
namespace Fvf {
constexpr uint32_t kPositionMask = 0x7;
constexpr uint32_t kXyz = 0x1;
constexpr uint32_t kXyzRhw = 0x2;
constexpr uint32_t kXyzB1 = 0x3;  // one stored weight, two matrices
constexpr uint32_t kXyzB2 = 0x4;
constexpr uint32_t kXyzB3 = 0x5;
constexpr uint32_t kXyzB4 = 0x6;
constexpr uint32_t kNormal = 0x10;
constexpr uint32_t kDiffuse = 0x20;
constexpr uint32_t kSpecular = 0x40;
constexpr uint32_t kTexCountShift = 8;
constexpr uint32_t kTexCountMask = 0xF00;
constexpr uint32_t kTex1 = 0x100;
constexpr uint32_t kTex2 = 0x200;
}  // namespace Fvf

// A pre-transformed, coloured and textured vertex: the screen-space quads and fans.
struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 28);
constexpr uint32_t kScreenVertexFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;

inline uint32_t FloatBits(float f) {
    uint32_t u;
    __builtin_memcpy(&u, &f, 4);
    return u;
}
inline float BitsFloat(uint32_t u) {
    float f;
    __builtin_memcpy(&f, &u, 4);
    return f;
}

}  // namespace bex
