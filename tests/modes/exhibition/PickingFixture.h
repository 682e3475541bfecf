#pragma once
#include <cstdint>

#include "frontend/input/MenuKeys.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/exhibition/ExhibitionFixture.h"
#include "modes/exhibition/LoadSlots.h"

namespace bex::test {

// The exhibition at one of its selection holds. A Tick without a press is a game frame; a Tick
// with one runs the picking of the phase once with that press word on the pad the test names.
class PickingFixture : public ExhibitionFixture {
protected:
    static constexpr uint32_t kConfirm = menu_keys::kConfirm;
    static constexpr uint32_t kCancel = menu_keys::kCancel;
    using X_ = ExhibitionScreen;

    void EnterMains(uint8_t type) {
        X().bExhibitionType = type;
        X().ClearParticipants();
        // Just below 110, so that the next step crosses it as the timeline would.
        X().clockTimeline.Set(109.0f);
        Tick();
        ASSERT_TRUE(RunTicksTo(120.0f));
    }
    void EnterSeconds() {
        X().bExhibitionType = 0;
        X().ClearParticipants();
        X().clockTimeline.Set(229.0f);
        Tick();
        ASSERT_TRUE(RunTicksTo(240.0f));
    }

    // Without a press: one game frame, whose picking sees no press. With one: the picking of
    // the phase the clock is in, run once with the press word on the pad as the active pad.
    void Tick(uint8_t pad = 0, uint32_t pressed = 0) {
        if (!pressed) {
            W().Frame();
            return;
        }
        for (int k = 0; k < 4; ++k)
            W().Game().pads.Pad(k).pressed[0] = k == pad ? pressed : 0;
        X().bActivePad = pad;
        const float c = Clock();
        if (c > 30.0f && c <= 150.0f) {
            X().PickMainParticipants();
        } else if (c > 150.0f && c <= 270.0f) {
            X().PickSeconds();
        }
    }
    bool RunTicksTo(float clock, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (Clock() == clock) return true;
            Tick();
        }
        return Clock() == clock;
    }
    // Ticks until the stamp of the position is down, then the marker moves on and stops.
    void SettleStamp(int position) {
        for (int i = 0; i < 20 && X().abStamp[At(position)] != X_::kStampDown; ++i)
            Tick();
        for (int i = 0; i < 8; ++i)
            Tick();
    }

    SuperstarCarousel& Preset(int position) { return *X().apPresetCarousel[At(position)]; }
    SuperstarCarousel& EditList(int position) { return *X().apEditCarousel[At(position)]; }
    // Turns a preset carousel to the entry with the id; false without one.
    bool ShowId(int position, uint8_t id) {
        SuperstarCarousel& c = Preset(position);
        for (int e = 0; e < c.nCount; ++e) {
            if (c.abEntry[At(e)] != id) continue;
            c.SetIndex(e);
            return true;
        }
        return false;
    }
    // The list open at its hold, as LoadEditedSuperstarBlock and the source clock leave it,
    // with the slot entries enabled that a save with those slots would enable.
    void OpenList(int position, std::initializer_list<int> usedSlots) {
        SuperstarCarousel& list = EditList(position);
        list.DisableAll();
        list.SetDisabled(0, 0);
        for (int slot : usedSlots) {
            list.abEntry[At(slot + 1)] = static_cast<uint8_t>(slot + 10);
            list.SetDisabled(slot + 1, 0);
        }
        X().pickTimelines[At(position)].Set(40.0f);
    }
    bool AnyDisabled(int position) {
        for (uint8_t d : Preset(position).abDisabled)
            if (d) return true;
        return false;
    }
    static size_t At(int i) { return static_cast<size_t>(i); }
};

}  // namespace bex::test
