/*
 * Keeps the install folder ready for plain concatenation and swaps file extensions.
 */
#include "shell/app/InstallPath.h"

namespace bex {

void InstallPath::InitModuleFolder(const std::string& folder) {
    folder_ = folder;
    if (!folder_.empty() && folder_.back() != '/' && folder_.back() != '\\') folder_ += '/';
}

void ReplaceExtension(std::string& path, const std::string& extension) {
    const size_t nameStart = path.find_last_of("/\\:");
    const size_t dot = path.rfind('.');
    // A dot in a folder name does not count: "a.b/file" with ".txt" becomes "a.b/file.txt".
    if (dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart)) {
        path.erase(dot);
    }
    path += extension;
}

}  // namespace bex
