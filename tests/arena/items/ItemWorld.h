#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ItemFileWriters.h"
#include "arena/items/ItemManager.h"
#include "engine/models/ModelData.h"
#include "platform/null/RecordingDevice.h"
#include "shell/app/StartUp.h"
#include "support/ArchiveSet.h"
#include "support/DrawsDuring.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// A started headless game (recording device) whose archives hold only the given files, the
// sample items' by default, with the texture cache and the graphics layer ready. The headers
// are loaded unless the test asks otherwise.
class ItemWorld {
public:
    explicit ItemWorld(const std::vector<datakit::ArchiveFile>& files = datakit::SampleItemFiles(),
                       bool loadHeaders = true) {
        EXPECT_TRUE(headless.Start());
        datakit::WriteArchiveSet(headless.Install().Path(), ArchivesHolding(files));
        EXPECT_TRUE(InitArchive(Game()));
        EXPECT_TRUE(Game().textures.Init());
        Game().graphics.Init();
        if (loadHeaders) {
            EXPECT_TRUE(Items().LoadHeaders(ItemManager::kDefaultHeaders));
        }
    }

    GameContext& Game() { return headless.Game(); }
    ItemManager& Items() { return Game().items; }
    RecordingDevice& Device() { return *headless.Platform().graphics.lastDevice; }

    // The live items, head first.
    std::vector<ItemInstance*> List() {
        std::vector<ItemInstance*> out;
        for (ItemInstance* item = Items().Head(); item; item = item->next)
            out.push_back(item);
        return out;
    }

    std::vector<RecordedDraw> DrawsOf(const std::function<void()>& draw) {
        return DrawsDuring(Device(), draw);
    }

    HeadlessGame headless;
};

// The sample item files with the one at `path` replaced by `bytes` (added when absent), or
// left out when `bytes` is empty.
inline std::vector<datakit::ArchiveFile> ItemFilesWith(const std::string& path,
                                                       const std::vector<uint8_t>& bytes) {
    std::vector<datakit::ArchiveFile> files = datakit::SampleItemFiles();
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const datakit::ArchiveFile& f) { return f.path == path; });
    if (found != files.end()) files.erase(found);
    if (!bytes.empty()) files.push_back({path, bytes});
    return files;
}

// The sample files with the header file holding exactly these records.
inline std::vector<datakit::ArchiveFile> ItemFilesWithHeaders(
    const std::vector<datakit::ItemHeaderRecord>& records) {
    return ItemFilesWith("RUVEXFILES\\ITH\\it0000.ith", datakit::ItemHeaderFileBytes(records));
}

}  // namespace bex::test
