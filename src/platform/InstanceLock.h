#pragma once
#include <string>

namespace bex {

// Guards against a second running copy of the game.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // False when another instance already holds the lock.
    virtual bool Acquire(const std::string& name) = 0;
    virtual void Release() = 0;
};

}  // namespace bex
