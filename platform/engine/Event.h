#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A multicast event. Subscribing returns an id; a handler may subscribe or unsubscribe any
// handler while the event is being raised: handlers added during a raise wait for the next one,
// and handlers removed during a raise are not called again, so a handler never runs after its
// owner let go of it. Main thread only.
template <class... Args>
class Event {
    // Declared before Connection names it; clang looks the name up at the point of use.
    struct State;

public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    // Unsubscribes when it goes out of scope; safe to outlive the event.
    class Connection {
    public:
        Connection() = default;
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        Connection(Connection&& other) noexcept { *this = std::move(other); }
        Connection& operator=(Connection&& other) noexcept {
            if (this != &other) {
                Disconnect();
                state_ = std::move(other.state_);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        ~Connection() { Disconnect(); }

        void Disconnect() {
            if (auto state = state_.lock()) {
                state->Remove(id_);
            }
            state_.reset();
            id_ = 0;
        }
        bool connected() const { return !state_.expired() && id_ != 0; }

    private:
        friend class Event;
        std::weak_ptr<State> state_;
        Id id_ = 0;
    };

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Id Subscribe(Handler handler) { return state_->Add(std::move(handler)); }

    [[nodiscard]] Connection Connect(Handler handler) {
        Connection connection;
        connection.state_ = state_;
        connection.id_ = Subscribe(std::move(handler));
        return connection;
    }

    // Returns false when the id was not subscribed.
    bool Unsubscribe(Id id) { return state_->Remove(id); }

    void Clear() { state_->RemoveAll(); }
    std::size_t count() const { return state_->Count(); }
    bool empty() const { return count() == 0; }

    void Raise(Args... args) const {
        // Keeps the state alive if a handler destroys the event's owner mid-raise.
        std::shared_ptr<State> state = state_;
        state->Raise(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool active;
    };

    struct State {
        // A deque keeps references stable when a handler subscribes during a raise.
        std::deque<Entry> entries;
        Id nextId = 1;
        int raising = 0;
        bool needsCompaction = false;

        Id Add(Handler handler) {
            Id id = nextId++;
            entries.push_back(Entry{id, std::move(handler), true});
            return id;
        }

        bool Remove(Id id) {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->id == id && it->active) {
                    if (raising > 0) {
                        it->active = false;
                        needsCompaction = true;
                    } else {
                        entries.erase(it);
                    }
                    return true;
                }
            }
            return false;
        }

        void RemoveAll() {
            if (raising > 0) {
                for (auto& entry : entries) {
                    entry.active = false;
                }
                needsCompaction = true;
            } else {
                entries.clear();
            }
        }

        std::size_t Count() const {
            std::size_t n = 0;
            for (const auto& entry : entries) {
                n += entry.active ? 1 : 0;
            }
            return n;
        }

        void Raise(Args&... args) {
            const std::size_t end = entries.size();
            ++raising;
            struct Guard {
                State* state;
                ~Guard() {
                    if (--state->raising == 0 && state->needsCompaction) {
                        std::erase_if(state->entries, [](const Entry& e) { return !e.active; });
                        state->needsCompaction = false;
                    }
                }
            } guard{this};
            for (std::size_t i = 0; i < end && i < entries.size(); ++i) {
                if (entries[i].active) {
                    entries[i].handler(args...);
                }
            }
        }
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine
