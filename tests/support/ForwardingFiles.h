/*
 * Wraps another FileSystem and hands each call straight to it, with arguments and results
 * unchanged. A derived class overrides single calls, reaching the wrapped object through inner_
 * when it still wants the real effect, and the remaining calls behave as before. The reference to
 * the wrapped object is the only state.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace bex::test {

// The platform's files passed through unchanged; a test's file system overrides only the calls
// it watches or breaks.
class ForwardingFiles : public FileSystem {
public:
    explicit ForwardingFiles(FileSystem& inner) : inner_(inner) {}

    std::string ExecutableFolder() override { return inner_.ExecutableFolder(); }
    std::optional<std::string> Resolve(const std::string& path) override {
        return inner_.Resolve(path);
    }
    std::optional<std::string> ResolveForWrite(const std::string& path) override {
        return inner_.ResolveForWrite(path);
    }
    bool IsRegularFile(const std::string& hostPath) override {
        return inner_.IsRegularFile(hostPath);
    }
    bool ReadFile(const std::string& hostPath, std::vector<uint8_t>& out) override {
        return inner_.ReadFile(hostPath, out);
    }
    CappedRead ReadFileCapped(const std::string& hostPath, size_t cap,
                              std::vector<uint8_t>& out) override {
        return inner_.ReadFileCapped(hostPath, cap, out);
    }
    bool WriteFileAtomic(const std::string& hostPath, std::span<const uint8_t> bytes) override {
        return inner_.WriteFileAtomic(hostPath, bytes);
    }
    bool CreateFolder(const std::string& hostPath) override {
        return inner_.CreateFolder(hostPath);
    }
    bool RenameFile(const std::string& fromHostPath, const std::string& toHostPath) override {
        return inner_.RenameFile(fromHostPath, toHostPath);
    }

protected:
    // Not owned: the wrapped file system must outlive this object. It is protected, not private,
    // so that an override can count or alter a call and then pass it on.
    FileSystem& inner_;
};

}  // namespace bex::test
