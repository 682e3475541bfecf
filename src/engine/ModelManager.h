#pragma once

namespace bex {

// Loads and owns skeletons, models, motions, motion headers and collision spheres.
class ModelManager {
public:
    using ProgressCallback = void (*)(void* user);

    void SetProgressCallback(ProgressCallback callback, void* user) {
        progressCallback_ = callback;
        progressUser_ = user;
    }
    void ReportProgress() {
        if (progressCallback_) progressCallback_(progressUser_);
    }
    ProgressCallback GetProgressCallback() const { return progressCallback_; }
    void* ProgressUser() const { return progressUser_; }

private:
    ProgressCallback progressCallback_ = nullptr;
    void* progressUser_ = nullptr;
};

}  // namespace bex
