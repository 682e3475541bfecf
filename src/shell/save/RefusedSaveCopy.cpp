/*
 * Keeps a refused save under a numbered name beside the original, so that a new save can take its
 * place without losing it. True means that there was no file to keep, that an identical copy
 * already exists, or that one was made now; false means the file could not be kept. Names are
 * tried in order until a match or a free one turns up.
 */
#include "shell/save/RefusedSaveCopy.h"

#include <optional>
#include <string>
#include <vector>

#include "common/DebugText.h"
#include "platform/FileSystem.h"
#include "shell/ShellObjects.h"
#include "shell/save/StorageDevices.h"

namespace bex {

namespace {

// More refused files than this in one folder are not kept: the save is not made instead.
constexpr int kMaxCopies = 16;

std::string CopyName(const char* gamePath, int n) {
    std::string name = std::string(gamePath) + ".refused";
    // The first copy has no number: ".refused", then ".refused2", up to ".refused16".
    if (n > 1) name += std::to_string(n);
    return name;
}

}  // namespace

bool KeepRefusedSave(int kind) {
    const char* gamePath = kind == kSystemSave ? kSystemSavePath : kEditSavePath;
    FileSystem& files = *Shell().platform.files;
    const InstallPath& install = Shell().app.install;
    const std::optional<std::string> path = files.Resolve(install.MakeInstallPath(gamePath));
    if (!path || !files.IsRegularFile(*path)) return true;
    // Read no further than a save can reach: a file larger than that is moved aside whole.
    const size_t saveSize =
        kind == kSystemSave ? SystemSaveImage::kSize : SettingsRecord::kEditBlockSize;
    std::vector<uint8_t> bytes;
    const CappedRead read = files.ReadFileCapped(*path, saveSize, bytes);
    if (read == CappedRead::kUnreadable) {
        DebugLine("Save Failed  %s: the refused file cannot be kept", path->c_str());
        return false;
    }
    const bool tooLarge = read == CappedRead::kTooLarge;
    for (int n = 1; n <= kMaxCopies; ++n) {
        const std::string copy = install.MakeInstallPath(CopyName(gamePath, n));
        // An identical copy counts as kept, so meeting the same refused save again uses up no
        // further name. An oversized file is not compared, as it was not read whole.
        if (const std::optional<std::string> existing = files.Resolve(copy)) {
            std::vector<uint8_t> kept;
            if (!tooLarge && files.IsRegularFile(*existing) &&
                files.ReadFileCapped(*existing, saveSize, kept) == CappedRead::kRead &&
                kept == bytes)
                return true;
            continue;
        }
        const std::optional<std::string> target = files.ResolveForWrite(copy);
        // Renaming leaves nothing at the original path, while the copy made below leaves the
        // original in place.
        if (target && tooLarge && files.RenameFile(*path, *target)) {
            DebugLine("%s: the refused file, larger than any save, is moved aside as %s",
                      path->c_str(), target->c_str());
            return true;
        }
        if (target && !tooLarge && files.WriteFileAtomic(*target, bytes)) {
            DebugLine("%s: the refused save is kept as %s", path->c_str(), target->c_str());
            return true;
        }
        // Only taken names lead on to the next number; a failure at the first free one ends the
        // search.
        break;
    }
    DebugLine("Save Failed  %s: the refused file cannot be kept", path->c_str());
    return false;
}

}  // namespace bex
