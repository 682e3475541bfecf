/*
 * Loads the item header file into headers_, the table that is searched by id and indexed by
 * position. Records are parsed and checked in a local list and moved into place only when all are
 * good, so a failed load leaves the table as it was. After that the size flags are derived, the
 * models of debris items are loaded ahead, and the unlock bits are read and the default items
 * marked. A second load is refused while headersLoaded_ is set.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "arena/items/ItemManager.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"

namespace bex {

namespace {

// Why the record cannot be used, or null.
const char* RecordFault(const ItemHeader& h) {
    if (h.mass == 0) return "mass 0";
    if (h.kind >= ItemKind::kCount) return "kind above 5";
    return nullptr;
}

uint8_t FootprintFlags(const ItemHeader& h) {
    // The stored size bits are dropped and set anew from the sizes. Stored flags 0xE7 with sizes
    // 7, 0 and 5 become 0x07 + 0x20 + 0x80 = 0xA7, which gives the item a box footprint.
    uint8_t flags = h.flags & ~(ItemFlag::kSize1 | ItemFlag::kSize2 | ItemFlag::kSize3);
    if (h.size1 > 0.0f) flags |= ItemFlag::kSize1;
    if (h.size2 > 0.0f) flags |= ItemFlag::kSize2;
    if (h.size3 > 0.0f) flags |= ItemFlag::kSize3;
    return flags;
}

}  // namespace

bool ItemManager::LoadDefaultHeaders() {
    return LoadHeaders(kDefaultHeaders);
}

bool ParseItemHeaderFile(std::span<const uint8_t> bytes, int maxRecords,
                         std::vector<ItemHeader>& out, std::string& fault) {
    out.clear();
    int32_t count = 0;
    if (bytes.size() >= 4) std::memcpy(&count, bytes.data(), 4);
    // Taking off at most the file's own length keeps the unsigned subtraction from wrapping on a
    // file under 4 bytes. 1556 bytes give (1556 - 4) / 776 = 2 records; a partial record at the
    // end is not counted.
    const size_t records = (bytes.size() - std::min<size_t>(bytes.size(), 4)) / ItemHeader::kBytes;
    if (bytes.size() < 4 || count < 0 || count > maxRecords ||
        static_cast<size_t>(count) > records) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "header count %d does not fit the file (%zu records, at most %d)", count,
                      records, maxRecords);
        fault = text;
        return false;
    }
    out.reserve(static_cast<size_t>(count));
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        const std::span<const uint8_t, ItemHeader::kBytes> record(
            bytes.data() + 4 + i * ItemHeader::kBytes, ItemHeader::kBytes);
        const ItemHeader header = ItemHeader::Parse(record);
        if (const char* why = RecordFault(header)) {
            char text[128];
            std::snprintf(text, sizeof text, "record %zu (item id %d): %s", i, header.id, why);
            fault = text;
            return false;
        }
        out.push_back(header);
    }
    return true;
}

bool ItemManager::LoadHeaders(const char* name) {
    if (headersLoaded_) return false;
    const std::string path = std::string(kHeaderFolder) + name;
    std::vector<uint8_t> bytes;
    if (!ReadArchiveFile(path, bytes)) {
        LoadFailed("ItemManager::LoadHeaders: Load Failed  %s", path.c_str());
        return false;
    }
    ModelManager& models = Engine().models;
    std::vector<ItemHeader> parsed;
    std::string fault;
    const bool read = ParseItemHeaderFile(bytes, kMaxHeaders, parsed, fault);
    for (size_t i = 0; i < parsed.size(); ++i)
        models.ReportProgress();
    if (!read) {
        LoadFailed("ItemManager::LoadHeaders: Load Failed  %s", path.c_str());
        DebugLine("  %s", fault.c_str());
        return false;
    }
    std::vector<ItemHeaderSlot> loaded(parsed.size());
    for (size_t i = 0; i < loaded.size(); ++i)
        loaded[i].header = parsed[i];
    // Live items hold pointers into this vector, so it must not be replaced or resized while any
    // exist.
    headers_ = std::move(loaded);
    headersLoaded_ = true;

    for (ItemHeaderSlot& slot : headers_) {
        slot.header.flags = FootprintFlags(slot.header);
        // Needs the whole table in place, as a debris id is looked up there and may name a record
        // further on.
        for (const ItemDebrisEntry& d : slot.header.debris) {
            if (d.id != ItemDebrisEntry::kNone) {
                const uint8_t index = FindHeader(d.id);
                if (index != kNoHeader) {
                    ItemHeader::GetModel(headers_[index], 0);
                    ItemHeader::GetModel(headers_[index], 1);
                }
            }
            models.ReportProgress();
        }
    }

    masks_.fill(0);
    Shell().settings.GetUnlockBits(masks_);
    for (int32_t id : kDefaultIds) {
        if (MarkItemUsed(id)) UnlockItem(id);
    }
    CommitItemUnlocks();
    instanceCount_ = 0;
    return true;
}

uint8_t ItemManager::FindHeader(int32_t id) const {
    // With duplicate ids the first record wins. The position is returned as a byte, and kNoHeader
    // is reserved for a failed search.
    for (size_t i = 0; i < headers_.size(); ++i) {
        if (headers_[i].header.id == id) return static_cast<uint8_t>(i);
    }
    return kNoHeader;
}

ItemHeaderSlot* ItemManager::HeaderSlot(int index) {
    if (index < 0 || index >= HeaderCount()) return nullptr;
    return &headers_[static_cast<size_t>(index)];
}

}  // namespace bex
