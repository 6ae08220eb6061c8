#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/logging/Log.h"
#include "framework/utility/Semaphore.h"
#include "framework/utility/Task.h"

namespace framework {

// Runs its tasks one after another, never while locked. The owner calls Update once per frame;
// that is where a finished task leaves the list and the next one starts.
template <class T>
class Worker {
    static_assert(std::is_base_of_v<Task, T>);

public:
    const std::vector<std::shared_ptr<T>>& Tasks() const { return tasks_; }
    const std::shared_ptr<T>& CurrentTask() const { return current_; }
    int LockDepth() const { return semaphore_.Value(); }
    bool IsLocked() const { return semaphore_.IsLocked(); }

    bool RegisterTask(std::shared_ptr<T> task) {
        if (std::find(tasks_.begin(), tasks_.end(), task) != tasks_.end()) {
            Log::Error("Task already registered!");
            return false;
        }
        tasks_.push_back(std::move(task));
        return true;
    }

    void Lock() { semaphore_.Raise(); }
    void Unlock() {
        if (semaphore_.IsLocked()) {
            semaphore_.Release();
        }
        if (semaphore_.IsUnlocked()) {
            TryRunTasks();
        }
    }

    void TryRunTasks() {
        if (semaphore_.IsLocked() || current_ || tasks_.empty()) {
            return;
        }
        current_ = tasks_.front();
        current_->Execute();
    }

    void Update() {
        if (!current_ || !current_->IsFinished()) {
            return;
        }
        std::erase(tasks_, current_);
        current_.reset();
        TryRunTasks();
    }

private:
    Semaphore semaphore_;
    std::vector<std::shared_ptr<T>> tasks_;
    std::shared_ptr<T> current_;
};

}  // namespace framework
