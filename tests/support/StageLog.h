#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bex::test {

// One ordered log of "Object::Step" names that every recorder of a match stage appends to.
class StageLog {
public:
    void Add(std::string_view call) {
        if (!enabled) return;
        calls.emplace_back(call);
        if (onCall) onCall(call);
    }
    int Count(std::string_view call, size_t from = 0) const {
        return static_cast<int>(
            std::count(calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end(), call));
    }
    // Position of the first call at or after from, or -1.
    int IndexOf(std::string_view call, size_t from = 0) const {
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i] == call) return static_cast<int>(i);
        return -1;
    }
    // The calls from a position on, keeping only those named in keep (all when keep is empty).
    std::vector<std::string> Since(size_t from, const std::vector<std::string>& keep = {}) const {
        std::vector<std::string> out;
        for (size_t i = from; i < calls.size(); ++i)
            if (keep.empty() || std::find(keep.begin(), keep.end(), calls[i]) != keep.end())
                out.push_back(calls[i]);
        return out;
    }
    size_t Size() const { return calls.size(); }

    std::vector<std::string> calls;
    // Off: calls are neither kept nor handed to onCall.
    bool enabled = true;
    // Called after each call is logged; a test may act on a step (open the pause menu, quit).
    std::function<void(std::string_view)> onCall;
};

// A recorder's link to the shared log.
class Logged {
public:
    explicit Logged(StageLog& log) : log_(log) {}

protected:
    void Note(std::string_view call) const { log_.Add(call); }

private:
    StageLog& log_;
};

}  // namespace bex::test
