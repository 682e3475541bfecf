/*
 * Gives the text tests a ready message text and two ways to read vertices: from a live buffer, and
 * from what a recorded draw consumed. Construction runs Init, fills the gaps, then builds the
 * keyboard pages into their buffers. The destructor frees only what the fixture itself made, so
 * the flags and the list of made buffers must be kept in step with the constructor.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "frontend/text/LetterSheet.h"
#include "frontend/text/MessageText.h"
#include "support/BootedGame.h"

namespace bex::test {

// A message text over a booted front end, with its text buffer, strip indices, keyboard pages
// and letter sheet; whichever of them Init leaves out is made here the same way and freed
// again at the end.
class MessageTextFixture : public ::testing::Test {
protected:
    MessageTextFixture() {
        text.Init();
        GraphicsDevice& graphics = Graphics();
        const auto pool = static_cast<uint32_t>(Pool::Default);
        if (!text.texture) {
            text.texture = booted.Game().textures.LoadTexture(LetterSheet::kName, 0);
            madeTexture_ = true;
        }
        // Walks the addresses of the fields and not their values, so a new handle lands in the
        // text itself, and the address also tells which size the buffer needs.
        for (uint32_t* buffer : {&text.textBuffer, &text.keyboardUpper, &text.keyboardLower}) {
            if (*buffer) continue;
            const uint32_t vertices = buffer == &text.textBuffer ? MessageText::kTextVertices
                                                                 : MessageText::kKeyboardVertices;
            graphics.CreateVertexBuffer(vertices * sizeof(MessageVertex), Usage::kWriteOnly,
                                        MessageText::kVertexFormat, pool, *buffer);
            made_.push_back(buffer);
        }
        if (!text.stripIndices) {
            std::vector<uint16_t> indices;
            for (uint16_t k = 0; k < MessageText::kMaxGlyphs; ++k) {
                // Glyph k owns vertices 4k to 4k + 3. Its own last corner and the next glyph's
                // first are added as a bridge without area. The largest index, 4 x 599 + 4 = 2400,
                // fits 16 bits, and a draw of 6n - 4 triangles stops before the final bridge.
                const auto first = static_cast<uint16_t>(4 * k);
                for (int step : {0, 1, 2, 3, 3, 4})
                    indices.push_back(static_cast<uint16_t>(first + step));
            }
            graphics.CreateIndexBufferWithData(
                text.stripIndices, indices.data(),
                static_cast<uint32_t>(indices.size() * sizeof(uint16_t)));
            madeIndices_ = true;
        }
        text.BuildKeyboardMeshes();
    }

    ~MessageTextFixture() override {
        GraphicsDevice& graphics = Graphics();
        for (uint32_t* buffer : made_)
            graphics.ReleaseVertexBuffer(*buffer);
        if (madeIndices_) graphics.ReleaseIndexBuffer(text.stripIndices);
        if (madeTexture_) {
            booted.Game().textures.ReleaseTexture(text.texture);
            text.texture = nullptr;
        }
    }

    GraphicsDevice& Graphics() { return booted.Game().graphics; }
    RecordingDevice& Device() { return booted.Device(); }

    // The first count vertices of a buffer, read back from its copy.
    std::vector<MessageVertex> BufferVertices(uint32_t buffer, size_t count) {
        std::vector<MessageVertex> out(count);
        void* data = nullptr;
        const auto bytes = static_cast<uint32_t>(count * sizeof(MessageVertex));
        // A failed lock marks the test as failed but returns default vertices, since a fatal
        // assertion cannot be used in a function that returns a value.
        EXPECT_EQ(Graphics().LockVertexBuffer(buffer, 0, bytes, &data, 0), DeviceResult::Ok);
        if (data) std::memcpy(out.data(), data, bytes);
        Graphics().UnlockVertexBuffer(buffer, false);
        return out;
    }

    // The first count vertices the draw read.
    static std::vector<MessageVertex> DrawnVertices(const RecordedDraw& draw, size_t count) {
        std::vector<MessageVertex> out(count);
        EXPECT_GE(draw.vertices.size(), count * sizeof(MessageVertex));
        // The smaller size bounds the copy, so a draw that is too short fails the check above
        // without reading past its data.
        std::memcpy(out.data(), draw.vertices.data(),
                    std::min(draw.vertices.size(), count * sizeof(MessageVertex)));
        return out;
    }

    // Declared before the text, so the device exists before the text is constructed and is
    // destroyed after it.
    test::BootedGame booted;
    MessageText text;

private:
    std::vector<uint32_t*> made_;
    bool madeIndices_ = false;
    bool madeTexture_ = false;
};

}  // namespace bex::test
