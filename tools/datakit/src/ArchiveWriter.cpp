/*
 * Packs files into archives of three images each: the stored bytes, a table with one row per file,
 * and a directory of names. BuildArchive sorts the paths into a folder tree, WriteListing turns
 * the tree into directory records and numbers the files, and that numbering fixes the order of
 * both the table rows and the data. WriteArchiveSet writes the list of archives and then each
 * archive through WriteArchive, which keeps the images of large ones for later calls. ReadTree
 * fills the same structures from folders on disk, so PackTree is a read followed by a write.
 */
#include "ArchiveWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "DataWriter.h"

namespace datakit {

namespace {

// The date's 12 bytes and this offset's own 4 put the root listing at 16; a longer header needs a
// new value here.
constexpr uint32_t kDirectoryRootOffset = 16;
constexpr uint16_t kEndRecord = 0;
constexpr uint16_t kFileRecord = 1;
constexpr uint16_t kFolderRecord = 2;
constexpr size_t kDateBytes = 12;

// First byte of a two-byte Shift-JIS character. The second byte can look like a backslash or a
// small letter, so code that walks a name must step over both together.
bool IsLead(uint8_t c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Folders and files have maps of their own, so a folder and a file may share a name. The file
// pointers lead into the caller's ArchiveContent, which must outlive the tree.
struct TreeNode {
    std::map<std::string, std::unique_ptr<TreeNode>> folders;
    std::map<std::string, const ArchiveFile*> files;
};

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<uint8_t>(path[i]);
        // The pair is copied whole, as its second byte may be 0x5C, the backslash. A lead byte
        // that ends the path has no partner and is kept alone.
        if (IsLead(c) && i + 1 < path.size()) {
            part += path.substr(i++, 2);
        } else if (c == '\\' || c == '/') {
            // Leading, doubled and trailing separators add no part, so a path of separators alone
            // gives an empty result, which BuildArchive refuses.
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += static_cast<char>(c);
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

void WriteDate(ByteWriter& out, const ArchiveDate& date) {
    for (uint16_t field : {date.year, date.month, date.day, date.hour, date.minute, date.second})
        out.U16(field);
}

void PatchU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void Record(ByteWriter& out, uint16_t type, const std::string& name, uint32_t value) {
    if (name.size() > 0xFFFF) throw std::runtime_error("archive name too long: " + name);
    out.U16(type);
    out.U16(static_cast<uint16_t>(name.size()));
    out.U32(value);
    out.Bytes(std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size()));
    out.U8(0);
}

// A listing, then the listings of its folders; files get entry numbers in this order.
void WriteListing(const TreeNode& node, ByteWriter& dir, std::vector<const ArchiveFile*>& entries) {
    std::vector<std::pair<size_t, const TreeNode*>> pending;
    for (const auto& [name, folder] : node.folders) {
        // The value comes after type and length, 2 bytes each, hence + 4. If the root holds just a
        // folder "A", its record starts at 16 with the value at 20. That record takes 10 bytes and
        // the end record 9, so the folder's listing starts at 35, and 35 is patched in at 20.
        pending.emplace_back(dir.Size() + 4, folder.get());
        Record(dir, kFolderRecord, name, 0);
    }
    for (const auto& [name, file] : node.files) {
        // The entry number is the file's row in the table. The list is shared by the whole
        // recursion, so numbers run on from one listing to the next.
        Record(dir, kFileRecord, name, static_cast<uint32_t>(entries.size()));
        entries.push_back(file);
    }
    Record(dir, kEndRecord, "", 0);
    for (const auto& [valueAt, folder] : pending) {
        PatchU32(dir.Data(), valueAt, static_cast<uint32_t>(dir.Size()));
        WriteListing(*folder, dir, entries);
    }
}

uint32_t LittleU32(std::span<const uint8_t> b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint32_t BigU32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// Test set-ups write the same few large archives (the sample's textures are most of its install)
// over and over: laying tens of megabytes out again costs far more than comparing them, so the
// images of the last large archives built are kept with the content they were built from.
class LargeArchiveImages {
public:
    // Compares the full content and date, not a hash, so a hit is exact. The shared pointer keeps
    // a caller's images alive even after their slot is given up.
    std::shared_ptr<const ArchiveImages> Build(const ArchiveContent& archive,
                                               const ArchiveDate& date) {
        size_t bytes = 0;
        for (const ArchiveFile& file : archive.files)
            bytes += file.bytes.size();
        if (bytes < kLargeArchiveBytes)
            return std::make_shared<const ArchiveImages>(BuildArchive(archive, date));
        {
            std::lock_guard lock(mutex_);
            for (const Kept& kept : kept_) {
                if (kept.date == date && kept.content == archive) return kept.images;
            }
        }
        // Built without the lock, so other threads aren't held up. Two of them may then build the
        // same archive at once; each still gets complete images.
        auto images = std::make_shared<const ArchiveImages>(BuildArchive(archive, date));
        std::lock_guard lock(mutex_);
        // The entry stored longest ago goes, as a hit doesn't move an entry back.
        if (kept_.size() == kKept) kept_.erase(kept_.begin());
        kept_.push_back({archive, date, images});
        return images;
    }

private:
    static constexpr size_t kLargeArchiveBytes = size_t{1} << 20;
    static constexpr size_t kKept = 3;
    struct Kept {
        ArchiveContent content;
        ArchiveDate date;
        std::shared_ptr<const ArchiveImages> images;
    };
    std::mutex mutex_;
    std::vector<Kept> kept_;
};

}  // namespace

std::string StoredName(const std::string& name) {
    std::string out = name;
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<uint8_t>(out[i]);
        if (IsLead(c)) {
            // Steps over the second byte, which may lie in a-z: 0x83 0x61 stays as it is, while a
            // plain 0x61 becomes 0x41.
            ++i;
        } else if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        }
    }
    return out;
}

uint32_t PictureSizeWord(std::span<const uint8_t> b) {
    uint32_t width = 0;
    uint32_t height = 0;
    if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
        const auto w = static_cast<int32_t>(LittleU32(b, 18));
        const auto h = static_cast<int32_t>(LittleU32(b, 22));
        // A BMP height below zero marks rows stored top down, so only the size counts. Negating in
        // 64 bits keeps the lowest 32-bit value from overflowing.
        width = static_cast<uint32_t>(w < 0 ? -int64_t{w} : w);
        height = static_cast<uint32_t>(h < 0 ? -int64_t{h} : h);
    } else if (b.size() >= 20 && b[0] == 'D' && b[1] == 'D' && b[2] == 'S' && b[3] == ' ') {
        height = LittleU32(b, 12);
        width = LittleU32(b, 16);
    } else if (b.size() >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        width = BigU32(b, 16);
        height = BigU32(b, 20);
    } else {
        return 0;
    }
    // The top bit tells a picture from the 0 of other files, which leaves the width 15 bits. A 256
    // x 128 picture gives 0x81000080.
    return 0x80000000u | (width & 0x7FFF) << 16 | (height & 0xFFFF);
}

std::string FileTableName(const std::string& dataFileName) {
    // Cuts at the first dot; a name without one is kept whole.
    return dataFileName.substr(0, dataFileName.find('.')) + "_F.bin";
}

std::string DirectoryName(const std::string& dataFileName) {
    return dataFileName.substr(0, dataFileName.find('.')) + "_D.bin";
}

ArchiveImages BuildArchive(const ArchiveContent& archive, const ArchiveDate& date) {
    TreeNode root;
    for (const ArchiveFile& file : archive.files) {
        const std::vector<std::string> parts = SplitPath(file.path);
        if (parts.empty()) throw std::runtime_error("empty file path in archive " + archive.name);
        TreeNode* node = &root;
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            auto& folder = node->folders[StoredName(parts[i])];
            if (!folder) folder = std::make_unique<TreeNode>();
            node = folder.get();
        }
        // Names are compared after folding, so "a.bmp" and "A.BMP" in one folder clash, as do
        // "x/a" and "x\a".
        if (!node->files.emplace(StoredName(parts.back()), &file).second) {
            throw std::runtime_error("file stored twice in archive " + archive.name + ": " +
                                     file.path);
        }
    }

    ByteWriter dir;
    WriteDate(dir, date);
    dir.U32(kDirectoryRootOffset);
    std::vector<const ArchiveFile*> entries;
    WriteListing(root, dir, entries);

    ByteWriter data;
    ByteWriter table;
    size_t dataBytes = 0;
    for (const ArchiveFile* file : entries)
        dataBytes += file->bytes.size();
    // Reserving the full size up front spares large archives repeated copying as the data grows.
    data.Reserve(kDateBytes + dataBytes);
    WriteDate(data, date);
    WriteDate(table, date);
    for (const ArchiveFile* file : entries) {
        if (data.Size() + file->bytes.size() > UINT32_MAX)
            throw std::runtime_error("archive too large: " + archive.name);
        // Offsets count from the start of the data file, date included: files of 100 and 50 bytes
        // get 12 and 112. The row must be written before the bytes are added, since the current
        // size is the file's offset.
        table.U32(static_cast<uint32_t>(data.Size()));
        table.U32(static_cast<uint32_t>(file->bytes.size()));
        table.U32(PictureSizeWord(file->bytes));
        data.Bytes(file->bytes);
    }
    return {std::move(data.Data()), std::move(table.Data()), std::move(dir.Data())};
}

std::vector<uint8_t> BuildArchiveList(const std::vector<ArchiveContent>& archives) {
    ByteWriter list;
    list.U32(static_cast<uint32_t>(archives.size()));
    for (const ArchiveContent& archive : archives) {
        // At 63 characters at most, each 64-byte field keeps a spare byte at its end.
        if (archive.name.size() >= 64 || archive.dataFileName.size() >= 64) {
            throw std::runtime_error("archive name longer than 63 characters: " + archive.name);
        }
        list.FixedText(StoredName(archive.name), 64);
        list.FixedText(archive.dataFileName, 64);
    }
    return std::move(list.Data());
}

void WriteArchive(const std::filesystem::path& root, const ArchiveContent& archive,
                  const ArchiveDate& date) {
    // One store for the whole process, shared by all calls; its mutex guards it.
    static LargeArchiveImages built;
    const std::shared_ptr<const ArchiveImages> images = built.Build(archive, date);
    WriteFile(root, "XPK\\" + archive.dataFileName, images->data);
    WriteFile(root, "XPKT\\" + FileTableName(archive.dataFileName), images->fileTable);
    WriteFile(root, "XPKT\\" + DirectoryName(archive.dataFileName), images->directory);
}

void WriteArchiveSet(const std::filesystem::path& root, const std::vector<ArchiveContent>& archives,
                     const ArchiveDate& date) {
    // The list is built before anything is written, so a name that is too long throws with no file
    // touched.
    WriteFile(root, "XPKT\\XpkFileTable.bin", BuildArchiveList(archives));
    for (const ArchiveContent& archive : archives)
        WriteArchive(root, archive, date);
}

std::vector<ArchiveContent> ReadTree(const std::filesystem::path& tree,
                                     const std::vector<TreeArchive>& order) {
    std::vector<ArchiveContent> archives;
    for (const TreeArchive& source : order) {
        ArchiveContent archive{source.name, source.dataFileName, {}};
        const std::filesystem::path folder = tree / source.sourceFolder;
        // An archive without a folder is still added, empty, so the archives after it keep their
        // positions in the list.
        if (std::filesystem::is_directory(folder)) {
            std::vector<std::filesystem::path> paths;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file()) paths.push_back(entry.path());
            }
            // Directory iteration has no fixed order. Sorting gives equal trees equal file lists,
            // which the comparison with kept images depends on.
            std::sort(paths.begin(), paths.end());
            for (const auto& path : paths) {
                std::ifstream in(path, std::ios::binary);
                if (!in) throw std::runtime_error("cannot read " + path.string());
                std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
                archive.files.push_back(
                    {path.lexically_relative(folder).generic_string(), std::move(bytes)});
            }
        }
        archives.push_back(std::move(archive));
    }
    return archives;
}

void PackTree(const std::filesystem::path& tree, const std::filesystem::path& root,
              const std::vector<TreeArchive>& order, const ArchiveDate& date) {
    WriteArchiveSet(root, ReadTree(tree, order), date);
}

}  // namespace datakit
