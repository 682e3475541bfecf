/*
 * Checks how a file of preset headers becomes the menu's header table, and what is then derived
 * from that table. Header describes a preset, CharacterHeaderFileBytes turns descriptions into
 * file bytes, and HeaderFile starts a game whose archive holds them; only then can
 * LoadCharacterHeaders find the file by its path and fill the table. The tests read the table back
 * through the game's menu and the log through the debug capture. They cover whole, partial,
 * surplus and damaged records, and the functions that turn a preset into a load request, a scale,
 * a weight factor and start values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CharacterHeaderWriter.h"
#include "engine/EngineTestSupport.h"
#include "frontend/lists/CharacterHeaders.h"
#include "match/wrestlers/WrestlerRecords.h"

namespace bex::test {
namespace {

// HeaderFile stores its bytes under this path and the tests load from it, so both sides must use
// the same constant.
constexpr char kPath[] = "FemtalFiles\\charheader\\test.dat";

// Most values are built from the id, so a record that lands in the wrong row is noticed. Stems are
// given without extension, and the fifth model is left empty on purpose. The inches are a signed
// byte, which is enough for the ids up to 101 used here.
datakit::CharacterHeaderDescription Header(int id) {
    datakit::CharacterHeaderDescription header;
    header.displayName = "Name " + std::to_string(id);
    header.secondName = "Second " + std::to_string(id);
    header.skeleton = "Skel" + std::to_string(id);
    header.models = {"m1", "m2", "m3", "m4", ""};
    header.collision = "Coll";
    header.motionHeaders = "Heads";
    header.script = "Cpu";
    header.kind = static_cast<uint8_t>(id);
    header.heightFeet = 5;
    header.heightInches = static_cast<int8_t>(id);
    header.weightLbs = static_cast<int16_t>(200 + id);
    header.voiceType = "Female1";
    header.relatedIds = {static_cast<uint8_t>(id), 1, 2, 3};
    return header;
}

// A game whose front-end archive holds the bytes at kPath, its menu's header table all zero.
struct HeaderFile {
    explicit HeaderFile(const std::vector<uint8_t>& bytes) : game({{kPath, bytes}}) {}

    GameMenu& Menu() { return game.game->menu; }
    // Compares the whole record byte by byte, so a leftover in a field that no test names also
    // counts. The id indexes the table directly and must lie within it, unlike the ids given to
    // the menu's Header.
    bool IsZero(int id) {
        const CharacterHeader zero{};
        return std::memcmp(&Menu().characterHeaders[static_cast<size_t>(id)], &zero, sizeof zero) ==
               0;
    }

    // Declared ahead of the game, so it is constructed first and destroyed last. Tests that count
    // log lines clear them just before the load, to leave out what came earlier.
    DebugCapture debug;
    EngineGame game;
};

TEST(CharacterHeaders, WholeRecordsLoadInOrderWithTheirExtensionsAndTheRestStaysZero) {
    std::vector<datakit::CharacterHeaderDescription> headers = {Header(0), Header(1), Header(2)};
    std::vector<uint8_t> bytes = datakit::CharacterHeaderFileBytes(headers);
    // The start of a fourth record is no record.
    bytes.resize(bytes.size() + 300, 0x41);
    HeaderFile file(bytes);
    ASSERT_TRUE(LoadCharacterHeaders(kPath));
    const GameMenu& menu = file.Menu();
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        const CharacterHeader& h = menu.Header(id);
        EXPECT_EQ(h.DisplayName(), "Name " + std::to_string(id));
        EXPECT_EQ(h.SecondName(), "Second " + std::to_string(id));
        EXPECT_STREQ(h.skeleton.data(), ("Skel" + std::to_string(id) + ".fcl").c_str());
        // The loader adds the extension to the four given stems; the empty fifth must not turn
        // into a bare ".fml".
        const char* const models[] = {"m1.fml", "m2.fml", "m3.fml", "m4.fml", ""};
        for (size_t k = 0; k < 5; ++k)
            EXPECT_STREQ(h.models[k].data(), models[k]);
        EXPECT_STREQ(h.motionHeaders.data(), "Heads.fmh");
        EXPECT_STREQ(h.collision.data(), "Coll.fco");
        EXPECT_STREQ(h.script.data(), "Cpu.fpu");
        EXPECT_EQ(h.kind, id);
        EXPECT_EQ(h.heightInches, id);
        EXPECT_EQ(h.weightLbs, 200 + id);
        EXPECT_EQ(h.VoiceType(), "Female1");
        EXPECT_EQ(h.relatedIds[0], id);
        EXPECT_EQ(h.entranceItems.carried[0], 255);
    }
    // Row 3 is where the partial record would have landed, and 99 is the last row of the table.
    for (int id : {3, 4, 99})
        EXPECT_TRUE(file.IsZero(id)) << id;
    EXPECT_TRUE(file.debug.Mentions("300 bytes")) << "the partial record is named";
    // Out of the table: an empty record, never a read past it.
    EXPECT_EQ(menu.Header(100).DisplayName(), "");
    EXPECT_EQ(menu.Header(-1).DisplayName(), "");
}

TEST(CharacterHeaders, AMissingFileIsNamedAndLeavesTheTableAsItWas) {
    HeaderFile file({});
    // A mark in the table: a loader that cleared the rows before opening the file would lose it.
    file.Menu().characterHeaders[0].kind = 7;
    file.debug.lines.clear();
    EXPECT_FALSE(LoadCharacterHeaders("FemtalFiles\\charheader\\none.dat"));
    EXPECT_EQ(file.Menu().characterHeaders[0].kind, 7);
    ASSERT_EQ(file.debug.lines.size(), 1u);
    EXPECT_EQ(file.debug.lines[0],
              "Load Failed  " + file.game.Path("FemtalFiles\\charheader\\none.dat"));
}

TEST(CharacterHeaders, AFileOfMoreThanAHundredRecordsFillsTheTable) {
    std::vector<datakit::CharacterHeaderDescription> headers;
    // Two records more than the table has rows. Row 99 must hold its own record, which shows that
    // the surplus neither wraps round nor overwrites the end.
    for (int id = 0; id < 102; ++id)
        headers.push_back(Header(id));
    HeaderFile file(datakit::CharacterHeaderFileBytes(headers));
    ASSERT_TRUE(LoadCharacterHeaders(kPath));
    EXPECT_EQ(file.Menu().Header(99).DisplayName(), "Name 99");
    EXPECT_STREQ(file.Menu().Header(99).skeleton.data(), "Skel99.fcl");
}

// A stem needs room for its extension and the NUL within its 50 bytes; texts end in their field.
TEST(CharacterHeaders, StemsWithoutRoomAreEmptiedAndTextsEndInTheirField) {
    datakit::CharacterHeaderDescription header = Header(0);
    // The longest stem that fits: 45 characters, 4 for the extension and the NUL make exactly 50.
    header.skeleton = std::string(45, 's');
    // One character more needs 51 bytes, so this stem is emptied rather than cut, since a cut name
    // would ask for a different file.
    header.models[1] = std::string(46, 'm');
    header.collision = std::string(50, 'c');  // fills the field: no terminator
    // This stem is terminated within its field, but has no room left for an extension.
    header.script = std::string(49, 'p');
    // Texts are cut instead of emptied: 60 letters keep 59 and the ten of the voice type keep
    // nine, each leaving the last byte for the NUL.
    header.displayName = std::string(60, 'N');
    header.voiceType = "Female0xyz";
    HeaderFile file(datakit::CharacterHeaderFileBytes({header, Header(1)}));
    file.debug.lines.clear();
    ASSERT_TRUE(LoadCharacterHeaders(kPath));
    const CharacterHeader& h = file.Menu().Header(0);
    EXPECT_EQ(std::string(h.skeleton.data()), std::string(45, 's') + ".fcl");
    EXPECT_STREQ(h.models[0].data(), "m1.fml");
    // All 50 bytes are compared, not just the first, so no remains of the old stem may stand
    // behind the NUL.
    for (const auto* stem : {&h.models[1], &h.collision, &h.script})
        EXPECT_EQ(std::string(stem->data(), stem->size()), std::string(50, '\0'));
    EXPECT_STREQ(h.models[2].data(), "m3.fml");
    EXPECT_EQ(h.DisplayName(), std::string(59, 'N'));
    EXPECT_EQ(h.VoiceType(), "Female0xy");
    // The next record is untouched by the emptied fields.
    EXPECT_EQ(file.Menu().Header(1).DisplayName(), "Name 1");
    // The file is told in one line, at its first fault.
    ASSERT_EQ(file.debug.lines.size(), 1u);
    // The five are the second model, the collision and script stems, the display name and the
    // voice type. Models are counted from 1 in the text, so models[1] is "model 2".
    EXPECT_EQ(file.debug.lines[0], std::string(kPath) +
                                       ": 5 damaged fields in 1 records; the first: roster id 0: "
                                       "the model 2 stem \"" +
                                       std::string(46, 'm') +
                                       "\" has no room for \".fml\" and is left empty");
}

// However many records a garbled file damages, it is told in one printable line.
TEST(CharacterHeaders, AGarbledFileIsToldInOnePrintableLine) {
    // The first case damages all hundred rows with text fields that never end; the second adds 7
    // bytes that make no whole record.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"every byte 0xFF", std::vector<uint8_t>(CharacterHeader::kBytes * 100, 0xFF)},
        {"control bytes and a partial record",
         std::vector<uint8_t>(CharacterHeader::kBytes * 3 + 7, 0x07)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeaderFile file(c.bytes);
        file.debug.lines.clear();
        ASSERT_TRUE(LoadCharacterHeaders(kPath));
        // The damaged fields and the leftover bytes must share one line; a line for each would
        // flood the log with a file like these.
        ASSERT_EQ(file.debug.lines.size(), 1u);
        EXPECT_TRUE(file.debug.lines[0].starts_with(kPath)) << file.debug.lines[0];
        EXPECT_TRUE(IsPrintable(file.debug.lines[0])) << file.debug.lines[0];
    }
}

// A preset with fewer files leaves their stems empty: no field may become a bare extension that
// the loaders would then ask for.
TEST(CharacterHeaders, EmptyStemsStayEmptyAndReachTheLoadRequestAsNoName) {
    using Description = datakit::CharacterHeaderDescription;
    using Stem = std::array<char, CharacterHeader::kStemBytes>;
    // Ties together the three places one stem passes through: the description that is written, the
    // loaded header and the load request. Members are reached through pointers, so one loop can
    // check the four fields.
    struct StemCase {
        const char* field;
        std::string Description::*text;
        Stem CharacterHeader::*stem;
        const char* const WrestlerLoadRequest::*name;
    };
    const StemCase cases[] = {
        {"skeleton", &Description::skeleton, &CharacterHeader::skeleton,
         &WrestlerLoadRequest::skeletonName},
        {"collision", &Description::collision, &CharacterHeader::collision,
         &WrestlerLoadRequest::collisionName},
        {"motion headers", &Description::motionHeaders, &CharacterHeader::motionHeaders,
         &WrestlerLoadRequest::motionHeaderName},
        {"script", &Description::script, &CharacterHeader::script,
         &WrestlerLoadRequest::scriptName},
    };
    Description header = Header(0);
    for (const StemCase& c : cases)
        header.*c.text = "";
    // Only the first model has a name, so filled and empty stems of the same array are checked
    // side by side.
    header.models = {"c001", "", "", "", ""};
    HeaderFile file(datakit::CharacterHeaderFileBytes({header, Header(1)}));
    file.debug.lines.clear();
    ASSERT_TRUE(LoadCharacterHeaders(kPath));
    EXPECT_TRUE(file.debug.lines.empty()) << "an empty stem is no fault";
    const CharacterHeader& h = file.Menu().Header(0);
    WrestlerLoadRequest request;
    // Takes the names from the table loaded just before, so the load has to come first.
    FillPresetNames(0, request);
    for (const StemCase& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(std::string((h.*c.stem).data(), (h.*c.stem).size()), std::string(50, '\0'));
        // An empty string is expected, not a null pointer: EXPECT_STREQ tells the two apart.
        EXPECT_STREQ(request.*c.name, "");
    }
    EXPECT_STREQ(request.modelNames[0], "c001.fml");
    for (size_t k = 1; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(std::string(h.models[k].data(), h.models[k].size()), std::string(50, '\0'));
        EXPECT_STREQ(request.modelNames[k], "");
    }
    // The stems of the next record still get their extensions.
    EXPECT_STREQ(file.Menu().Header(1).script.data(), "Cpu.fpu");
}

TEST(CharacterHeaders, DerivedValuesOfAPreset) {
    HeaderFile file({});
    GameMenu& menu = file.Menu();
    struct VoiceCase {
        const char* name;
        uint8_t index;
    };
    // Male names count from 0, female ones from 5 and ext ones from 8, so "Female2" is 5 + 2 = 7
    // and "ext1" is 9. A name that does not match exactly gives 0, be it for its case, a further
    // digit, a missing digit or a number beyond its group.
    const VoiceCase voices[] = {{"Male0", 0}, {"Male3", 3},  {"Female0", 5}, {"Female2", 7},
                                {"ext1", 9},  {"", 0},       {"male3", 0},   {"Male33", 0},
                                {"ext", 0},   {"Female3", 0}};
    for (const VoiceCase& c : voices)
        EXPECT_EQ(VoiceTypeOfName(c.name), c.index) << c.name;

    struct BodyCase {
        uint8_t id;
        int8_t feet, inches;
        int16_t pounds;
        float scale, weight;
    };
    // From id 50 the header is not looked at.
    const BodyCase bodies[] = {{0, 6, 0, 100, 1.0f, 0.5f},
                               {1, 5, 6, 450, 0.9166667f, 1.5f},
                               {49, 7, 0, 275, 84.0f / 72.0f, 1.0f},
                               {50, 5, 0, 300, 1.0f, 1.0f},
                               {99, 4, 0, 100, 1.0f, 1.0f}};
    for (const BodyCase& c : bodies) {
        SCOPED_TRACE(static_cast<int>(c.id));
        CharacterHeader& h = menu.characterHeaders[c.id];
        h.heightFeet = c.feet;
        h.heightInches = c.inches;
        h.weightLbs = c.pounds;
        EXPECT_FLOAT_EQ(PresetScale(c.id), c.scale);
        EXPECT_FLOAT_EQ(PresetWeightFactor(c.id), c.weight);
    }

    // Abilities 0..13 stored plus 5; the start values swap a1/a2 and a6/a7.
    CharacterHeader& h = menu.characterHeaders[2];
    // Stores k + 2, which less the 5 gives k - 3: levels from -3 to 10, each different, so the two
    // swapped pairs can be seen in the expected list.
    for (uint8_t k = 0; k < 14; ++k)
        h.abilities[k] = static_cast<uint8_t>(k + 5 - 3);
    h.weightLbs = 275;
    // Five bytes include the NUL, so the name ends properly in its field.
    std::memcpy(h.voiceType.data(), "ext0", 5);
    AbilityBlock block;
    FillStartValues(2, block);
    const std::array<int8_t, 14> levels = {-3, -1, -2, 0, 1, 2, 4, 3, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(block.levels, levels);
    EXPECT_FLOAT_EQ(block.weight, 1.0f);
    EXPECT_EQ(block.voice, 8);
    // The block is used again on purpose: the voice was 8, so the 0 shows that an id without a
    // header overwrites it rather than leaving it alone.
    FillStartValues(50, block);
    EXPECT_FLOAT_EQ(block.weight, 1.0f);
    EXPECT_EQ(block.voice, 0);
}

}  // namespace
}  // namespace bex::test
