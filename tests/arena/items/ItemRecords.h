#pragma once
#include <string>
#include <vector>

#include "FmlWriter.h"
#include "ItemFileWriters.h"
#include "ItemWorld.h"
#include "TinyModels.h"
#include "arena/items/ItemManager.h"
#include "common/Vector.h"

namespace bex::test {

// Open arena floor: ground 0, the nearest wall 18 away.
inline constexpr Vec3 kOpenFloor{52.0f, 0.0f, 0.0f};
inline const std::string kChairModelPath = "QUIBFILES\\Fml\\Ruvex\\Item\\Model\\chair.fml";
inline const std::string kBoxModelPath = "QUIBFILES\\Fml\\Ruvex\\Item\\Model\\box.fml";

// A header record of the kind and mass showing the sample chair model.
inline datakit::ItemHeaderRecord ItemRecord(int32_t id, uint8_t kind, uint8_t mass) {
    datakit::ItemHeaderRecord record;
    record.id = id;
    record.kind = kind;
    record.mass = mass;
    record.model0 = "chair.fml";
    return record;
}

// The tiny item model (normals, a shadow root) with its looks each raised by the look's
// number and, from look 1 on, normals along +x.
inline std::vector<uint8_t> RaisedLooksModel(int looks) {
    datakit::FmlModel model =
        datakit::TinyModel(datakit::TinyModelKind::WithNormals, {looks, true});
    for (size_t i = 0; i < model.frames[0].children.size(); ++i) {
        for (datakit::FmlVertex& v : model.frames[0].children[i].meshes[0].parts[0].vertices) {
            v.position[1] += static_cast<float>(i);
            if (i > 0) v.normal = {1, 0, 0};
        }
    }
    return datakit::FmlBytes(model);
}

// The files of a world with these header records whose models are given.
inline std::vector<datakit::ArchiveFile> ItemFilesWithModels(
    const std::vector<datakit::ItemHeaderRecord>& records,
    const std::vector<datakit::ArchiveFile>& models) {
    std::vector<datakit::ArchiveFile> files =
        ItemFilesWith("RUVEXFILES\\ITH\\it0000.ith", datakit::ItemHeaderFileBytes(records));
    for (const datakit::ArchiveFile& model : models) {
        std::erase_if(files, [&](const datakit::ArchiveFile& f) { return f.path == model.path; });
        files.push_back(model);
    }
    return files;
}

// Empties the live list between the cases of a table.
inline void RemoveAllItems(ItemManager& items) {
    while (items.Head())
        items.RemoveItem(items.Head());
}

}  // namespace bex::test
