/*
 * Checks what the hall's draw pass puts on the screen, in which order and in which colours. The
 * device records each draw with its vertices, so a piece is recognised by comparing those bytes
 * with the shadow copy of its vertex buffer. The same shadow copies show whether a buffer was
 * rewritten and which colours it holds after SetColour. The tests share one fixture, which the
 * test framework builds anew for each.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "HallWorld.h"

namespace bex::test {
namespace {

// Must stay apart from the slot numbers, as both go into the same list.
constexpr int kSign = 100;

class HallDraw : public ::testing::Test {
protected:
    Hall& TheHall() { return world_.TheHall(); }

    // The hall's pieces in the order the pass drew them: slots by number, the sign as kSign;
    // draws of anything else (the rig, the crowd) are left out and repeats of a piece merged.
    std::vector<int> DrawnPieces(uint32_t options) {
        Shell().app.flags.gameOptions = options;
        std::vector<std::pair<int, std::vector<uint8_t>>> pieces;
        for (int slot = 0; slot < Hall::kModels; ++slot) {
            ModelData* model = TheHall().models[static_cast<size_t>(slot)].entry->model;
            // Only a model's first part is kept, so draws of its other parts match nothing. Two
            // pieces with equal bytes would both count as the earlier one, because the search
            // stops at the first match.
            pieces.push_back({slot, ShadowCopy(FirstPart(*model).vertexBuffer)});
        }
        pieces.push_back({kSign, ShadowCopy(TheHall().panels.panels[0].vertexBuffer)});

        // The device keeps earlier draws as well, so this call looks only at those added from here
        // on.
        const size_t first = world_.Device().Draws().size();
        TheHall().Draw();
        std::vector<int> order;
        const auto& draws = world_.Device().Draws();
        for (size_t i = first; i < draws.size(); ++i) {
            for (const auto& [piece, bytes] : pieces) {
                if (draws[i].vertices.Get() != bytes) continue;
                // Only neighbours are merged: draws of 19, 19, 20, 19 come out as 19, 20, 19, so a
                // piece drawn at two separate points of the pass still shows.
                if (order.empty() || order.back() != piece) order.push_back(piece);
                break;
            }
        }
        return order;
    }

    HallWorld world_;
};

TEST_F(HallDraw, PiecesComeInPassOrderAndOptionBitsLeaveTheirsOut) {
    const std::vector<int> floor = {19, 20, 18, 22};
    // From the pair 8 and 9 outwards to 0 and 17, then 36. Slot 25 is in none of the lists, so
    // drawing it would fail every case.
    const std::vector<int> stands = {8, 9,  7, 10, 6, 11, 5, 12, 4, 13,
                                     3, 14, 2, 15, 1, 16, 0, 17, 36};
    const std::vector<int> arch = {23};
    const std::vector<int> wall = {24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
    const std::vector<int> ceiling = {21};
    const std::vector<int> sign = {kSign};
    const auto join = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        uint32_t options;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, join({floor, stands, arch, wall, ceiling, sign})},
        {GameOption::kStandsHidden, join({floor, arch, wall, ceiling, sign})},
        {GameOption::kVideoWallFrameHidden, join({floor, stands, arch, ceiling, sign})},
        {GameOption::kCeilingHidden, join({floor, stands, arch, wall, sign})},
        {GameOption::kStandsHidden | GameOption::kVideoWallFrameHidden | GameOption::kCeilingHidden,
         join({floor, arch, sign})},
        // The crowd and rig bits hide only what those draw.
        {GameOption::kCrowdBlocksHidden | GameOption::kCrowdGroupsHidden |
             GameOption::kLightRigHidden,
         join({floor, stands, arch, wall, ceiling, sign})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawnPieces(c.options), c.expected) << "options 0x" << std::hex << c.options;
}

// The floor crowd is drawn by what is in view whichever of the two crowd passes is hidden.
TEST_F(HallDraw, TheFloorCrowdIsCulledAndDrawnWithTheWallCrowdHidden) {
    // Clip space is the view space with w = z: a point (x, y, z) lands at (x/z, y/z, 1).
    Matrix projection = Matrix::Identity();
    // With points as row vectors, column 3 makes w: these two entries turn w = 1 into w = z, so
    // (0, 0, 10) lands at (0, 0, 1), the centre of the screen.
    projection(2, 3) = 1.0f;
    projection(3, 3) = 0.0f;
    Audience& audience = Arena().audience;
    Match().rules.displayFlags |= DisplayFlag::kHall;
    const uint32_t cases[] = {0, GameOption::kCrowdGroupsHidden, GameOption::kStandsHidden,
                              GameOption::kCrowdGroupsHidden | GameOption::kLightRigHidden};
    for (const uint32_t options : cases) {
        SCOPED_TRACE(::testing::Message() << "options 0x" << std::hex << options);
        Shell().app.flags.gameOptions = options;
        for (CrowdBlock& block : audience.blocks) {
            // All of a block's points go to the middle of the view and the flag is cleared, so it
            // can only be true afterwards if Draw found the block in view.
            block.points.fill({0, 0, 10});
            block.inView = false;
        }
        world_.Device().SetTransform(TransformType::View, Matrix::Identity());
        world_.Device().SetTransform(TransformType::Projection, projection);
        TheHall().Draw();
        for (const CrowdBlock& block : audience.blocks)
            EXPECT_TRUE(block.inView);
    }
}

TEST_F(HallDraw, ASteadyFrameRewritesNoHallOrPanelVertices) {
    // A mark in each shadow copy survives unless a colour pass rewrites the buffer from its copy.
    constexpr uint32_t kMark = 0x12345678u;
    std::vector<uint32_t> buffers;
    for (const HallModelSlot& slot : TheHall().models)
        buffers.push_back(FirstPart(*slot.entry->model).vertexBuffer);
    for (const StagePanels::Panel& panel : TheHall().panels.panels)
        buffers.push_back(panel.vertexBuffer);
    // Byte 12 holds the colour of the first vertex. The stored vertices are left alone, so a
    // rewrite from them would wipe the mark.
    for (uint32_t buffer : buffers)
        std::memcpy(ShadowBytes(buffer).data() + 12, &kMark, 4);

    for (int frame = 0; frame < 3; ++frame) {
        TheHall().Frame();
        TheHall().Draw();
        TheHall().DrawPictureScreens();
    }
    for (uint32_t buffer : buffers) {
        uint32_t colour = 0;
        std::memcpy(&colour, ShadowBytes(buffer).data() + 12, 4);
        EXPECT_EQ(colour, kMark) << "buffer " << buffer;
    }
}

// The colour at half strength with full alpha, whatever alpha came in. Fractions are dropped: 0xFF
// gives 127.5 and so 0x7F, and 0x808040FF gives 0xFF40207F.
uint32_t Halved(uint32_t colour) {
    uint32_t out = 0xFF000000u;
    for (int shift : {16, 8, 0})
        out |= static_cast<uint32_t>(static_cast<float>((colour >> shift) & 0xFF) * 0.5f) << shift;
    return out;
}

TEST_F(HallDraw, HalfColourHalvesModelsAndNetsButNotTheSignAndReachesTheCrowd) {
    Hall& hall = TheHall();
    // Taken before SetColour, as the sign is expected to come through unchanged.
    const std::vector<ColouredVertex> sign = ShadowVertices(hall.panels.panels[0].vertexBuffer);
    hall.SetColour(0.5f, 0.5f, 0.5f);

    for (int slot = 0; slot < Hall::kModels; ++slot) {
        const HallModelList::Entry& entry = *hall.models[static_cast<size_t>(slot)].entry;
        const std::vector<ColouredVertex> now =
            ShadowVertices(FirstPart(*entry.model).vertexBuffer);
        ASSERT_EQ(now.size(), entry.vertices.size()) << slot;
        for (size_t v = 0; v < now.size(); ++v)
            ASSERT_EQ(now[v].colour, Halved(entry.vertices[v].colour)) << slot << " " << v;
    }
    // Starts at 1 because panel 0 is the sign, which is checked on its own below.
    for (int i = 1; i < StagePanels::kPanels; ++i) {
        const StagePanels::Panel& net = hall.panels.panels[static_cast<size_t>(i)];
        const std::vector<ColouredVertex> now = ShadowVertices(net.vertexBuffer);
        for (size_t v = 0; v < now.size(); ++v) {
            const uint32_t stored = net.vertices[v].colour;
            // Nets keep their stored alpha where models get 0xFF: a stored 0x80FF4020 is expected
            // as 0x807F2010.
            EXPECT_EQ(now[v].colour, (stored & 0xFF000000u) | (Halved(stored) & 0xFFFFFFu));
        }
    }
    const std::vector<ColouredVertex> signNow = ShadowVertices(hall.panels.panels[0].vertexBuffer);
    ASSERT_EQ(signNow.size(), sign.size());
    for (size_t v = 0; v < sign.size(); ++v)
        EXPECT_EQ(signNow[v].colour, sign[v].colour);

    const HallColour crowd = Arena().audience.colour;
    EXPECT_EQ((std::array{crowd.r, crowd.g, crowd.b, crowd.a}),
              (std::array{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(hall.colour.r, 0.5f);
}

}  // namespace
}  // namespace bex::test
