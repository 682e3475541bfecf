/*
 * Tests motion playback from the bottom up: sampling one channel of keys, converting values to
 * stored 16-bit units, building a track's matrix, and loading and releasing whole files through
 * the motion cache. Motion and SwayMotion supply archive files for the cache tests, while the
 * MotionKeys tests call the sampling functions directly on keys made by hand. LoadFMO takes no
 * manager, so an EngineGame has to exist before it is called, and the tests then read the cache
 * and bone registry from that game's ModelManager. References are counted: a load of a cached stem
 * adds one, and ReleaseFMO takes one away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FmoWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionCache.h"
#include "engine/motion/MotionFile.h"
#include "engine/motion/MotionSampling.h"

namespace bex::test {
namespace {

datakit::ArchiveFile Motion(const std::string& name, const datakit::FmoMotion& motion) {
    return {"QUIBFILES\\Fmo\\" + name, datakit::FmoBytes(motion)};
}

// The numbers are chosen for the checks on stored values. The body turns 360 degrees in 60 frames,
// so its slope is 6 per frame, and -0.07 degrees becomes -1.4 stored units, which shows how
// fractions are cut.
datakit::FmoMotion SwayMotion() {
    datakit::FmoMotion m{60, {}};
    datakit::FmoTrack body{"sub_body"};
    body.channels[1] = {{0, 0.0f, 6.0f}, {60, 360.0f, 6.0f}};
    body.channels[4] = {{0, 2.0f, 0.0f}};
    datakit::FmoTrack spine{"j_spine"};
    spine.channels[2] = {{0, -0.07f, 0.0f}, {30, 20.0f, 0.0f}, {59, -20.0f, 0.0f}};
    m.tracks = {body, spine};
    return m;
}

TEST(MotionKeys, SamplerFollowsTheScanFromTheFirstKey) {
    const std::vector<MotionKey> one = {{5, 100, 0}};
    const std::vector<MotionKey> two = {{10, 100, 0}, {20, 200, 0}};
    const std::vector<MotionKey> ramp = {{0, 0, 1}, {10, 10, 1}};
    // Frame 5 occurs twice, with values 50 and 70. At exactly 5 the result must be 50, the first
    // of the two.
    const std::vector<MotionKey> many = {
        {0, 0, 0}, {5, 50, 3}, {5, 70, 0}, {12, -40, -2}, {30, 8, 1}};
    struct Case {
        const char* what;
        const std::vector<MotionKey>* keys;
        float t;
        float expected;
    };
    // Outside the keys the nearest end value holds, without extrapolation. Halfway between the two
    // flat keys, equal slopes at both ends give the mean, 150; on the ramp, slopes that match the
    // line give 5 at time 5.
    const Case cases[] = {
        {"one key before it", &one, 0.0f, 100.0f},
        {"one key on it", &one, 5.0f, 100.0f},
        {"one key after it", &one, 900.0f, 100.0f},
        {"before the first key", &two, 3.0f, 100.0f},
        {"after the last key", &two, 25.0f, 200.0f},
        {"on the first key", &two, 10.0f, 100.0f},
        {"on the last key", &two, 20.0f, 200.0f},
        {"between flat keys eases", &two, 15.0f, 150.0f},
        {"ramp of slope 1", &ramp, 5.0f, 5.0f},
        {"two keys on one frame: the scan stops at the first", &many, 5.0f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint16_t hint = 0;
        // Starting from 0x10 shows that the sampler sets the low bit and leaves the others as they
        // were, hence 0x11.
        uint8_t hasKeys = 0x10;
        EXPECT_FLOAT_EQ(SampleMotionKeys(c.t, hint, static_cast<uint16_t>(c.keys->size()),
                                         c.keys->data(), hasKeys),
                        c.expected);
        EXPECT_EQ(hasKeys, 0x11);
    }

    // With a count of 0 the key pointer may be null and the hint out of range, as neither may be
    // used to reach a key. The result is 0.
    uint16_t hint = 7;
    uint8_t hasKeys = 0;
    EXPECT_EQ(SampleMotionKeys(3.0f, hint, 0, nullptr, hasKeys), 0.0f);
    EXPECT_EQ(hasKeys, 0) << "no keys leave the byte alone";
}

// The hint may speed up the search for a key but must not affect the result, so a stale or absurd
// one has to give exactly the value found from hint 0.
TEST(MotionKeys, HintNeverChangesTheValue) {
    const std::vector<MotionKey> keys = {{0, 0, 0},     {5, 50, 3}, {5, 70, 0},
                                         {12, -40, -2}, {30, 8, 1}, {31, 9, 0}};
    // Time running forward, wrapping back and running forward again, at fractional steps.
    std::vector<float> times;
    for (float t = -1.0f; t < 33.0f; t += 0.75f)
        times.push_back(t);
    for (float t = 2.0f; t < 14.0f; t += 0.5f)
        times.push_back(t);
    times.push_back(5.0f);
    times.push_back(0.0f);
    // The starts include 6, which equals the key count and is just past the last index, and values
    // far outside the table.
    for (const uint16_t start :
         {uint16_t{0}, uint16_t{3}, uint16_t{5}, uint16_t{6}, uint16_t{999}, uint16_t{65535}}) {
        // This hint is passed on from one time to the next as in playback, including the jump
        // back, whereas the garbage hint is set anew for every sample.
        uint16_t carried = start;
        for (float t : times) {
            uint16_t fresh = 0;
            uint8_t has = 0;
            const float expected = SampleMotionKeys(t, fresh, 6, keys.data(), has);
            uint16_t garbage = static_cast<uint16_t>(start * 7 + 3);
            EXPECT_EQ(SampleMotionKeys(t, carried, 6, keys.data(), has), expected) << t;
            EXPECT_EQ(SampleMotionKeys(t, garbage, 6, keys.data(), has), expected) << t;
        }
    }
}

TEST(MotionKeys, QuantizeTruncatesAndSaturates) {
    struct Case {
        float value;
        float scale;
        int16_t expected;
        bool saturated;
    };
    // Rotations use a scale of 20 and translations 75, so 1638.35 * 20 = 32767 just fits, while
    // 2000 * 20 = 40000 and 500 * 75 = 37500 are held at the 16-bit limit. Cutting -1.4 gives -1,
    // not -2. NaN has no stored value; it becomes 0 and is flagged.
    const Case cases[] = {
        {1.5f, 20.0f, 30, false},      {-0.07f, 20.0f, -1, false},
        {2.0f, 75.0f, 150, false},     {1638.35f, 20.0f, 32767, false},
        {2000.0f, 20.0f, 32767, true}, {-2000.0f, 20.0f, -32768, true},
        {500.0f, 75.0f, 32767, true},  {std::numeric_limits<float>::quiet_NaN(), 20.0f, 0, true},
    };
    for (const Case& c : cases) {
        bool saturated = false;
        EXPECT_EQ(QuantizeKey(c.value, c.scale, &saturated), c.expected) << c.value;
        EXPECT_EQ(saturated, c.saturated) << c.value;
    }
}

TEST(MotionKeys, TrackMatrixRotatesXThenYThenZAndScalesTranslation) {
    BoneEntry bone;
    MotionTrack track;
    // Sampling records on the bone whether it has rotation or translation keys, so a track needs a
    // bone even when only its matrix is wanted.
    track.bone = &bone;
    const auto key = [](int16_t value) { return std::vector<MotionKey>{{0, value, 0}}; };
    track.keys[0] = key(20 * 30);  // 30 degrees about X
    track.keys[1] = key(20 * 90);
    track.keys[3] = key(75);
    track.keys[4] = key(150);
    track.keys[5] = key(-225);
    // The counts are kept apart from the vectors, and a track filled by hand must set both.
    for (int c = 0; c < 6; ++c)
        track.keyCounts[c] = static_cast<uint16_t>(track.keys[c].size());
    uint16_t hints[6] = {};
    // Stored translations are divided by 75 and multiplied by the scale of 2: 75 gives 2, 150
    // gives 4 and -225 gives -6. The rotation is not affected by the scale.
    const Matrix m = SampleTrack(track, 3.0f, hints, 2.0f);
    const Matrix expected =
        Matrix::RotationX(30 * 0.017453292f) * Matrix::RotationY(90 * 0.017453292f);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m(r, c), expected(r, c), 1e-6f) << r << c;
    }
    EXPECT_NEAR(m(3, 0), 2.0f, 1e-6f);
    EXPECT_NEAR(m(3, 1), 4.0f, 1e-6f);
    EXPECT_NEAR(m(3, 2), -6.0f, 1e-6f);
    EXPECT_EQ(m(3, 3), 1.0f);
    EXPECT_EQ(bone.hasRotationKeys, 1);
    EXPECT_EQ(bone.hasTranslationKeys, 1);

    BoneEntry still;
    MotionTrack rotationOnly;
    rotationOnly.bone = &still;
    rotationOnly.keys[2] = key(0);
    rotationOnly.keyCounts[2] = 1;
    EXPECT_TRUE(SampleTrack(rotationOnly, 0.0f, hints, 1.0f).IsIdentity()) << "zero angles skipped";
    // A key with value 0 still counts as a key: the matrix stays the identity, but the bone is
    // marked as having rotation keys.
    EXPECT_EQ(still.hasRotationKeys, 1);
    EXPECT_EQ(still.hasTranslationKeys, 0);
}

TEST(MotionCache, LoadsScalesAndRegistersBones) {
    EngineGame game({Motion("Sample\\Sway.fmo", SwayMotion())});
    ModelManager& models = game.game->models;
    int progress = 0;
    models.SetProgressCallback([](void* user) { ++*static_cast<int*>(user); }, &progress);
    DebugCapture debug;
    MotionEntry* entry = LoadFMO("Sample\\Sway.fmo");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(debug.lines.empty());
    EXPECT_EQ(entry->name, "Sway");
    EXPECT_EQ(entry->length, 60);
    EXPECT_EQ(entry->referenceCount, 1);
    EXPECT_EQ(models.motionCacheCount, 1);
    ASSERT_EQ(entry->trackCount, 2);
    const MotionTrack& body = entry->tracks[0];
    EXPECT_EQ(body.bone, models.bones.Find("sub_body"));
    EXPECT_EQ(entry->tracks[1].bone, models.bones.Find("j_spine"));
    EXPECT_EQ(body.keyCounts[1], 2);
    EXPECT_EQ(body.keys[1][1].frame, 60);
    // Rotations are stored times 20, so 360 becomes 7200 and the slope 6 becomes 120. Slopes use
    // the same scale as the values.
    EXPECT_EQ(body.keys[1][1].value, 7200);
    EXPECT_EQ(body.keys[1][1].slope, 120);
    EXPECT_EQ(body.keys[4][0].value, 150) << "translations are stored times 75";
    EXPECT_EQ(entry->tracks[1].keys[2][0].value, -1) << "truncated toward zero";
    // Two tracks give at least four calls: one before, one for each track and one after.
    EXPECT_GE(progress, 4) << "before, per track and after";

    // The last reference empties the entry, but its storage belongs to the manager, so the pointer
    // can still be read to check that it was cleared.
    models.ReleaseFMO(entry);
    EXPECT_EQ(entry->referenceCount, 0);
    EXPECT_TRUE(entry->name.empty());
    EXPECT_TRUE(entry->tracks.empty());
    EXPECT_EQ(models.motionCacheCount, 0);
    EXPECT_NE(models.bones.Find("j_spine"), nullptr) << "the registry keeps its bones";
    models.ReleaseFMO(nullptr);
}

// The cache goes by the file name without folder or extension, so B\Walk.fmo returns the motion
// loaded from A\Walk.fmo. Its length is 60, not the 5 of the file that was asked for.
TEST(MotionCache, SameStemSharesOneEntry) {
    datakit::FmoMotion other{5, {}};
    EngineGame game({Motion("A\\Walk.fmo", SwayMotion()), Motion("B\\Walk.fmo", other),
                     Motion("B\\Idle.fmo", other)});
    ModelManager& models = game.game->models;
    MotionEntry* first = LoadFMO("A\\Walk.fmo");
    MotionEntry* idle = LoadFMO("B\\Idle.fmo");
    MotionEntry* second = LoadFMO("B\\Walk.fmo");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->referenceCount, 2);
    EXPECT_EQ(first->length, 60) << "the first folder's file";
    EXPECT_EQ(models.motionCacheCount, 2);
    models.ReleaseFMO(second);
    EXPECT_EQ(first->referenceCount, 1);
    models.ReleaseFMO(first);
    models.ReleaseFMO(idle);
    EXPECT_EQ(models.motionCacheCount, 0);
    // A freed entry is taken again by the next load.
    EXPECT_EQ(LoadFMO("B\\Walk.fmo"), &models.Motion(0));
}

TEST(MotionCache, HandTranslationsAreDropped) {
    datakit::FmoMotion m{10, {}};
    for (const char* bone : {"HAND_L", "HAND_R", "HAND_X"}) {
        datakit::FmoTrack track{bone};
        track.channels[0] = {{0, 10.0f, 0.0f}};
        for (int c = 3; c < 6; ++c)
            track.channels[c] = {{0, 1.0f, 0.0f}, {5, 2.0f, 0.0f}};
        m.tracks.push_back(track);
    }
    EngineGame game({Motion("Hands.fmo", m)});
    MotionEntry* entry = LoadFMO("Hands.fmo");
    ASSERT_NE(entry, nullptr);
    for (int t = 0; t < 3; ++t) {
        const MotionTrack& track = entry->tracks[t];
        EXPECT_EQ(track.keyCounts[0], 1);
        for (int c = 3; c < 6; ++c) {
            // The first two bones are HAND_L and HAND_R, which lose their translation keys but
            // keep their rotation. HAND_X shows that the whole name is compared and not just its
            // beginning. Counts and vectors must agree after the keys are dropped.
            EXPECT_EQ(track.keyCounts[c], t < 2 ? 0 : 2) << t;
            EXPECT_EQ(track.keys[c].size(), t < 2 ? 0u : 2u) << t;
        }
    }
}

TEST(MotionCache, BadFilesAreRefusedWithTheirName) {
    const std::vector<uint8_t> good = datakit::FmoBytes(SwayMotion());
    datakit::FmoMotion zero = SwayMotion();
    zero.length = 0;
    datakit::FmoMotion backwards{10, {datakit::FmoTrack{"b"}}};
    backwards.tracks[0].channels[0] = {{5, 1.0f, 0.0f}, {4, 1.0f, 0.0f}};
    datakit::FmoMotion blank = SwayMotion();
    blank.tracks.push_back(datakit::FmoTrack{""});
    std::vector<uint8_t> manyTracks = good;
    // Raises the track count in the header without adding any tracks, so the loader has to compare
    // the count with the size of the file before relying on it.
    manyTracks[10] = 0xFF;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* detail;
    };
    const Case cases[] = {
        {"length 0", datakit::FmoBytes(zero), "length of 0"},
        {"header cut", {good.begin(), good.begin() + 10}, "shorter"},
        {"keys cut", {good.begin(), good.end() - 1}, "cut short"},
        {"track count beyond the file", manyTracks, "exceeds"},
        {"frames going backwards", datakit::FmoBytes(backwards), "backwards"},
        {"empty bone name", datakit::FmoBytes(blank), "no bone name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same file name and a refused name is remembered, so each needs a new
        // game; otherwise the later files would not be read at all.
        EngineGame game({{"QUIBFILES\\Fmo\\Bad.fmo", c.bytes}});
        DebugCapture debug;
        EXPECT_EQ(LoadFMO("Bad.fmo"), nullptr);
        EXPECT_TRUE(debug.Mentions("Load Failed"));
        EXPECT_TRUE(debug.Mentions("Bad.fmo"));
        EXPECT_TRUE(debug.Mentions(c.detail));
        EXPECT_EQ(game.game->models.motionCacheCount, 0);
        EXPECT_EQ(game.game->models.bones.Find(""), nullptr);
        // Every motion header record naming the file asks again: it is neither read nor told.
        debug.lines.clear();
        EXPECT_EQ(LoadFMO("Bad.fmo"), nullptr);
        // The remembered failure is matched without regard to case, so this spelling is silent as
        // well.
        EXPECT_EQ(LoadFMO("bad.fmo"), nullptr);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(debug.lines.empty()) << debug.lines.front();
    }
}

TEST(MotionCache, MissingFileIsSilentAndSaturationIsReported) {
    datakit::FmoMotion big{10, {datakit::FmoTrack{"far"}}};
    // 1000 * 75 = 75000 does not fit in 16 bits. The value is held at 32767 and reported, but the
    // motion still loads, unlike the files refused above.
    big.tracks[0].channels[3] = {{0, 1000.0f, 0.0f}};
    EngineGame game({Motion("Big.fmo", big)});
    DebugCapture debug;
    EXPECT_EQ(LoadFMO("Nowhere\\None.fmo"), nullptr);
    EXPECT_TRUE(debug.lines.empty());
    MotionEntry* entry = LoadFMO("Big.fmo");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->tracks[0].keys[3][0].value, 32767);
    EXPECT_TRUE(debug.Mentions("saturated"));
}

TEST(MotionCache, FullCacheRefusesTheLoad) {
    EngineGame game({Motion("Last.fmo", SwayMotion())});
    ModelManager& models = game.game->models;
    // Fills the slots by hand instead of loading that many files. The name, the reference count
    // and motionCacheCount have to be set together, as the cache normally keeps them in step.
    for (int i = 0; i < ModelManager::kMotionCacheSize; ++i) {
        models.Motion(i).name = "m" + std::to_string(i);
        models.Motion(i).referenceCount = 1;
    }
    models.motionCacheCount = ModelManager::kMotionCacheSize;
    DebugCapture debug;
    EXPECT_EQ(LoadFMO("Last.fmo"), nullptr);
    EXPECT_TRUE(debug.Mentions("full"));
    EXPECT_TRUE(debug.Mentions("Last.fmo"));
    // The search for a cached stem must come before the check for space, so a full cache still
    // serves the motions it holds and adds a reference to them.
    EXPECT_EQ(LoadFMO("m2047"), &models.Motion(2047)) << "a cached stem still loads";
    EXPECT_EQ(models.Motion(2047).referenceCount, 2);
}

// No skeleton file is supplied, so the four bones can only come from the base motion. That motion
// is released once its bones are registered, which leaves slot 0 without references and the cache
// empty.
TEST(MotionCache, ClassDataRegistersTheBaseMotionBonesAndKeepsNoMotion) {
    datakit::FmoMotion base{1, {}};
    for (const char* bone : {"sub_body", "o_body", "foot_l", "ARROW"}) {
        datakit::FmoTrack track{bone};
        track.channels[0] = {{0, 1.0f, 0.0f}};
        base.tracks.push_back(track);
    }
    EngineGame game({Motion("Base\\BaseMotion.fmo", base)});
    ModelManager& models = game.game->models;
    EXPECT_TRUE(models.LoadClassData());
    EXPECT_EQ(models.motionCacheCount, 0);
    EXPECT_EQ(models.Motion(0).referenceCount, 0);
    EXPECT_EQ(models.bones.Count(), 4);
    EXPECT_EQ(models.Special(SpecialBone::BodyRoot), models.bones.Find("sub_body"));
    EXPECT_EQ(models.Special(SpecialBone::HeightReference), models.bones.Find("ARROW"));
    EXPECT_EQ(models.Special(SpecialBone::ShapeHandleLeft), nullptr);
}

}  // namespace
}  // namespace bex::test
