#pragma once
#include "platform/InstanceLock.h"

namespace bex {

// An exclusive lock on a file in the user's runtime folder.
class FileInstanceLock : public InstanceLock {
public:
    ~FileInstanceLock() override;
    bool Acquire(const std::string& name) override;
    void Release() override;

private:
    int fd_ = -1;
};

}  // namespace bex
