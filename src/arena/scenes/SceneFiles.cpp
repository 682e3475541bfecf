/*
 * Decodes scene header and effect timeline files from raw bytes. Both readers go through
 * ReadSceneFile, which fetches the bytes, hands them to the matching parser and reports a refusal.
 * A parser reads the packed lengths and counts before the names and lists, since they set how many
 * bytes those take. On false the destination is left in its default state.
 */
#include "arena/scenes/SceneFiles.h"

#include <cstring>
#include <vector>

#include "common/ByteReader.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

constexpr char kEndsEarly[] = "the file ends before its counts and lengths say";

// Index 0 is the lowest four bits: 0x4321 with index 2 gives 3.
uint32_t Nibble(uint32_t packed, int index) {
    return (packed >> (4 * index)) & 0xF;
}

// A name of at most 15 characters into a zero-filled field, so it stays terminated.
void ReadName(ByteReader& in, uint32_t length, SceneName& name) {
    name = {};
    in.Take(name.data(), length);
}

// Frame 0 of a sound or flash event is read as 1, so that it still fires on the first tick.
uint16_t EventFrame(uint16_t frame) {
    return frame == 0 ? 1 : frame;
}

template <typename Body, typename Parse>
bool ReadSceneFile(const std::string& path, Body& body, Parse parse) {
    // Reset here as well as in the parser, because a file that cannot be read never reaches the
    // parser.
    body = Body{};
    std::vector<uint8_t> bytes;
    if (!ReadArchiveFile(path, bytes)) {
        LoadFailed("Load Failed  %s", path.c_str());
        return false;
    }
    std::string error;
    if (!parse(bytes, body, error)) {
        LoadFailed("Load Failed  %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool ParseSceneHeader(std::span<const uint8_t> bytes, SceneHeader& header, std::string& error) {
    header = {};
    ByteReader in(bytes);
    if (!in.Magic("WSCN")) {
        error = "not a scene header (no WSCN magic)";
        return false;
    }
    in.Skip(8);
    const uint16_t lengths = in.U16();
    for (int i = 0; i < 4; ++i)
        ReadName(in, Nibble(lengths, i), header.names[static_cast<size_t>(i)]);
    in.Take(header.light.data(), header.light.size());
    header.flags = in.U16();
    // One test stands for all the reads above; a partly filled header is wiped rather than handed
    // back.
    if (in.Failed()) {
        header = {};
        error = kEndsEarly;
        return false;
    }
    header.nameLengths = lengths;
    return true;
}

bool ParseEffectFile(std::span<const uint8_t> bytes, SceneTimeline& timeline, std::string& error) {
    timeline = {};
    ByteReader in(bytes);
    if (!in.Magic("WEFF")) {
        error = "not an effect timeline (no WEFF magic)";
        return false;
    }
    in.Skip(8);
    const uint32_t lengths = in.U32();
    const uint16_t counts = in.U16();
    const int cameras = counts & 0xF;
    // The 4-bit count can say up to 15 while cameraNames holds 5, so without this test the loop
    // below could write past the array.
    if (cameras > SceneTimeline::kMaxCameras) {
        error = std::to_string(cameras) + " camera names, at most " +
                std::to_string(SceneTimeline::kMaxCameras) + " fit";
        return false;
    }
    ReadName(in, Nibble(lengths, 0), timeline.nameA);
    ReadName(in, Nibble(lengths, 1), timeline.nameB);
    ReadName(in, Nibble(lengths, 2), timeline.nameC);
    // All camera names share one length, nibble 3.
    for (int i = 0; i < cameras; ++i)
        ReadName(in, Nibble(lengths, 3), timeline.cameraNames[static_cast<size_t>(i)]);
    // The spare name takes up bytes in the file only when there are no cameras; reading it
    // otherwise would shift every later field.
    if (cameras == 0) ReadName(in, Nibble(lengths, 4), timeline.spareName);
    ReadName(in, Nibble(lengths, 5), timeline.propName);
    timeline.endFrame = in.U16();
    timeline.performerStartFrame = in.U16();
    timeline.rivalCaptionOnFrame = in.U16();
    timeline.rivalCaptionOffFrame = in.U16();
    timeline.musicStartFrame = in.U16();
    timeline.announcerStartFrame = in.U16();
    // With counts 0x1032 there are 2 cameras, 3 sound events, no value events and 1 flash event.
    // The loop stops after a failed read, so a short file adds no further empty events.
    for (uint32_t i = Nibble(counts, 1); i > 0 && !in.Failed(); --i) {
        SceneEvent& e = timeline.soundEvents.emplace_back();
        e.first = EventFrame(in.U16());
        e.second = EventFrame(in.U16());
        e.value = in.U32();
    }
    for (uint32_t i = Nibble(counts, 2); i > 0 && !in.Failed(); --i) {
        SceneEvent& e = timeline.valueEvents.emplace_back();
        // Unlike sound and flash events, a value event keeps frame 0.
        e.first = in.U16();
        e.value = in.U32();
    }
    for (uint32_t i = Nibble(counts, 3); i > 0 && !in.Failed(); --i)
        timeline.flashEvents.push_back({EventFrame(in.U16()), 0, 0});
    if (in.Failed()) {
        timeline = {};
        error = kEndsEarly;
        return false;
    }
    timeline.nameLengths = lengths;
    timeline.counts = counts;
    return true;
}

bool ReadSceneHeader(const std::string& path, SceneHeader& header) {
    return ReadSceneFile(path, header, ParseSceneHeader);
}

bool ReadEffectFile(const std::string& path, SceneTimeline& timeline) {
    return ReadSceneFile(path, timeline, ParseEffectFile);
}

// Bounded by the field size, so a field of 16 characters without a zero is not read past its end.
std::string NameText(const SceneName& name) {
    return std::string(name.data(), strnlen(name.data(), name.size()));
}

}  // namespace bex
