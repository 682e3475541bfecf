#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/files/ArchiveFiles.h"

namespace bex {

class ErrorList;
class FileSystem;

// What callers hold for an open file (XpkFile): its handle number, never a pointer to memory.

// The date header at the start of every data file, file table and directory.
struct XpkDate {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    auto operator<=>(const XpkDate&) const = default;
};

struct XpkEntry {
    uint32_t offset = 0;
    uint32_t size = 0;
    uint32_t pictureSize = 0;
};

// One archive: its data file (kept open), file table and directory.
struct XpkArchiveRecord {
    std::string name;
    std::string dataName;
    std::string dataPath;
    std::string tablePath;
    std::string directoryPath;
    int fd = -1;
    uint64_t dataSize = 0;
    std::vector<uint8_t> fileTable;
    std::vector<uint8_t> directory;
    uint32_t rootListing = 0;
    // A damaged file is told once a run, at its first fault: every later lookup meets the same.
    bool directoryFaultTold = false;
    bool tableFaultTold = false;
    bool dataFaultTold = false;

    uint32_t EntryCount() const;
    XpkEntry Entry(uint32_t index) const;
};

// An open-file slot.
struct XpkFileSlot {
    static constexpr uint8_t kNoBuffer = 0;
    static constexpr uint8_t kOwnBlock = 255;

    bool inUse = false;
    uint32_t handle = 0;
    int archive = -1;
    uint32_t entry = 0;
    uint32_t offset = 0;
    uint32_t size = 0;
    uint32_t position = 0;
    bool binary = false;
    // The whole file in memory, or null for a file read straight from the data file.
    const uint8_t* data = nullptr;
    // 0 none, 1 or 2 a reusable buffer, 255 an own block.
    uint8_t bufferOwner = kNoBuffer;
    std::unique_ptr<uint8_t[]> ownBlock;
};

// The read-only archive file system every data file of the game is read through.
class XpkArchive : public ArchiveFiles {
public:
    static constexpr uint32_t kReusableBufferSize = 0xA0000;
    static constexpr int kReusableBuffers = 2;
    static constexpr uint32_t kDateHeaderSize = 12;
    static constexpr uint32_t kEntrySize = 12;
    static constexpr uint32_t kListRecordSize = 128;
    static constexpr uint32_t kListNameSize = 64;
    static constexpr char kListFileName[] = "XpkFileTable.bin";

    explicit XpkArchive(FileSystem& files);
    ~XpkArchive() override;
    XpkArchive(const XpkArchive&) = delete;
    XpkArchive& operator=(const XpkArchive&) = delete;

    // Opens every archive of the list; queues error 9 or 10 with the file's path on failure.
    bool Init(int openLimit, const std::string& root, const std::string& dataFolder,
              const std::string& tableFolder, ErrorList& errors);
    // Closes every archive and open file.
    void Close();

    // With an archive index other than -1 the path has no archive component.
    XpkFile* Open(const char* path, const char* mode, int archiveIndex, bool forceLoad);
    XpkFile* Open(const char* path, const char* mode) override {
        return Open(path, mode, -1, false);
    }
    XpkFileSlot* FindOpenFile(XpkFile* file);

    int CloseFile(XpkFile* file) override;
    size_t Read(void* buffer, size_t size, size_t count, XpkFile* file) override;
    int Seek(XpkFile* file, long offset, int origin) override;
    int Getc(XpkFile* file) override;
    char* Gets(char* buffer, int count, XpkFile* file) override;
    int Eof(XpkFile* file) override;
    long Size(XpkFile* file) override;

    int ArchiveCount() const { return static_cast<int>(archives_.size()); }
    const XpkArchiveRecord& Archive(int index) const { return archives_[index]; }
    bool ReusableBufferInUse(int index) const { return bufferInUse_[index]; }
    // Files opened and not yet closed.
    int OpenFileCount() const;

    // Sees every path Open is asked for, the archive index it was given (-1: named by the
    // path) and whether the file opened; for tools that list what a run reads.
    std::function<void(const char* path, int archiveIndex, bool opened)> watchOpen;

    // Set before Init: data files dated earlier are refused.
    XpkDate minimumDate;
    // On (the default): a dot is part of a name. Off: a file component matches a stored
    // name with any three-letter extension.
    bool namesWithExtensions = true;

private:
    XpkFile* OpenFile(const char* path, const char* mode, int archiveIndex, bool forceLoad);
    bool OpenArchive(XpkArchiveRecord& record, ErrorList& errors);
    bool ReadTable(const std::string& path, std::vector<uint8_t>& out, ErrorList& errors);
    XpkFileSlot* FreeSlot();
    bool LoadWhole(XpkFileSlot& slot);
    void ReleaseMemory(XpkFileSlot& slot);
    // Reads from the data file at an absolute offset; returns the bytes read.
    size_t ReadData(const XpkArchiveRecord& record, uint64_t offset, void* out, size_t size) const;

    FileSystem& files_;
    std::string rootPath_;
    std::string dataFolder_;
    std::string tableFolder_;
    std::vector<XpkArchiveRecord> archives_;
    std::vector<XpkFileSlot> slots_;
    XpkFileSlot* lastUsed_ = nullptr;
    uint32_t nextHandle_ = 1;
    std::unique_ptr<uint8_t[]> buffers_[kReusableBuffers];
    bool bufferInUse_[kReusableBuffers] = {};
};

}  // namespace bex
