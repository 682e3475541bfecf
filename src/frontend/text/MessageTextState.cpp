/*
 * Sets the device up for lit 3D text and puts part of it back afterwards. ApplyTextState and
 * RestoreTextState go around a draw, while ApplyTextMaterial supplies the colours that do not come
 * from the vertices. Lighting, the texture and the vertex format are not put back, so whatever
 * draws next has to set its own.
 */
#include "engine/EngineObjects.h"
#include "frontend/draw/TextQuadStates.h"
#include "frontend/text/MessageText.h"
#include "shell/ShellObjects.h"

namespace bex {

void MessageText::ApplyTextState(bool clamp) {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
    graphics.SetLinearFilter();
    graphics.ApplyWorldMatrix();
    SetTextQuadStates(*device, graphics);
    device->SetRenderState(RenderState::ColorVertex, 1);
    SetVertexColourMaterialSources(*device);
    // With wrapping, linear filtering at the sheet's edge would blend in texels from the opposite
    // edge. Without clamp, the addressing stays as it was.
    if (clamp) {
        device->SetTextureStageState(0, TextureStageState::AddressU,
                                     StateValue(TextureAddress::Clamp));
        device->SetTextureStageState(0, TextureStageState::AddressV,
                                     StateValue(TextureAddress::Clamp));
    }
    device->SetTexture(0, texture ? texture->texture : nullptr);
    device->SetVertexFormat(kVertexFormat);
}

void MessageText::ApplyTextMaterial() {
    Material material;
    material.specular = {1, 1, 1, 1};
    material.power = 50.0f;
    Engine().graphics.SetMaterial(material);
}

void MessageText::RestoreTextState() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    // With vertex colours off, lighting takes its colours from the material, whatever the sources
    // below say.
    device->SetRenderState(RenderState::ColorVertex, 0);
    device->SetRenderState(RenderState::DiffuseMaterialSource, StateValue(MaterialSource::Color1));
    device->SetRenderState(RenderState::AmbientMaterialSource, StateValue(MaterialSource::Color2));
    device->SetRenderState(RenderState::SpecularMaterialSource, StateValue(MaterialSource::Color2));
    device->SetRenderState(RenderState::EmissiveMaterialSource,
                           StateValue(MaterialSource::Material));
    // Set to wrap whether or not the text was drawn clamped.
    device->SetTextureStageState(0, TextureStageState::AddressU, StateValue(TextureAddress::Wrap));
    device->SetTextureStageState(0, TextureStageState::AddressV, StateValue(TextureAddress::Wrap));
}

}  // namespace bex
