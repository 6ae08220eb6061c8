#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/properties/SmartProperty.h"
#include "framework/utility/LocalEvent.h"

namespace framework {

// The framework's in-memory document: named text leaves and named subtrees, addressed by paths
// joined with "/". A key is unique within one node across leaves and subtrees. Entries keep their
// insertion order, which is the order the JSON writer uses.
//
// Leaves and subtrees are shared: a merge adds the other tree's objects rather than copies, and a
// leaf handed out by GetProperty stays the same object across merges, so its observers see every
// later change. Main thread only.
class PropertyTree {
public:
    using Leaf = std::shared_ptr<TextProperty>;
    using Tree = std::shared_ptr<PropertyTree>;

    static constexpr char ConfigTreeSeparatorChar = '/';

    // One entry: exactly one of leaf and tree is set.
    struct Entry {
        std::string key;
        Leaf leaf;
        Tree tree;
    };

    PropertyTree() = default;
    explicit PropertyTree(bool sequentialLayout) : hasSequentialLayout_(sequentialLayout) {}
    PropertyTree(const PropertyTree&) = delete;
    PropertyTree& operator=(const PropertyTree&) = delete;
    virtual ~PropertyTree() = default;

    // The leaf stored under exactly `key`, else the path walked from its first "/".
    Leaf GetProperty(std::string_view key) const;
    // The same lookup, creating missing subtrees and a missing leaf holding `defaultValue`.
    Leaf GetProperty(std::string_view key, std::string_view defaultValue);
    Tree GetPropertyTree(std::string_view key) const;
    bool ContainsPropertyKey(std::string_view key) const { return GetProperty(key) != nullptr; }
    bool ContainsPropertyTreeKey(std::string_view key) const;

    // A taken key goes to the throw policy and adds nothing (null or false).
    Leaf AddProperty(std::string key, std::string text);
    bool AddProperty(std::string key, Leaf leaf);
    Leaf AddOrUpdateProperty(std::string key, std::string text);
    bool AddPropertyTree(std::string key, Tree tree);
    bool RemoveProperty(std::string_view key);
    bool RemovePropertyTree(std::string_view key);

    // Adds without the throw policy; false when the key is taken. For readers of outside data,
    // which report a repeated key in their own way.
    bool TryAdd(std::string key, Leaf leaf, Tree tree);
    // Moves source[from...] to the end of this node in one step; the caller has made sure that
    // their keys are distinct and free here.
    void AdoptEntries(std::vector<Entry>& source, std::size_t from);

    // Merges `other` into this tree. Nothing `other` does not mention is removed; a subtree gives
    // way to a leaf only when that leaf is "null". Change events of updated leaves and the
    // ObjectChanged events are raised after the whole merge.
    virtual void Update(const PropertyTree& other);
    // Takes back an earlier merge through its counter tree, which holds for every key that merge
    // touched the entry from before it, or a null leaf where the key did not exist yet (such a
    // key is removed). Leaves that `next` is about to set again are left for it, so their
    // observers see one change. Events as in Update.
    void Revert(const PropertyTree& counter, const PropertyTree& next);

    LocalEvent<>& ObjectChanged() { return objectChanged_; }

    bool HasSequentialLayout() const { return hasSequentialLayout_; }
    void SetSequentialLayout(bool sequential) { hasSequentialLayout_ = sequential; }

    // Leaves and subtrees together, in insertion order.
    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* FindEntry(std::string_view key) const;
    std::size_t PropertyCount() const;
    std::size_t PropertyTreeCount() const { return entries_.size() - PropertyCount(); }
    bool Empty() const { return entries_.empty(); }
    void Reserve(std::size_t count) { entries_.reserve(count); }

protected:
    virtual void OnObjectChanged();
    bool EventsDisabled() const { return disableEvents_; }

private:
    Entry* FindMutable(std::string_view key);
    std::size_t FindIndex(std::string_view key) const;
    void Append(Entry entry);
    void Erase(std::size_t position);
    void BuildIndex(std::size_t slots) const;
    void IndexInsert(std::uint32_t position) const;
    void Changed();

    std::vector<Entry> entries_;
    // Open addressing over entry positions (position + 1; 0 is an empty slot), built once a node
    // grows beyond a handful of entries.
    mutable std::vector<std::uint32_t> index_;
    bool hasSequentialLayout_ = false;
    bool disableEvents_ = false;
    LocalEvent<> objectChanged_;
};

}  // namespace framework
