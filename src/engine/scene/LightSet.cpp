/*
 * Keeps the scene's lights in a doubly linked list that it owns, and prepares the values they are
 * drawn with. AddLight copies the newLight template and places the node beside lights with equal
 * flags. UpdateFacing comes before the draws, since they take their brightness from facing and
 * alternation. Release also gives back the mesh buffers, while the destructor deletes only the
 * nodes.
 */
#include "engine/scene/LightSet.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

LightSet::~LightSet() {
    while (head_) {
        LightNode* next = head_->next;
        delete head_;
        head_ = next;
    }
}

void LightSet::SetDirectional(uint32_t index, float r, float g, float b, const Vec3& position,
                              const Vec3& direction) {
    Light light;
    light.type = LightType::Directional;
    light.diffuse = {r, g, b, 1.0f};
    light.specular = {r, g, b, 1.0f};
    light.ambient = {0, 0, 0, 0};
    light.position = {position.x, position.y, position.z};
    light.direction = {direction.x, direction.y, direction.z};
    Engine().graphics.SetLight(index, light);
}

void LightSet::Release() {
    while (head_)
        RemoveLight(head_);
    GraphicsDevice& graphics = Engine().graphics;
    for (uint32_t& handle : vertexBuffers_)
        graphics.ReleaseVertexBuffer(handle);
    for (uint32_t& handle : indexBuffers_)
        graphics.ReleaseIndexBuffer(handle);
    elementCounts_.fill(0);
    flareShape_.clear();
}

LightNode* LightSet::AddLight() {
    if (count_ >= kMaxLights) return nullptr;
    auto* node = new LightNode;
    node->flags = newLight.flags;
    node->position = newLight.position;
    node->target = newLight.target;
    node->width = newLight.width;
    node->height = newLight.height;
    node->spread = newLight.spread;
    // Alternation and sprite choice each flip between 0 and 1, so successive lights start in
    // opposite phase and take different entries of spriteChoice.
    node->alternation = nextAlternation_;
    nextAlternation_ ^= 1;
    node->spriteTexture = spriteChoice[nextSpriteChoice_];
    nextSpriteChoice_ ^= 1;

    LightNode* before = head_;
    LightNode* last = nullptr;
    // A node goes in front of the first one with equal flags, or at the end if there is none:
    // adding flags 2 to a list of 1, 2, 4 gives 1, new 2, old 2, 4.
    while (before && before->flags != node->flags) {
        last = before;
        before = before->next;
    }
    if (before) {
        node->next = before;
        node->previous = before->previous;
        if (before->previous) {
            before->previous->next = node;
        } else {
            head_ = node;
        }
        before->previous = node;
    } else {
        node->previous = last;
        if (last) {
            last->next = node;
        } else {
            head_ = node;
        }
    }
    ++count_;
    return node;
}

// The node must belong to this list, for it is deleted and count_ drops without a search.
void LightSet::RemoveLight(LightNode* node) {
    if (!node) return;
    if (node->previous) {
        node->previous->next = node->next;
    } else if (head_ == node) {
        head_ = node->next;
    }
    if (node->next) node->next->previous = node->previous;
    delete node;
    --count_;
}

void LightSet::ApplyAmbient() {
    // The stored bytes stay: applying twice gives the same colour.
    auto raise = [](uint8_t c) {
        // 63 becomes 69, and anything from 232 up is held at 255.
        return std::min<uint32_t>(static_cast<uint32_t>(c * 1.1f), 255u);
    };
    const uint32_t colour =
        0xFF000000u | raise(ambientRed) << 16 | raise(ambientGreen) << 8 | raise(ambientBlue);
    if (RenderDevice* device = Shell().app.Device()) {
        device->SetRenderState(RenderState::Ambient, colour);
    }
}

void LightSet::UpdateFacing() {
    const Vec3 eye = Engine().graphics.eye;
    for (LightNode* light = head_; light; light = light->next) {
        // Each call flips the phase of every light, which the draws turn into a flicker in
        // brightness, for example 223 against 255 for sprites.
        light->alternation ^= 1;
        if (light->flags & LightFlag::kFacingFollowsCamera) {
            // Normalising a zero vector gives zero: a light at the eye or without a beam
            // faces sideways.
            light->facing =
                Dot(Normalize(light->position - eye), Normalize(light->position - light->target));
        } else if (light->flags & LightFlag::kFacingAlwaysOne) {
            light->facing = 1.0f;
        }
    }
}

}  // namespace bex
