#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match/wrestlers/WrestlerRecords.h"

namespace bex {
class WrestlerSlots;
}

namespace bex::test {

// A pending load request as WrestlerSlots::LoadWrestler saw it when the load started. The
// request's blocks pass to the slot and its names belong to the caller, so everything they
// held is copied here; the pointers in `fields` are cleared and must not be followed.
struct LoggedLoadRequest {
    static constexpr size_t kThemeBytes = 32;
    static constexpr size_t kBodyScaleBytes = 54;

    WrestlerLoadRequest fields;
    std::string displayName;
    std::string skeletonName;
    std::string collisionName;
    std::string motionHeaderName;
    bool hasMotionHeaderBase = false;
    std::array<std::string, 5> modelNames{};
    std::string scriptName;
    bool hasPartList = false;
    // The part list's file names, slot by slot; empty without a list.
    std::vector<std::string> partModels;
    std::vector<std::string> partTextures;
    // Empty when the request had none.
    std::string themeName;
    std::vector<int8_t> bodyScales;
    std::optional<AbilityBlock> abilities;
    std::optional<RunInTrigger> runInTrigger;
    std::optional<ItemSet> entranceItems;
    std::optional<ItemSet> matchItems;
};

// Logs every load request of the slots while it lives.
class LoadRequestLog {
public:
    explicit LoadRequestLog(WrestlerSlots& slots);
    ~LoadRequestLog();
    LoadRequestLog(const LoadRequestLog&) = delete;
    LoadRequestLog& operator=(const LoadRequestLog&) = delete;

    std::vector<LoggedLoadRequest> requests;
    // Called with each request as it stands, for what a test reads beyond the copy.
    std::function<void(const WrestlerLoadRequest&)> alsoWatch;

private:
    WrestlerSlots& slots_;
};

}  // namespace bex::test
