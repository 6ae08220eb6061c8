/*
 * Tracks the place a build has reached, turns it into error text, and settles references after the
 * objects exist. Defer stores each reference with its location, and RunDeferred replays that
 * location through resolvingAt_, which Where prefers over the current position.
 */
#include "platform/engine/LoadContext.h"

#include "platform/engine/GameObject.h"

namespace engine {

std::string LoadContext::Where() const {
    if (!resolvingAt_.empty()) {
        return resolvingAt_;
    }
    std::string where = file_;
    if (!objectPath_.empty()) {
        where += ": object '" + objectPath_ + "'";
    }
    if (!component_.empty()) {
        where += ": component '" + component_ + "'";
    }
    if (!field_.empty()) {
        where += ": field '" + field_ + "'";
    }
    return where;
}

void LoadContext::Fail(std::string_view what) const {
    throw LoadError(Where() + ": " + std::string(what));
}

// "Road/Lamp/Bulb" looks for "Lamp/Bulb" below the root "Road". When several roots share the name,
// a miss in one moves on to the next.
GameObject* LoadContext::ResolvePath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& [name, root] : roots_) {
        if (name != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        if (Transform* found = root->transform().Find(path.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    Fail("no object at the path '" + std::string(path) + "' in this file");
}

void LoadContext::Defer(std::function<void()> resolve) {
    deferred_.emplace_back(Where(), std::move(resolve));
}

void LoadContext::RunDeferred() {
    // Taking the list first lets a resolve call Defer without disturbing this loop.
    auto deferred = std::move(deferred_);
    deferred_.clear();
    // Errors while resolving name the place where the reference was written.
    for (auto& [where, resolve] : deferred) {
        resolvingAt_ = where;
        try {
            resolve();
        } catch (...) {
            // Left set, it would give later errors this old location.
            resolvingAt_.clear();
            throw;
        }
    }
    resolvingAt_.clear();
}

}  // namespace engine
