/*
 * Checks what loading a firework list builds: each usable entry becomes an instance set up from
 * its definition and launch position, and sound or event definitions add timed events, sorted for
 * playback. The tests put their own definition file into a FireworksWorld, call Load or
 * AddExtraFireworkList, and read the manager's instances, events and room without stepping a
 * frame. The texture lists have to be loaded before a list, which FireworksWorld does in its
 * constructor. Clear empties instances and events but keeps the reserved room, so cases sharing a
 * world share that room.
 */
#include <algorithm>

#include "FireworksFixture.h"
#include "SampleInstall.h"
#include "shell/app/StartUp.h"

namespace bex::test {
namespace {

// Seconds in one frame of a list; an entry's frame number times this is its time.
constexpr float kTick = 1.0f / 60.0f;

struct SoundCase {
    const char* name;
    std::vector<FireworkEntry> entries;
    // The frames whose sound events are kept, and their rows.
    std::vector<std::pair<int, int32_t>> sounds;
};

// A sound is dropped when the same row sounded five frames earlier or less: after 60, frames 63
// and 65 go, while 66 and 70 stay. A different row in between ends this, so row 5 at 62 is kept
// although it also played at 60. The entry at frame 3 makes sure that the start of the list does
// not count as an earlier sound.
TEST(FireworksLoad, OneSoundOfARowWithinFiveFrames) {
    datakit::FireworkBase base;
    base.definitions[0] = SoundOnly(5);
    base.definitions[1] = SoundOnly(6);
    const std::vector<SoundCase> cases = {
        {"3 then 10 frames apart", {{60, 0, 0}, {63, 0, 0}, {70, 0, 0}}, {{60, 5}, {70, 5}}},
        {"5 frames apart", {{60, 0, 0}, {65, 0, 0}}, {{60, 5}}},
        {"6 frames apart", {{60, 0, 0}, {66, 0, 0}}, {{60, 5}, {66, 5}}},
        {"another row between", {{60, 0, 0}, {61, 1, 0}, {62, 0, 0}}, {{60, 5}, {61, 6}, {62, 5}}},
        {"a row at frame 3 of the list", {{3, 0, 0}}, {{3, 5}}},
    };
    FireworksWorld world(base);
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.Fireworks().Clear();
        // A dropped sound does not drop its entry: Load still counts it.
        ASSERT_EQ(world.Load(c.entries), static_cast<int>(c.entries.size()));
        const std::vector<FireworkEvent>& events = world.Fireworks().events;
        ASSERT_EQ(events.size(), c.sounds.size());
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].type, FireworkEvent::kSound);
            EXPECT_EQ(events[i].value, c.sounds[i].second);
            EXPECT_FLOAT_EQ(events[i].time, static_cast<float>(c.sounds[i].first) * kTick);
        }
    }
    world.Fireworks().Clear();
    world.Load({{60, 0, 0}});
    // Compared exactly, where the loop above allows a few units of rounding.
    EXPECT_EQ(world.Fireworks().events[0].time, 1.0f) << "frame 60 is one second exactly";
}

// An event's time is its entry's frame in seconds plus the definition's eventTime, and eventA
// serves as a label here. Entry {30, 2, 0} gives 0.5 + 0.5 = 1.0 and so ties with the three
// entries at frame 60. It comes second in the list, so its 3 lands between the first 1 and the
// later 2; an unstable sort could mix these up.
TEST(FireworksLoad, EventsAreSortedWithEqualTimesInListOrder) {
    datakit::FireworkBase base;
    base.definitions[0] = EventOnly(FireworkEvent::kFlash, 1.0f);
    base.definitions[1] = EventOnly(FireworkEvent::kFlash, 2.0f);
    // Fires half a second after its entry.
    base.definitions[2] = EventOnly(FireworkEvent::kFlash, 3.0f, 0.5f);
    FireworksWorld world(base);
    world.Load({{60, 0, 0}, {30, 2, 0}, {0, 1, 0}, {60, 1, 0}, {60, 0, 0}});
    std::vector<std::pair<float, float>> order;
    for (const FireworkEvent& event : world.Fireworks().events)
        order.push_back({event.time, event.a});
    const std::vector<std::pair<float, float>> expected = {
        {0.0f, 2.0f}, {1.0f, 1.0f}, {1.0f, 3.0f}, {1.0f, 2.0f}, {1.0f, 1.0f}};
    ASSERT_EQ(order.size(), expected.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_FLOAT_EQ(order[i].first, expected[i].first) << i;
        EXPECT_EQ(order[i].second, expected[i].second) << i;
    }
    // Loading leaves playback in front of the first event and already running.
    EXPECT_EQ(world.Fireworks().cursor, 0u);
    EXPECT_EQ(world.Fireworks().running, 1);
}

// For this event type the value holds a performer index. All four entries share definition 0, so
// the launch position alone makes the difference: 43 gives 1, while its neighbours 42 and 44, and
// 0, give 0.
TEST(FireworksLoad, LaunchPosition43SendsTheEffectToTheSecondPerformer) {
    datakit::FireworkBase base;
    base.definitions[0] = EventOnly(3);
    FireworksWorld world(base);
    world.Load({{0, 0, 42}, {1, 0, 43}, {2, 0, 44}, {3, 0, 0}});
    std::vector<int32_t> performers;
    for (const FireworkEvent& event : world.Fireworks().events)
        performers.push_back(event.value);
    EXPECT_EQ(performers, (std::vector<int32_t>{0, 1, 0, 0}));
}

// The first list reserves its own entries and two more; lists added later must fit in that.
TEST(FireworksLoad, AListThatDoesNotFitTheRoomIsIgnoredWhole) {
    // The numbers: four entries reserve 4 + 2 = 6. The three of c106 would make 7, so none of them
    // is added; the two of c002 fill the room exactly, and the single one of c024 is then too
    // many.
    datakit::FireworkBase base;
    base.definitions[0] = EventOnly(FireworkEvent::kFlash, 1.0f);
    base.definitions[1] = EventOnly(FireworkEvent::kFlash, 2.0f);
    FireworksWorld world(base, {ListFile("c002_x", {{10, 1, 0}, {20, 1, 0}}),
                                ListFile("c106_x", {{10, 1, 0}, {20, 1, 0}, {30, 1, 0}}),
                                ListFile("c024_x", {{10, 1, 0}})});
    FireworksManager& fireworks = world.Fireworks();
    const std::vector<FireworkEntry> four = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};

    ASSERT_EQ(world.Load(four), 4);
    EXPECT_EQ(fireworks.room, 6u);
    // Kept to see that adding a list does not reallocate the instances, which would leave pointers
    // to them dangling.
    const FireworkEffect* first = &fireworks.instances.front();
    fireworks.AddExtraFireworkList("c106");
    EXPECT_EQ(fireworks.instances.size(), 4u) << "three more do not fit";
    EXPECT_EQ(fireworks.events.size(), 4u);
    fireworks.AddExtraFireworkList("c002");
    EXPECT_EQ(fireworks.instances.size(), 6u);
    EXPECT_EQ(fireworks.events.size(), 6u);
    EXPECT_EQ(&fireworks.instances.front(), first) << "instances never move";
    fireworks.AddExtraFireworkList("c024");
    EXPECT_EQ(fireworks.instances.size(), 6u) << "the room is full";

    // The room is kept across a clear: a smaller first list does not shrink it.
    fireworks.Clear();
    EXPECT_TRUE(fireworks.instances.empty());
    EXPECT_TRUE(fireworks.events.empty());
    // One entry alone would reserve 1 + 2 = 3, too little for the three that c106 adds; the kept
    // room of 6 takes all four.
    ASSERT_EQ(world.Load({{0, 0, 0}}), 1);
    EXPECT_EQ(fireworks.room, 6u);
    fireworks.AddExtraFireworkList("c106");
    EXPECT_EQ(fireworks.instances.size(), 4u);
}

// The name decides, not whether a file exists: c000 has a list ready and still adds nothing.
// "C002" shows that case matters, and null is accepted and adds nothing. The file's name has a
// suffix the caller leaves out, as c002 loads c002_x.
TEST(FireworksLoad, OnlyTheThreeScenesAddAnExtraList) {
    datakit::FireworkBase base;
    base.definitions[0] = EventOnly(FireworkEvent::kFlash, 1.0f);
    FireworksWorld world(base,
                         {ListFile("c002_x", {{10, 0, 0}}), ListFile("c106_x", {{10, 0, 0}}),
                          ListFile("c024_x", {{10, 0, 0}}), ListFile("c000_x", {{10, 0, 0}})});
    for (const char* name :
         std::vector<const char*>{"c002", "c106", "c024", "c000", "C002", "", nullptr}) {
        SCOPED_TRACE(name ? name : "null");
        world.Fireworks().Clear();
        // Nothing is loaded before this, so an extra list does not depend on a first one.
        world.Fireworks().AddExtraFireworkList(name);
        const bool named = name && (std::string(name) == "c002" || std::string(name) == "c106" ||
                                    std::string(name) == "c024");
        EXPECT_EQ(world.Fireworks().instances.size(), named ? 1u : 0u);
    }
}

TEST(FireworksLoad, NothingWithoutThePicturesOrTheDefinitions) {
    datakit::FireworkBase base;
    base.definitions[0] = EventOnly(FireworkEvent::kFlash, 1.0f);
    FireworksWorld world(base);
    FireworksManager& fireworks = world.Fireworks();
    // Release drops the texture lists, and Load then returns 0 although the definitions are still
    // in the archive.
    fireworks.Release();
    EXPECT_EQ(world.Load({{0, 0, 0}}), 0) << "texture lists not loaded";

    fireworks.LoadTextureLists();
    // The definitions are read during Load, so they can be taken away after the world has started.
    // The archives are written anew from the samples, without the world's own file and with the
    // samples' definition file removed, then opened again so that lookups use the new set.
    std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
    for (datakit::ArchiveContent& content : set)
        std::erase_if(content.files, [](const datakit::ArchiveFile& f) {
            return f.path == "effect\\effectbase.bin";
        });
    datakit::WriteArchiveSet(world.world.headless.Install().Path(), set);
    ASSERT_TRUE(InitArchive(world.Game()));
    // Created after the archives are reopened, so it holds just the lines of the failing Load.
    DebugLines debug;
    EXPECT_EQ(world.Load({{0, 0, 0}}), 0);
    EXPECT_TRUE(fireworks.instances.empty());
    EXPECT_EQ(fireworks.running, 0);
    EXPECT_TRUE(debug.Any("HANABI:could not open EffectBaseFile[")) << "the path is reported";
    EXPECT_TRUE(debug.Any("effectbase.bin]."));
}

// List 6 has no pictures at all, and list 9 has 26 entries of which 10 are blank. A blank is a
// null entry that still counts in Size, so code taking a picture by index has to expect null.
TEST(FireworksLoad, EveryTextureListFindsItsPictures) {
    FireworksWorld world({});
    const std::vector<size_t> sizes = {1, 2, 9, 9, 16, 15, 0, 5, 16, 26};
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(world.Fireworks().textureLists[i].Size(), sizes[i]) << "list " << i;
    const TextureList& withBlanks = world.Fireworks().textureLists[9];
    EXPECT_EQ(std::count(withBlanks.entries.begin(), withBlanks.entries.end(), nullptr), 10);
    world.Fireworks().Release();
    for (const TextureList& list : world.Fireworks().textureLists)
        EXPECT_EQ(list.Size(), 0u);
}

TEST(FireworksLoad, ADefinitionSetsUpItsEmitterAndParts) {
    datakit::FireworkBase base;
    base.positions[7] = {10, 20, 30};
    // The index matters as well as the fields: the lean checked below belongs to definition 24.
    datakit::FireworkDefinition& d = base.definitions[24];
    d.emitter = 1;
    d.pattern = 3;
    d.particleTextures = 1;
    d.maxParticles = 20;
    d.rate = 100;
    d.particleSize = 5;
    // Packed as alpha, red, green, blue: 0x80 is alpha 128, 0xFF red 255, 0x40 green 64 and 0x00
    // blue 0. Each is multiplied by 0.003921569, about 1/255, to give the channels checked below.
    d.startColour = 0x80FF4000u;
    d.endColour = 0x00000000u;
    d.offset = {1, 2, 3};
    d.velocity = {0, 5, 0};
    d.acceleration = {0, -1, 0};
    d.spokeRadius = 2;
    d.spokeTurns = 0.5f;
    d.sprites = 1;
    d.twoSprites = 1;
    d.spriteTextures = 4;
    d.spriteColour = 0xFFFFFFFFu;
    d.spriteWidth = 10;
    d.spriteHeight = 10;
    d.spriteCycle = 1.0f;
    d.spriteLoops = 1;
    d.puffs = 1;
    d.puffTextures = 8;
    d.puffCount = 4;
    d.puffSize = 3;
    d.puffLife = 1.0f;
    d.puffInterval = 0.1f;
    d.flare = 1;
    d.flareCentre = 0xFFFFFFFFu;
    d.flareScale = 12;
    d.flareStar = 2;
    d.flareCurve = 0;
    FireworksWorld world(base);
    ASSERT_EQ(world.Load({{30, 24, 7}}), 1);
    const FireworkEffect& e = world.Fireworks().instances[0];
    EXPECT_EQ(e.pattern, 3);
    // Launch position 7 plus the definition's offset: 10 + 1, 20 + 2 and 30 + 3.
    EXPECT_EQ(e.position.x, 11.0f);
    EXPECT_EQ(e.position.y, 22.0f);
    EXPECT_EQ(e.position.z, 33.0f);
    EXPECT_EQ(e.velocity.y, 5.0f);
    EXPECT_EQ(e.acceleration.y, -1.0f);
    EXPECT_EQ(e.particles.size(), 20u);
    EXPECT_EQ(e.rate, 100u);
    EXPECT_EQ(e.textures, &world.Fireworks().textureLists[1]);
    EXPECT_FLOAT_EQ(e.startColour.r, 1.0f);
    EXPECT_FLOAT_EQ(e.startColour.g, 64 * 0.003921569f);
    EXPECT_FLOAT_EQ(e.startColour.b, 0.0f);
    EXPECT_FLOAT_EQ(e.startColour.a, 128 * 0.003921569f);
    // No field of the definition holds a jitter; loading sets this value itself.
    EXPECT_EQ(e.colourJitter, 0.3f);
    EXPECT_EQ(e.size, 5.0f);
    EXPECT_EQ(e.spokeRadius, 2.0f);
    EXPECT_EQ(e.spokeTurns, 0.5f);
    // Definition 24 leans to -x.
    EXPECT_LT(e.orientation(1, 0), 0.0f);
    // The y part stays positive, so the emitter is tilted by less than a quarter turn and not
    // flipped over.
    EXPECT_GT(e.orientation(1, 1), 0.0f);
    // One sprite, and a second because twoSprites is set; both then use the same texture list.
    EXPECT_EQ(e.spriteCount, 2);
    EXPECT_EQ(e.sprites[1].textures, &world.Fireworks().textureLists[4]);
    EXPECT_EQ(e.puffs.puffs.size(), 4u);
    EXPECT_EQ(e.flare.scale, 12.0f);
    EXPECT_EQ(e.flare.curve.size(), 4u);
    // Scheduled half a second on, not yet emitting.
    EXPECT_FLOAT_EQ(e.clock, -0.5f);
    // The clock starts at minus the delay: entry frame 30 is 30 / 60 = 0.5 seconds.
    EXPECT_EQ(e.delay, 30 * 0.016666668f);
}

// Values a list or a definition file cannot mean are left out with a line, not read past.
TEST(FireworksLoad, OutOfRangeValuesAreLeftOut) {
    // Definitions run from 0 to 109 and positions from 0 to 53; entry {0, 109, 53} uses the last
    // of both and has to pass.
    datakit::FireworkBase base;
    base.definitions[0] = EventOnly(FireworkEvent::kFlash, 1.0f);
    base.definitions[109] = EventOnly(FireworkEvent::kFlash, 2.0f);
    base.definitions[1] = EventOnly(7);
    base.definitions[2] = EventOnly(-1);
    // These four start out valid, with ten particles and two puffs each, so a single bad value
    // shows which part is lost and which is still built.
    for (size_t i : {3u, 4u, 5u, 6u}) {
        base.definitions[i].emitter = 1;
        base.definitions[i].maxParticles = 10;
        base.definitions[i].rate = 10;
        base.definitions[i].particleTextures = 0;
        base.definitions[i].puffs = 1;
        base.definitions[i].puffCount = 2;
        base.definitions[i].puffTextures = 8;
    }
    base.definitions[3].maxParticles = 4097;
    base.definitions[4].rate = -1;
    base.definitions[5].particleTextures = 10;
    base.definitions[5].puffTextures = -2;
    base.definitions[6].puffCount = -1;
    base.definitions[6].maxParticles = 4096;
    FireworksWorld world(base);
    DebugLines debug;
    const int count = world.Load({{0, 0, 0},
                                  {0, -1, 0},
                                  {0, 110, 0},
                                  {0, 0, -1},
                                  {0, 0, 54},
                                  {0, 109, 53},
                                  {0, 1, 0},
                                  {0, 2, 0},
                                  {0, 3, 0},
                                  {0, 4, 0},
                                  {0, 5, 0},
                                  {0, 6, 0}});
    EXPECT_EQ(count, 8) << "four entries name nothing that exists";
    // Four entries, two event types and three part counts, told in one line at the first.
    ASSERT_EQ(debug.lines.size(), 1u);
    // 4 + 2 + 3 = 9. The bad texture list numbers of definition 5, 10 and -2, are not counted;
    // they just leave null textures.
    EXPECT_EQ(debug.lines[0],
              "FireworksManager: 9 faults in the list, the first: entry (0, -1, 0) skipped: no "
              "such definition");
    const FireworksManager& fireworks = world.Fireworks();
    ASSERT_EQ(fireworks.events.size(), 2u) << "types 7 and -1 add no event";
    EXPECT_EQ(fireworks.events[1].a, 2.0f);
    // Skipped entries leave no gap, so these are not list indexes: 0 and 1 come from definitions 0
    // and 109, 2 and 3 from the unknown event types, and 4 to 7 from definitions 3 to 6.
    const auto& e = fireworks.instances;
    EXPECT_TRUE(e[4].particles.empty()) << "4097 particles";
    // Losing the particles does not cost the firework its puffs.
    EXPECT_EQ(e[4].puffs.puffs.size(), 2u);
    EXPECT_TRUE(e[5].particles.empty()) << "rate -1";
    EXPECT_EQ(e[6].particles.size(), 10u);
    EXPECT_EQ(e[6].textures, nullptr) << "list 10";
    ASSERT_EQ(e[6].puffs.puffs.size(), 2u);
    EXPECT_EQ(e[6].puffs.puffs[0].sprite.textures, nullptr) << "list -2";
    EXPECT_TRUE(e[7].puffs.puffs.empty()) << "-1 puffs";
    // 4096 is the largest count accepted, and the bad puff count of the same definition does not
    // affect it.
    EXPECT_EQ(e[7].particles.size(), 4096u);
}

}  // namespace
}  // namespace bex::test
