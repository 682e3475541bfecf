#include "common/DebugText.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "common/LoadFailed.h"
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

std::string EscapedLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            out += code;
        }
    }
    return out;
}

namespace {
std::string FormatLine(const char* format, va_list args) {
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
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // Names and texts from a damaged file may hold any byte: the log stays one printable line.
    return EscapedLine(text);
}

void WriteLine(const std::string& text) {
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

std::string*& ThreadLoadFailure() {
    thread_local std::string* first = nullptr;
    return first;
}
}  // namespace

void DebugLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatLine(format, args);
    va_end(args);
    WriteLine(text);
}

void LoadFailed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatLine(format, args);
    va_end(args);
    if (std::string* first = ThreadLoadFailure(); first && first->empty()) *first = text;
    WriteLine(text);
}

DebugSink SetDebugSink(DebugSink sink) {
    std::lock_guard guard(SinkLock());
    DebugSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

std::string* CatchThreadLoadFailure(std::string* first) {
    std::string* previous = ThreadLoadFailure();
    ThreadLoadFailure() = first;
    return previous;
}

DebugSink SetThreadDebugSink(DebugSink sink) {
    DebugSink previous = std::move(ThreadSink());
    ThreadSink() = std::move(sink);
    return previous;
}

}  // namespace bex
