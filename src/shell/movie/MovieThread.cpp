/*
 * Runs one worker thread that takes commands from a queue and, between commands, decodes frames
 * for the single stream it holds as current. Other threads hand over work through Post and get a
 * future back, while Wake only raises a flag that makes the loop look at the stream's state again.
 * The mutex guards the queue and the flag and is released while a command or a decode runs, so
 * posting does not wait for a frame. Start must succeed before Post, which otherwise answers false
 * without queueing.
 */
#include "shell/movie/MovieThread.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "shell/movie/MovieStream.h"

namespace bex {

MovieThread::~MovieThread() {
    Stop();
}

bool MovieThread::Start() {
    if (Running()) return true;
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void MovieThread::Stop() {
    if (!Running()) return;
    // Quit lines up behind the commands posted earlier, so those are still carried out. Called
    // from the movie thread itself, this would wait forever.
    Post(Command::kQuit, nullptr).wait();
    thread_.join();
    std::lock_guard lock(mutex_);
    queue_.clear();
    woken_ = false;
}

std::future<bool> MovieThread::Post(Command command, MovieStream* stream, int frame) {
    std::promise<bool> done;
    std::future<bool> result = done.get_future();
    if (!Running()) {
        done.set_value(false);
        return result;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Item{command, stream, frame, std::move(done)});
    }
    wakeUp_.notify_one();
    return result;
}

void MovieThread::Wake() {
    {
        // The flag stays set until the loop clears it, so a wake that arrives during a decode
        // still cuts the next wait short.
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    wakeUp_.notify_one();
}

void MovieThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        if (!queue_.empty()) {
            Item item = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            const bool goOn = Handle(item);
            lock.lock();
            if (!goOn) return;
            continue;
        }
        const bool playing =
            current_ && current_->IsOpen() && current_->GetState() == kMoviePlaying;
        if (!playing) {
            // Nothing to decode: block until a command or a state change arrives.
            wakeUp_.wait(lock, [this] { return !queue_.empty() || woken_; });
            woken_ = false;
            continue;
        }
        lock.unlock();
        const int64_t due = current_->TimeToNextFrameNs();
        if (due <= 0) {
            current_->DecodeThreaded();
            // A clip that is always due (one far behind, or a generated one) would hold the
            // frame lock nearly all the time; a pause between frames lets the drawing thread in.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            lock.lock();
            continue;
        }
        lock.lock();
        // There is no predicate here: whatever ends the sleep, the loop starts over and asks for
        // the due time again.
        if (queue_.empty() && !woken_) wakeUp_.wait_for(lock, std::chrono::nanoseconds(due));
        woken_ = false;
    }
}

bool MovieThread::Handle(Item& item) {
    switch (item.command) {
        case Command::kOpen: {
            // The player closes any other threaded stream first, so none is current here.
            if (current_ && current_ != item.stream) current_->CloseNow();
            // Cleared before the open, so a failed open leaves no current stream and the loop
            // blocks.
            current_ = nullptr;
            const bool opened = item.stream->OpenNow(decoder_);
            if (opened) current_ = item.stream;
            item.done.set_value(opened);
            return true;
        }
        case Command::kClose:
            if (item.stream == current_) current_ = nullptr;
            item.stream->CloseNow();
            item.done.set_value(true);
            return true;
        case Command::kSeek:
            // A stream that is not current is answered false without being touched.
            item.done.set_value(item.stream == current_ && current_->Seek(item.frame));
            return true;
        case Command::kQuit:
            if (current_) current_->CloseNow();
            current_ = nullptr;
            item.done.set_value(true);
            return false;
    }
    item.done.set_value(false);
    return true;
}

}  // namespace bex
