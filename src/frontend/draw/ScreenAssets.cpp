/*
 * Creates and releases the graphics resources a screen owns. The quad makers pass a constant
 * corner table to one template, which fills a new vertex buffer from it and hands the handle back
 * through the caller's variable. The release functions take that variable by reference, free what
 * it holds and then clear it, so a second call finds nothing to free. All of them work through the
 * shared engine objects.
 */
#include "frontend/draw/ScreenAssets.h"

#include <array>

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/draw/ScreenQuads.h"

namespace bex {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// y points up while v points down, so the top corners at y 0.5 take v 0 and the bottom corners v
// 1.
constexpr std::array<MenuQuadVertex, 4> kMenuQuad = {{{-0.5f, 0.5f, 0.0f, kWhite, 0, 0},
                                                      {0.5f, 0.5f, 0.0f, kWhite, 1, 0},
                                                      {-0.5f, -0.5f, 0.0f, kWhite, 0, 1},
                                                      {0.5f, -0.5f, 0.0f, kWhite, 1, 1}}};
constexpr std::array<LitQuadVertex, 4> kLitQuad = {{{-0.5f, 0.5f, 0, 0, 0, -1, 0, 0},
                                                    {0.5f, 0.5f, 0, 0, 0, -1, 1, 0},
                                                    {-0.5f, -0.5f, 0, 0, 0, -1, 0, 1},
                                                    {0.5f, -0.5f, 0, 0, 0, -1, 1, 1}}};
// The stamp picture holds four stamps a quarter of its height each (winner, loser, draw and
// the pick's); a pick shows the last.
constexpr std::array<LitQuadVertex, 4> kPickStampQuad = {{{-0.5f, 0.5f, 0, 0, 0, -1, 0, 0.75f},
                                                          {0.5f, 0.5f, 0, 0, 0, -1, 1, 0.75f},
                                                          {-0.5f, -0.5f, 0, 0, 0, -1, 0, 1},
                                                          {0.5f, -0.5f, 0, 0, 0, -1, 1, 1}}};

// The format must describe the vertex type of the table passed with it. sizeof(Quad) covers all
// four corners: 96 bytes for the menu table, 128 for a lit one.
template <class Quad>
bool MakeQuad(uint32_t& handle, const Quad& quad, uint32_t format) {
    GraphicsDevice& graphics = Engine().graphics;
    // The create call takes no usage, format or pool, so they are set on the device beforehand.
    graphics.bufferDefaults = {Usage::kWriteOnly, format, static_cast<uint32_t>(Pool::Default)};
    return graphics.CreateVertexBufferWithData(handle, quad.data(), sizeof(Quad));
}

}  // namespace

bool MakeMenuQuad(uint32_t& handle) {
    return MakeQuad(handle, kMenuQuad, kMenuQuadFormat);
}

bool MakeLitQuad(uint32_t& handle) {
    return MakeQuad(handle, kLitQuad, kVsQuadFormat);
}

bool MakePickStampQuad(uint32_t& handle) {
    return MakeQuad(handle, kPickStampQuad, kVsQuadFormat);
}

void ReleaseQuad(uint32_t& handle) {
    if (handle) Engine().graphics.ReleaseVertexBuffer(handle);
    handle = 0;
}

void FreeScreenModel(ModelData*& model) {
    ModelManager& models = Engine().models;
    if (!model) return;
    // The current-model slot must not keep pointing at what goes here.
    if (models.model == model) models.model = nullptr;
    models.FreeFML(model);
    model = nullptr;
}

void ReleaseScreenTexture(TextureEntry*& entry) {
    if (entry) Engine().textures.ReleaseTexture(entry);
    entry = nullptr;
}

}  // namespace bex
