/*
 * Finds, reads and writes the two save files behind the nine device numbers. A device number is
 * only range-checked; the save kind alone picks the file. Presence flags come from a probe cached
 * per frame, which a write discards. Reads go through ReadWholeSave into a temporary buffer, and
 * the settings or the edit block change only after the size, and for an edit save the tag, have
 * passed. Writes take their bytes from the settings record and end in WriteBytes.
 */
#include "shell/save/StorageDevices.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "platform/FileSystem.h"
#include "shell/ShellObjects.h"
#include "shell/save/EditSaveTag.h"
#include "shell/save/SettingsTargets.h"

namespace bex {

namespace {

// Valid numbers are 0 to 8; the methods that index devices_ by a caller's number rely on this
// check, as Device() makes none.
bool ValidStorageDevice(int device) {
    return device >= 0 && device < StorageDevices::kDeviceCount;
}

// Anything but kSystemSave yields the edit path, so the kind has to be checked before this is
// called.
const char* SavePath(int kind) {
    return kind == kSystemSave ? kSystemSavePath : kEditSavePath;
}

std::string InstallPathOf(const char* gamePath) {
    return Shell().app.install.MakeInstallPath(gamePath);
}

// The file as a person would look for it: the install folder and "/" between folders.
std::string ShownPath(const char* gamePath) {
    // For messages only; file access uses the path before its separators are changed.
    std::string path = InstallPathOf(gamePath);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The size read of a save, which stops one byte past the size expected.
}  // namespace

StorageDevices::StorageDevices() {
    for (int n = 0; n < kDeviceCount; ++n)
        devices_[n].letter = static_cast<char>('A' + n);
}

// Only a regular file is a save: a folder, a pipe or a device of that name is none.
std::optional<std::string> StorageDevices::ExistingSave(int kind) const {
    FileSystem& files = *Shell().platform.files;
    std::optional<std::string> path = files.Resolve(InstallPathOf(SavePath(kind)));
    // A path that does not resolve falls through and is returned empty, so callers see one result
    // for both cases.
    if (path && !files.IsRegularFile(*path)) return std::nullopt;
    return path;
}

// Looks at the disk on each call and leaves the cached presence flags alone, unlike Refresh.
bool StorageDevices::SaveExists(int device, int kind) {
    if (!ValidStorageDevice(device) || (kind != kSystemSave && kind != kEditSave)) return false;
    return ExistingSave(kind).has_value();
}

// Every device is the same two files, so one look at each serves all nine.
void StorageDevices::ProbeOnceAFrame() {
    const uint32_t frame = Shell().frame.number;
    // An empty probedFrame_ equals no frame number, so the first call, and the first after a
    // write, goes to the disk.
    if (probedFrame_ == frame) return;
    present_[kSystemSave] = ExistingSave(kSystemSave).has_value();
    present_[kEditSave] = ExistingSave(kEditSave).has_value();
    probedFrame_ = frame;
}

void StorageDevices::Refresh(int device) {
    if (!ValidStorageDevice(device)) return;
    ProbeOnceAFrame();
    devices_[device].systemSavePresent = present_[kSystemSave];
    devices_[device].editSavePresent = present_[kEditSave];
}

void StorageDevices::RefreshAll() {
    for (int n = 0; n < kDeviceCount; ++n)
        Refresh(n);
}

// The devices share their flags, so a save that exists makes device 0 the default. With no save,
// defaultDevice keeps its value.
bool StorageDevices::FindSystemSave() {
    RefreshAll();
    for (int n = 0; n < kDeviceCount; ++n) {
        if (devices_[n].systemSavePresent) {
            defaultDevice = static_cast<uint8_t>(n);
            return true;
        }
    }
    return false;
}

const char* StorageDevices::DeviceNumberText(int device) {
    // Device 3 gives "03". The 12 characters fit any int, sign and terminator included, and the
    // next call overwrites the text.
    std::snprintf(numberText_.data(), numberText_.size(), "%02d", device);
    return numberText_.data();
}

// Returns the path so that the caller can name the file in its own messages. A missing file gives
// an empty result without a message; the other failures are reported here.
std::optional<std::string> StorageDevices::ReadWholeSave(int kind, size_t expected,
                                                         std::vector<uint8_t>& bytes) const {
    const std::optional<std::string> path = ExistingSave(kind);
    if (!path) return std::nullopt;
    const char* what = kind == kSystemSave ? "a system save" : "an edit save";
    switch (Shell().platform.files->ReadFileCapped(*path, expected, bytes)) {
        case CappedRead::kRead:
            break;
        case CappedRead::kTooLarge:
            LoadFailed("Load Failed  %s: more than %zu bytes, %s holds exactly %zu", path->c_str(),
                       expected, what, expected);
            return std::nullopt;
        case CappedRead::kUnreadable:
            LoadFailed("Load Failed  %s: the file cannot be read", path->c_str());
            return std::nullopt;
    }
    // The cap rules out only files that are too long; a short one arrives as kRead and is refused
    // here.
    if (bytes.size() != expected) {
        LoadFailed("Load Failed  %s: %zu bytes, %s holds exactly %zu", path->c_str(), bytes.size(),
                   what, expected);
        return std::nullopt;
    }
    return path;
}

bool StorageDevices::ReadSave(int device, int kind) {
    if (!ValidStorageDevice(device)) return false;
    if (kind == kSystemSave) return ReadSystemSave();
    if (kind == kEditSave) return ReadEditSave();
    return false;
}

bool StorageDevices::ReadSystemSave() {
    std::vector<uint8_t> bytes;
    const std::optional<std::string> path =
        ReadWholeSave(kSystemSave, SystemSaveImage::kSize, bytes);
    if (!path) return false;
    // The fixed-extent span needs exactly kSize bytes behind it, which the size check in
    // ReadWholeSave guarantees.
    SystemSaveImage image = SystemSaveImage::FromBytes(
        std::span<const uint8_t, SystemSaveImage::kSize>(bytes.data(), SystemSaveImage::kSize));
    // Clamped while still a local copy, so the settings record does not receive the raw option
    // bytes.
    image.ClampOptions();
    SettingsRecord& settings = Shell().settings;
    settings.Image() = image;
    LoadControlSetup(image);
    if (Shell().app.flags.debugOptions & DebugOption::kLoadSpecialData) settings.UnlockAll();
    return true;
}

bool StorageDevices::ReadEditSave() {
    SettingsRecord& settings = Shell().settings;
    const std::span<uint8_t> block = settings.EditBuffer();
    // The read below takes its expected size from the block, so a block of another size must be
    // turned away first.
    if (block.size() != SettingsRecord::kEditBlockSize) {
        LoadFailed("Load Failed  %s: no edit block to read into", ShownPath(kEditSavePath).c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    const std::optional<std::string> path = ReadWholeSave(kEditSave, block.size(), bytes);
    if (!path) return false;
    if (!HasEditSaveTag(bytes)) {
        LoadFailed("Load Failed  %s: no \"%s\" tag at offset %zu", path->c_str(), kEditSaveTag,
                   kEditSaveTagOffset);
        return false;
    }
    // Both sides have the same length, since ReadWholeSave was given block.size(). The tag is
    // checked before this point because the copy overwrites the old block.
    std::copy(bytes.begin(), bytes.end(), block.begin());
    settings.FixEditBlock();
    return true;
}

bool StorageDevices::WriteSave(int device, int kind) {
    if (!ValidStorageDevice(device)) return false;
    // Even a failed write may have left a file where there was none.
    probedFrame_.reset();
    if (kind == kSystemSave) {
        // A reference to the live record: storing the key assignments changes the settings in
        // memory too, even if the write then fails.
        SystemSaveImage& image = Shell().settings.Image();
        StoreControlSetup(image);
        const auto bytes = image.ToBytes();
        return WriteBytes(kSystemSavePath, {bytes.begin(), bytes.end()});
    }
    if (kind == kEditSave) {
        const std::span<uint8_t> block = Shell().settings.EditBuffer();
        if (block.size() != SettingsRecord::kEditBlockSize) {
            DebugLine("Save Failed  %s: no edit block to write", ShownPath(kEditSavePath).c_str());
            return false;
        }
        return WriteBytes(kEditSavePath, {block.begin(), block.end()});
    }
    return false;
}

bool StorageDevices::WriteBytes(const char* gamePath, const std::vector<uint8_t>& bytes) {
    FileSystem& files = *Shell().platform.files;
    const std::string folder = InstallPathOf(kSaveFolder);
    // A failure here shows as the failed write below.
    if (!files.Resolve(folder)) files.CreateFolder(folder);
    const std::string target = InstallPathOf(gamePath);
    // An existing file is written under the path it resolves to; ResolveForWrite is asked only
    // when there is none.
    std::optional<std::string> hostPath = files.Resolve(target);
    if (!hostPath) hostPath = files.ResolveForWrite(target);
    if (!hostPath || !files.WriteFileAtomic(*hostPath, bytes)) {
        // Names the resolved path if there is one, otherwise the install path in its readable
        // form.
        DebugLine("Save Failed  %s", hostPath.value_or(ShownPath(gamePath)).c_str());
        return false;
    }
    return true;
}

}  // namespace bex
