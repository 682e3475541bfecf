/*
 * Creates, locks and unlocks the effects' vertex buffers through the graphics layer, with handle 0
 * standing for no buffer. An unlock belongs only after a lock that returned vertices.
 */
#include "arena/effects/EffectVertices.h"

#include "engine/EngineObjects.h"

namespace bex {

bool CreateEffectVertices(uint32_t& handle, uint32_t count) {
    GraphicsDevice& graphics = Engine().graphics;
    if (graphics.CreateVertexBuffer(
            count * kEffectVertexStride, Usage::kWriteOnly | Usage::kDynamic, kEffectVertexFormat,
            static_cast<uint32_t>(Pool::Default), handle) != DeviceResult::Ok) {
        // Lets a later lock see that there is no buffer and return null.
        handle = 0;
        return false;
    }
    return true;
}

QuadVertex* LockEffectVertices(uint32_t handle) {
    if (!handle) return nullptr;
    void* data = nullptr;
    if (Engine().graphics.LockVertexBuffer(handle, 0, 0, &data, 0) != DeviceResult::Ok) {
        return nullptr;
    }
    return static_cast<QuadVertex*>(data);
}

void UnlockEffectVertices(uint32_t handle) {
    Engine().graphics.UnlockVertexBuffer(handle, true);
}

}  // namespace bex
