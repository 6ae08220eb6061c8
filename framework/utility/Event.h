#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace framework {

// A multicast event for the framework's own notifications. Raise calls a snapshot of the
// handlers, so a handler may subscribe or unsubscribe during a raise; handlers added then wait
// for the next raise. Safe to use from several threads, because the throw policy's event can be
// raised from worker threads.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Id Subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        Id id = nextId_++;
        entries_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    // Returns false when the id was not subscribed.
    bool Unsubscribe(Id id) {
        std::lock_guard lock(mutex_);
        return std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; }) > 0;
    }

    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }

    void Raise(Args... args) const {
        std::vector<Entry> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = entries_;
        }
        for (const Entry& entry : snapshot) {
            (*entry.handler)(args...);
        }
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Handler> handler;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace framework
