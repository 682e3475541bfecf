/*
 * Checks that a performer script becomes start positions and chains of loaded motions, or is
 * refused as a whole. Script text is generated, placed in an archive beside two small motions and
 * read by ScenePerformers::ReadMotionScript, which loads each motion named in it. A refusal must
 * log the reason and the file name, release motions that were already loaded, leave the count at 0
 * and close the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/scenes/PerformerFileSupport.h"
#include "arena/scenes/ScenePerformers.h"
#include "engine/models/ModelManager.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Only walk.fmo and turn.fmo exist here, so a script that names another motion fails when that
// motion is loaded.
std::vector<datakit::ArchiveFile> WalkFiles(const std::string& script) {
    return {FmoFile("Ruvex\\fmo\\walk.fmo", StillMotion(30)),
            FmoFile("Ruvex\\fmo\\turn.fmo", StillMotion(20)), ScriptFile("c000.mdf", script)};
}

datakit::PerformerScript TwoPerformers() {
    datakit::PerformerScript script;
    // Each performer is x, z and its motion lines; a line is name, ground flag and blend length in
    // frames. Both performers use walk.fmo, which lets the test check that the motion is shared.
    script.performers = {{1.5f, 310.0f, {{"walk.fmo", 1, 0}, {"turn.fmo", 0, 4}}},
                         {-20.0f, 300.0f, {{"walk.fmo", 1, 8}}}};
    return script;
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Puts "\r\n", "\n" and "\r\n" behind each EOF line, so blank lines in both styles stand between
// chains and at the end of the text.
std::string WithBreaksAfterEof(const std::string& text) {
    std::string out = text;
    // The search resumes one character after the last match, so it cannot find the same EOF again,
    // and the inserted breaks contain none. The offset of 4 is the length of "EOF\n".
    for (size_t at = out.find("EOF\n"); at != std::string::npos; at = out.find("EOF\n", at + 1))
        out.insert(at + 4, "\r\n\n\r\n");
    return out;
}

TEST(MotionScript, ReadsCountStartsAndChains) {
    const std::string text = datakit::PerformerScriptText(TwoPerformers());
    // The three spellings must give the same result: plain line feeds, carriage return pairs, and
    // stray blank lines after each chain.
    for (const std::string& variant : {text, WithCrLf(text), WithBreaksAfterEof(text)}) {
        SCOPED_TRACE(variant);
        EngineGame game(WalkFiles(variant));
        ScenePerformers performers;
        ASSERT_TRUE(performers.ReadMotionScript(game.Path("RuvexFiles\\mdf\\c000.mdf")));
        EXPECT_TRUE(NoFileOpen(game));
        EXPECT_EQ(performers.count, 2);

        const ScenePerformer& first = performers.performers[0];
        // A start line carries only x and z; the height is filled in as 0.
        EXPECT_EQ(first.start, (Vec3{1.5f, 0.0f, 310.0f}));
        ASSERT_EQ(first.chain.size(), 2u);
        ASSERT_NE(first.chain[0].motion, nullptr);
        EXPECT_EQ(first.chain[0].motion->name, "walk");
        EXPECT_EQ(first.chain[0].ground, 1);
        // A blend length of 0 gives step 0, not a division by zero.
        EXPECT_EQ(first.chain[0].blendStep, 0.0f);
        ASSERT_NE(first.chain[1].motion, nullptr);
        EXPECT_EQ(first.chain[1].motion->name, "turn");
        EXPECT_EQ(first.chain[1].ground, 0);
        // The step is one over the blend length: 1/4 = 0.25 here and 1/8 = 0.125 for the second
        // performer.
        EXPECT_FLOAT_EQ(first.chain[1].blendStep, 0.25f);

        const ScenePerformer& second = performers.performers[1];
        EXPECT_EQ(second.start, (Vec3{-20.0f, 0.0f, 300.0f}));
        ASSERT_EQ(second.chain.size(), 1u);
        // The same pointer, not just an equal motion: two lines naming one file share the cached
        // motion.
        EXPECT_EQ(second.chain[0].motion, first.chain[0].motion);
        EXPECT_FLOAT_EQ(second.chain[0].blendStep, 0.125f);
        EXPECT_TRUE(performers.performers[2].chain.empty());
    }
}

TEST(MotionScript, RefusedScriptsLoadNothingAndCloseTheFile) {
    // The two names sit on either side of the limit. 63 characters pass the length check and fail
    // only because no such file exists; 64 are refused for their length.
    const std::string longName(64, 'm');
    const std::string longestName(63, 'm');
    // Writes one performer but lets the caller state any CharaNum, so the count can be out of
    // range (0, 5) or promise more chains than follow (2).
    const auto script = [](int count, const std::vector<datakit::PerformerMotionLine>& lines) {
        datakit::PerformerScript s;
        s.performers = {{0.0f, 310.0f, lines}};
        s.countOverride = count;
        return datakit::PerformerScriptText(s);
    };
    datakit::PerformerScript unmarked = TwoPerformers();
    unmarked.noMarker = true;
    std::string unended = script(1, {{"walk.fmo", 1, 0}});
    // The text ends in "EOF\n", so dropping four characters removes just the end mark of the only
    // chain.
    unended.resize(unended.size() - 4);
    struct Case {
        const char* what;
        std::string text;
        std::string line;
    };
    // Several cases put a valid walk.fmo line before the bad one. Without it nothing would have
    // been loaded, and the check that the motion cache is empty would prove little.
    const Case cases[] = {
        {"no marker", datakit::PerformerScriptText(unmarked),
         "could not found term [ENTERMOTIONDATA]."},
        {"motion missing after one that loaded",
         script(1, {{"walk.fmo", 1, 0}, {"gone.fmo", 1, 0}}), "EnterSceneLoadError -> gone.fmo"},
        {"name of 63 characters is looked for", script(1, {{longestName, 1, 0}}),
         "EnterSceneLoadError -> " + longestName},
        {"name of 64 characters", script(1, {{"walk.fmo", 1, 0}, {longName, 1, 0}}),
         "longer than 63 characters"},
        {"CharaNum 0", script(0, {{"walk.fmo", 1, 0}}), "CharaNum 0 is outside 1..4"},
        {"CharaNum 5", script(5, {{"walk.fmo", 1, 0}}), "CharaNum 5 is outside 1..4"},
        {"fewer chains than CharaNum", script(2, {{"walk.fmo", 1, 0}}),
         "no start line for performer 1"},
        {"chain without EOF", unended, "no EOF line"},
        {"motion line without blend", "ENTERMOTIONDATA\nCharaNum,1\nStart,0,310\nwalk.fmo,1\nEOF\n",
         "malformed motion line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineGame game(WalkFiles(c.text));
        DebugCapture debug;
        ScenePerformers performers;
        EXPECT_FALSE(performers.ReadMotionScript(game.Path("RuvexFiles\\mdf\\c000.mdf")));
        EXPECT_TRUE(debug.Mentions(c.line)) << ::testing::PrintToString(debug.lines);
        EXPECT_TRUE(debug.Mentions("c000.mdf"));
        EXPECT_TRUE(NoFileOpen(game));
        EXPECT_EQ(game.game->models.motionCacheCount, 0) << "motions loaded before are released";
        EXPECT_EQ(performers.count, 0);
        EXPECT_TRUE(performers.performers[0].chain.empty());
    }
}

TEST(MotionScript, MissingFileIsRefused) {
    // The archive does hold c000.mdf, though empty; the path asked for is none.mdf, so the refusal
    // comes from the missing file and not from bad text.
    EngineGame game(WalkFiles(""));
    DebugCapture debug;
    ScenePerformers performers;
    EXPECT_FALSE(performers.ReadMotionScript(game.Path("RuvexFiles\\mdf\\none.mdf")));
    EXPECT_TRUE(debug.Mentions("none.mdf"));
}

}  // namespace
}  // namespace bex::test
