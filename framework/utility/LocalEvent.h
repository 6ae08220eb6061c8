#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace framework {

// A multicast event for objects that live on one thread, such as the leaves of a property tree.
// An event nobody subscribed to costs one pointer, because a parsed document holds a great many
// of them. Raise calls a snapshot of the handlers, so a handler may subscribe or unsubscribe
// during a raise; handlers added then wait for the next raise.
template <class... Args>
class LocalEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    LocalEvent() = default;
    LocalEvent(const LocalEvent&) = delete;
    LocalEvent& operator=(const LocalEvent&) = delete;

    Id Subscribe(Handler handler) {
        if (!state_) {
            state_ = std::make_unique<State>();
        }
        Id id = state_->nextId++;
        state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    // Returns false when the id was not subscribed.
    bool Unsubscribe(Id id) {
        if (!state_) {
            return false;
        }
        return std::erase_if(state_->entries, [id](const Entry& entry) { return entry.id == id; }) >
               0;
    }

    std::size_t count() const { return state_ ? state_->entries.size() : 0; }

    void Raise(Args... args) const {
        if (!state_ || state_->entries.empty()) {
            return;
        }
        std::vector<Entry> snapshot = state_->entries;
        for (const Entry& entry : snapshot) {
            (*entry.handler)(args...);
        }
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> entries;
        Id nextId = 1;
    };

    std::unique_ptr<State> state_;
};

}  // namespace framework
