/*
 * Draws the distant crowd: the flat cards along the walls and the banks behind the corners. Both
 * bind one vertex buffer, tint the figure pictures with the audience's colour through the texture
 * factor, and place the geometry with world matrices. Without a device, a buffer or a bound stream
 * they return before changing any texture or render state. Afterwards they reset the world
 * transform and the special states they used.
 */
#include "arena/crowd/Audience.h"
#include "arena/crowd/CrowdParts.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

constexpr uint32_t kCardFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kCardStride = 24;
constexpr uint32_t kCardTriangles = 20;
constexpr int kPicturesPerSet = 5;
constexpr int kFigureSets = 3;
constexpr int kQuadsPerBank = CrowdBanks::kVerticesPerBank / 4;

// The banks' quads drawn and the corner each range turns about; quads 0..9 and 60..69 stay
// hidden.
struct BankRange {
    int first, end;
    Vec3 corner;
};
// A bank has 20 quads in two rows of 10, so the first range covers the second row of bank 0 and
// the whole of banks 1 and 2. The second range does the same for banks 3 to 5 about the opposite
// corner.
constexpr BankRange kBankRanges[] = {{10, 60, {150.0f, 0.0f, -240.0f}},
                                     {70, 120, {-150.0f, 0.0f, -240.0f}}};

// The front picture of a figure set.
const TextureEntry* SetPicture(const Audience& audience, int set) {
    // Sets repeat after three: card 4 uses set 1, whose front picture is texture 5.
    return audience.crowdTextures[static_cast<size_t>((set % kFigureSets) * kPicturesPerSet)];
}

// The colour stage multiplies texture by factor, so the vertices' diffuse colour plays no part in
// it.
void ModulateByFactor(RenderDevice& device, uint32_t colour) {
    device.SetTextureStageState(0, TSS::ColorOp, StateValue(TextureOp::Modulate));
    device.SetTextureStageState(0, TSS::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TSS::ColorArg2, TextureArg::kTFactor);
    device.SetRenderState(RenderState::TextureFactor, colour);
}

}  // namespace

void CrowdCards::Draw(const Audience& audience) {
    RenderDevice* device = Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    if (!device || !vertexBuffer) return;
    if (graphics.SetStreamSource(0, vertexBuffer, kCardStride) != DeviceResult::Ok) return;
    ModulateByFactor(*device, audience.packedColour);
    device->SetVertexFormat(kCardFormat);
    device->SetTextureStageState(0, TSS::TextureTransformFlags, TextureTransform::kCount2);
    for (size_t k = 0; k < cards.size(); ++k) {
        const Card& card = cards[k];
        device->SetTexture(0, TextureOf(SetPicture(audience, static_cast<int>(k))));
        // Two coordinates enter as (u, v, 1): the third row moves u.
        Matrix scroll = Matrix::Identity();
        // The offsets rise and then fall, so the pictures play forwards and back: frames 6 and 9
        // both shift u by 0.75. The mask keeps the index inside the table.
        scroll(2, 0) = kFrameOffsets[card.frame & 15];
        device->SetTransform(TextureMatrix(0), scroll);
        device->SetTransform(TransformType::World, card.world);
        graphics.DrawPrimitive(PrimitiveType::TriangleList, 0, kCardTriangles);
    }
    // Left in place, the last card's scroll would shift whatever is textured on stage 0 next.
    device->SetTransform(TextureMatrix(0), Matrix::Identity());
    device->SetTextureStageState(0, TSS::TextureTransformFlags, TextureTransform::kDisable);
    graphics.ResetWorld();
}

void CrowdBanks::Draw(const Audience& audience) {
    RenderDevice* device = Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    if (!device || !vertexBuffer) return;
    if (graphics.SetStreamSource(0, vertexBuffer, kStride) != DeviceResult::Ok) return;
    device->SetVertexFormat(kVertexFormat);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::CounterClockwise));
    ModulateByFactor(*device, audience.packedColour);
    for (const BankRange& range : kBankRanges) {
        // The bank vertices were built already turned about the origin, so moving them to the
        // corner is enough.
        device->SetTransform(TransformType::World,
                             Matrix::Translation(range.corner.x, range.corner.y, range.corner.z));
        for (int q = range.first; q < range.end; ++q) {
            device->SetTexture(0, TextureOf(SetPicture(audience, q / kQuadsPerBank)));
            // Each quad is a strip of its own, four vertices long: quad 10 starts at vertex 40.
            graphics.DrawPrimitive(PrimitiveType::TriangleStrip, static_cast<uint32_t>(q) * 4, 2);
        }
    }
    // Culling is set to None, not to whatever it was before the call.
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    graphics.ResetWorld();
}

}  // namespace bex
