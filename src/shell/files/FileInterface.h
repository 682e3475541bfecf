#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/files/XpkPath.h"

namespace bex {

// An open archive file; callers only pass it back.
struct XpkFile;

// The game's stdio-like file interface over the current game's archive. Mode letters: "b"
// binary (read straight from the archive), "t" text (loaded whole); the last one wins,
// neither means text.
XpkFile* FileOpen(const char* path, const char* mode);
// 0, or 1 for a file that is not open.
int FileClose(XpkFile* file);
// Whole elements read.
size_t FileRead(void* buffer, size_t size, size_t count, XpkFile* file);
// Origin 0 start, 1 current position, 2 end (clamped to the file); any other origin goes to
// the start. 0, or 1 for a file that is not open.
int FileSeek(XpkFile* file, long offset, int origin);
// A byte 0..255, or -1 at the end. A loaded file reads CR LF as LF.
int FileGetc(XpkFile* file);
// One line of at most count characters, then LF for its line end and a NUL: the buffer holds
// count + 2 bytes. A longer line comes in terminated pieces of count characters. Null at the
// end of the file and for a last line without a line end.
char* FileGets(char* buffer, int count, XpkFile* file);
// 1 at or past the end, 0 before, -1 for a file that is not open.
int FileEof(XpkFile* file);
long FileSize(XpkFile* file);
long FileLength(XpkFile* file);

// Reads a whole archive file in binary mode; false when it cannot be opened or read in full.
bool ReadArchiveFile(const std::string& path, std::vector<uint8_t>& out);

}  // namespace bex
