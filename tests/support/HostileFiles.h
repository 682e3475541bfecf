#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace bex::test {

// Things that can stand where a program expects a file, and that a careless read waits on
// forever or never finishes reading.
enum class HostileFile {
    kPipe,         // a FIFO that no one writes
    kFolder,       // a folder of that name
    kEndlessLink,  // a link to /dev/zero
};
inline constexpr HostileFile kHostileFiles[] = {HostileFile::kPipe, HostileFile::kFolder,
                                                HostileFile::kEndlessLink};

const char* Describe(HostileFile kind);
// Puts the hostile thing at the path (its folder must exist).
void PlaceHostileFile(const std::filesystem::path& path, HostileFile kind);

// How a watched child ended.
struct ChildOutcome {
    enum class Ending { kFinished, kHung, kGrew, kDied };
    Ending ending = Ending::kDied;
    // What the body returned (a short text), when it finished.
    std::string report;
};

const char* Describe(ChildOutcome::Ending ending);

// Runs the body in a forked child that this process watches: the child is killed when it runs
// past the bound or its resident memory grows by more than growthLimit bytes. So a test of a
// read that a fault would turn into a hang or an endless allocation fails instead of stalling
// the suite or eating the machine's memory.
ChildOutcome RunWatched(const std::function<std::string()>& body,
                        std::chrono::milliseconds bound = std::chrono::seconds(60),
                        size_t growthLimit = size_t{256} << 20);

}  // namespace bex::test
