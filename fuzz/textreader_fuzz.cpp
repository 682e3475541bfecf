// Lines and bytes of a text file stored in an archive. Input: one byte choosing the count of
// characters a line may take, then the file's contents.
#include <cstdlib>
#include <memory>
#include <vector>

#include "ArchiveWriter.h"
#include "FuzzArchiveFolder.h"
#include "FuzzSeeds.h"
#include "platform/host/HostFileSystem.h"
#include "shell/app/ErrorList.h"
#include "shell/files/XpkArchive.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    auto seed = [](uint8_t count, const char* text) {
        std::vector<uint8_t> bytes = {count};
        for (const char* c = text; *c; ++c)
            bytes.push_back(static_cast<uint8_t>(*c));
        return bytes;
    };
    return {
        seed(64, "AB\r\nCD"),
        seed(64, "AB\rCD\n"),
        seed(4, "ABCDEFGHIJ\n\n\r\r\n"),
        seed(3, "A\x83\x5C\nB\x83"),
        seed(2, "\x83\n\x81\r\n"),
        seed(1, "AB\n"),
        seed(0, ""),
        seed(255, "WINDOW WIDTH=440 \r\nFONT SIZE=1.0 R=255 G=255 B=255 \r\n"),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FuzzArchiveFolder& scratch = FuzzArchiveFolder::Scratch();
    const int count = data[0];
    datakit::WriteArchiveSet(scratch.Path(),
                             {{"T", "T.XPK", {{"TEXT.TXT", {data + 1, data + size}}}}});

    bex::HostFileSystem files(scratch.Folder());
    bex::ErrorList errors(nullptr);
    bex::XpkArchive archive(files);
    if (!archive.Init(16, scratch.Folder(), scratch.Folder() + "XPK\\", scratch.Folder() + "XPKT\\",
                      errors)) {
        std::abort();
    }
    const size_t length = size - 1;
    for (const char* mode : {"r", "rb"}) {
        bex::XpkFile* file = archive.Open("T\\TEXT.TXT", mode, -1, false);
        if (!file) std::abort();
        // Exactly the count + 2 bytes a caller gives, so any write past them is caught.
        std::unique_ptr<char[]> line(new char[static_cast<size_t>(count) + 2]);
        size_t lines = 0;
        while (archive.Gets(line.get(), count, file)) {
            if (++lines > length + 1) std::abort();  // every line takes at least one byte
        }
        archive.Seek(file, 0, 0);
        size_t bytes = 0;
        while (archive.Getc(file) >= 0) {
            if (++bytes > length) std::abort();
        }
        archive.CloseFile(file);
    }
    return 0;
}
