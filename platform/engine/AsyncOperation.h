#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A load that completes on a later frame. Progress is 0 until then and 1 once done.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    bool succeeded() const { return done_ && succeeded_; }
    const std::string& error() const { return error_; }

    // Runs at completion, or at once when already complete.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    void Complete(bool succeeded, std::string error = {});
    void SetProgress(float progress) { progress_ = progress; }

private:
    bool done_ = false;
    bool succeeded_ = false;
    float progress_ = 0;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace engine
