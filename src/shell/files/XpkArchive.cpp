/*
 * Opens the archives named in a list file and serves the files packed inside them through numbered
 * handles. Init reads the list and has each data file checked against its file table and
 * directory, which must carry the same date header. Open then follows a path through the directory
 * to an entry number, looks up offset and size in the file table, and records them in a slot. Text
 * files and forced loads are copied into memory, while other binary files are read from the data
 * file on demand. Init has to succeed before a file can be opened, and Close ends all open files
 * with their archives.
 */
#include "shell/files/XpkArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "common/DebugText.h"
#include "common/LittleEndian.h"
#include "common/LoadFailed.h"
#include "platform/FileSystem.h"
#include "platform/host/HostFileSystem.h"
#include "shell/app/ErrorList.h"
#include "shell/files/MemoryFileReads.h"
#include "shell/files/XpkDirectory.h"
#include "shell/files/XpkPath.h"

namespace bex {

namespace {

// Six little-endian 16-bit values, so the caller must have 12 bytes ready. They fill XpkDate in
// declaration order, year first, which makes its default comparison chronological.
XpkDate DateAt(const uint8_t* bytes) {
    return {LoadLe16(bytes),     LoadLe16(bytes + 2), LoadLe16(bytes + 4),
            LoadLe16(bytes + 6), LoadLe16(bytes + 8), LoadLe16(bytes + 10)};
}

// An empty folder stays empty, so joining it with a file name does not produce a path that starts
// at a root.
std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder;
}

// Paths as the player reads them in a message: host separators throughout.
std::string DisplayPath(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

// A name field of the archive list, which need not hold its NUL.
std::string FixedText(const uint8_t* field, size_t size) {
    // The length is bounded by the field: a 64-byte field with no NUL gives all 64 characters
    // instead of running into the next field.
    return std::string(reinterpret_cast<const char*>(field),
                       strnlen(reinterpret_cast<const char*>(field), size));
}

// The data file name with its extension, from its first dot, replaced.
std::string CompanionName(const std::string& dataName, const char* suffix) {
    // "Maps.v1.xpk" with "_F.bin" becomes "Maps_F.bin". With no dot, find gives npos and substr
    // keeps the whole name.
    return dataName.substr(0, dataName.find('.')) + suffix;
}

// No archive list, file table or directory is larger: a bigger file is refused unread.
constexpr size_t kMaxTableBytes = size_t{64} << 20;

// A table file, read whole unless it is larger than any table; anything that is no regular file
// is refused without waiting on it.
bool ReadTableFile(const std::string& hostPath, std::vector<uint8_t>& out) {
    // Only the size refusal is logged here. To the callers it is a failure like the others, and
    // they queue the start error.
    const CappedRead read = ReadRegularFileCapped(hostPath, kMaxTableBytes, out);
    if (read == CappedRead::kTooLarge)
        LoadFailed("Load Failed  %s: larger than %zu bytes, no archive table", hostPath.c_str(),
                   kMaxTableBytes);
    return read == CappedRead::kRead;
}

// The flag belongs to the archive's record and is set at the first message, so opening many files
// of a damaged archive prints one line for that kind of fault.
void TellOnce(bool& told, const char* kind, const std::string& path, const std::string& fault) {
    if (told) return;
    told = true;
    DebugLine("%s %s: %s", kind, path.c_str(), fault.c_str());
}

// The result is a number in pointer form and must not be dereferenced; FindOpenFile turns it back.
// Number 0 would come out as null, the sign of a failed open.
XpkFile* ToHandle(uint32_t number) {
    return reinterpret_cast<XpkFile*>(static_cast<uintptr_t>(number));
}

}  // namespace

// The header test comes first because the unsigned subtraction would wrap for a shorter table. A
// table of 36 bytes holds (36 - 12) / 12 = 2 entries.
uint32_t XpkArchiveRecord::EntryCount() const {
    return fileTable.size() < XpkArchive::kDateHeaderSize
               ? 0
               : static_cast<uint32_t>((fileTable.size() - XpkArchive::kDateHeaderSize) /
                                       XpkArchive::kEntrySize);
}

// The index is not checked here and must be below EntryCount(). Entry 2 starts at byte 12 + 2 * 12
// = 36.
XpkEntry XpkArchiveRecord::Entry(uint32_t index) const {
    const uint8_t* at =
        fileTable.data() + XpkArchive::kDateHeaderSize + size_t{index} * XpkArchive::kEntrySize;
    return {LoadLe32(at), LoadLe32(at + 4), LoadLe32(at + 8)};
}

XpkArchive::XpkArchive(FileSystem& files) : files_(files) {}

// The records hold their descriptors as plain integers, which nothing else would close.
XpkArchive::~XpkArchive() {
    Close();
}

void XpkArchive::Close() {
    for (XpkArchiveRecord& record : archives_) {
        if (record.fd >= 0) ::close(record.fd);
    }
    // Clearing the slots also frees their own blocks and leaves lastUsed_ dangling, hence the
    // reset. nextHandle_ keeps counting, so a handle from before Close does not match a new file
    // until the counter wraps.
    archives_.clear();
    slots_.clear();
    lastUsed_ = nullptr;
    // The reusable buffers stay for a later Init: they hold no file once every file is closed.
    for (bool& inUse : bufferInUse_)
        inUse = false;
}

bool XpkArchive::Init(int openLimit, const std::string& root, const std::string& dataFolder,
                      const std::string& tableFolder, ErrorList& errors) {
    // A repeated Init drops the earlier archives first, so their descriptors are closed before the
    // records are replaced.
    Close();
    rootPath_ = WithSeparator(root);
    dataFolder_ = WithSeparator(dataFolder);
    tableFolder_ = WithSeparator(tableFolder);

    const std::string listPath = tableFolder_ + kListFileName;
    std::vector<uint8_t> list;
    const auto listHost = files_.Resolve(listPath);
    if (!listHost || !ReadTableFile(*listHost, list)) {
        errors.Add(StartError::kFileOpen, DisplayPath(listPath));
        return false;
    }
    const uint32_t count = list.size() >= 4 ? LoadLe32(list.data()) : 0;
    // Dividing the room by the record size avoids a product that could overflow. A list of 388
    // bytes has room for (388 - 4) / 128 = 3 archives; a higher count is refused, a lower one is
    // accepted.
    if (list.size() < 4 || (list.size() - 4) / kListRecordSize < count) {
        DebugLine("Archive list %s: %zu bytes cannot hold %u archives",
                  DisplayPath(listPath).c_str(), list.size(), count);
        errors.Add(StartError::kFileOpen, DisplayPath(listPath));
        return false;
    }
    archives_.resize(count);
    // This fixes how many files can be open at once. The vector is not resized afterwards, so slot
    // pointers hold until Close. A limit of zero or less leaves no slots, and every open fails.
    slots_ = std::vector<XpkFileSlot>(openLimit > 0 ? static_cast<size_t>(openLimit) : 0);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* at = list.data() + 4 + size_t{i} * kListRecordSize;
        XpkArchiveRecord& record = archives_[i];
        record.name = FixedText(at, kListNameSize);
        record.dataName = FixedText(at + kListNameSize, kListNameSize);
        // One bad archive fails the whole start. OpenArchive works on the record in place, so
        // Close also finds a descriptor it had already opened.
        if (!OpenArchive(record, errors)) {
            Close();
            return false;
        }
    }
    // Buffers from an earlier Init are kept. A failed allocation leaves a null pointer and is no
    // error: LoadWhole passes over it and allocates a block for the file.
    for (auto& buffer : buffers_) {
        if (!buffer) buffer.reset(new (std::nothrow) uint8_t[kReusableBufferSize]);
    }
    return true;
}

// Success guarantees at least the 12 header bytes, so callers can pass the data to DateAt without
// another check.
bool XpkArchive::ReadTable(const std::string& path, std::vector<uint8_t>& out, ErrorList& errors) {
    const auto host = files_.Resolve(path);
    if (!host || !ReadTableFile(*host, out) || out.size() < kDateHeaderSize) {
        errors.Add(StartError::kFileOpen, DisplayPath(path));
        return false;
    }
    return true;
}

// Checks run from the name to the data file, the file table and the directory, and the first
// failure queues one error. The paths are built beforehand so that the error can name the file. On
// failure the descriptor may still be open; Init closes it.
bool XpkArchive::OpenArchive(XpkArchiveRecord& record, ErrorList& errors) {
    record.dataPath = dataFolder_ + record.dataName;
    record.tablePath = tableFolder_ + CompanionName(record.dataName, "_F.bin");
    record.directoryPath = tableFolder_ + CompanionName(record.dataName, "_D.bin");
    // The list names files inside the data folder, never elsewhere.
    if (record.dataName.empty() || record.dataName.find_first_of("/\\") != std::string::npos ||
        record.dataName.starts_with(".")) {
        DebugLine("Archive list: the data file name \"%s\" is not a plain file name",
                  record.dataName.c_str());
        errors.Add(StartError::kFileOpen, DisplayPath(record.dataPath));
        return false;
    }

    const auto host = files_.Resolve(record.dataPath);
    // A data file that is no regular file (a pipe would block every read) is refused here.
    if (host) record.fd = OpenRegularFile(*host);
    struct stat st {};
    uint8_t header[kDateHeaderSize];
    // An unresolved path left fd at -1 and stops at the first test. A data file shorter than the
    // header is caught by the short count from ReadData.
    if (record.fd < 0 || ::fstat(record.fd, &st) != 0 ||
        ReadData(record, 0, header, sizeof header) != sizeof header) {
        errors.Add(StartError::kFileOpen, DisplayPath(record.dataPath));
        return false;
    }
    record.dataSize = static_cast<uint64_t>(st.st_size);
    // The data file's date is the reference: both tables must equal it exactly, which keeps tables
    // of another build from pointing at the wrong bytes.
    const XpkDate date = DateAt(header);
    if (date < minimumDate) {
        errors.Add(StartError::kFileVersion, DisplayPath(record.dataPath));
        return false;
    }

    if (!ReadTable(record.tablePath, record.fileTable, errors)) return false;
    if (DateAt(record.fileTable.data()) != date) {
        errors.Add(StartError::kFileVersion, DisplayPath(record.tablePath));
        return false;
    }
    // A remainder means a cut or damaged table. EntryCount would round it down without a word.
    if ((record.fileTable.size() - kDateHeaderSize) % kEntrySize != 0) {
        DebugLine("Archive file table %s: %zu bytes do not hold whole entries",
                  DisplayPath(record.tablePath).c_str(), record.fileTable.size());
        errors.Add(StartError::kFileOpen, DisplayPath(record.tablePath));
        return false;
    }

    if (!ReadTable(record.directoryPath, record.directory, errors)) return false;
    if (DateAt(record.directory.data()) != date) {
        errors.Add(StartError::kFileVersion, DisplayPath(record.directoryPath));
        return false;
    }
    const size_t dirSize = record.directory.size();
    // The four bytes after the date give the root listing's offset from the start of the file, so
    // a directory needs at least 16 bytes. Only the offset is checked here; FindListingRecord
    // checks the records as it walks them.
    record.rootListing =
        dirSize >= kDateHeaderSize + 4 ? LoadLe32(record.directory.data() + kDateHeaderSize) : 0;
    if (dirSize < kDateHeaderSize + 4 || record.rootListing >= dirSize) {
        DebugLine("Archive directory %s: the root listing at %u lies past the end (%zu bytes)",
                  DisplayPath(record.directoryPath).c_str(), record.rootListing, dirSize);
        errors.Add(StartError::kFileOpen, DisplayPath(record.directoryPath));
        return false;
    }
    return true;
}

// pread takes its own offset, so the slots that share an archive's descriptor do not disturb each
// other. Partial reads are continued and interrupted ones repeated; a result below size means end
// of file or an error.
size_t XpkArchive::ReadData(const XpkArchiveRecord& record, uint64_t offset, void* out,
                            size_t size) const {
    auto* dst = static_cast<uint8_t*>(out);
    size_t done = 0;
    while (done < size) {
        const ssize_t n =
            ::pread(record.fd, dst + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

// The slot is not marked as taken here. OpenFile does that after its lookups, so a path that is
// not found leaves nothing to give back.
XpkFileSlot* XpkArchive::FreeSlot() {
    for (XpkFileSlot& slot : slots_) {
        if (!slot.inUse) return &slot;
    }
    return nullptr;
}

// The watcher hears of failed opens too, but not of a null path.
XpkFile* XpkArchive::Open(const char* path, const char* mode, int archiveIndex, bool forceLoad) {
    XpkFile* file = OpenFile(path, mode, archiveIndex, forceLoad);
    if (watchOpen && path) watchOpen(path, archiveIndex, file != nullptr);
    return file;
}

// Finds the archive, walks its directory folder by folder, checks the entry against table and data
// file, and only then fills the slot.
XpkFile* XpkArchive::OpenFile(const char* path, const char* mode, int archiveIndex,
                              bool forceLoad) {
    if (!path) return nullptr;
    XpkFileSlot* slot = FreeSlot();
    if (!slot) return nullptr;
    std::string_view cursor = StripRootFolder(path, rootPath_);
    int archive = archiveIndex;
    if (archiveIndex == -1) {
        const PathComponent first = NextPathComponent(cursor, namesWithExtensions);
        // A path that names only the archive, with no separator after it, cannot name a file.
        if (!first.folder) return nullptr;
        archive = -1;
        for (size_t i = 0; i < archives_.size() && archive < 0; ++i) {
            // The component arrives with a-z raised to capitals and the comparison is exact, so
            // the list must hold capital names. The first of two equal names wins.
            if (archives_[i].name == first.name) archive = static_cast<int>(i);
        }
        if (archive < 0) return nullptr;
    } else if (archiveIndex < 0 || archiveIndex >= ArchiveCount()) {
        return nullptr;
    }

    XpkArchiveRecord& record = archives_[archive];
    uint32_t listing = record.rootListing;
    std::optional<uint32_t> entry;
    std::string fault;
    while (true) {
        // For "MAPS\TOWN.MAP" the first pass finds folder MAPS and moves to its listing; the
        // second has no separator behind it and looks for a file. Each folder pass consumes at
        // least the separator, so the loop ends.
        const PathComponent component = NextPathComponent(cursor, namesWithExtensions);
        if (!component.folder) {
            entry = FindListingRecord(record.directory, listing, component.name, XpkRecord::kFile,
                                      !namesWithExtensions, fault);
            break;
        }
        const auto next = FindListingRecord(record.directory, listing, component.name,
                                            XpkRecord::kFolder, false, fault);
        if (!next) break;
        listing = *next;
    }
    // A fault means a damaged listing. A name that is simply absent leaves it empty and is not
    // logged.
    if (!fault.empty())
        TellOnce(record.directoryFaultTold, "Archive directory", DisplayPath(record.directoryPath),
                 fault);
    if (!entry) return nullptr;
    // The number comes from the directory, a different file from the table, and Entry does not
    // check it.
    if (*entry >= record.EntryCount()) {
        TellOnce(record.directoryFaultTold, "Archive directory", DisplayPath(record.directoryPath),
                 std::string(path) + " names entry " + std::to_string(*entry) + " of a table of " +
                     std::to_string(record.EntryCount()));
        return nullptr;
    }
    const XpkEntry fileEntry = record.Entry(*entry);
    // The sum is taken in 64 bits: offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32 bits
    // and pass.
    if (uint64_t{fileEntry.offset} + fileEntry.size > record.dataSize) {
        TellOnce(record.tableFaultTold, "Archive file table", DisplayPath(record.tablePath),
                 std::string(path) + " lies past the end of " + DisplayPath(record.dataPath));
        return nullptr;
    }

    *slot = XpkFileSlot{};
    slot->inUse = true;
    // Each open takes a new number, so a closed file's handle does not reach the next file in the
    // same slot until the counter wraps. Zero is skipped because it reads as null.
    slot->handle = nextHandle_++;
    if (nextHandle_ == 0) nextHandle_ = 1;
    slot->archive = archive;
    slot->entry = *entry;
    slot->offset = fileEntry.offset;
    slot->size = fileEntry.size;
    slot->binary = BinaryFileMode(mode);
    lastUsed_ = slot;
    // Data stays null here, which tells Read and Getc to go to the data file. Text files go on to
    // be loaded, since Gets scans a memory image.
    if (slot->binary && !forceLoad) return ToHandle(slot->handle);
    if (!LoadWhole(*slot)) {
        TellOnce(record.dataFaultTold, "Archive data file", DisplayPath(record.dataPath),
                 std::string(path) + " could not be read");
        *slot = XpkFileSlot{};
        lastUsed_ = nullptr;
        return nullptr;
    }
    return ToHandle(slot->handle);
}

// Takes the first free reusable buffer if the file fits in its 0xA0000 bytes, otherwise a block of
// its own. The slot's archive, offset and size must be set beforehand.
bool XpkArchive::LoadWhole(XpkFileSlot& slot) {
    uint8_t* memory = nullptr;
    for (int i = 0; i < kReusableBuffers && !memory; ++i) {
        if (!bufferInUse_[i] && buffers_[i] && slot.size <= kReusableBufferSize) {
            bufferInUse_[i] = true;
            slot.bufferOwner = static_cast<uint8_t>(i + 1);
            memory = buffers_[i].get();
        }
    }
    if (!memory) {
        // An empty file still asks for one byte, so that data is not null and the file counts as
        // loaded.
        slot.ownBlock.reset(new (std::nothrow) uint8_t[slot.size ? slot.size : 1]);
        if (!slot.ownBlock) return false;
        slot.bufferOwner = XpkFileSlot::kOwnBlock;
        memory = slot.ownBlock.get();
    }
    slot.data = memory;
    // A short read fails the load, and the buffer just claimed has to be given back.
    if (ReadData(archives_[slot.archive], slot.offset, memory, slot.size) != slot.size) {
        ReleaseMemory(slot);
        return false;
    }
    return true;
}

// Owners 1 and 2 stand for buffers 0 and 1; the other values have no shared buffer to free. This
// must run before the slot is reset, or the buffer would stay marked as in use.
void XpkArchive::ReleaseMemory(XpkFileSlot& slot) {
    if (slot.bufferOwner >= 1 && slot.bufferOwner <= kReusableBuffers) {
        bufferInUse_[slot.bufferOwner - 1] = false;
    }
    slot.ownBlock.reset();
    slot.bufferOwner = XpkFileSlot::kNoBuffer;
    slot.data = nullptr;
}

XpkFileSlot* XpkArchive::FindOpenFile(XpkFile* file) {
    const auto number = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(file));
    // Without the range test, a value such as 0x100000001 would be cut to 1 and could match an
    // open file.
    if (number == 0 || reinterpret_cast<uintptr_t>(file) > UINT32_MAX) return nullptr;
    // Repeated calls on one file skip the scan. The number is compared again because the slot may
    // have changed hands.
    if (lastUsed_ && lastUsed_->inUse && lastUsed_->handle == number) return lastUsed_;
    for (XpkFileSlot& slot : slots_) {
        if (slot.inUse && slot.handle == number) {
            lastUsed_ = &slot;
            return &slot;
        }
    }
    return nullptr;
}

int XpkArchive::OpenFileCount() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const XpkFileSlot& s) { return s.inUse; }));
}

// Returns 0 when closed and 1 for an unknown handle, which includes a second close of the same
// file.
int XpkArchive::CloseFile(XpkFile* file) {
    XpkFileSlot* slot = FindOpenFile(file);
    if (!slot) return 1;
    ReleaseMemory(*slot);
    *slot = XpkFileSlot{};
    lastUsed_ = nullptr;
    return 0;
}

}  // namespace bex
