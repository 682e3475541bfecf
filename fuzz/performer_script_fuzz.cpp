// The performer script reader over a script file in an archive whose one motion is
// "walk.fmo": whatever the text, it ends with nothing open and, on refusal, nothing loaded.
#include <cstdlib>
#include <string>
#include <vector>

#include "FmoWriter.h"
#include "FuzzSeeds.h"
#include "SceneFileWriters.h"
#include "SceneFuzzWorld.h"
#include "arena/scenes/ScenePerformers.h"

namespace {

// Copies by iterator rather than as a C string, so the seed with a zero inside it keeps the bytes
// after that zero.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    datakit::PerformerScript two;
    two.performers = {{0.0f, 310.0f, {{"walk.fmo", 1, 0}, {"walk.fmo", 0, 4}}},
                      {-20.5f, 300.0f, {{"walk.fmo", 1, 8}}}};
    const std::string text = datakit::PerformerScriptText(two);
    datakit::PerformerScript unmarked = two;
    unmarked.noMarker = true;
    datakit::PerformerScript tooMany = two;
    // The script claims five performers but describes two; the next variant claims none while
    // still describing both.
    tooMany.countOverride = 5;
    datakit::PerformerScript none = two;
    none.countOverride = 0;
    datakit::PerformerScript missing;
    // The first motion is in the archive and the second is not, so a refusal here comes with a
    // motion already loaded that has to be given back.
    missing.performers = {{0.0f, 0.0f, {{"walk.fmo", 1, 0}, {"gone.fmo", 1, 0}}}};
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // After the whole, cut and miscounted scripts come hand-written ones: a count one past the
    // largest 32-bit signed integer, values that are not finite or too large for a float, a
    // 500-character name, a negative field, a line with no fields, doubled carriage returns and an
    // embedded zero.
    return {
        Bytes(text),
        Bytes(crlf),
        Bytes(text.substr(0, text.size() / 2)),
        Bytes(text.substr(0, text.size() - 1)),
        Bytes(datakit::PerformerScriptText(unmarked)),
        Bytes(datakit::PerformerScriptText(tooMany)),
        Bytes(datakit::PerformerScriptText(none)),
        Bytes(datakit::PerformerScriptText(missing)),
        Bytes("ENTERMOTIONDATA\nCharaNum,2147483648\n"),
        Bytes("ENTERMOTIONDATA\nCharaNum,1\nStart,nan,inf\nEOF\n"),
        Bytes("ENTERMOTIONDATA\nCharaNum,1\nStart,1e99,0\n" + std::string(500, 'w') +
              ",1,0\nEOF\n"),
        Bytes("ENTERMOTIONDATA\nCharaNum,1\nStart,0,0\nwalk.fmo,1,-5\nwalk.fmo\nEOF\n"),
        Bytes(std::string("ENTERMOTIONDATA\r\r\nCharaNum,1\r\r\nStart,0,0\nwalk.fmo") + '\0' +
              ",1,0\nEOF"),
        {},
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The motions the scripts name live in an archive written once; the script is parsed from
    // memory, up to its first zero as the reader does.
    static SceneFuzzWorld world;
    // The static initializer writes the archive on the first input only, after the world above it
    // has been built.
    static const bool installed = [] {
        datakit::FmoTrack root{"sub_body"};
        root.channels[5] = {{0, 0.0f, 0.0f}};
        world.Install({{"Fmo\\Ruvex\\fmo\\walk.fmo", datakit::FmoBytes({30, {root}})}}, {}, {});
        return true;
    }();
    (void)installed;
    // The input has no terminating zero of its own; the string copy adds one, so c_str() can be
    // parsed without running past the end.
    const std::string text(reinterpret_cast<const char*>(data), size);
    bex::ScenePerformers performers;
    bex::ModelManager& models = world.game->models;
    const bool read = performers.ParseMotionScript(text.c_str(), "c000.mdf");
    if (!read) {
        // The model manager is shared by all inputs, so a zero cache count here also relies on
        // each accepted script having released its motions below.
        if (performers.count != 0 || models.motionCacheCount != 0) std::abort();
        return 0;
    }
    if (performers.count < 1 || performers.count > bex::ScenePerformers::kPerformers) std::abort();
    // Walks every performer slot, not just the first count, so a motion left in an unused slot is
    // checked and released as well.
    for (bex::ScenePerformer& performer : performers.performers) {
        for (const bex::PerformerMotion& line : performer.chain) {
            if (!line.motion || line.ground > 1 || line.blendStep < 0.0f || line.blendStep > 1.0f)
                std::abort();
            // One release for each chain line, even where lines name the same motion: a script
            // using "walk.fmo" three times gets three releases.
            models.ReleaseFMO(line.motion);
        }
        performer.chain.clear();
    }
    // With each line released once, anything still cached means the reader took more holds on a
    // motion than its chains show.
    if (models.motionCacheCount != 0) std::abort();
    return 0;
}
