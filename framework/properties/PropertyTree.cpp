/*
 * Implements lookup, editing, merging and rollback over one vector of entries, whose order is the
 * document's order. Paths resolve by recursion: a node tries the whole key first, then hands what
 * follows the first "/" to the child subtree. Single edits end in Changed, while Update and Revert
 * write entries directly, collect the leaves whose text changed and notify them once this node's
 * entries are final. The hash index is only a cache beside the vector, so code that shifts
 * positions or adds entries in bulk must clear it.
 */
#include "framework/properties/PropertyTree.h"

#include <functional>

#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/json/JsonProperty.h"
#include "framework/logging/Log.h"

namespace framework {
namespace {

constexpr std::size_t LinearSearchLimit = 8;
constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

std::size_t HashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

std::string PropertyTakenMessage(const std::string& key) {
    return "A property with the same key '" + key +
           "' already exists in the property tree. Consider using AddOrUpdateProperty method if "
           "you want different behaviour.";
}

// Copies the kind of a JSON leaf along with its text, so a patch that turns a number into a
// string is written back quoted.
void AdoptKind(TextProperty& target, const TextProperty& source) {
    auto* to = dynamic_cast<JsonProperty*>(&target);
    if (to == nullptr) {
        return;
    }
    if (const auto* from = dynamic_cast<const JsonProperty*>(&source)) {
        to->SetObjectType(from->ObjectType());
    } else {
        // A plain text source carries no kind, so its text is taken as a JSON string.
        to->SetObjectType(JsonObjectType::String);
    }
}

// A counter tree's mark for a key that did not exist: the JSON null literal.
bool IsNullMark(const TextProperty& leaf) {
    // A JSON leaf is judged by its kind, so the quoted string "null" is an ordinary value there; a
    // plain leaf has only its text to go by.
    if (const auto* json = dynamic_cast<const JsonProperty*>(&leaf)) {
        return json->ObjectType() == JsonObjectType::Null;
    }
    return leaf.Value() == "null";
}

}  // namespace

// Returns the entry's position or NotFound. Up to 8 entries are scanned; at 9 entries without an
// index, the lookup asks for 18 slots and gets 32. Although const, it may fill the mutable index,
// so even reads of one node must not run in parallel.
std::size_t PropertyTree::FindIndex(std::string_view key) const {
    if (index_.empty()) {
        if (entries_.size() <= LinearSearchLimit) {
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (entries_[i].key == key) {
                    return i;
                }
            }
            return NotFound;
        }
        BuildIndex(entries_.size() * 2);
    }
    std::size_t mask = index_.size() - 1;
    // Linear probing ends at the first empty slot. There is one because BuildIndex and Append keep
    // at least half of the slots free.
    for (std::size_t slot = HashOf(key) & mask;; slot = (slot + 1) & mask) {
        std::uint32_t stored = index_[slot];
        if (stored == 0) {
            return NotFound;
        }
        if (entries_[stored - 1].key == key) {
            return stored - 1;
        }
    }
}

void PropertyTree::BuildIndex(std::size_t minimumSlots) const {
    // The slot count must be a power of two, since lookups and inserts wrap with a mask of slots -
    // 1.
    std::size_t slots = 16;
    while (slots < minimumSlots) {
        slots *= 2;
    }
    index_.assign(slots, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        IndexInsert(static_cast<std::uint32_t>(i));
    }
}

void PropertyTree::IndexInsert(std::uint32_t position) const {
    std::size_t mask = index_.size() - 1;
    std::size_t slot = HashOf(entries_[position].key) & mask;
    while (index_[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    index_[slot] = position + 1;
}

void PropertyTree::Append(Entry entry) {
    if (entries_.capacity() == 0) {
        // Most nodes hold a few entries; growing one by one would reallocate for each.
        entries_.reserve(4);
    }
    entries_.push_back(std::move(entry));
    if (index_.empty()) {
        return;
    }
    // With 32 slots the 16th entry is still inserted on its own; the 17th gives 34 > 32 and
    // rebuilds for at least 68, which makes 128 slots.
    if (entries_.size() * 2 > index_.size()) {
        BuildIndex(entries_.size() * 4);
    } else {
        IndexInsert(static_cast<std::uint32_t>(entries_.size() - 1));
    }
}

void PropertyTree::Erase(std::size_t position) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries behind the erased one move down by one, so the stored positions no longer fit. A
    // later lookup rebuilds the index if the node is still large enough.
    index_.clear();
}

const PropertyTree::Entry* PropertyTree::FindEntry(std::string_view key) const {
    std::size_t found = FindIndex(key);
    return found == NotFound ? nullptr : &entries_[found];
}

PropertyTree::Entry* PropertyTree::FindMutable(std::string_view key) {
    std::size_t found = FindIndex(key);
    return found == NotFound ? nullptr : &entries_[found];
}

std::size_t PropertyTree::PropertyCount() const {
    std::size_t count = 0;
    for (const Entry& entry : entries_) {
        count += entry.leaf ? 1 : 0;
    }
    return count;
}

// For "a/b/c" this node looks for that whole key, then for the subtree "a", which in turn looks
// for "b/c". A key that itself contains "/" therefore wins over the path. A subtree under the key
// does not count as a match.
PropertyTree::Leaf PropertyTree::GetProperty(std::string_view key) const {
    if (const Entry* entry = FindEntry(key); entry && entry->leaf) {
        return entry->leaf;
    }
    std::size_t slash = key.find(ConfigTreeSeparatorChar);
    if (slash == std::string_view::npos) {
        return nullptr;
    }
    Tree head = GetPropertyTree(key.substr(0, slash));
    return head ? head->GetProperty(key.substr(slash + 1)) : nullptr;
}

PropertyTree::Leaf PropertyTree::GetProperty(std::string_view key, std::string_view defaultValue) {
    if (const Entry* entry = FindEntry(key); entry && entry->leaf) {
        return entry->leaf;
    }
    std::size_t slash = key.find(ConfigTreeSeparatorChar);
    if (slash == std::string_view::npos) {
        return AddProperty(std::string(key), std::string(defaultValue));
    }
    std::string_view headKey = key.substr(0, slash);
    Tree head = GetPropertyTree(headKey);
    if (!head) {
        head = std::make_shared<PropertyTree>();
        // Fails when a leaf already holds the head key; under a policy that does not throw, the
        // caller then gets null.
        if (!AddPropertyTree(std::string(headKey), head)) {
            return nullptr;
        }
    }
    return head->GetProperty(key.substr(slash + 1), defaultValue);
}

PropertyTree::Tree PropertyTree::GetPropertyTree(std::string_view key) const {
    if (const Entry* entry = FindEntry(key); entry && entry->tree) {
        return entry->tree;
    }
    std::size_t slash = key.find(ConfigTreeSeparatorChar);
    if (slash == std::string_view::npos) {
        return nullptr;
    }
    Tree head = GetPropertyTree(key.substr(0, slash));
    if (!head) {
        // Logged only when the part before a "/" has no subtree. A missing last part gives null
        // without a warning.
        Log::WarningFormat("Requested path {0} cannot be resolved in property tree ", key);
        return nullptr;
    }
    return head->GetPropertyTree(key.substr(slash + 1));
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view key) const {
    if (const Entry* entry = FindEntry(key); entry && entry->tree) {
        return true;
    }
    std::size_t slash = key.find(ConfigTreeSeparatorChar);
    if (slash == std::string_view::npos) {
        return false;
    }
    Tree head = GetPropertyTree(key.substr(0, slash));
    return head && head->ContainsPropertyTreeKey(key.substr(slash + 1));
}

PropertyTree::Leaf PropertyTree::AddProperty(std::string key, std::string text) {
    auto leaf = std::make_shared<TextProperty>(std::move(text));
    return AddProperty(std::move(key), leaf) ? leaf : nullptr;
}

bool PropertyTree::AddProperty(std::string key, Leaf leaf) {
    if (!leaf) {
        return Exceptions::ThrowOr(ArgumentNullException("property"), false);
    }
    if (FindEntry(key) != nullptr) {
        return Exceptions::ThrowOr(ArgumentException(PropertyTakenMessage(key)), false);
    }
    Append({std::move(key), std::move(leaf), nullptr});
    Changed();
    return true;
}

PropertyTree::Leaf PropertyTree::AddOrUpdateProperty(std::string key, std::string text) {
    if (const Entry* entry = FindEntry(key); entry && entry->leaf) {
        Leaf leaf = entry->leaf;
        // The leaf object is kept, so its observers stay attached. Setting an equal text does not
        // notify them, but the tree still raises ObjectChanged.
        leaf->SetValue(std::move(text));
        Changed();
        return leaf;
    }
    return AddProperty(std::move(key), std::move(text));
}

bool PropertyTree::AddPropertyTree(std::string key, Tree tree) {
    if (!tree) {
        return Exceptions::ThrowOr(ArgumentNullException("propertyTree"), false);
    }
    if (FindEntry(key) != nullptr) {
        return Exceptions::ThrowOr(ArgumentException("A property tree with the same key '" + key +
                                                     "' already exists in the property tree."),
                                   false);
    }
    Append({std::move(key), nullptr, std::move(tree)});
    Changed();
    return true;
}

bool PropertyTree::TryAdd(std::string key, Leaf leaf, Tree tree) {
    if (FindEntry(key) != nullptr) {
        return false;
    }
    Append({std::move(key), std::move(leaf), std::move(tree)});
    Changed();
    return true;
}

void PropertyTree::AdoptEntries(std::vector<Entry>& source, std::size_t from) {
    entries_.reserve(entries_.size() + source.size() - from);
    for (std::size_t i = from; i < source.size(); ++i) {
        entries_.push_back(std::move(source[i]));
    }
    // Cuts off the moved-out entries and leaves the first `from` ones untouched, so a reader can
    // use one vector as a stack for nested nodes.
    source.resize(from);
    index_.clear();
    Changed();
}

// Takes the key literally and walks no path; a key that holds a subtree gives false and stays.
bool PropertyTree::RemoveProperty(std::string_view key) {
    std::size_t found = FindIndex(key);
    if (found == NotFound || !entries_[found].leaf) {
        return false;
    }
    Erase(found);
    Changed();
    return true;
}

bool PropertyTree::RemovePropertyTree(std::string_view key) {
    std::size_t found = FindIndex(key);
    if (found == NotFound || !entries_[found].tree) {
        return false;
    }
    Erase(found);
    Changed();
    return true;
}

void PropertyTree::Update(const PropertyTree& other) {
    // Merging a tree into itself would append to the vector being iterated.
    if (&other == this) {
        return;
    }
    disableEvents_ = true;
    std::vector<Leaf> changed;
    // Subtrees go first and leaves second, so new keys are appended in that order: if `other`
    // lists a new leaf "x" before a new subtree "t", this node gets "t" and then "x".
    for (const Entry& theirs : other.entries_) {
        if (!theirs.tree) {
            continue;
        }
        Entry* mine = FindMutable(theirs.key);
        if (mine == nullptr) {
            Append({theirs.key, nullptr, theirs.tree});
        } else if (mine->tree) {
            // An earlier merge may have put the very same subtree object here; then there is
            // nothing to merge.
            if (mine->tree != theirs.tree) {
                mine->tree->Update(*theirs.tree);
            }
        } else {
            // In place, so the entry keeps its position among its siblings.
            mine->leaf = nullptr;
            mine->tree = theirs.tree;
        }
    }
    for (const Entry& theirs : other.entries_) {
        if (!theirs.leaf) {
            continue;
        }
        Entry* mine = FindMutable(theirs.key);
        if (mine == nullptr) {
            Append({theirs.key, theirs.leaf, nullptr});
        } else if (mine->tree) {
            if (theirs.leaf->Value() == "null") {
                mine->tree = nullptr;
                mine->leaf = theirs.leaf;
            } else {
                Log::Warning(
                    "The change from PropertyTree to Property is not supported for values other "
                    "than 'null'!");
            }
        } else if (mine->leaf != theirs.leaf) {
            // The kind is adopted even if the text is equal: a number 5 replaced by the string "5"
            // changes its kind but raises no leaf event.
            AdoptKind(*mine->leaf, *theirs.leaf);
            if (mine->leaf->Update(theirs.leaf->Value())) {
                changed.push_back(mine->leaf);
            }
        }
    }
    disableEvents_ = false;
    // Events are enabled again first, so an observer that edits this tree triggers ObjectChanged
    // as usual. The vector shares ownership, so a leaf survives even if an observer removes it
    // from the tree.
    for (const Leaf& leaf : changed) {
        leaf->SendUpdateEvent();
    }
    OnObjectChanged();
}

// Example: the tree holds a = "2" and b = "9", the counter holds a = "1" and a null mark for b,
// and `next` sets a = "3". Then a stays "2" for the coming merge to change, and b is removed.
void PropertyTree::Revert(const PropertyTree& counter, const PropertyTree& next) {
    if (&counter == this) {
        return;
    }
    // Stands in for `next` in subtrees it does not mention, so that each counter entry there is
    // applied.
    static const PropertyTree nothing;
    disableEvents_ = true;
    std::vector<Leaf> changed;
    for (const Entry& before : counter.entries_) {
        const Entry* coming = next.FindEntry(before.key);
        // The position is kept for Erase and looked up anew for each counter entry, because
        // earlier rounds may have erased or appended entries.
        const std::size_t at = FindIndex(before.key);
        Entry* mine = at == NotFound ? nullptr : &entries_[at];
        if (before.tree) {
            if (mine != nullptr && mine->tree) {
                mine->tree->Revert(*before.tree,
                                   coming != nullptr && coming->tree ? *coming->tree : nothing);
            } else if (mine != nullptr) {
                mine->leaf = nullptr;
                mine->tree = before.tree;
            } else {
                Append({before.key, nullptr, before.tree});
            }
            continue;
        }
        // Skipped only if both sides are leaves. If the key is missing or holds a subtree here,
        // the old entry is restored even though `next` mentions it.
        if (mine != nullptr && mine->leaf && coming != nullptr && coming->leaf) {
            continue;
        }
        if (IsNullMark(*before.leaf)) {
            if (mine != nullptr) {
                Erase(at);
            }
        } else if (mine != nullptr && mine->leaf) {
            // Writes into the existing leaf rather than putting the old object back, so handed-out
            // pointers and their observers stay valid.
            AdoptKind(*mine->leaf, *before.leaf);
            if (mine->leaf->Update(before.leaf->Value())) {
                changed.push_back(mine->leaf);
            }
        } else if (mine != nullptr) {
            // The merge had put a subtree in place of this leaf; swapping within the entry keeps
            // its position.
            mine->tree = nullptr;
            mine->leaf = before.leaf;
        } else {
            Append({before.key, before.leaf, nullptr});
        }
    }
    disableEvents_ = false;
    for (const Leaf& leaf : changed) {
        leaf->SendUpdateEvent();
    }
    OnObjectChanged();
}

void PropertyTree::OnObjectChanged() {
    objectChanged_.Raise();
}

void PropertyTree::Changed() {
    // Mutes single edits made on this node while its own merge or rollback runs; those call
    // OnObjectChanged directly at their end. The flag belongs to one node and does not cover its
    // subtrees.
    if (!disableEvents_) {
        OnObjectChanged();
    }
}

}  // namespace framework
