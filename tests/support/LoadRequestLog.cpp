/*
 * Hooks into the wrestler slots and keeps a copy of each load request that outlives the request's
 * own pointers. The hook turns names into strings and blocks into values, then stores the plain
 * fields with their pointers cleared. The hook captures the log's address, so the log must be
 * destroyed before the slots, and its destructor removes the hook.
 */
#include "support/LoadRequestLog.h"

#include <cstring>

#include "match/body/EditPartList.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex::test {

namespace {
// A null name and an empty one both come out as an empty string; std::string must not be built
// from null.
std::string Text(const char* text) {
    return text ? std::string(text) : std::string();
}

// Copies the block by value, and a null pointer becomes an empty optional, so absence stays
// visible.
template <typename T>
std::optional<T> Copy(const T* block) {
    return block ? std::optional<T>(*block) : std::nullopt;
}

LoggedLoadRequest Logged(const WrestlerLoadRequest& request) {
    LoggedLoadRequest out;
    out.displayName = Text(request.displayName);
    out.skeletonName = Text(request.skeletonName);
    out.collisionName = Text(request.collisionName);
    out.motionHeaderName = Text(request.motionHeaderName);
    out.hasMotionHeaderBase = request.motionHeaderBase != nullptr;
    for (size_t m = 0; m < out.modelNames.size(); ++m)
        out.modelNames[m] = Text(request.modelNames[m]);
    out.scriptName = Text(request.scriptName);
    out.hasPartList = request.partList != nullptr;
    if (const EditPartList* parts = request.partList) {
        // Both lists grow together, one entry per slot even where a path is null, so an index is
        // the slot number.
        for (int k = 0; k < EditPartList::kSlots; ++k) {
            out.partModels.push_back(Text(parts->modelPaths[static_cast<size_t>(k)]));
            out.partTextures.push_back(Text(parts->texturePaths[static_cast<size_t>(k)]));
        }
    }
    // The theme is a 32-byte block whose text need not end inside it.
    if (request.themeName) {
        out.themeName.assign(request.themeName,
                             strnlen(request.themeName, LoggedLoadRequest::kThemeBytes));
    }
    if (request.bodyScales) {
        out.bodyScales.assign(request.bodyScales,
                              request.bodyScales + LoggedLoadRequest::kBodyScaleBytes);
    }
    out.abilities = Copy(request.abilities);
    out.runInTrigger = Copy(request.runInTrigger);
    out.entranceItems = Copy(request.entranceItems);
    out.matchItems = Copy(request.matchItems);

    // Copies the whole request to keep its plain values, then clears the pointers, which may
    // dangle once the load has gone on.
    out.fields = request;
    WrestlerLoadRequest& f = out.fields;
    f.displayName = f.skeletonName = f.collisionName = f.motionHeaderName = f.scriptName = nullptr;
    f.motionHeaderBase = nullptr;
    f.modelNames.fill(nullptr);
    f.partList = nullptr;
    f.themeName = nullptr;
    f.bodyScales = nullptr;
    f.abilities = nullptr;
    f.runInTrigger = nullptr;
    f.entranceItems = f.matchItems = nullptr;
    // This block is cleared without a copy; a test that needs it must read it in alsoWatch.
    f.extraBlock = nullptr;
    return out;
}
}  // namespace

LoadRequestLog::LoadRequestLog(WrestlerSlots& slots) : slots_(slots) {
    slots_.watchLoadRequest = [this](const WrestlerLoadRequest& request) {
        // Stored before alsoWatch runs, so that callback finds this request's copy at
        // requests.back().
        requests.push_back(Logged(request));
        if (alsoWatch) alsoWatch(request);
    };
}

LoadRequestLog::~LoadRequestLog() {
    slots_.watchLoadRequest = nullptr;
}

}  // namespace bex::test
