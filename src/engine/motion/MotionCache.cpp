/*
 * Loads motions on demand and shares them by reference count. LoadFMO first searches the manager's
 * cache by file stem, and only on a miss does it take a free slot, read the file, parse it and
 * store the result. The slots, the count of those in use and the set of refused paths live in
 * ModelManager, so LoadFMO and ReleaseFMO must keep the count in step. Each pointer LoadFMO
 * returns stands for one reference, to be given back through ReleaseFMO.
 */
#include "engine/motion/MotionCache.h"

#include <cctype>
#include <span>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/models/FileBuffers.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionFile.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr char kMotionFolder[] = "QuibFiles\\Fmo\\";

// The view need not end in a zero, so it is copied into a string before its C text is passed on.
BoneEntry* RegisterMotionBone(ModelManager& models, std::string_view name) {
    return models.RegisterBone(std::string(name).c_str());
}

}  // namespace

// "Walk\run.v2.fmo" gives "run.v2": the folder goes first, so a dot in a folder name cannot cut
// the stem.
std::string MotionStem(const std::string& name) {
    const size_t slash = name.find_last_of("\\/");
    std::string stem = slash == std::string::npos ? name : name.substr(slash + 1);
    const size_t dot = stem.find_last_of('.');
    if (dot != std::string::npos) stem.resize(dot);
    return stem;
}

MotionEntry* LoadFMO(const char* name) {
    ModelManager& models = Engine().models;
    const std::string stem = MotionStem(name);
    int seen = 0;
    // Used entries may lie between free ones, so the scan counts those it has seen and stops once
    // it has met motionCacheCount of them.
    for (int i = 0; i < ModelManager::kMotionCacheSize && seen < models.motionCacheCount; ++i) {
        MotionEntry& entry = models.Motion(i);
        if (entry.referenceCount == 0) continue;
        ++seen;
        // The folder plays no part in the match. An entry whose count stands at 65535 is passed
        // over, since one more reference would wrap it to 0 and mark it free; the motion is then
        // loaded into another slot.
        if (entry.name == stem && entry.referenceCount < UINT16_MAX) {
            ++entry.referenceCount;
            return &entry;
        }
    }
    models.ReportProgress();
    MotionEntry* slot = nullptr;
    for (int i = 0; i < ModelManager::kMotionCacheSize && !slot; ++i) {
        if (models.Motion(i).referenceCount == 0) slot = &models.Motion(i);
    }
    // The cache has no free entry: the motion is not loaded rather than overwriting one.
    if (!slot) {
        DebugLine("LoadFMO: the motion cache is full (%d motions); %s is not loaded",
                  ModelManager::kMotionCacheSize, name);
        return nullptr;
    }
    const std::string path = Shell().app.install.MakeInstallPath(std::string(kMotionFolder) + name);
    // Archive paths ignore case, so the refusal does too.
    std::string refusalKey = path;
    for (char& c : refusalKey)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (models.refusedMotions.count(refusalKey)) return nullptr;
    FileBuffers reader;
    FileBuffer* buffer = reader.OpenFile(path.c_str());
    if (!buffer) return nullptr;
    // Parsing fills a local entry, so a refused file leaves the chosen slot free and the count
    // unchanged.
    MotionEntry loaded;
    std::string error;
    std::string warning;
    const bool ok = ParseFmo(
        std::span<const uint8_t>(buffer->data, buffer->size),
        [&models](std::string_view bone) { return RegisterMotionBone(models, bone); },
        [&models] { models.ReportProgress(); }, loaded, &error, &warning);
    reader.Close(buffer);
    if (!ok) {
        models.refusedMotions.insert(refusalKey);
        LoadFailed("Load Failed  %s", path.c_str());
        DebugLine("LoadFMO: %s: %s", path.c_str(), error.c_str());
        return nullptr;
    }
    if (!warning.empty()) DebugLine("LoadFMO: %s: %s", path.c_str(), warning.c_str());
    *slot = std::move(loaded);
    slot->name = stem;
    slot->referenceCount = 1;
    ++models.motionCacheCount;
    models.ReportProgress();
    return slot;
}

// Drops one reference; the last one frees the key memory and makes the slot free for LoadFMO. Null
// and already free entries are ignored, so the count cannot go below 0.
void ModelManager::ReleaseFMO(MotionEntry* entry) {
    if (!entry || entry->referenceCount == 0) return;
    if (--entry->referenceCount > 0) return;
    entry->tracks.clear();
    entry->tracks.shrink_to_fit();
    entry->name.clear();
    entry->trackCount = 0;
    entry->length = 0;
    --motionCacheCount;
}

}  // namespace bex
