/*
 * Loads the banner quads and turns the referee's state bits into banner and digit motion. Load
 * reads the table and LoadTable checks it, adjusts a copy, fills the vertex buffer and resets the
 * state. Each Frame then picks one banner by priority, sets its kind, and lets AnimateBanner and
 * AnimateDigits move the matrices. The timer is shared by the banners, and the bits saved in last
 * at the end of Frame show which ones have just turned on.
 */
#include "arena/overlays/InfoDraw.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FchTable.h"
#include "match/MatchObjects.h"
#include "match/flow/FlowSupport.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// v comes after three position floats, the colour and u: 12 + 4 + 4 bytes.
constexpr uint32_t kVOffset = 20;
// The digits and the first banners sample a texture atlas; their v is pulled in so that a
// filtered edge does not reach the neighbouring cell.
constexpr uint32_t kPulledQuads = 20;

// 60 degrees about y, raised to y = 30.
Matrix DigitStart() {
    // AnimateDigits writes only the x and z translation, so this turn and height last for as long
    // as the matrices do.
    Matrix m = Matrix::RotationY(std::numbers::pi_v<float> / 3.0f);
    m(3, 1) = 30.0f;
    return m;
}

// True on the frame a bit turns on: now 0x5 and before 0x4 give true for bit 0x1 and false for
// 0x4.
bool Newly(uint8_t now, uint8_t before, uint8_t bit) {
    return (now & bit) != 0 && (before & bit) == 0;
}
}  // namespace

int WholeCount(float count) {
    // Counts are ticks of a match; anything past a million is no count the referee makes.
    if (!(count > -1e6f)) return count < 0.0f ? -1000000 : 0;
    // The first test is negated so that NaN is caught there and gives 0; here only large positive
    // values remain to be bounded.
    if (count > 1e6f) return 1000000;
    // floor rather than a plain cast, so that -0.5 becomes -1 and not 0.
    return static_cast<int>(std::floor(count));
}

int DigitPhase(float count) {
    // The 20 starts a digit's flight 20 ticks before its count is full: a count of 40 gives phase
    // 0 and 60 gives phase 20, where the flight ends. A count of -30 leaves a remainder of -10,
    // which becomes 50.
    const int phase = (WholeCount(count) + 20) % 60;
    return phase < 0 ? phase + 60 : phase;
}

bool InfoDraw::Load() {
    // Loading again first gives back what an earlier Load holds.
    Release();
    EngineObjects& engine = Engine();
    // The banners can go without their picture.
    texture = engine.textures.LoadTexture(kTextureName, 0);
    const std::string path = Shell().app.install.MakeInstallPath(kTablePath);
    FchTable* table = LoadFchTable(path.c_str());
    if (!table) {
        LoadFailed("InfoDraw::Load: Load Failed  %s", path.c_str());
        return false;
    }
    const bool loaded = LoadTable(*table, path.c_str());
    // LoadTable works on its own copy of the rows, so the table can be freed at once.
    FreeFchTable(table);
    return loaded;
}

bool InfoDraw::LoadTable(const FchTable& table, const char* path) {
    view = Matrix::LookAtLH({0, 0, -640}, {0, 0, 0}, {0, 1, 0});
    projection = Matrix::PerspectiveLH(1.0f, 0.7777778f, 1.0f, 1000.0f);
    // The rows go into the buffer unconverted, so their size has to match the vertex format
    // exactly.
    if (table.rowSize != kStride) {
        DebugLine("InfoDraw::Load: %s: rows of %u bytes; the banners need 24-byte vertices", path,
                  unsigned{table.rowSize});
        return false;
    }
    // Quads 0..20 are drawn and rewritten: a shorter table would be read past its end.
    if (table.rowCount < kRows) {
        DebugLine("InfoDraw::Load: %s: %u rows; the banners need %u (quads 0-20)", path,
                  unsigned{table.rowCount}, kRows);
        return false;
    }
    // Copies 84 rows of 24 bytes, 2016 in all; the two checks above make sure they exist. The v
    // changes below stay out of the caller's table.
    std::vector<uint8_t> vertices(table.rows, table.rows + size_t{kRows} * kStride);
    for (uint32_t quad = 0; quad < kPulledQuads; ++quad) {
        for (uint32_t corner = 0; corner < 4; ++corner) {
            uint8_t* at = vertices.data() + (4 * quad + corner) * kStride + kVOffset;
            float v;
            std::memcpy(&v, at, 4);
            // Corners 0 and 1 move up in v and corners 2 and 3 down, which narrows the sampled
            // cell from both sides. Quad 20 is outside the loop and keeps its values.
            v += corner < 2 ? 0.001f : -0.0005f;
            std::memcpy(at, &v, 4);
        }
    }
    GraphicsDevice& graphics = Engine().graphics;
    // The create call takes no usage, format or pool, so these are set beforehand.
    graphics.bufferDefaults = {Usage::kWriteOnly, kVertexFormat,
                               static_cast<uint32_t>(Pool::Default)};
    if (!graphics.CreateVertexBufferWithData(vertexBuffer, vertices.data(),
                                             static_cast<uint32_t>(vertices.size()))) {
        DebugLine("InfoDraw::Load: %s: the vertex buffer cannot be made", path);
        // Zero marks the buffer as absent for Draw and Release.
        vertexBuffer = 0;
        return false;
    }
    firstDigit = DigitStart();
    secondDigit = DigitStart();
    banner = Matrix::Identity();
    Reset();
    return true;
}

void InfoDraw::Release() {
    if (texture) Engine().textures.ReleaseTexture(texture);
    texture = nullptr;
    if (vertexBuffer) Engine().graphics.ReleaseVertexBuffer(vertexBuffer);
    vertexBuffer = 0;
}

void InfoDraw::Reset() {
    timer = 0;
    kind = 0;
    countCopy = 0.0f;
    // With no bits remembered, a state already on at the next Frame counts as newly raised.
    last = {};
}

void InfoDraw::Show() {
    // kBannerTime is the value AnimateBanner takes as a restart; runIn holds until Frame sees the
    // timer run out.
    timer = kBannerTime;
    runIn = 1;
}

void InfoDraw::Frame() {
    const MatchRules& rules = Match().rules;
    if (rules.countOutState & 0x1) {
        if (!(last.countOutState & 0x1)) timer = 0;
        AnimateDigits(DigitPhase(rules.countOutCount));
    }
    // One banner at a time, by a fixed priority; a newly raised bit starts it again.
    auto start = [&](uint8_t now, uint8_t before, int32_t bannerKind) {
        // The timer restarts only on the frame the bit turns on; while it stays on, AnimateBanner
        // counts down and then rests at 0.
        if (Newly(now, before, 0x1)) timer = kBannerTime;
        kind = bannerKind;
        AnimateBanner();
    };
    if (rules.timeState & 0x1) {
        start(rules.timeState, last.timeState, kTimeUp);
    } else if (rules.startState & 0x1) {
        start(rules.startState, last.startState, kStart);
    } else if (runIn) {
        kind = kRunIn;
        AnimateBanner();
        if (timer <= 0) runIn = 0;
    } else if (rules.ropeBreakDisplay.showing & 0x1) {
        start(rules.ropeBreakDisplay.showing, last.ropeBreakDisplay, kRopeBreak);
    } else if (rules.pinState & 0x4) {
        if (Newly(rules.pinState, last.pinState, 0x4)) timer = kBannerTime;
        if (rules.pinState & 0x2) {
            AnimateDigits(DigitPhase(rules.pinCount));
            kind = kFall;
            AnimateBanner();
        } else if (rules.pinState & 0x8) {
            kind = kNearFall;
            AnimateBanner();
        } else {
            // With neither a fall nor a near fall, the pin banner slides away by a fixed step per
            // call, whatever the number of ticks.
            banner(3, 0) += 40.0f;
            banner(3, 2) += 160.0f;
        }
    } else if (rules.pinState & 0x1) {
        if (Newly(rules.pinState, last.pinState, 0x1)) {
            timer = 5;
            // The pin banner starts turned 60 degrees about y at (-50, 70, -500) and uses a short
            // flight of its own instead of AnimateBanner.
            banner = Matrix::FromValues(
                {0.5f, 0, 0.866f, 0, 0, 1, 0, 0, -0.866f, 0, 0.5f, 0, -50.0f, 70.0f, -500.0f, 1});
        }
        timer -= TicksThisFrame(Shell().frame);
        if (timer > 0) {
            // A quarter sine over five ticks: at timer 1 the sine is about 0.95, which puts the
            // banner near x = -2.4, z = -310. At 0 it stays where the last step left it.
            const float s = std::sin(0.314159f * static_cast<float>(5 - timer));
            banner(3, 0) = 50.0f * s - 50.0f;
            banner(3, 2) = 200.0f * s - 500.0f;
        }
        AnimateDigits(DigitPhase(rules.pinCount));
    } else if (rules.countOutState & 0x4) {
        if (Newly(rules.countOutState, last.countOutState, 0x4)) {
            timer = kBannerTime;
            // The digits run on from a copy, half a tick per call, so they keep moving whatever
            // the referee's own count does.
            countCopy = rules.countOutCount;
        }
        kind = kCountOut;
        AnimateBanner();
        AnimateDigits(DigitPhase(countCopy));
        countCopy += 0.5f;
    } else if (rules.dqDisplay.showing & 0x1) {
        start(rules.dqDisplay.showing, last.dqDisplay, kDisqualification);
    } else if (rules.submissionDisplay.showing & 0x1) {
        start(rules.submissionDisplay.showing, last.submissionDisplay, kSubmission);
    }
    // Saved after the comparisons above. Draw also reads the count-out bit from here, so its
    // digits match what this Frame animated.
    last = {rules.pinState,
            rules.countOutState,
            rules.dqDisplay.showing,
            rules.submissionDisplay.showing,
            rules.ropeBreakDisplay.showing,
            rules.startState,
            rules.timeState};
}

}  // namespace bex
