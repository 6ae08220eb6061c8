#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace game {

// A queue of distinct items by floating-point priority: the lowest value leaves first, equal
// values leave in the order the items were added, and a waiting item's priority can be changed
// (it keeps its place among equals). Not locked; its owner guards it.
template <class T>
class PriorityQueue {
public:
    bool empty() const { return order_.empty(); }
    std::size_t size() const { return order_.size(); }
    bool Contains(const T& item) const { return places_.contains(item); }

    // An item already waiting keeps its place.
    void Enqueue(T item, double priority) {
        if (Contains(item)) {
            return;
        }
        Place place{priority, nextSequence_++};
        places_.emplace(item, place);
        order_.emplace(place, std::move(item));
    }

    std::optional<double> Priority(const T& item) const {
        auto found = places_.find(item);
        if (found == places_.end()) {
            return std::nullopt;
        }
        return found->second.first;
    }

    // Does nothing for an item that is not waiting.
    void UpdatePriority(const T& item, double priority) {
        auto found = places_.find(item);
        if (found == places_.end()) {
            return;
        }
        auto node = order_.extract(found->second);
        found->second.first = priority;
        node.key() = found->second;
        order_.insert(std::move(node));
    }

    // The first item; the queue must not be empty.
    T Dequeue() {
        auto first = order_.begin();
        T item = std::move(first->second);
        order_.erase(first);
        places_.erase(item);
        return item;
    }

    void Clear() {
        order_.clear();
        places_.clear();
    }

private:
    using Place = std::pair<double, std::uint64_t>;

    std::map<Place, T> order_;
    std::map<T, Place> places_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace game
