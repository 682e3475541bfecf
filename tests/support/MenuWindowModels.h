#pragma once
#include <array>

namespace bex {
struct ModelData;
}

namespace bex::test {

// The window models of the sample install, loaded as the front-end lists load them (1.06
// times their size, slots 14 and 21 as they are) and kept by common-model slot, for frames
// whose model lookup is Lookup. One set lives at a time; the models go with it.
class MenuWindowModels {
public:
    static constexpr int kSlots = 41;

    MenuWindowModels();
    ~MenuWindowModels();
    MenuWindowModels(const MenuWindowModels&) = delete;
    MenuWindowModels& operator=(const MenuWindowModels&) = delete;

    // The living set's model of a slot; none outside 0..40 or when it did not load.
    static ModelData* Lookup(int slot);
    // Whether every window model named by the window types loaded.
    bool AllLoaded() const;

    std::array<ModelData*, kSlots> models{};
};

}  // namespace bex::test
