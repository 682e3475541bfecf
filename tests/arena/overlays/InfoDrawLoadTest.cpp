/*
 * Loads the banner's vertex table and picture from sample archives and checks what reaches the
 * vertex buffer, the debug output and the device. The table is required and must have the right
 * row size and count, whereas a missing picture still leaves a banner that draws. The last test
 * follows a single Draw through the device log to see that fog is off while drawing and restored
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FdaRows.h"
#include "arena/overlays/BannerWorld.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

TEST(InfoDrawLoad, PullsTheVOfTheFirstTwentyQuadsInward) {
    BannerWorld world;
    ASSERT_TRUE(world.Banners().Load());
    // The untouched rows of the sample file, against which the loaded vertices are compared.
    const std::vector<datakit::V24Row> file = datakit::InfoDrawRows();
    for (uint32_t row = 0; row < InfoDraw::kRows; ++row) {
        SCOPED_TRACE(row);
        const uint32_t quad = row / 4, corner = row % 4;
        // Four rows make a quad. Row 5 is corner 1 of quad 1 and gains 0.001; row 7 is corner 3
        // and loses 0.0005. Rows from 80 on belong to quad 20 and keep their v.
        const float pull = quad >= 20 ? 0.0f : corner < 2 ? 0.001f : -0.0005f;
        const datakit::V24Row vertex = world.Vertex(row);
        EXPECT_FLOAT_EQ(vertex.v, file[row].v + pull);
        EXPECT_EQ(vertex.u, file[row].u);
        EXPECT_EQ(vertex.x, file[row].x);
    }
}

TEST(InfoDrawLoad, ATableItCannotDrawIsRefusedWithOneLineNamingTheFile) {
    struct Case {
        const char* name;
        // An empty optional leaves the table out of the archive altogether.
        std::optional<datakit::ArchiveFile> table;
        bool loads;
    };
    // 84 rows is the smallest count shown to load, one fewer is refused. The 28-byte case has the
    // right count, so its row size alone makes it fail.
    const Case cases[] = {
        {"84 rows", datakit::InfoDrawTableFile(84), true},
        {"83 rows", datakit::InfoDrawTableFile(83), false},
        {"no rows", datakit::InfoDrawTableFile(0), false},
        {"28-byte rows",
         datakit::ArchiveFile{
             "PELLWICKFILES\\Fda\\InfoDraw.fda",
             datakit::FdaBytes(datakit::V28Table(std::vector<datakit::V28Row>(84)))},
         false},
        {"missing", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture is present in all cases, so a debug line can be put down to the table.
        std::vector<datakit::ArchiveFile> files = {datakit::InfoDrawPictureFile()};
        if (c.table) files.push_back(*c.table);
        BannerWorld world(files);
        DebugCapture debug;
        EXPECT_EQ(world.Banners().Load(), c.loads);
        if (c.loads) {
            EXPECT_TRUE(debug.lines.empty());
            EXPECT_NE(world.Banners().vertexBuffer, 0u);
        } else {
            // ASSERT, because the next line indexes the first entry.
            ASSERT_EQ(debug.lines.size(), 1u);
            EXPECT_NE(debug.lines[0].find("InfoDraw.fda"), std::string::npos) << debug.lines[0];
            EXPECT_EQ(world.Banners().vertexBuffer, 0u);
        }
    }
}

TEST(InfoDrawLoad, LoadsAndDrawsWithoutItsPicture) {
    BannerWorld world({datakit::InfoDrawTableFile(84)});
    ASSERT_TRUE(world.Banners().Load());
    EXPECT_EQ(world.Banners().texture, nullptr);
    world.Rules().startState = 0x1;
    world.Banners().Frame();
    // The missing texture does not suppress the quad.
    EXPECT_EQ(Quads(world.DrawsOf([&] { world.Banners().Draw(); })).size(), 1u);
}

TEST(InfoDrawDraw, DrawsWithoutTheHallsFogAndGivesItBack) {
    BannerWorld world;
    ASSERT_TRUE(world.Banners().Load());
    RecordingDevice& device = world.Device();
    // Stands for the fog of the hall, switched on before the overlay draws.
    device.SetRenderState(RenderState::FogEnable, 1);
    world.Rules().startState = 0x1;
    world.Banners().Frame();
    // Entries before this mark, including the fog call above, are left out of the copied log.
    const size_t mark = device.Log().size();
    world.Banners().Draw();
    const std::vector<std::string> log(device.Log().begin() + static_cast<long>(mark),
                                       device.Log().end());
    const std::string fogOff =
        "SetRenderState " + std::to_string(static_cast<uint32_t>(RenderState::FogEnable)) + " 0";
    const auto off = std::find(log.begin(), log.end(), fogOff);
    const auto draw = std::find_if(log.begin(), log.end(), [](const std::string& entry) {
        return entry.rfind("DrawPrimitive", 0) == 0;
    });
    // If fog is never switched off, the search yields end(), which cannot come before the draw,
    // and the check fails.
    EXPECT_LT(off, draw);
    EXPECT_EQ(device.GetRenderState(RenderState::FogEnable), 1u);
}

}  // namespace
}  // namespace bex::test
