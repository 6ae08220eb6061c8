#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace framework {

// A first-in first-out queue kept in a list that callers may read in order.
template <class T>
class ManagedQueue {
public:
    const std::vector<T>& List() const { return list_; }
    std::size_t Count() const { return list_.size(); }

    void Enqueue(T item) { list_.push_back(std::move(item)); }
    std::optional<T> Dequeue() {
        if (list_.empty()) {
            return std::nullopt;
        }
        T item = std::move(list_.front());
        list_.erase(list_.begin());
        return item;
    }
    const T* Peek() const { return list_.empty() ? nullptr : &list_.front(); }
    void Clear() { list_.clear(); }

private:
    std::vector<T> list_;
};

}  // namespace framework
