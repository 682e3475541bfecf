#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace datakit {

// The date header written at the start of a data file, its file table and its directory.
struct ArchiveDate {
    uint16_t year = 2002;
    uint16_t month = 9;
    uint16_t day = 19;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    bool operator==(const ArchiveDate&) const = default;
};

// One stored file; its path inside the archive uses "\" or "/" between folders.
struct ArchiveFile {
    std::string path;
    std::vector<uint8_t> bytes;
    bool operator==(const ArchiveFile&) const = default;
};

// One archive: the name paths start with, its data file name (e.g. "QO.XPK") and its files.
struct ArchiveContent {
    std::string name;
    std::string dataFileName;
    std::vector<ArchiveFile> files;
    bool operator==(const ArchiveContent&) const = default;
};

struct ArchiveImages {
    std::vector<uint8_t> data;
    std::vector<uint8_t> fileTable;
    std::vector<uint8_t> directory;
};

// Archive paths the texture loader reads come from this entry of the list.
constexpr int kTextureArchiveIndex = 6;

// a-z folded to upper case; the second byte of a Shift-JIS pair is left alone.
std::string StoredName(const std::string& name);
// 0x80000000 | width << 16 | height for a BMP, DDS or PNG picture, else 0.
uint32_t PictureSizeWord(std::span<const uint8_t> bytes);
// "QO.XPK" gives "QO_F.bin" and "QO_D.bin".
std::string FileTableName(const std::string& dataFileName);
std::string DirectoryName(const std::string& dataFileName);

// The three files of one archive. Names are stored in upper case, listings sorted by name,
// the stored files laid out in entry order after the date header.
ArchiveImages BuildArchive(const ArchiveContent& archive, const ArchiveDate& date = {});
// "XpkFileTable.bin": the count, then 64-byte archive and data file names.
std::vector<uint8_t> BuildArchiveList(const std::vector<ArchiveContent>& archives);

// Writes the archive's "XPK\<data file>" and its "XPKT\" tables under root.
void WriteArchive(const std::filesystem::path& root, const ArchiveContent& archive,
                  const ArchiveDate& date = {});
// Writes "XPKT\XpkFileTable.bin", each "XPK\<data file>" and its "XPKT\" tables under root.
void WriteArchiveSet(const std::filesystem::path& root, const std::vector<ArchiveContent>& archives,
                     const ArchiveDate& date = {});

// Where one archive's files come from when a folder tree is packed.
struct TreeArchive {
    std::string name;
    std::string dataFileName;
    std::string sourceFolder;  // relative to the tree; a missing folder gives an empty archive
};

// Reads each archive's files from its folder of the tree, in the given archive order.
std::vector<ArchiveContent> ReadTree(const std::filesystem::path& tree,
                                     const std::vector<TreeArchive>& order);
void PackTree(const std::filesystem::path& tree, const std::filesystem::path& root,
              const std::vector<TreeArchive>& order, const ArchiveDate& date = {});

}  // namespace datakit
