#pragma once
#include <filesystem>
#include <string>

namespace bex::test {

// A fresh folder under the system temp folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder as the game sees an install folder: ending with "/".
    std::string Folder() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

}  // namespace bex::test
