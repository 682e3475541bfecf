#pragma once
#include <string>
#include <vector>

#include "SceneFileWriters.h"
#include "engine/EngineTestSupport.h"
#include "shell/files/FileInterface.h"

namespace bex::test {

inline datakit::ArchiveFile QoFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    return {"QOFILES\\" + path, bytes};
}

// The archive's open-file slots still free: files opened until the archive refuses, then closed.
inline int FreeFileSlots(const std::string& anyFile) {
    std::vector<XpkFile*> open;
    while (XpkFile* file = FileOpen(anyFile.c_str(), "rb"))
        open.push_back(file);
    for (XpkFile* file : open)
        FileClose(file);
    return static_cast<int>(open.size());
}

}  // namespace bex::test
