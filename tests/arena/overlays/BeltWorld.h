#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BeltFileWriters.h"
#include "arena/overlays/BeltPresentation.h"
#include "arena/overlays/CaptionWorld.h"
#include "arena/overlays/Superimpose.h"

namespace bex::test {

// Every glyph of the caption fonts 20 font pixels wide, so a name is 20 pixels a character.
inline datakit::CaptionTables EvenBeltGlyphs() {
    datakit::CaptionTables tables = datakit::SampleCaptionTables();
    tables.glyphs = std::vector<datakit::Glyph16Row>(95, {0, 0, 20, 32});
    return tables;
}

// The belt card's sample files, with the changes a test makes.
inline std::vector<datakit::ArchiveFile> BeltFilesWhere(
    const std::function<void(std::vector<datakit::ArchiveFile>&)>& change) {
    std::vector<datakit::ArchiveFile> files = datakit::SampleBeltFiles();
    change(files);
    return files;
}

// One piece of the card as a frame drew it: a card quad (24-byte vertices) or a caption
// (28-byte, pre-transformed), with the alpha of its first vertex.
struct BeltPiece {
    int quad = -1;
    int caption = -1;
    uint32_t alpha = 0;
    std::vector<uint8_t> vertices;

    std::string Name() const {
        return quad >= 0 ? "q" + std::to_string(quad) : "c" + std::to_string(caption);
    }
};

// A started game over the recording device whose archives hold the match fixtures, the belt
// card's files and the caption font (glyphs 20 pixels wide), with slot 0's wrestler loaded.
struct BeltWorld {
    explicit BeltWorld(std::vector<datakit::ArchiveFile> beltFiles = datakit::SampleBeltFiles())
        : captions(EvenBeltGlyphs(), std::move(beltFiles)) {
        captions.world.Load(captions.world.Request(0));
    }

    BeltPresentation& Belt() { return Game().belt; }
    GameContext& Game() { return captions.Game(); }
    RecordingDevice& Device() { return captions.Device(); }
    template <class Vertex>
    std::vector<Vertex> Vertices(uint32_t handle) {
        return captions.Vertices<Vertex>(handle);
    }

    // Draws one frame of the card and returns its pieces in drawing order.
    std::vector<BeltPiece> DrawFrame() {
        const size_t logMark = Device().Log().size();
        size_t draw = Device().Draws().size();
        Belt().Draw();
        std::vector<BeltPiece> pieces;
        const auto& log = Device().Log();
        for (size_t i = logMark; i < log.size(); ++i) {
            if (log[i].rfind("DrawPrimitive ", 0) != 0) continue;
            unsigned type = 0, first = 0, count = 0;
            std::sscanf(log[i].c_str(), "DrawPrimitive %u %u %u", &type, &first, &count);
            if (draw >= Device().Draws().size()) {
                ADD_FAILURE() << "a draw the device refused";
                break;
            }
            const RecordedDraw& recorded = Device().Draws()[draw++];
            BeltPiece piece;
            piece.vertices = recorded.vertices;
            if (recorded.stride == sizeof(PlateVertex)) {
                piece.quad = static_cast<int>(first / 4);
                PlateVertex v;
                std::memcpy(&v, recorded.vertices.data(), sizeof v);
                piece.alpha = v.colour >> 24;
            } else {
                PromptVertex v;
                std::memcpy(&v, recorded.vertices.data(), sizeof v);
                piece.alpha = v.colour >> 24;
                const float top = v.y - static_cast<float>(Game().camera.modeB);
                piece.caption = top < 340.0f ? 0 : top < 390.0f ? 1 : 2;
            }
            pieces.push_back(std::move(piece));
        }
        return pieces;
    }

    static std::string Names(const std::vector<BeltPiece>& pieces) {
        std::string names;
        for (const BeltPiece& piece : pieces)
            names += (names.empty() ? "" : " ") + piece.Name();
        return names;
    }

    CaptionWorld captions;
};

}  // namespace bex::test
