/*
 * Checks which parts of the gauge display appear in a frame, where they stand and when loading is
 * refused. A part is told by the first layout vertex of its quads, so the gating tests set
 * displayFlags, draw on the recording device and compare or filter those numbers. The loading
 * tests start games of their own, because the archives must be rewritten before InitArchive runs.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "GaugeFileWriters.h"
#include "arena/hud/GaugeHudWorld.h"
#include "shell/loop/GameRoot.h"
#include "support/ArchiveSet.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Every part shown over a camera that scales the world by a tenth: four wrestlers, one of them
// holding, one item lying in reach of a locator.
class GaugeGating : public GaugeHudWorld {
protected:
    GaugeGating() {
        IdentityCamera();
        // Depth has to end up inside the range that is drawn: the body points and the item at z 5
        // land at 0.5, while without the scaling they would lie beyond the far plane at 1.
        Device().SetTransform(TransformType::Projection, Matrix::Scaling(0.1f, 0.1f, 0.1f));
        for (int s = 0; s < 4; ++s) {
            Record(s).shown = 1;
            Record(s).share = 0.25f;
            Record(s).opponent = static_cast<uint8_t>((s + 1) % 4);
            Slot(s).controller = 1;
            Slot(s).bodyPoint = {static_cast<float>(s), 5.0f, 5.0f};
            Slot(s).headPoint = {static_cast<float>(s), 0.0f, 1.0f};
        }
        // The sample's item 32 can be picked up; with a second model it gets a locator.
        ItemManager& items = Game().items;
        EXPECT_TRUE(items.LoadHeaders(ItemManager::kDefaultHeaders));
        header = items.HeaderSlot(items.FindHeader(32));
        EXPECT_NE(header, nullptr);
        // The name has to be in the header before Spawn, since the spawned instance is expected to
        // have its second model already.
        if (header) header->header.SetModelName(1, "chair.fml");
        item = items.Spawn(32, ItemInstance::kFree, {0.0f, 0.0f, 5.0f}, {}, 0.0f, true);
        EXPECT_NE(item, nullptr);
        if (item) item->groundHeight = -4.0f;
        EXPECT_TRUE(item && item->parts[1].model) << "the second model loads";
        Game().stage.camera->record.eye = {0.0f, 0.0f, -100.0f};
    }
    ~GaugeGating() override { Game().items.ReleaseHeaders(); }

    ItemHeaderSlot* header = nullptr;
    ItemInstance* item = nullptr;
};

// Digits take four vertices each from 48 on, so digit d starts at 48 + 4 * d and 9 ends just
// before 88; the quads at 88 and 92 are the clock's other two.
bool IsClockQuad(uint32_t first) {
    return first == 88 || first == 92 || (first >= 48 && first < 88);
}

TEST_F(GaugeGating, EachDisplayBitGatesItsPart) {
    struct Case {
        uint32_t bit;
        bool (*owns)(uint32_t first);
    };
    // The ranges do not overlap, so a quad from a part whose bit is off fails the check of the bit
    // that is on.
    const Case cases[] = {
        {GaugeHud::kShowClock, IsClockQuad},
        {GaugeHud::kShowBar, [](uint32_t f) { return f < 48; }},
        {GaugeHud::kShowMarkers, [](uint32_t f) { return (f >= 96 && f < 148) || f >= 156; }},
        {GaugeHud::kShowArrows, [](uint32_t f) { return f == 148; }},
        {GaugeHud::kShowLocators, [](uint32_t f) { return f == 152; }},
    };
    Hud().ShowItem(1, 7, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        Rules().displayFlags = c.bit;
        // The ground arrows wait five frames after the first opponent.
        std::vector<uint32_t> firsts;
        for (int frame = 0; frame < 6; ++frame)
            firsts = Firsts(DrawFrame());
        EXPECT_FALSE(firsts.empty());
        for (const uint32_t first : firsts)
            EXPECT_TRUE(c.owns(first)) << first;
    }
    Rules().displayFlags = 0;
    EXPECT_TRUE(DrawFrame().empty());
}

TEST_F(GaugeGating, TheDemoShowsOnlyTheClock) {
    Rules().displayFlags = 0x1FFFF;
    Rules().demoFlag = 1;
    // 754 seconds at 60 ticks are 12:34. The digits come from the right: 4 starts at 48 + 16 = 64,
    // then 3, 2 and 1 at 60, 56 and 52.
    Rules().matchClock = 60 * 754;
    const std::vector<uint32_t> firsts = Firsts(DrawFrame());
    EXPECT_EQ(firsts, (std::vector<uint32_t>{88, 92, 64, 60, 56, 52}));
}

TEST_F(GaugeGating, ALocatorSpinsOverAnItemThatCanBePickedUp) {
    Rules().displayFlags = GaugeHud::kShowLocators;
    const std::vector<DrawnQuad> first = Of(DrawFrame(), 152);
    ASSERT_EQ(first.size(), 1u);
    // D = 105, so f = 1 and the half sizes are 1000 / 105 at angle 0.
    const float half = 1000.0f / 105.0f;
    EXPECT_EQ(first[0].Alpha(), 255u);
    EXPECT_NEAR(first[0].v[1].x - first[0].v[0].x, 2 * half, 1e-3);
    EXPECT_NEAR(first[0].v[2].y - first[0].v[0].y, 2 * half, 1e-3);
    EXPECT_EQ(Hud().locatorAngle, 5.0f);

    ASSERT_TRUE(item && header);
    struct Case {
        const char* what;
        void (*change)(ItemInstance&, ItemHeader&, MatchCamera&);
        bool drawn;
    };
    // Free and flying items have a locator. The near eye stands about 50 from the item, sqrt(50 *
    // 50 + 5 * 5), against 105 in the setup.
    const Case cases[] = {
        {"flying", [](ItemInstance& i, ItemHeader&, MatchCamera&) { i.state = 2; }, true},
        {"held", [](ItemInstance& i, ItemHeader&, MatchCamera&) { i.state = 1; }, false},
        {"breaking", [](ItemInstance& i, ItemHeader&, MatchCamera&) { i.state = 3; }, false},
        {"no second model",
         [](ItemInstance& i, ItemHeader&, MatchCamera&) { i.parts[1].model = nullptr; }, false},
        {"kind 0 is not picked up", [](ItemInstance&, ItemHeader& h, MatchCamera&) { h.kind = 0; },
         false},
        {"the eye is near",
         [](ItemInstance&, ItemHeader&, MatchCamera& c) {
             c.record.eye = {0, 50, 0};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything a case may change is saved and put back, so the next one differs from the
        // setup in a single respect.
        const uint8_t state = item->state;
        ModelData* second = item->parts[1].model;
        const ItemHeader savedHeader = header->header;
        const Vec3 eye = Game().stage.camera->record.eye;
        c.change(*item, header->header, *Game().stage.camera);
        EXPECT_EQ(Of(DrawFrame(), 152).size(), c.drawn ? 1u : 0u);
        item->state = state;
        item->parts[1].model = second;
        header->header = savedHeader;
        Game().stage.camera->record.eye = eye;
    }
}

TEST_F(GaugeGating, ALocatorFloatsAsHighAsTheItemIsTall) {
    ASSERT_TRUE(item && header);
    Rules().displayFlags = GaugeHud::kShowLocators;
    // The camera scales by a tenth: the item at z 5 stands at depth 0.5, which the display
    // divides by once more.
    const Viewport& view = Game().camera.secondViewport;
    // Depth 0.5 turns a height y into 0.2 * y: a height of 20 gives 1 - 4 = -3 half viewport
    // heights, above the top edge, yet the vertices are still recorded.
    const auto screenY = [&view](float y) {
        return (1.0f - y * 0.1f / 0.5f) * static_cast<float>(view.height) / 2.0f +
               static_cast<float>(view.y);
    };
    // Ground 10, lift 5, angle 0 (sin 0 - cos 0 = -1): 14 plus the item's size 2, never less.
    item->groundHeight = 10.0f;
    // Size 6 gives 14 + 6 = 20; size -3 would give 11, but the height is held at 14.
    for (const auto& [size2, y] : {std::pair{6.0f, 20.0f}, std::pair{-3.0f, 14.0f}}) {
        SCOPED_TRACE(size2);
        header->header.size2 = size2;
        // Drawing advances the angle, so the second case would otherwise start from 5.
        Hud().locatorAngle = 0.0f;
        const std::vector<DrawnQuad> quads = Of(DrawFrame(), 152);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_NEAR((quads[0].v[0].y + quads[0].v[2].y) / 2, screenY(y), 1e-2);
    }
}

// The sample's archives with Gauge.fda cut to the rows (or left out for a negative count).
std::vector<datakit::ArchiveContent> ArchivesWithLayout(int rows) {
    std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
    for (datakit::ArchiveContent& archive : set) {
        if (archive.name != "PELLWICKFILES") continue;
        // The sample's table is taken out first so that the archive does not hold two; zero rows
        // still puts back an empty table, unlike a negative count.
        std::erase_if(archive.files, [](const auto& f) { return f.path == "Fda\\Gauge.fda"; });
        if (rows >= 0) {
            archive.files.push_back(
                {"Fda\\Gauge.fda", datakit::GaugeLayoutFile(static_cast<uint32_t>(rows)).bytes});
        }
    }
    return set;
}

TEST(GaugeHudLoad, AMissingOrShortLayoutTableIsRefusedNamingTheFile) {
    // The last quad starts at 164 and needs four vertices, so 168 rows are the least that will do:
    // 167 is one short, and the surplus of 200 is accepted.
    for (const int rows : {-1, 0, 167, 168, 200}) {
        SCOPED_TRACE(rows);
        HeadlessGame headless;
        ASSERT_TRUE(headless.Start());
        GameContext& game = headless.Game();
        datakit::WriteArchiveSet(headless.Install().Path(), ArchivesWithLayout(rows));
        ASSERT_TRUE(InitArchive(game));
        game.graphics.Init();
        ASSERT_TRUE(game.textures.Init());
        DebugCapture debug;
        GaugeHud hud;
        EXPECT_EQ(hud.Load(), rows >= 168);
        EXPECT_EQ(hud.vertexBuffer != 0, rows >= 168);
        if (rows < 168) {
            EXPECT_TRUE(debug.Mentions("Gauge.fda")) << "the line names the file";
        }
        // A display that did not load draws nothing.
        hud.Draw();
    }
}

TEST(GaugeHudLoad, AShortLayoutTableStopsTheThirdInitChain) {
    HeadlessGame headless(datakit::WithDebugSettings({{"NOBOOTSYS", 1}}));
    ASSERT_TRUE(headless.Start());
    GameContext& game = headless.Game();
    datakit::WriteArchiveSet(headless.Install().Path(), ArchivesWithLayout(167));
    ASSERT_TRUE(InitArchive(game));
    DebugCapture debug;
    for (int frame = 0; frame < 3; ++frame)
        headless.Step();
    // The second chain finishing shows that the start got as far as the third, which the refused
    // table then holds back.
    EXPECT_TRUE(game.root.initB.Done());
    EXPECT_FALSE(game.root.initC.Done());
    EXPECT_EQ(game.gaugeHud.vertexBuffer, 0u);
    EXPECT_TRUE(debug.Mentions("GaugeHud::Load"));
}

}  // namespace
}  // namespace bex::test
