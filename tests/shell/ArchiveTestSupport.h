/*
 * Helpers for archive tests: they build a small archive set in a temporary folder, open an
 * XpkArchive over it and let a test alter the files byte by byte. ArchiveFolder writes the set
 * when constructed and opens it in Init, so a test can damage files between the two. The free
 * functions convert text and host files to byte vectors and patch numbers into them.
 */
#pragma once
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "platform/host/HostFileSystem.h"
#include "shell/app/ErrorList.h"
#include "shell/files/XpkArchive.h"
#include "support/TempFolder.h"

namespace bex::test {

inline std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A file that cannot be opened reads as an empty vector, the same as a file of no bytes.
inline std::vector<uint8_t> ReadHostFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteHostFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Replaced, not rewritten: an install's archives are links to the shared sample files.
    std::filesystem::remove(path);
    // The stream creates the file but no folders, so the parent folder must already exist.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Low byte first: 0x1234 is stored as 34 12. The vector is not grown, so at + 1 must lie inside
// it.
inline void PutU16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

inline void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The start of the directory record holding the name.
inline size_t RecordOffset(const std::vector<uint8_t>& directory, const std::string& name) {
    // The closing zero byte stops a match on a longer name that merely starts with this one.
    const std::string needle = name + '\0';
    auto it = std::search(directory.begin(), directory.end(), needle.begin(), needle.end());
    // The name starts 8 bytes into its record, so a match at 40 gives 32. The name has to be
    // present, because a miss is not reported.
    return static_cast<size_t>(it - directory.begin()) - 8;
}

// A picture header the texture loader's size word is read from.
inline std::vector<uint8_t> Bitmap(int32_t width, int32_t height) {
    // The 54 bytes are the 14-byte BMP file header and the 40-byte info header, with width at 18
    // and height at 22. No pixels follow.
    std::vector<uint8_t> bytes(54, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutU32(bytes, 18, static_cast<uint32_t>(width));
    PutU32(bytes, 22, static_cast<uint32_t>(height));
    return bytes;
}

// A seven-archive set with a few files in the fourth (QOFILES) and the seventh (textures).
inline std::vector<datakit::ArchiveContent> SmallArchiveSet() {
    // The empty archives keep the others at their places in the set. In the names with 0x83, the
    // second byte has the value of a backslash (0x5C) or of a small 'a' (0x61), which catches code
    // that splits paths or changes case one byte at a time. CURSOR1 and CURSOR10 share a
    // beginning.
    std::vector<datakit::ArchiveContent> set = {
        {"QUIBFILES", "QUIB.XPK", {}},
        {"PELLWICKFILES", "PELLWICK.XPK", {{"SE_INFO.BIN", Bytes("se")}}},
        {"RUVEXFILES", "RUVEX.XPK", {}},
        {"QOFILES",
         "QO.XPK",
         {
             {"System\\SysMessage.txt", Bytes("Line one\r\nLine two\r\n")},
             {"Data\\a.bin", Bytes("0123456789")},
             {"Data\\b.bin", Bytes("abcdefghijklmnopqrstuvwxyz")},
             {"Data\\c.txt", Bytes("third\n")},
             {"\x83\x5C.txt", Bytes("so")},
             {"\x83\x5C\\item.txt", Bytes("in folder")},
             {"\x83\x61.txt", Bytes("lower trail")},
         }},
        {"LORQUINTFILES", "LORQUINT.XPK", {}},
        {"FEMTALFILES", "FEMTAL.XPK", {}},
        {"TEXFILES",
         "TEX.XPK",
         {{"Menu\\CURSOR1.BMP", Bitmap(32, 16)}, {"Menu\\CURSOR10.BMP", Bitmap(8, 8)}}},
    };
    return set;
}

// An install folder with an archive set and an archive opened over it, outside any game.
class ArchiveFolder {
public:
    explicit ArchiveFolder(const std::vector<datakit::ArchiveContent>& set = SmallArchiveSet(),
                           const datakit::ArchiveDate& date = {}) {
        datakit::WriteArchiveSet(folder.Path(), set, date);
    }

    bool Init() {
        archive.minimumDate = {2002, 9, 19, 0, 0, 0};
        // The subfolder names are appended without a separator, so Folder() has to end in one.
        return archive.Init(16, folder.Folder(), folder.Folder() + "XPK\\",
                            folder.Folder() + "XPKT\\", errors);
    }
    // The argument must be relative: an absolute path would replace the install folder in the
    // join.
    std::filesystem::path Host(const std::string& relative) const {
        return folder.Path() / relative;
    }
    std::vector<uint8_t> Read(const std::string& relative) const {
        return ReadHostFile(Host(relative));
    }
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        WriteHostFile(Host(relative), bytes);
    }

    // The order of these members matters: files is built from folder and archive from files, and
    // they are destroyed in reverse.
    TempFolder folder;
    HostFileSystem files{folder.Folder()};
    ErrorList errors{nullptr};
    XpkArchive archive{files};
};

}  // namespace bex::test
