/*
 * Builds the two pages of an on-screen keyboard, upper and lower case, as one quad a key, and
 * draws either of them under a world matrix. BuildKeyboardMeshes only locks and fills the two
 * vertex buffers, so they must have been created before it runs. DrawKeyboard3D picks one buffer
 * and draws it through the strip indices, with the panel light on for just that draw. Digits and
 * signs hold the same keys on both pages, so only the letters change with the case.
 */
#include <array>
#include <cstring>

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/GlyphQuad.h"
#include "frontend/text/MessageText.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kMessageKeyboardStride = sizeof(MessageVertex);
constexpr int kColumns = 13;
constexpr float kColumnStep = 1.5f;
constexpr float kRowStep = -1.2f;
constexpr float kMoveX = -9.0f;
constexpr float kMoveY = 2.4f;
constexpr float kKeyHalfHeight = 0.5f;
// The strip stops before the last key, the page's final blank.
constexpr uint32_t kKeyboardTriangles = 380;

// The 39 keys both pages end with, after the letters; the underscores show the blank.
constexpr char kSharedKeys[] = "0123456789___,./()=-#:!?&\"'$%*;<>@[]^`_";

using Page = std::array<char, MessageText::kKeysPerPage>;

constexpr Page MakePage(char firstLetter) {
    Page page{};
    size_t key = 0;
    for (char letter = firstLetter; letter < firstLetter + 26; ++letter)
        page[key++] = letter;
    // The size of the literal counts its closing zero, hence the - 1: 26 letters and 39 shared
    // keys fill keys 0 to 64.
    for (size_t shared = 0; shared < sizeof(kSharedKeys) - 1; ++shared)
        page[key++] = kSharedKeys[shared];
    return page;
}

}  // namespace

void MessageText::BuildKeyboardMeshes() {
    static constexpr Page kUpper = MakePage('A');
    static constexpr Page kLower = MakePage('a');
    // Checked at compile time: N opens the second row of 13, and key 36 is the first one after the
    // ten digits.
    static_assert(kUpper[13] == 'N' && kUpper[36] == '_' && kUpper[64] == '_');
    static_assert(kLower[26] == '0' && kLower[64] == '_');

    GraphicsDevice& graphics = Engine().graphics;
    const uint32_t white = WhiteWithAlpha(1.0f);
    for (const auto& [page, buffer] :
         {std::pair{&kUpper, keyboardUpper}, std::pair{&kLower, keyboardLower}}) {
        std::array<MessageVertex, kKeyboardVertices> corners{};
        for (int key = 0; key < kKeysPerPage; ++key) {
            GlyphRect glyph;
            GetGlyph(static_cast<uint8_t>((*page)[static_cast<size_t>(key)]), glyph);
            const float half =
                static_cast<float>(glyph.right - glyph.left) * kGlyphUnitsPerTexel / 2.0f;
            // Key 15 falls in column 2 of row 1, so its centre is at x 3.0 and y -1.2 before the
            // move below.
            const float x = kColumnStep * static_cast<float>(key % kColumns);
            const float y = kRowStep * static_cast<float>(key / kColumns);
            PutGlyphQuad(&corners[static_cast<size_t>(key) * 4], glyph, x - half, x + half,
                         y + kKeyHalfHeight, y - kKeyHalfHeight, white);
        }
        // Centres the grid on the origin: columns run from 0 to 18 and become -9 to 9, the five
        // rows run from 0 to -4.8 and become 2.4 to -2.4.
        for (MessageVertex& corner : corners) {
            corner.x += kMoveX;
            corner.y += kMoveY;
        }
        void* data = nullptr;
        // A page whose buffer cannot be locked is passed over; the other one is still filled.
        if (graphics.LockVertexBuffer(buffer, 0, sizeof(corners), &data, 0) != DeviceResult::Ok)
            continue;
        std::memcpy(data, corners.data(), sizeof(corners));
        graphics.UnlockVertexBuffer(buffer, true);
    }
}

void MessageText::DrawKeyboard3D(const Matrix& world, bool upper) {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    const uint32_t buffer = upper ? keyboardUpper : keyboardLower;
    if (!device || buffer == 0) return;
    graphics.SetStreamSource(0, buffer, kMessageKeyboardStride);
    ApplyTextState(false);
    ApplyTextMaterial();
    device->SetTransform(TransformType::World, world);
    MenuLights* lights = Frontend().menu.lights.get();
    if (lights) lights->EnablePanelLight();
    graphics.SetIndices(stripIndices, 0);
    // 64 keys joined in one strip take 6 * 64 - 4 = 380 triangles.
    graphics.DrawIndexedPrimitive(PrimitiveType::TriangleStrip, 0, kKeyboardVertices, 0,
                                  kKeyboardTriangles);
    if (lights) lights->DisablePanelLight();
    RestoreTextState();
}

}  // namespace bex
