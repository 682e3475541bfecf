// Controller setups as the system save holds them, driving every slot with every input held.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "common/DebugText.h"
#include "platform/InputBackend.h"
#include "shell/input/InputDevices.h"

namespace {

using bex::ControllerInfo;
using bex::ControllerState;
using bex::KeyEvent;

// The input is four setup records laid end to end, one for each slot filled below.
constexpr size_t kRecordsBytes = 4 * bex::kControllerSetupBytes;

// Six controllers with every button and axis at full, and every key down.
class EverythingHeld : public bex::InputBackend {
public:
    bool Open() override { return true; }
    void Close() override {}
    void Acquire() override {}
    void Unacquire() override {}
    void Poll() override {}
    // Adds to the list without clearing it. The counter is an int because a uint8_t could not
    // reach 256 and the loop would not end.
    bool ReadKeyEvents(std::vector<KeyEvent>& out) override {
        for (int code = 0; code < 256; ++code)
            out.push_back({static_cast<uint8_t>(code), true});
        return true;
    }
    bool ReacquireKeyboard() override { return true; }
    uint32_t ControllerGeneration() const override { return 0; }
    // The list is cleared first, so asking again does not pile up entries.
    void ListControllers(std::vector<ControllerInfo>& out) const override {
        out.clear();
        for (int id = 0; id < 7; ++id)
            out.push_back({id, 16, 7});
    }
    // The id is ignored: whichever controller is asked for, the read succeeds with the same full
    // state.
    bool ReadController(int, ControllerState& out) override {
        std::fill(std::begin(out.buttons), std::end(out.buttons), true);
        out.axes[0] = out.axes[1] = out.axes[2] = 40000;
        return true;
    }
    bool ReacquireController(int) override { return true; }
};

}  // namespace

// Reads the input as four setups, then polls and reads the slots under both game mappings. The
// devices are made anew for each input, so no setup carries over from one to the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A set-up's dropped button numbers are told in a line: not for every input.
    static const bool quiet = [] {
        // Run through a static's initialiser, so the sink is set once, on the first input.
        bex::SetDebugSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    // Any length is accepted: a short input leaves the remaining bytes zero, and whatever lies
    // past the fourth record is ignored.
    std::array<uint8_t, kRecordsBytes> records{};
    std::copy_n(data, std::min(size, records.size()), records.begin());
    EverythingHeld backend;
    bex::InputDevices devices;
    devices.Init(&backend);
    // Both setups of a slot get the same record, so whichever of the two is used, it holds input
    // bytes and not defaults.
    for (int slot = 0; slot < 4; ++slot) {
        devices.Slot(slot).enabled = true;
        devices.Slot(slot).setups[1].Read(std::span<const uint8_t, bex::kControllerSetupBytes>(
            records.data() + slot * bex::kControllerSetupBytes, bex::kControllerSetupBytes));
        devices.Slot(slot).setups[0] = devices.Slot(slot).setups[1];
    }
    // Each mapping is set before the poll, and the slots are read after it. The last argument of
    // ReadSlot is true for mapping 0 and false for mapping 1, so both of its values are run.
    for (int mapping = 0; mapping < 2; ++mapping) {
        devices.SetGameMapping(mapping);
        devices.Poll();
        for (int slot = 0; slot < bex::InputDevices::kSlots; ++slot) {
            bex::PadReport report;
            devices.ReadSlot(slot, report, mapping == 0);
        }
    }
    return 0;
}

// The presets go through Write, the counterpart of the Read used on the input, so the fuzzer
// starts from well-formed records.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    std::vector<uint8_t> defaults(kRecordsBytes);
    for (int slot = 0; slot < 4; ++slot) {
        bex::InputDevices::Preset(slot).Write(std::span<uint8_t, bex::kControllerSetupBytes>(
            defaults.data() + slot * bex::kControllerSetupBytes, bex::kControllerSetupBytes));
    }
    // Every third byte, from offset 0 on, is set to 0xFF, which leaves records that are partly
    // sound.
    std::vector<uint8_t> damaged = defaults;
    for (size_t i = 0; i < damaged.size(); i += 3)
        damaged[i] = 0xFF;
    // Besides whole records, the seeds include one of all 0xFF, one cut off after 50 bytes and an
    // empty one, the last two for the zero filling.
    return {defaults,
            damaged,
            std::vector<uint8_t>(kRecordsBytes, 0xFF),
            std::vector<uint8_t>(defaults.begin(), defaults.begin() + 50),
            {}};
}
