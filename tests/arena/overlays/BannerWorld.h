/*
 * Sets up a headless game for the banner tests and turns what the banners draw into values that
 * are easy to compare. BannerWorld boots the game on a recording device and gives access to the
 * banners' vertex buffer and to the draws made during a callback. Quads then reduces those
 * recorded draws to one DrawnBanner each, recognising the banner by its texture coordinates.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "InfoDrawFileWriters.h"
#include "arena/overlays/InfoDraw.h"
#include "platform/null/RecordingDevice.h"
#include "shell/app/StartUp.h"
#include "support/ArchiveSet.h"
#include "support/DrawsDuring.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// A started headless game (recording device) whose archives hold only the given files, with
// the texture cache and the graphics layer ready for the banners to load.
class BannerWorld {
public:
    // The archives are written into the install of the started game and must be there before
    // InitArchive opens them. The checks are non-fatal because a fatal one returns from its
    // function, which gtest does not support in a constructor.
    explicit BannerWorld(const std::vector<datakit::ArchiveFile>& files = {
                             datakit::InfoDrawTableFile(InfoDraw::kRows),
                             datakit::InfoDrawPictureFile()}) {
        EXPECT_TRUE(headless.Start());
        datakit::WriteArchiveSet(headless.Install().Path(), ArchivesHolding(files));
        EXPECT_TRUE(InitArchive(Game()));
        EXPECT_TRUE(Game().textures.Init());
        Game().graphics.Init();
    }

    GameContext& Game() { return headless.Game(); }
    InfoDraw& Banners() { return Game().infoDraw; }
    MatchRules& Rules() { return Game().rules; }
    RecordingDevice& Device() { return *headless.Platform().graphics.lastDevice; }

    // Vertex `row` of the banners' buffer as x y z, colour, u v.
    datakit::V24Row Vertex(uint32_t row) {
        datakit::V24Row vertex;
        void* data = nullptr;
        // Locks just the 24 bytes of the wanted row. If the lock fails, data stays null and the
        // copy is skipped.
        EXPECT_EQ(Game().graphics.LockVertexBuffer(Banners().vertexBuffer, row * 24, 24, &data, 0),
                  DeviceResult::Ok);
        if (data) std::memcpy(&vertex, data, 24);
        Game().graphics.UnlockVertexBuffer(Banners().vertexBuffer, false);
        return vertex;
    }
    // Quad q owns rows 4q to 4q + 3, and its first corner stands for all four. A colour of
    // 0x80FFFFFF gives 128.
    uint32_t Alpha(int32_t quad) { return Vertex(4 * static_cast<uint32_t>(quad)).colour >> 24; }

    std::vector<RecordedDraw> DrawsOf(const std::function<void()>& draw) {
        return DrawsDuring(Device(), draw);
    }

    HeadlessGame headless;
};

// What one recorded fan of the banners showed.
struct DrawnBanner {
    // Stays -1 when no cell of the layout matches.
    int quad = -1;  // by its texture cell
    uint32_t colour = 0;
    float left = 0, right = 0;
    bool operator==(const DrawnBanner&) const = default;
};

// gtest uses this to print a failed comparison. The switch back to decimal keeps the hex format
// from leaking into later output on the stream.
inline std::ostream& operator<<(std::ostream& out, const DrawnBanner& q) {
    return out << "{quad " << q.quad << " colour " << std::hex << q.colour << std::dec << " x "
               << q.left << ".." << q.right << "}";
}

inline std::vector<DrawnBanner> Quads(const std::vector<RecordedDraw>& draws) {
    const std::vector<datakit::V24Row> layout = datakit::InfoDrawRows();
    std::vector<DrawnBanner> quads;
    for (const RecordedDraw& draw : draws) {
        datakit::V24Row corner[4];
        // The copy is capped at the size of the recorded data, so a short draw is not read past
        // its end.
        std::memcpy(corner, draw.vertices.data(),
                    std::min<size_t>(sizeof(corner), draw.vertices.size()));
        DrawnBanner q;
        for (size_t k = 0; k * 4 < layout.size(); ++k) {
            // u has to match exactly, while v may be off by less than 0.002.
            if (layout[4 * k].u == corner[0].u && std::fabs(layout[4 * k].v - corner[0].v) < 0.002f)
                q.quad = static_cast<int>(k);
        }
        q.colour = corner[0].colour;
        // Taking the extremes of all four corners makes the result independent of their order in
        // the fan.
        q.left = std::min({corner[0].x, corner[1].x, corner[2].x, corner[3].x});
        q.right = std::max({corner[0].x, corner[1].x, corner[2].x, corner[3].x});
        quads.push_back(q);
    }
    return quads;
}

}  // namespace bex::test
