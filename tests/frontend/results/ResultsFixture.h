/*
 * Boots a new front end for each test, puts it on the results screen with a known one-on-one, and
 * lets the test see what a chosen clock value produces. A test changes the rules or the unlock
 * bits, runs a frame through FrameAt or FrameMarked, and hands the returned draw index to the
 * search helpers, which look only at draws from there on. Draws pile up in the device's record,
 * but sound requests are handed over once: taking the effects also drops the music requests
 * waiting beside them, and the reverse.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/results/ResultsScreen.h"
#include "frontend/text/MessageText.h"
#include "support/DrawnGlyphs.h"
#include "support/FrontEndWorld.h"

namespace bex::test {

// The booted front end switched to the results screen after a one-on-one between load slots 0
// and 2 without seconds, with what the exhibition's loader hands it.
class ResultsFixture : public ::testing::Test {
protected:
    using Kind = SoundManager::Request::Kind;

    struct Stamp {
        int quarter = 0;
        float x = 0.0f;
        float y = 0.0f;
        float scale = 0.0f;
    };

    void SetUp() override {
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }));
        ResultsScreen& r = R();
        // The id 100 marks an empty slot, so only slots 0 and 2 are present. Owner 0 is labelled
        // "1P" and owner 4 "CPU".
        const std::array<uint8_t, 6> presence{3, 100, 7, 100, 100, 100};
        const std::array<uint8_t, 6> owners{0, 5, 4, 5, 5, 5};
        r.SetPresenceIds(presence.data());
        r.SetPictureIds(presence.data());
        r.SetOwners(owners.data());
        r.SetEntrantName(0, "LEFT");
        r.SetEntrantName(2, "RIGHT");
        // With the snapshot and the current bits both empty nothing counts as newly unlocked, so a
        // test that wants new items has to set bits itself.
        r.unlockSnapshot.fill(0);
        SetUnlocks({});
        MatchRules& rules = Rules();
        rules.matchType = 0;
        rules.result = {1, 0, 2, 0, 0, 0};
        rules.resultKind = ResultKind::kPinfall;
        rules.clockAtDecision = 3600.0f;
        // The index is set directly, so all the data above must be in place before this frame runs
        // the screen. The requests made up to here are then dropped, and a test sees only its own.
        W().Menu().screenIndex = GameMenu::kResults;
        W().Frame();
        W().TakeSoundRequests();
    }

    ResultsScreen& R() {
        ResultsScreen* screen = W().Menu().Results();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    MatchRules& Rules() { return W().Game().rules; }
    float Clock() { return R().fClock; }

    // The current unlock bits: exactly these.
    void SetUnlocks(const std::vector<int>& bits) {
        // Starting from zeroed bytes clears every bit not listed. Bit 176, for example, lands in
        // byte 22 as bit 0.
        std::array<uint8_t, ResultsScreen::kUnlockBytes> bytes{};
        for (int n : bits)
            bytes[static_cast<size_t>(n / 8)] |= static_cast<uint8_t>(1u << (n % 8));
        W().Game().settings.SetUnlockBits(bytes);
    }
    static std::vector<int> Range(int from, int count) {
        std::vector<int> bits;
        for (int n = from; n < from + count; ++n)
            bits.push_back(n);
        return bits;
    }

    // Runs one frame from the clock put at t, returning the index of its first draw.
    size_t FrameAt(float t) {
        // The frame still advances the clock after this: from 100 it ends at 101 with a step of 1,
        // unless a stop or a jump intervenes.
        R().clockTimeline.Set(t);
        return FrameMarked();
    }
    size_t FrameMarked() {
        const size_t mark = W().Device().Draws().size();
        W().Frame();
        return mark;
    }
    // Reads the result as the screen does at 35.
    void ReadResult() { FrameAt(35.0f); }

    std::vector<const RecordedDraw*> DrawsWith(const TextureEntry* texture, size_t from) {
        std::vector<const RecordedDraw*> out;
        const auto& draws = W().Device().Draws();
        // A null entry leaves nothing to look for and gives an empty list, instead of matching
        // draws that have no texture. The pointers returned lead into the device's record, so read
        // them before drawing more.
        const BaseTexture* wanted = texture ? texture->texture.get() : nullptr;
        for (size_t k = from; k < draws.size(); ++k) {
            if (wanted && draws[k].texture == wanted) out.push_back(&draws[k]);
        }
        return out;
    }
    std::vector<Stamp> Stamps(size_t from) {
        std::vector<Stamp> out;
        for (const RecordedDraw* d : DrawsWith(R().pStampTexture, from)) {
            float v0 = 0.0f;
            // The float at byte 28 of the first vertex tells which quarter of the texture is
            // shown: 0.5 / 0.25 gives quarter 2. Rounding keeps a slightly inexact value on its
            // quarter.
            std::memcpy(&v0, d->vertices.data() + 28, sizeof v0);
            // The length of the matrix's first row is the scale even when the stamp is turned in
            // its plane.
            const float s = std::hypot(d->world.m[0][0], d->world.m[0][1]);
            out.push_back(
                {static_cast<int>(std::lround(v0 / 0.25f)), d->world.m[3][0], d->world.m[3][1], s});
        }
        return out;
    }
    std::vector<float> StringGlyphs(const char* text, float size) {
        MessageText& messages = *W().Menu().messageText;
        // The string has to come out as exactly one draw, because the glyphs are read from the
        // last draw alone.
        const size_t before = W().Device().Draws().size();
        messages.DrawString3D(text, Matrix::Identity(), size, 1.0f);
        EXPECT_EQ(W().Device().Draws().size(), before + 1) << text;
        return DrawnGlyphs(W().Device().Draws().back());
    }
    // Whether the frame from the mark drew the text.
    bool Drew(const char* text, float size, size_t from) {
        // The end is taken before StringGlyphs adds its own reference draw, which would otherwise
        // match itself. That draw stays in the record, so ask for a given text only once per mark.
        const size_t end = W().Device().Draws().size();
        const std::vector<float> wanted = StringGlyphs(text, size);
        const auto& draws = W().Device().Draws();
        for (size_t k = from; k < end; ++k) {
            if (draws[k].stride == sizeof(MessageVertex) && DrawnGlyphs(draws[k]) == wanted)
                return true;
        }
        return false;
    }

    std::vector<int> TakeEffects() {
        std::vector<int> rows;
        for (const SoundManager::Request& r : W().TakeSoundRequests())
            if (r.kind == Kind::kEffect) rows.push_back(r.number);
        return rows;
    }
    static bool Has(const std::vector<int>& rows, int row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    std::vector<std::string> TakeMusic() {
        std::vector<std::string> names;
        for (const SoundManager::Request& r : W().TakeSoundRequests())
            if (r.kind == Kind::kMusic) names.push_back(r.name);
        return names;
    }
    std::string MenuMusic(int name) {
        return W().Menu().musicNames[static_cast<size_t>(name)].data();
    }

    FrontEndWorld& W() { return *world_; }

private:
    std::unique_ptr<FrontEndWorld> world_ = std::make_unique<FrontEndWorld>();
};

}  // namespace bex::test
