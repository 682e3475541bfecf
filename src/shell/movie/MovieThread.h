#pragma once
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace bex {

class MovieDecoder;
class MovieStream;

// The movie thread: opens, closes and decodes threaded streams. Commands go through a queue and
// each one completes on its own, so a caller waits for exactly the command it posted. The
// thread blocks while it has nothing to play and sleeps until its movie's next frame is due.
class MovieThread {
public:
    enum class Command { kOpen, kClose, kQuit, kSeek };

    explicit MovieThread(MovieDecoder& decoder) : decoder_(decoder) {}
    ~MovieThread();
    MovieThread(const MovieThread&) = delete;
    MovieThread& operator=(const MovieThread&) = delete;

    bool Start();
    // Posts quit and joins; the current stream is closed (not deleted: its slot owns it).
    void Stop();
    bool Running() const { return thread_.joinable(); }

    // The future answers true when the command succeeded (an open: the stream is open).
    std::future<bool> Post(Command command, MovieStream* stream, int frame = 0);
    // A stream's state changed: look again whether there is a frame to decode.
    void Wake();

private:
    struct Item {
        Command command;
        MovieStream* stream;
        int frame;
        std::promise<bool> done;
    };

    void Run();
    // False once the thread ends.
    bool Handle(Item& item);

    MovieDecoder& decoder_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<Item> queue_;
    bool woken_ = false;
    // Only the thread touches these.
    MovieStream* current_ = nullptr;
};

}  // namespace bex
