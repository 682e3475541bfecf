#pragma once
#include <string>

namespace bex {

// The install folder, ending with a separator; set once at start-up.
class InstallPath {
public:
    void InitModuleFolder(const std::string& folder);
    const std::string& Folder() const { return folder_; }
    // The install folder followed by the relative path (no separator is added).
    std::string MakeInstallPath(const std::string& relative) const { return folder_ + relative; }

private:
    std::string folder_;
};

// Replaces the extension of the file name (the text from its last dot) with the given one,
// which includes its dot; a name without a dot gets the extension appended.
void ReplaceExtension(std::string& path, const std::string& extension);

}  // namespace bex
