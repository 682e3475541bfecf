/*
 * Checks how LoadFPU turns a script file into an AiScript, and how AiScriptRunner rewinds and
 * frees one. Script bytes are built in memory, given to an EngineGame as an archive file and
 * loaded back by bare name, so the writer and the loader are held against each other. A loaded
 * script belongs to the caller and goes back through FreeScript while its game still exists.
 * Refused files must return null, write one error line and leave the game's heap use unchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "FpuWriter.h"
#include "engine/EngineTestSupport.h"
#include "match/scripts/AiScript.h"

namespace bex::test {
namespace {

const char* const kName = "Test.fpu";

// The folder belongs to the archive entry only: LoadFPU gets the bare kName and adds the folder
// itself.
datakit::ArchiveFile FpuFile(const std::vector<uint8_t>& bytes) {
    return {std::string("QUIBFILES\\Fpu\\") + kName, bytes};
}

// A 3 x 2 grid whose every field holds a value of its own.
datakit::FpuScript DistinctScript() {
    datakit::FpuScript script = datakit::FpuScript::Grid(3, 2);
    script.headerA = 7;
    script.reaction = 40;
    script.press = 200;
    std::iota(script.personality.begin(), script.personality.end(), uint8_t{1});
    // Signs alternate and sizes grow, 1, -1001, 2001, up to -9001, so a swapped index or a lost
    // sign shows.
    for (int i = 0; i < 10; ++i)
        script.variables[i] = (i % 2 ? -1 : 1) * (1000 * i + 1);
    // The parameters need their full width: cell 5 gets param1 -500001 and param2 327680, whose
    // low 16 bits are zero, so a 16-bit read would return 0. param3 runs from -3 to 2 and covers
    // both signs.
    for (int i = 0; i < 6; ++i) {
        script.cells[i] = {static_cast<uint8_t>(48 + i),
                           static_cast<uint8_t>(i),
                           static_cast<uint8_t>(9 - i),
                           -100000 * i - 1,
                           65536 * i,
                           i - 3};
    }
    return script;
}

// Lets a test leave early, through a failed ASSERT or a continue, and still free the script.
// unique_ptr skips the deleter when LoadFPU returned null.
struct LoaderScriptDeleter {
    void operator()(AiScript* script) const { AiScriptRunner::FreeScript(script); }
};
using LoadedScriptPtr = std::unique_ptr<AiScript, LoaderScriptDeleter>;

TEST(AiScriptLoader, ReadsEveryFieldOfTheFileAndFreesItAll) {
    const datakit::FpuScript source = DistinctScript();
    EngineGame game({FpuFile(datakit::FpuBytes(source))});
    ASSERT_TRUE(game.archiveReady);
    const uint32_t heapBefore = game.HeapUsed();

    // Held as a raw pointer because the test frees it by hand and then compares the heap.
    AiScript* script = LoadFPU(kName);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->headerA, 7);
    EXPECT_EQ(script->reaction, 40);
    EXPECT_EQ(script->press, 200);
    EXPECT_EQ(script->personality[0], 1);
    EXPECT_EQ(script->personality[60], 61);
    // Sums of 1 + byte index over bytes 0-5, 6-8, 9-21, 22-29, 30-39, 40-48, 49-54, 55-60.
    const std::array<uint16_t, 8> totals = {21, 24, 208, 212, 355, 405, 315, 351};
    EXPECT_EQ(script->groupTotals, totals);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(script->variables[i], source.variables[i]) << i;
    EXPECT_EQ(script->width, 3);
    EXPECT_EQ(script->height, 2);
    for (int i = 0; i < 6; ++i) {
        const AiScriptCell& cell = script->cells[i];
        const datakit::FpuCell& want = source.cells[i];
        EXPECT_EQ(cell.opcode, want.opcode) << i;
        EXPECT_EQ(cell.next, want.next) << i;
        EXPECT_EQ(cell.alternative, want.alternative) << i;
        EXPECT_EQ(cell.param1, want.param1) << i;
        EXPECT_EQ(cell.param2, want.param2) << i;
        EXPECT_EQ(cell.param3, want.param3) << i;
    }
    EXPECT_EQ(script->tickBudget, 0);
    EXPECT_EQ(script->cursorX, 0);
    EXPECT_EQ(script->cursorY, 0);
    // 255 is the marker's value after a load; Rewind sets it to 0 instead.
    EXPECT_EQ(script->markerX, 255);
    EXPECT_EQ(script->markerY, 255);
    EXPECT_EQ(script->routeStart, -1);
    EXPECT_EQ(script->routeTarget, -1);
    EXPECT_EQ(script->routeNext, -1);

    AiScriptRunner::FreeScript(script);
    // Equal heap use shows that FreeScript released the grid along with the script.
    EXPECT_EQ(game.HeapUsed(), heapBefore);
    AiScriptRunner::FreeScript(nullptr);
}

// The header takes 114 bytes, with width at byte 112 and height at 113, and each cell takes 16: a
// 4 x 3 grid needs 114 + 192 = 306 bytes.
TEST(AiScriptLoader, ChecksTheGridAgainstTheFileSize) {
    const std::vector<uint8_t> exact = datakit::FpuBytes(datakit::FpuScript::Grid(4, 3));
    ASSERT_EQ(exact.size(), 114u + 16 * 4 * 3);
    // Each call edits a fresh copy of the exact file, so one case cannot affect the next.
    auto changed = [&exact](const std::function<void(std::vector<uint8_t>&)>& change) {
        std::vector<uint8_t> bytes = exact;
        change(bytes);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // Empty: the file loads.
        const char* refusal;
    };
    // Surplus bytes are accepted, missing ones are not. Dropping one byte leaves 305 of 306;
    // height 255 would need 114 + 16 * 4 * 255 = 16434; 113 bytes is one short of the header.
    const Case cases[] = {
        {"exact size", exact, ""},
        {"bytes after the grid", changed([](auto& b) { b.resize(b.size() + 5, 0xEE); }), ""},
        {"width 0", changed([](auto& b) { b[112] = 0; }), "width of 0"},
        {"height 0", changed([](auto& b) { b[113] = 0; }), "height of 0"},
        {"one byte short", changed([](auto& b) { b.pop_back(); }), "grid needs 306"},
        {"a grid larger than the file", changed([](auto& b) { b[113] = 255; }), "grid needs"},
        {"only part of the header", changed([](auto& b) { b.resize(113); }), "header"},
        {"empty", {}, "header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineGame game({FpuFile(c.bytes)});
        ASSERT_TRUE(game.archiveReady);
        const uint32_t heapBefore = game.HeapUsed();
        DebugCapture debug;
        // Declared after game, so it is destroyed first and the script is freed while the game
        // still exists.
        LoadedScriptPtr script(LoadFPU(kName));
        if (*c.refusal == '\0') {
            ASSERT_NE(script, nullptr);
            EXPECT_EQ(script->width, 4);
            EXPECT_EQ(script->height, 3);
            // Index 11 is the last of the 12 cells, so the grid was read to its end.
            EXPECT_EQ(script->cells[11].next, 5);
            EXPECT_TRUE(debug.lines.empty());
            continue;
        }
        EXPECT_EQ(script, nullptr);
        ASSERT_EQ(debug.lines.size(), 1u);
        const std::string prefix =
            "*** Error *** LoadFPU -> " + game.Path("QuibFiles\\Fpu\\Test.fpu") + "; ";
        // rfind from position 0 matches only at the start of the line, so this is a prefix test;
        // the reason follows the prefix.
        EXPECT_EQ(debug.lines[0].rfind(prefix, 0), 0u) << debug.lines[0];
        EXPECT_TRUE(debug.Mentions(c.refusal)) << debug.lines[0];
        EXPECT_EQ(game.HeapUsed(), heapBefore);
    }
}

TEST(AiScriptLoader, MissingFileWritesTheErrorLineAndNoNameReadsNothing) {
    EngineGame game;
    ASSERT_TRUE(game.archiveReady);
    DebugCapture debug;
    EXPECT_EQ(LoadFPU("Absent.fpu"), nullptr);
    EXPECT_EQ(debug.lines, std::vector<std::string>{"*** Error *** LoadFPU -> " +
                                                    game.Path("QuibFiles\\Fpu\\Absent.fpu") + ";"});
    // Drops the missing file's line, so the last check covers only the null and empty names.
    debug.lines.clear();
    EXPECT_EQ(LoadFPU(nullptr), nullptr);
    EXPECT_EQ(LoadFPU(""), nullptr);
    EXPECT_TRUE(debug.lines.empty());
}

TEST(AiScriptRunner, RewindRestartsTheScriptWithClearedState) {
    EngineGame game({FpuFile(datakit::FpuBytes(DistinctScript()))});
    LoadedScriptPtr script(LoadFPU(kName));
    ASSERT_NE(script, nullptr);
    script->tickBudget = 9;
    script->cursorX = 2;
    script->cursorY = 1;
    // Set to the value a load leaves, so that the 0 expected below can only come from Rewind.
    script->markerX = 255;
    script->markerY = 255;
    script->lastHeld = 0x1234;
    script->routeStart = 3;
    script->routeTarget = 4;
    script->routeNext = 5;

    AiScriptRunner::Rewind(script.get());
    // Rewind zeroes the variables; it does not bring back the file's values, such as 1 and -1001.
    EXPECT_EQ(script->variables, (std::array<int32_t, 10>{}));
    EXPECT_EQ(script->tickBudget, 0);
    EXPECT_EQ(script->cursorX, 0);
    EXPECT_EQ(script->cursorY, 0);
    EXPECT_EQ(script->markerX, 0);
    EXPECT_EQ(script->markerY, 0);
    EXPECT_EQ(script->lastHeld, 0u);
    EXPECT_EQ(script->routeStart, -1);
    EXPECT_EQ(script->routeTarget, -1);
    // The personality and the grid stay as loaded.
    EXPECT_EQ(script->reaction, 40);
    // The last cell still holds its opcode from the file, 48 + 5.
    EXPECT_EQ(script->cells[5].opcode, 53);
}

}  // namespace
}  // namespace bex::test
