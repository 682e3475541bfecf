// The archive set: list, file table, directory and data file of one archive "A".
// Input: three parts each after a 32-bit little-endian length (list, file table, directory),
// then the data file.
#include <cstring>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "DataWriter.h"
#include "FuzzArchiveFolder.h"
#include "FuzzSeeds.h"
#include "platform/host/HostFileSystem.h"
#include "shell/app/ErrorList.h"
#include "shell/files/XpkArchive.h"

namespace {

// The lookups mix letter case and both slash styles, and include a folder with a trailing
// separator, a bare archive name, an entry the seeds do not hold and an archive other than "A".
const char* const kPaths[] = {
    "A\\TOP.BIN", "a/dir/inner.txt", "A\\DIR\\SUB\\DEEP.TXT", "A\\DIR\\SUB\\", "A\\NONE",
    "A",          "B\\TOP.BIN",
};

struct Parts {
    std::vector<uint8_t> list, table, directory, data;
};

// The inverse of Split, so the two must keep the same part order and length format. The data file
// carries no length because it runs to the end of the input. A 300-byte list is preceded by 2C 01
// 00 00.
std::vector<uint8_t> Join(const Parts& parts) {
    std::vector<uint8_t> out;
    for (const auto* part : {&parts.list, &parts.table, &parts.directory}) {
        const auto size = static_cast<uint32_t>(part->size());
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(size >> (8 * i)));
        out.insert(out.end(), part->begin(), part->end());
    }
    out.insert(out.end(), parts.data.begin(), parts.data.end());
    return out;
}

// Accepts any input: length bytes that are missing count as zero, and a length beyond the
// remaining bytes is cut to them. The input 0A 00 00 00 41 42 claims 10 bytes with 2 left, so the
// list becomes 41 42 and the other parts stay empty.
Parts Split(const uint8_t* data, size_t size) {
    Parts parts;
    for (auto* part : {&parts.list, &parts.table, &parts.directory}) {
        uint32_t length = 0;
        for (int i = 0; i < 4 && size > 0; ++i, ++data, --size)
            length |= uint32_t{*data} << (8 * i);
        // Keeps data + length inside the input and stops the subtraction below from wrapping size
        // around.
        if (length > size) length = static_cast<uint32_t>(size);
        part->assign(data, data + length);
        data += length;
        size -= length;
    }
    parts.data.assign(data, data + size);
    return parts;
}

// Takes the result of Open directly, so a null file, meaning the path was not opened, is simply
// skipped.
void Exercise(bex::XpkArchive& archive, bex::XpkFile* file) {
    if (!file) return;
    // One byte more than the reported size, so the read asks past the end and the buffer is not
    // empty even for an empty file.
    std::vector<char> buffer(static_cast<size_t>(archive.Size(file)) + 1);
    archive.Read(buffer.data(), 1, buffer.size(), file);
    archive.Seek(file, 1, 0);
    while (archive.Getc(file) >= 0) {
    }
    archive.Seek(file, -3, 2);
    char line[8];
    // The count bounds this loop however long Gets keeps returning lines.
    for (int i = 0; i < 64 && archive.Gets(line, sizeof line - 2, file); ++i) {
    }
    archive.CloseFile(file);
}

}  // namespace

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const datakit::ArchiveContent content{
        "A",
        "A.XPK",
        {{"TOP.BIN", {1, 2, 3, 4}},
         {"Dir\\Inner.txt", {'o', 'n', 'e', '\r', '\n', 't', 'w', 'o', '\n'}},
         {"Dir\\Sub\\Deep.txt", {'d', 'e', 'e', 'p', '\r'}}}};
    const datakit::ArchiveImages images = datakit::BuildArchive(content);
    const Parts valid{datakit::BuildArchiveList({content}), images.fileTable, images.directory,
                      images.data};
    std::vector<std::vector<uint8_t>> seeds = {Join(valid)};
    // Each change works on a fresh copy of the valid parts, so a seed carries just its own damage.
    auto variant = [&](auto change) {
        Parts parts = valid;
        change(parts);
        seeds.push_back(Join(parts));
    };
    // Writes little-endian and stops at the end of the part, so a short part is never written
    // past. The value 1000 becomes E8 03 00 00.
    auto put32 = [](std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
        for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
            bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    variant([&](Parts& p) { put32(p.list, 0, 1000); });              // count larger than the file
    variant([&](Parts& p) { put32(p.directory, 12, 0x10000); });     // root listing past the end
    variant([&](Parts& p) { put32(p.directory, 20, 0xFFFFFFF0); });  // first folder's listing
    variant([&](Parts& p) {
        p.directory[18] = 0xFF;
        p.directory[19] = 0xFF;
    });                                                          // name length
    variant([&](Parts& p) { put32(p.table, 12, 0xFFFFFFF0); });  // entry offset
    variant([&](Parts& p) { put32(p.table, 16, 0x7FFFFFFF); });  // entry size
    variant([&](Parts& p) { p.table.resize(p.table.size() - 3); });
    // The minimum keeps resize from growing a directory that is already shorter than the cut,
    // which would pad it with zeros.
    for (size_t cut : {13u, 20u, 30u, 40u}) {
        variant([&](Parts& p) { p.directory.resize(std::min(cut, p.directory.size())); });
    }
    variant([&](Parts& p) { p.data.resize(14); });
    variant([&](Parts& p) { p.list.resize(40); });
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzArchiveFolder& scratch = FuzzArchiveFolder::Scratch();
    const Parts parts = Split(data, size);
    // All four files must be in place before Init, or it would read the tables of the previous
    // input.
    datakit::WriteFile(scratch.Path(), "XPKT\\XpkFileTable.bin", parts.list);
    datakit::WriteFile(scratch.Path(), "XPKT\\A_F.bin", parts.table);
    datakit::WriteFile(scratch.Path(), "XPKT\\A_D.bin", parts.directory);
    datakit::WriteFile(scratch.Path(), "XPK\\A.XPK", parts.data);

    // One archive for the run: each Init closes what the last input opened and reads the tables
    // afresh, and its reusable buffers are made once.
    static bex::HostFileSystem files(scratch.Folder());
    // Built from files, so it is declared after it; statics are destroyed in reverse order, which
    // lets files outlive it.
    static bex::XpkArchive archive(files);
    bex::ErrorList errors(nullptr);
    // The archive is kept between inputs and the end of a full run leaves this flag false, so it
    // is set again before Init.
    archive.namesWithExtensions = true;
    if (!archive.Init(16, scratch.Folder(), scratch.Folder() + "XPK\\", scratch.Folder() + "XPKT\\",
                      errors)) {
        // A refused set of tables is an ordinary outcome for damaged input, not a failure of the
        // target.
        return 0;
    }
    for (const char* path : kPaths) {
        Exercise(archive, archive.Open(path, "rb", -1, false));
        Exercise(archive, archive.Open(path, "r", -1, false));
    }
    // From here names are looked up without their extensions. These paths also drop the "A" prefix
    // and pass 0 where the loop above passed -1.
    archive.namesWithExtensions = false;
    Exercise(archive, archive.Open("Dir\\Inner", "r", 0, false));
    Exercise(archive, archive.Open("TOP", "rb", 0, true));
    return 0;
}
