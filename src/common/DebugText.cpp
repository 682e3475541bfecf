#include "common/DebugText.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "common/ThreadDebugSink.h"

namespace bex {

namespace {
DebugSink& Sink() {
    static DebugSink sink;
    return sink;
}

// The movie thread writes lines while the main thread swaps sinks. Recursive, so that a sink may
// itself write a line.
std::recursive_mutex& SinkLock() {
    static std::recursive_mutex lock;
    return lock;
}

// A thread's own sink: an init chain holds its steps' lines here, so that a line the movie thread
// writes meanwhile goes where it always goes, never into a step's held lines.
DebugSink& ThreadSink() {
    thread_local DebugSink sink;
    return sink;
}
}  // namespace

void DebugLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (const DebugSink& own = ThreadSink()) {
        own(text);
        return;
    }
    std::lock_guard guard(SinkLock());
    if (Sink()) {
        Sink()(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

DebugSink SetDebugSink(DebugSink sink) {
    std::lock_guard guard(SinkLock());
    DebugSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

DebugSink SetThreadDebugSink(DebugSink sink) {
    DebugSink previous = std::move(ThreadSink());
    ThreadSink() = std::move(sink);
    return previous;
}

}  // namespace bex
