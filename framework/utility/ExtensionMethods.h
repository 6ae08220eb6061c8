#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/diagnostics/FrameworkException.h"

namespace framework {

// Collection helpers shared by the host (dependency order) and the game (random picks).
namespace ExtensionMethods {

// The shared random source of PickRandom and Shuffle without a generator; main thread only.
std::mt19937& DefaultRandom();

// Depth-first post-order: every item comes after the items it depends on, otherwise in input
// order. With `throwOnCycle`, a cycle raises InvalidOperationException naming the item (through
// `textOf`); without it the cycle is cut at the repeated item.
template <class T, class Dependencies, class TextOf>
std::vector<T> TopologicalSort(const std::vector<T>& items, const Dependencies& dependencies,
                               bool throwOnCycle, const TextOf& textOf) {
    std::vector<T> sorted;
    std::vector<T> visited;
    std::function<void(const T&)> visit = [&](const T& item) {
        if (std::find(visited.begin(), visited.end(), item) != visited.end()) {
            if (throwOnCycle && std::find(sorted.begin(), sorted.end(), item) == sorted.end()) {
                throw InvalidOperationException("Cyclic dependency found on item '" +
                                                std::string(textOf(item)) + "'");
            }
            return;
        }
        visited.push_back(item);
        for (const T& dependency : dependencies(item)) {
            visit(dependency);
        }
        sorted.push_back(item);
    };
    for (const T& item : items) {
        visit(item);
    }
    return sorted;
}

template <class T, class Dependencies>
std::vector<T> TopologicalSort(const std::vector<T>& items, const Dependencies& dependencies,
                               bool throwOnCycle = false) {
    return TopologicalSort(items, dependencies, throwOnCycle,
                           [](const T& item) { return std::string(item); });
}

// The default value for an empty list.
template <class T, class Random>
T PickRandom(const std::vector<T>& list, Random& random) {
    if (list.empty()) {
        return T{};
    }
    std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
    return list[pick(random)];
}

template <class T>
T PickRandom(const std::vector<T>& list) {
    return PickRandom(list, DefaultRandom());
}

// Fisher-Yates from the end.
template <class T, class Random>
void Shuffle(std::vector<T>& list, Random& random) {
    for (std::size_t n = list.size(); n >= 2; --n) {
        std::uniform_int_distribution<std::size_t> pick(0, n - 1);
        std::swap(list[pick(random)], list[n - 1]);
    }
}

template <class T>
void Shuffle(std::vector<T>& list) {
    Shuffle(list, DefaultRandom());
}

// Does nothing when either index is outside the list.
template <class T>
void Swap(std::vector<T>& list, long i, long j) {
    const auto count = static_cast<long>(list.size());
    if (i < 0 || j < 0 || i >= count || j >= count) {
        return;
    }
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
}

// The first item of each key, in input order.
template <class T, class KeyOf>
std::vector<T> DistinctBy(const std::vector<T>& items, const KeyOf& keyOf) {
    std::vector<T> distinct;
    std::vector<decltype(keyOf(items.front()))> keys;
    for (const T& item : items) {
        auto key = keyOf(item);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(std::move(key));
            distinct.push_back(item);
        }
    }
    return distinct;
}

template <class T>
std::vector<T> Yield(T item) {
    return {std::move(item)};
}

// Null for an empty list.
template <class T>
const T* Last(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list.back();
}

}  // namespace ExtensionMethods
}  // namespace framework
