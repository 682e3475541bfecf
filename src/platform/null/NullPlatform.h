#pragma once
#include <string>

#include "platform/InstanceLock.h"
#include "platform/MemoryStatus.h"
#include "platform/PlatformServices.h"
#include "platform/host/HostFileSystem.h"
#include "platform/null/CallRecorder.h"
#include "platform/null/FakeClock.h"
#include "platform/null/GeneratedMovie.h"
#include "platform/null/NullSound.h"
#include "platform/null/ScriptedInput.h"
#include "platform/null/RecordingGraphicsSystem.h"
#include "platform/null/ScriptedMessageBoxes.h"
#include "platform/null/ScriptedWindowSystem.h"

namespace bex {

class NullInstanceLock : public InstanceLock {
public:
    explicit NullInstanceLock(CallRecorder& calls) : calls_(calls) {}
    bool Acquire(const std::string& name) override {
        calls_.Record("InstanceLock::Acquire");
        lastName = name;
        // Another holder is simulated by heldElsewhere; the name asked for goes to lastName, not
        // into the call log.
        held = !heldElsewhere;
        return held;
    }
    void Release() override {
        calls_.Record("InstanceLock::Release");
        held = false;
    }
    bool heldElsewhere = false;
    bool held = false;
    std::string lastName;

private:
    CallRecorder& calls_;
};

class FixedMemoryStatus : public MemoryStatusSource {
public:
    FixedMemoryStatus() {
        // The shifts give 8 GiB physical, 16 GiB page file and 32 TiB address space, all of it
        // available.
        status.totalPhysical = status.availablePhysical = 8ull << 30;
        status.totalPageFile = status.availablePageFile = 16ull << 30;
        status.totalVirtual = status.availableVirtual = 32ull << 40;
    }
    MemoryStatus Query() override { return status; }
    MemoryStatus status;
};

// Every seam over scripted or recording backends; files come from a folder the test names.
class NullPlatform {
public:
    explicit NullPlatform(std::string installFolder = "/nonexistent-install/");

    PlatformServices& Services() { return services_; }

    // Members are built in the order declared, so calls and clock stay ahead of the backends that
    // are handed references to them.
    CallRecorder calls;
    FakeClock clock;
    ScriptedWindowSystem window{calls, clock};
    ScriptedMessageBoxes messages;
    NullInstanceLock instanceLock{calls};
    FixedMemoryStatus memory;
    HostFileSystem files;
    NullSound sound{clock};
    ScriptedInput input;
    RecordingGraphicsSystem graphics{calls};
    GeneratedMovieDecoder movies;

private:
    PlatformServices services_;
};

}  // namespace bex
