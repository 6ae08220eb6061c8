/*
 * Keeps the throw policy in step with one configuration leaf. Initialize subscribes to the leaf
 * and applies its text, each later change goes through the same text rule, and Report handles the
 * exceptions that Throw held back.
 */
#include "framework/diagnostics/Exceptions.h"

#include <string>

#include "framework/properties/PropertyTree.h"
#include "platform/engine/Console.h"

namespace framework {
namespace {

struct Subscription {
    std::shared_ptr<TextProperty> property;
    LocalEvent<const std::string&>::Id id = 0;
};

// Built on first use, so it does not depend on the initialization order of other static objects.
Subscription& Current() {
    static Subscription subscription;
    return subscription;
}

}  // namespace

void Exceptions::Initialize(const std::shared_ptr<PropertyTree>& diagnostics) {
    // Drops any earlier subscription first, so a repeated call does not leave two leaves driving
    // the policy.
    Deinitialize();
    PropertyTree::Leaf leaf =
        diagnostics ? diagnostics->GetProperty(throwExceptionsPropertyPath) : nullptr;
    if (!leaf) {
        leaf = std::make_shared<TextProperty>("true");
    }
    Subscription& current = Current();
    current.property = leaf;
    current.id = leaf->ValueChanged().Subscribe(
        [](const std::string& text) { ApplyThrowExceptionsText(text); });
    // Applies the value the leaf already holds, without waiting for a change.
    ApplyThrowExceptionsText(leaf->Value());
}

void Exceptions::Deinitialize() {
    Subscription& current = Current();
    if (current.property) {
        current.property->ValueChanged().Unsubscribe(current.id);
    }
    // Releases the leaf but leaves the policy flag at its last value.
    current = {};
}

std::shared_ptr<TextProperty> Exceptions::throwExceptionsProperty() {
    return Current().property;
}

void Exceptions::ApplyThrowExceptionsText(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // "TRUE" becomes "true" and throws; "1", " true" and empty text turn throwing off.
    SetThrowExceptions(lower == "true");
}

Event<const std::exception&>& Exceptions::WouldThrow() {
    static Event<const std::exception&> event;
    return event;
}

void Exceptions::Report(const std::exception& exception) {
    WouldThrow().Raise(exception);
    // The error console, not the filtered logger: the policy must be visible whatever the
    // logger's filters say.
    engine::Console::LogError(std::string("Exception has not been thrown! ") + exception.what());
}

}  // namespace framework
