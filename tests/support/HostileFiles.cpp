/*
 * Places things that block or never end where a file is expected, and runs code that may meet them
 * in a forked child. The child sends its text back through a pipe while the parent polls its exit,
 * running time and resident memory, and kills it when a limit is passed. Each way out of the
 * parent's loop reaps the child, so no zombie stays behind.
 */
#include "support/HostileFiles.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

namespace bex::test {

namespace {

// Resident bytes of a process, 0 when it cannot be read.
size_t ResidentBytes(pid_t pid) {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    size_t pages = 0, resident = 0;
    // Reads only the first two fields: total pages, then resident pages, which the page size turns
    // into bytes.
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A write may take only part of the text, so the loop goes on from done; an error ends it
        // with the rest unsent.
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// Reads until end of file, which comes only once every write end of the pipe is closed. That is
// why the parent closes its own copy right after the fork.
std::string ReadAll(int fd) {
    std::string text;
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<size_t>(n));
    return text;
}

}  // namespace

const char* Describe(HostileFile kind) {
    switch (kind) {
        case HostileFile::kPipe:
            return "a FIFO";
        case HostileFile::kFolder:
            return "a folder";
        case HostileFile::kEndlessLink:
            return "a link to /dev/zero";
    }
    return "?";
}

// A failed mkfifo is turned into an exception, as the std::filesystem calls throw by themselves.
void PlaceHostileFile(const std::filesystem::path& path, HostileFile kind) {
    switch (kind) {
        case HostileFile::kPipe:
            if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
            break;
        case HostileFile::kFolder:
            std::filesystem::create_directory(path);
            break;
        case HostileFile::kEndlessLink:
            std::filesystem::create_symlink("/dev/zero", path);
            break;
    }
}

const char* Describe(ChildOutcome::Ending ending) {
    switch (ending) {
        case ChildOutcome::Ending::kFinished:
            return "finished";
        case ChildOutcome::Ending::kHung:
            return "still running at the bound: killed";
        case ChildOutcome::Ending::kGrew:
            return "its memory kept growing: killed";
        case ChildOutcome::Ending::kDied:
            return "died";
    }
    return "?";
}

ChildOutcome RunWatched(const std::function<std::string()>& body, std::chrono::milliseconds bound,
                        size_t growthLimit) {
    int fds[2];
    // A default outcome reads as kDied with an empty report, so a failed pipe or fork counts as a
    // failure.
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {};
    }
    if (child == 0) {
        ::close(fds[0]);
        // The child leaves through _exit, so exit handlers, static destructors and stdio buffers
        // inherited from the parent do not run or flush twice.
        WriteAll(fds[1], body());
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildOutcome outcome;
    const auto start = std::chrono::steady_clock::now();
    size_t baseline = 0;
    int status = 0;
    // The report is short, so the child never waits on a full pipe before it exits.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        const size_t resident = ResidentBytes(child);
        // Zero means the size could not be read, so the first usable reading becomes the baseline.
        if (baseline == 0) baseline = resident;
        // The sizes are unsigned: without the first comparison, a child that shrank would wrap to
        // a huge growth.
        const bool grew = resident > baseline && resident - baseline > growthLimit;
        const bool hung = std::chrono::steady_clock::now() - start > bound;
        if (grew || hung) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ::close(fds[0]);
            // When both limits are passed in the same poll, growth is reported.
            outcome.ending = grew ? ChildOutcome::Ending::kGrew : ChildOutcome::Ending::kHung;
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    outcome.report = ReadAll(fds[0]);
    ::close(fds[0]);
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.ending = clean ? ChildOutcome::Ending::kFinished : ChildOutcome::Ending::kDied;
    return outcome;
}

}  // namespace bex::test
