/*
 * Feeds the scene header, timeline and camera readers with files built by the datakit writers and
 * compares what comes back. A test turns a sample description into bytes, hands them to Open,
 * which builds a game around an archive holding them, and then reads through Path; both Path and
 * FreeSlots need that game, so Open has to come first. The good-file tests check fields one by
 * one. The refusal tests go through the table from Readers, so the three kinds share the same
 * checks on the debug line and on archive slots left open.
 */
#include <gtest/gtest.h>

#include <functional>

#include "arena/scenes/SceneCamera.h"
#include "arena/scenes/SceneFileTestSupport.h"
#include "arena/scenes/SceneFiles.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// The four names have different lengths (4, 5, 7 and 2), so a reader that mixes up their order or
// lengths gives visibly wrong text. The 16-bit value at light offset 82 has two different bytes,
// which exposes a swapped byte order.
datakit::SceneHeaderFile EntranceHeader() {
    datakit::SceneHeaderFile file;
    file.names = {"c000", "movie", "theme01", "fw"};
    datakit::SetLightField(file.light, 60, 4);
    datakit::SetLightField(file.light, 82, 0xBEEF);
    file.flags = 0x0091;
    return file;
}

// Sounds, values and flashes each start with an event at frame 0 and go on with a later one, so
// the tests can tell which lists turn frame 0 into 1 and that later frames pass unchanged.
datakit::EffectFile FilesTimeline() {
    datakit::EffectFile file;
    file.nameA = "c000";
    file.nameB = "rope0";
    file.nameC = "face";
    file.cameras = {"cam0", "camB1"};
    file.prop = "pole";
    file.endFrame = 120;
    file.performerStart = 10;
    file.rivalOn = 50;
    file.rivalOff = 70;
    file.musicStart = 3;
    file.announcerStart = 30;
    file.sounds = {{0, 0, 77}, {20, 60, 100}};
    file.values = {{0, 0x12345678}, {7, 9}};
    file.flashes = {0, 40};
    return file;
}

// Keys are frame, value, in tangent and out tangent; a switch is an on frame and an off frame.
// Filling tracks 0 and 7 and leaving those between them empty checks that empty tracks take no key
// data from their neighbours.
datakit::CameraFile Camera() {
    datakit::CameraFile file;
    file.tracks[0] = {{0, 1.0f, 0.0f, 0.0f}, {10, 2.0f, 0.5f, 0.25f}};
    file.tracks[7] = {{0, 30.0f, 0.0f, 0.0f}};
    file.switches[1] = {{0, 100}};
    return file;
}

class SceneFiles : public ::testing::Test {
protected:
    // Adds Probe.bin to the given files so that FreeSlots has a file to open whatever the test
    // supplies. The old game is destroyed before the new one is built; assigning directly would
    // have both alive for a moment. Calling this again replaces the archive, so slot counts taken
    // earlier no longer apply.
    bool Open(const std::vector<datakit::ArchiveFile>& files) {
        std::vector<datakit::ArchiveFile> all = files;
        all.push_back(QoFile("Probe.bin", {1}));
        game.reset();
        game = std::make_unique<EngineGame>(all);
        return game->archiveReady;
    }
    // Takes a path relative to the scene folder. QoFile stores entries under an upper-case folder
    // name while this asks in mixed case, so the tests also depend on the lookup ignoring case.
    std::string Path(const std::string& relative) const {
        return game->Path("QoFiles\\" + relative);
    }
    // Opens Probe.bin until the archive refuses and closes it again, so the count itself uses up
    // no slots.
    int FreeSlots() const { return FreeFileSlots(Path("Probe.bin")); }

    std::unique_ptr<EngineGame> game;
};

TEST_F(SceneFiles, HeaderReadsItsNamesLightAndFlags) {
    ASSERT_TRUE(Open({QoFile("Scn\\c000.wsb", datakit::SceneHeaderBytes(EntranceHeader()))}));
    SceneHeader header;
    // Stale text longer than the "fw" that replaces it: if the reader copied two characters
    // without clearing the rest, the name would come out as "fwd".
    header.names[3] = {'o', 'l', 'd'};
    ASSERT_TRUE(ReadSceneHeader(Path("Scn\\c000.wsb"), header));
    // One hex digit per name, lowest digit first: 4 for c000, 5 for movie, 7 for theme01 and 2 for
    // fw.
    EXPECT_EQ(header.nameLengths, 0x2754);
    EXPECT_EQ(NameText(header.names[SceneHeader::kEffectName]), "c000");
    EXPECT_EQ(NameText(header.names[SceneHeader::kMovieName]), "movie");
    EXPECT_EQ(NameText(header.names[SceneHeader::kMusicName]), "theme01");
    EXPECT_EQ(NameText(header.names[SceneHeader::kFireworkName]), "fw");
    EXPECT_EQ(header.light[60], 4);
    // The 16-bit 0xBEEF lies low byte first, so 0xEF is at 82 and 0xBE at 83.
    EXPECT_EQ(header.light[82], 0xEF);
    EXPECT_EQ(header.light[83], 0xBE);
    EXPECT_EQ(header.flags, 0x0091);
}

TEST_F(SceneFiles, TimelineReadsNamesFramesAndEventsWithFrameZeroAsOne) {
    ASSERT_TRUE(Open({QoFile("Eff\\c000.web", datakit::EffectBytes(FilesTimeline()))}));
    SceneTimeline timeline;
    ASSERT_TRUE(ReadEffectFile(Path("Eff\\c000.web"), timeline));
    EXPECT_EQ(NameText(timeline.nameA), "c000");
    EXPECT_EQ(NameText(timeline.nameB), "rope0");
    EXPECT_EQ(NameText(timeline.nameC), "face");
    ASSERT_EQ(timeline.CameraCount(), 2);
    EXPECT_EQ(NameText(timeline.cameraNames[0]), "cam0");
    EXPECT_EQ(NameText(timeline.cameraNames[1]), "camB1");
    EXPECT_EQ(NameText(timeline.propName), "pole");
    EXPECT_EQ(timeline.endFrame, 120);
    EXPECT_EQ(timeline.performerStartFrame, 10);
    EXPECT_EQ(timeline.rivalCaptionOnFrame, 50);
    EXPECT_EQ(timeline.rivalCaptionOffFrame, 70);
    EXPECT_EQ(timeline.musicStartFrame, 3);
    EXPECT_EQ(timeline.announcerStartFrame, 30);

    // Packs an event into a tuple so that one comparison covers both frames and the value.
    auto triple = [](const SceneEvent& e) { return std::tuple(e.first, e.second, e.value); };
    ASSERT_EQ(timeline.soundEvents.size(), 2u);
    // Written as frames 0 and 0: the start and the end of a sound both become 1, while the 20 and
    // 60 of the next sound stay as they are.
    EXPECT_EQ(triple(timeline.soundEvents[0]), std::tuple(1, 1, 77u));
    EXPECT_EQ(triple(timeline.soundEvents[1]), std::tuple(20, 60, 100u));
    ASSERT_EQ(timeline.valueEvents.size(), 2u);
    // Value events keep frame 0, unlike sounds and flashes, and their second frame is left at 0
    // because the file gives them a single frame.
    EXPECT_EQ(triple(timeline.valueEvents[0]), std::tuple(0, 0, 0x12345678u));
    EXPECT_EQ(triple(timeline.valueEvents[1]), std::tuple(7, 0, 9u));
    ASSERT_EQ(timeline.flashEvents.size(), 2u);
    EXPECT_EQ(timeline.flashEvents[0].first, 1);
    EXPECT_EQ(timeline.flashEvents[1].first, 40);
}

// With no cameras the file carries a spare name where the camera names would be. The reader has to
// step over it, or the prop name, the frames and the events behind it would all be read from the
// wrong place; that is why the later fields are checked again here.
TEST_F(SceneFiles, TimelineWithoutCamerasConsumesTheSpareName) {
    datakit::EffectFile file = FilesTimeline();
    file.cameras = {};
    file.spare = "spare-name";
    ASSERT_TRUE(Open({QoFile("Eff\\c000.web", datakit::EffectBytes(file))}));
    SceneTimeline timeline;
    ASSERT_TRUE(ReadEffectFile(Path("Eff\\c000.web"), timeline));
    EXPECT_EQ(timeline.CameraCount(), 0);
    EXPECT_EQ(NameText(timeline.cameraNames[0]), "");
    EXPECT_EQ(NameText(timeline.spareName), "spare-name");
    EXPECT_EQ(NameText(timeline.propName), "pole");
    EXPECT_EQ(timeline.endFrame, 120);
    EXPECT_EQ(timeline.announcerStartFrame, 30);
    ASSERT_EQ(timeline.soundEvents.size(), 2u);
    EXPECT_EQ(timeline.soundEvents[1].value, 100u);
}

TEST_F(SceneFiles, CameraFileReadsKeysAndSwitchFrameZeroAsOne) {
    ASSERT_TRUE(Open({QoFile("Cam\\cam0.wcb", datakit::CameraBytes(Camera()))}));
    SceneCamera camera;
    ASSERT_TRUE(camera.Load(Path("Cam\\cam0.wcb")));
    EXPECT_EQ(std::string(camera.magic.data(), 4), "WCAM");
    EXPECT_EQ(camera.keyCounts[0], 2);
    EXPECT_EQ(camera.keyCounts[7], 1);
    // The counts of the switch tracks follow those of the key tracks in the same array, so switch
    // track 1 is at kTracks + 1.
    EXPECT_EQ(camera.keyCounts[SceneCamera::kTracks + 1], 1);
    ASSERT_EQ(camera.tracks[0].size(), 2u);
    const CameraKey& key = camera.tracks[0][1];
    EXPECT_EQ(key.frame, 10);
    EXPECT_FLOAT_EQ(key.value, 2.0f);
    EXPECT_FLOAT_EQ(key.inTangent, 0.5f);
    EXPECT_FLOAT_EQ(key.outTangent, 0.25f);
    EXPECT_FLOAT_EQ(camera.tracks[7][0].value, 30.0f);
    ASSERT_EQ(camera.switchTracks[1].size(), 1u);
    // Written as frame 0 and read as 1, the same rule as for sounds and flashes.
    EXPECT_EQ(camera.switchTracks[1][0].onFrame, 1);
    EXPECT_EQ(camera.switchTracks[1][0].offFrame, 100);
}

// Each file kind through its own reader: true when it read.
struct Reader {
    const char* name;
    // Relative to the scene folder; the tests use it both to store the file and to read it back.
    std::string path;
    std::function<bool(const std::string&)> read;
};

// The order matters: the refusal cases pick a reader by its position, 0 for header, 1 for timeline
// and 2 for camera.
std::vector<Reader> Readers() {
    return {
        {"header", "Scn\\c000.wsb",
         [](const std::string& p) {
             SceneHeader header;
             const bool ok = ReadSceneHeader(p, header);
             // A refused header leaves nothing half read behind.
             EXPECT_TRUE(ok || NameText(header.names[0]).empty());
             return ok;
         }},
        {"timeline", "Eff\\c000.web",
         [](const std::string& p) {
             SceneTimeline timeline;
             const bool ok = ReadEffectFile(p, timeline);
             // A refused timeline must come back with no sound events and no first name, even when
             // the error is met near the end of the file.
             EXPECT_TRUE(ok || (timeline.soundEvents.empty() && NameText(timeline.nameA).empty()));
             return ok;
         }},
        {"camera", "Cam\\cam0.wcb",
         [](const std::string& p) {
             SceneCamera camera;
             const bool ok = camera.Load(p);
             EXPECT_TRUE(ok || camera.tracks[0].empty());
             return ok;
         }},
    };
}

// Cuts bytes off the end. The cut must not exceed the size, since the unsigned subtraction would
// wrap to a huge length.
std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t cut) {
    bytes.resize(bytes.size() - cut);
    return bytes;
}

// Overwrites two bytes, low byte first, in a copy. The at calls throw when the offset lies outside
// the file, so a wrong offset fails the test instead of writing past the buffer.
std::vector<uint8_t> WithU16(std::vector<uint8_t> bytes, size_t at, uint16_t value) {
    bytes.at(at) = static_cast<uint8_t>(value);
    bytes.at(at + 1) = static_cast<uint8_t>(value >> 8);
    return bytes;
}

// Files every reader must refuse: with a clear line naming the file and no archive file left
// open.
TEST_F(SceneFiles, RefusesBadFilesNamingThemAndClosingThem) {
    datakit::SceneHeaderFile badHeader = EntranceHeader();
    badHeader.badMagic = true;
    datakit::EffectFile badTimeline = FilesTimeline();
    badTimeline.badMagic = true;
    datakit::EffectFile sixCameras = FilesTimeline();
    sixCameras.cameras = {"a", "b", "c", "d", "e", "f"};
    datakit::CameraFile badCamera = Camera();
    badCamera.badMagic = true;
    const std::vector<uint8_t> header = datakit::SceneHeaderBytes(EntranceHeader());
    const std::vector<uint8_t> timeline = datakit::EffectBytes(FilesTimeline());
    const std::vector<uint8_t> camera = datakit::CameraBytes(Camera());

    struct Case {
        const char* what;
        // Position in the table from Readers.
        int reader;
        std::vector<uint8_t> bytes;
        // Words the debug line must contain, which shows that the file was refused for the
        // intended reason and not for another one.
        const char* detail;
    };
    // Each patched count asks for more than the file holds. 0xFFFF at offset 12 makes the four
    // header names 15 long, 60 bytes in place of 18. 0xF222 at offset 16 raises the flash count in
    // the top digit to 15 while two flashes are stored. Offset 16 + 2 * 6 = 28 is the count of
    // camera track 6, which is empty in the sample. The last case leaves just 20 bytes of the
    // camera file.
    const std::vector<Case> cases = {
        {"header magic", 0, datakit::SceneHeaderBytes(badHeader), "magic"},
        {"header short by a byte", 0, Truncated(header, 1), "ends"},
        {"header name lengths past the end", 0, WithU16(header, 12, 0xFFFF), "ends"},
        {"timeline magic", 1, datakit::EffectBytes(badTimeline), "magic"},
        {"six cameras", 1, datakit::EffectBytes(sixCameras), "camera names"},
        {"timeline short by a byte", 1, Truncated(timeline, 1), "ends"},
        {"fifteen flash events", 1, WithU16(timeline, 16, 0xF222), "ends"},
        {"empty timeline", 1, {}, "magic"},
        {"camera magic", 2, datakit::CameraBytes(badCamera), "magic"},
        {"camera short by a byte", 2, Truncated(camera, 1), "past the end"},
        {"camera count past the end", 2, WithU16(camera, 16 + 2 * 6, 0xFFFF), "past the end"},
        {"camera header cut", 2, Truncated(camera, camera.size() - 20), "header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied, because the vector returned by Readers is gone at the end of this statement and
        // a reference into it would dangle.
        const Reader reader = Readers()[static_cast<size_t>(c.reader)];
        ASSERT_TRUE(Open({QoFile(reader.path, c.bytes)}));
        const int freeBefore = FreeSlots();
        // Starts after Open, so lines logged while the game is built are not counted. The slot
        // count below runs inside the capture, so the single expected line also means that the
        // probe's refused open logs nothing.
        DebugCapture capture;
        EXPECT_FALSE(reader.read(Path(reader.path)));
        EXPECT_EQ(FreeSlots(), freeBefore);
        ASSERT_EQ(capture.lines.size(), 1u);
        EXPECT_TRUE(capture.Mentions("Load Failed  " + Path(reader.path))) << capture.lines[0];
        EXPECT_TRUE(capture.Mentions(c.detail)) << capture.lines[0];
    }
}

TEST_F(SceneFiles, MissingFilesAreRefusedAndGoodOnesLeaveNothingOpen) {
    ASSERT_TRUE(Open({QoFile("Scn\\c000.wsb", datakit::SceneHeaderBytes(EntranceHeader())),
                      QoFile("Eff\\c000.web", datakit::EffectBytes(FilesTimeline())),
                      QoFile("Cam\\cam0.wcb", datakit::CameraBytes(Camera()))}));
    // Compared once after all the reads, good and missing alike, so a file left open by any of
    // them shows up as a lower count at the end.
    const int freeBefore = FreeSlots();
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        EXPECT_TRUE(reader.read(Path(reader.path)));
        DebugCapture capture;
        EXPECT_FALSE(reader.read(Path("missing.bin")));
        EXPECT_TRUE(capture.Mentions("missing.bin"));
    }
    EXPECT_EQ(FreeSlots(), freeBefore);
}

}  // namespace
}  // namespace bex::test
