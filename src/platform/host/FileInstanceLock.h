#pragma once
#include <sys/types.h>

#include <unistd.h>

#include "platform/InstanceLock.h"

namespace bex {

// An exclusive lock on a file in the player's runtime folder, else the player's own cache
// folder, else the shared temp folder.
class FileInstanceLock : public InstanceLock {
public:
    // The player is the user the lock file must belong to.
    explicit FileInstanceLock(uid_t player = ::geteuid()) : player_(player) {}
    ~FileInstanceLock() override;
    bool Acquire(const std::string& name) override;
    void Release() override;

    // The folder the lock file goes in, from the environment.
    static std::string Folder();

private:
    uid_t player_;
    int fd_ = -1;
};

}  // namespace bex
