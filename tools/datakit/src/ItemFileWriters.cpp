#include "ItemFileWriters.h"

#include <stdexcept>

#include "DataWriter.h"
#include "ItemModels.h"

namespace datakit {

namespace {

// A zero-terminated text in a fixed field; a text that leaves no room for the terminator is
// refused rather than cut.
void ItemText(ByteWriter& out, const std::string& text, size_t field, const char* what) {
    if (text.size() >= field) {
        throw std::runtime_error(std::string(what) + " does not fit " + std::to_string(field) +
                                 " bytes: " + text);
    }
    out.FixedText(text, field);
}

void Zeros(ByteWriter& out, size_t count) {
    for (size_t i = 0; i < count; ++i)
        out.U8(0);
}

// The readers take an item id as the decimal digits from byte 4 of a 16-byte text.
void IdText(ByteWriter& out, int32_t id) {
    if (id < 0) throw std::runtime_error("an item id in a text field must not be negative");
    for (int i = 0; i < 4; ++i)
        out.U8(' ');
    out.FixedText(std::to_string(id), 12);
}

// A chair that breaks and can be picked up.
constexpr uint8_t kSampleChairKind = 3;
// A bin (kind 1, which can be picked up) of the sample's headers.
constexpr int32_t kSampleHardcoreBin = 22;

// The sample's other items look like the chair, the bin or the crate in turn.
constexpr const char* kLooks[3] = {"Chair", "Bin", "Crate"};

}  // namespace

std::vector<uint8_t> ItemHeaderRecordBytes(const ItemHeaderRecord& r) {
    ByteWriter out;
    out.I32(r.id);
    ItemText(out, r.displayName, 256, "item display name");
    ItemText(out, r.secondName, 256, "item second display name");
    ItemText(out, r.model0, 16, "item model 0 name");
    ItemText(out, r.model1, 16, "item model 1 name");
    for (uint8_t b : {r.holdClass, r.kind, r.hitDurability, r.wearDurability, r.mass, r.power,
                      uint8_t{0}, r.hitValue, r.ruleMarker, r.holdStyle})
        out.U8(b);
    Zeros(out, 2);
    out.F32(r.size1);
    out.F32(r.size2);
    out.F32(r.size3);
    out.U8(0);
    out.U8(r.flags);
    Zeros(out, 34);
    for (const ItemDebris& d : r.debris) {
        out.I32(d.id);
        out.F32(d.x);
        out.F32(d.z);
        out.F32(d.angleDegrees);
    }
    Zeros(out, 84);
    out.F32(r.minThrowSpeed);
    out.F32(r.maxThrowSpeed);
    out.F32(r.throwLift);
    out.Bytes(r.sounds);
    if (out.Size() != kItemHeaderBytes) throw std::logic_error("item header record size");
    return std::move(out.Data());
}

std::vector<uint8_t> ItemHeaderFileBytes(const std::vector<ItemHeaderRecord>& records) {
    ByteWriter out;
    out.I32(static_cast<int32_t>(records.size()));
    for (const ItemHeaderRecord& record : records)
        out.Bytes(ItemHeaderRecordBytes(record));
    return std::move(out.Data());
}

std::vector<uint8_t> LayoutBytes(const ItemLayout& layout) {
    ByteWriter out;
    out.I32(static_cast<int32_t>(layout.boxes.size()));
    for (const BoxPlacement& box : layout.boxes) {
        ItemText(out, box.boxFile, 16, "box file name");
        out.F32(box.x);
        out.F32(box.y);
        out.F32(box.z);
        out.F32(box.angleRadians);
    }
    out.I32(static_cast<int32_t>(layout.items.size()));
    for (const FixedItemPlacement& item : layout.items) {
        IdText(out, item.id);
        out.F32(item.x);
        out.F32(item.y);
        out.F32(item.z);
        out.F32(item.angleDegrees);
        out.U8(item.falls);
    }
    return std::move(out.Data());
}

std::vector<uint8_t> BoxBytes(const BoxFile& box) {
    ByteWriter out;
    ItemText(out, box.model, 16, "box model name");
    ItemText(out, box.secondName, 16, "box second name");
    out.U8(0);
    out.I32(static_cast<int32_t>(box.contents.size()));
    for (const BoxContent& content : box.contents) {
        IdText(out, content.id);
        out.F32(content.weight);
    }
    return std::move(out.Data());
}

std::vector<ItemHeaderRecord> ChairAndBinHeaders() {
    ItemHeaderRecord chair;
    chair.id = 20;
    chair.displayName = "Chair";
    chair.model0 = "chair.fml";
    chair.kind = 0;
    chair.hitDurability = 3;
    chair.mass = 60;
    chair.flags = 0x07;
    chair.size1 = 3.0f;
    chair.minThrowSpeed = 0.5f;
    chair.maxThrowSpeed = 2.0f;
    chair.throwLift = 1.0f;
    ItemHeaderRecord second = chair;
    second.id = 32;
    second.displayName = "Bin";
    second.model0 = "bin.fml";
    second.kind = 1;
    return {chair, second};
}

std::vector<ItemHeaderRecord> SampleItemHeaders() {
    const std::vector<ItemHeaderRecord> pair = ChairAndBinHeaders();
    const ItemHeaderRecord& chair = pair[0];
    const ItemHeaderRecord& bin = pair[1];
    std::vector<ItemHeaderRecord> records;
    for (int32_t id = 0; id < kSampleItemCount; ++id) {
        if (id == chair.id) {
            // The sample's chair can be taken up and swung, and a swing at an opponent in the
            // ring is against the rules where items disqualify.
            ItemHeaderRecord taken = chair;
            taken.kind = kSampleChairKind;
            taken.ruleMarker = 1;
            records.push_back(taken);
            continue;
        }
        if (id == bin.id) {
            records.push_back(bin);
            continue;
        }
        // Grades that differ from item to item.
        ItemHeaderRecord r = id % 3 == 1 ? bin : chair;
        r.id = id;
        r.displayName = std::string(kLooks[id % 3]) + " " + std::to_string(id);
        if (id % 3 == 2) r.model0 = "box.fml";
        r.power = static_cast<uint8_t>(id * 4);
        r.hitValue = static_cast<uint8_t>(id % 12);
        r.ruleMarker = static_cast<uint8_t>(id % 2);
        records.push_back(r);
    }
    return records;
}

std::vector<ArchiveFile> SampleItemFiles() {
    std::vector<ArchiveFile> files;
    files.push_back({"RUVEXFILES\\ITH\\it0000.ith", ItemHeaderFileBytes(SampleItemHeaders())});
    ItemLayout layout;
    layout.boxes.push_back({"box0.bsh", 0.0f, 0.0f, 60.0f, 0.0f});
    layout.items.push_back({kSampleChairId, static_cast<float>(kSampleChairX), 0.0f,
                            static_cast<float>(kSampleChairZ), 0.0f, 0});
    files.push_back({"RUVEXFILES\\Layout\\layout.bsh", LayoutBytes(layout)});
    // The random layouts of plain matches (N) and of matches whose falls count anywhere (H);
    // whichever of its first letter's a hardcore match draws leaves a bin to pick up.
    ItemLayout hardcore;
    hardcore.items.push_back({kSampleHardcoreBin, static_cast<float>(kSampleHardcoreItemX), 0.0f,
                              static_cast<float>(kSampleHardcoreItemZ), 0.0f, 0});
    for (const char* prefix : {"layoutN", "layoutH"}) {
        for (char letter = 'A'; letter <= 'D'; ++letter) {
            for (int n = 0; n < 4; ++n) {
                const std::string name = prefix + std::string(1, letter) + "0" + std::to_string(n);
                const bool bin = prefix[6] == 'H' && letter == 'A';
                files.push_back({"RUVEXFILES\\Layout\\" + name + ".bsh",
                                 LayoutBytes(bin ? hardcore : ItemLayout{})});
            }
        }
    }
    files.push_back({"RUVEXFILES\\BSH\\box0.bsh", BoxBytes({"box.fml", "", {{20, 1.0f}}})});
    for (ArchiveFile& file : SampleItemModelFiles())
        files.push_back(std::move(file));
    return files;
}

}  // namespace datakit
