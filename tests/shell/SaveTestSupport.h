#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "common/DebugText.h"
#include "game/GameContext.h"
#include "platform/host/HostFileSystem.h"
#include "platform/null/NullPlatform.h"
#include "support/TempFolder.h"

#include "support/DebugCapture.h"

namespace bex::test {

// The host file system with a write that can break half-way through the temporary file; it
// counts the folders read through for a name.
class FaultyFiles : public HostFileSystem {
public:
    enum class Fault { kNone, kFailHalfway, kDieHalfway };
    using HostFileSystem::HostFileSystem;
    Fault fault = Fault::kNone;
    int folderScans = 0;

protected:
    bool ScanFolder(const std::string& folder, const std::string& name,
                    std::optional<std::string>& found) override {
        ++folderScans;
        return HostFileSystem::ScanFolder(folder, name, found);
    }
    bool WriteChunk(int fd, const uint8_t* data, size_t size) override {
        if (fault == Fault::kNone) return HostFileSystem::WriteChunk(fd, data, size);
        HostFileSystem::WriteChunk(fd, data, size / 2);
        if (fault == Fault::kDieHalfway) _exit(0);
        return false;
    }
};

// A game over the null platform in an empty install folder, its files through FaultyFiles.
class SaveGame {
    TempFolder install_;
    NullPlatform platform_;

public:
    SaveGame() : platform_(install_.Folder()), files(install_.Folder()) {
        services_ = platform_.Services();
        services_.files = &files;
        game_ = std::make_unique<GameContext>(services_);
        std::filesystem::create_directories(install_.Path() / "SaveData");
    }

    GameContext& Game() { return *game_; }
    SettingsRecord& Settings() { return game_->settings; }
    StorageDevices& Storage() { return game_->storage; }
    const std::filesystem::path& Root() const { return install_.Path(); }
    std::filesystem::path SystemSave() const { return Root() / "SaveData" / "System.bin"; }
    std::filesystem::path EditSave() const { return Root() / "SaveData" / "Edit.bin"; }

    FaultyFiles files;

private:
    PlatformServices services_;
    std::unique_ptr<GameContext> game_;
};

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Replaced, not rewritten: an install's files are links to the shared sample files.
    std::filesystem::remove(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace bex::test
