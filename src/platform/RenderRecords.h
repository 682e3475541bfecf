/*
 * Holds the plain records that pass through the device and graphics-system interfaces: state that
 * is set and read back, reported modes and capabilities, creation parameters, and descriptions of
 * surfaces and locked memory. Every member has a default, so a fresh record never holds
 * indeterminate values. Several records also compare member by member.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/Matrix.h"
#include "platform/RenderTypes.h"

namespace bex {

struct ColourValue {
    float r = 0, g = 0, b = 0, a = 0;
    // Floats compare by value: 0 equals -0, and a colour holding NaN is unequal even to itself.
    bool operator==(const ColourValue&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
};

struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The default has the full 0 to 1 depth range but no area, so width and height must be set.
struct Viewport {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
    bool operator==(const Viewport&) const = default;
};

// By default a white directional light shining along +z, with range and attenuation at zero.
struct Light {
    LightType type = LightType::Directional;
    ColourValue diffuse{1, 1, 1, 0};
    ColourValue specular{0, 0, 0, 0};
    ColourValue ambient{0, 0, 0, 0};
    Vector3 position{0, 0, 0};
    Vector3 direction{0, 0, 1};
    float range = 0, falloff = 0;
    float attenuation0 = 0, attenuation1 = 0, attenuation2 = 0;
    float theta = 0, phi = 0;
    bool operator==(const Light&) const = default;
};

struct Material {
    ColourValue diffuse, ambient, specular, emissive;
    float power = 0;
    bool operator==(const Material&) const = default;
};

struct DisplayMode {
    uint32_t width = 0, height = 0, refreshRate = 0;
    Format format = Format::Unknown;
    bool operator==(const DisplayMode&) const = default;
};

// What a device type of an adapter can do.
struct DeviceCapabilities {
    // Capabilities start out as absent, so whoever fills the record sets only what the device type
    // supports.
    DeviceType type = DeviceType::Hardware;
    bool canRenderWindowed = false;
    bool hardwareTransformAndLight = false;
    bool pureDevice = false;
    bool textureAlpha = false;
    bool volumeTextures = false;
    uint32_t vertexShaderVersion = 0;  // major << 8 | minor
    uint32_t pixelShaderVersion = 0;   // major << 8 | minor
    bool vertexFog = false;
    bool tableFog = false;
    uint32_t maxVertexBlendMatrices = 0;
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
    uint32_t maxTextureStages = 0;
    uint32_t maxActiveLights = 0;
};

// Used both to create a device and to reset it. The back buffer's size and format start unset.
struct PresentParams {
    uint32_t backBufferWidth = 0;
    uint32_t backBufferHeight = 0;
    Format backBufferFormat = Format::Unknown;
    uint32_t backBufferCount = 1;
    bool windowed = true;
    bool autoDepthStencil = false;
    Format autoDepthStencilFormat = Format::Unknown;
};

struct SurfaceDesc {
    Format format = Format::Unknown;
    ResourceType type = ResourceType::Surface;
    uint32_t usage = 0;
    Pool pool = Pool::Default;
    uint32_t width = 0, height = 0;
};

// Row y starts y * pitch bytes after bits; step by pitch, since it may exceed the width times the
// pixel size.
struct LockedRect {
    int32_t pitch = 0;
    void* bits = nullptr;
};

// Row y of slice z starts z * slicePitch + y * rowPitch bytes after bits.
struct LockedBox {
    int32_t rowPitch = 0;
    int32_t slicePitch = 0;
    void* bits = nullptr;
};

struct Point {
    int32_t x = 0, y = 0;
};

// Bytes per pixel of a colour format (0 for depth and unknown formats).
uint32_t BytesPerPixel(Format format);
// The format's name as the statistics text shows it.
const char* FormatName(Format format);

}  // namespace bex
