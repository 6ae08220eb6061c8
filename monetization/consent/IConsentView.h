#pragma once

#include <vector>

#include "framework/utility/Future.h"
#include "monetization/consent/ConsentType.h"
#include "monetization/consent/ConsentViewResult.h"

namespace game {

// A screen that asks the player about some consent types. The consent service creates one by
// its registered type name for each asking and may destroy it inside the result's
// continuations, so a view completes its result as the last thing it does.
class IConsentView {
public:
    static constexpr const char* FullName = "Tessaron.Consent.IConsentView";

    virtual ~IConsentView() = default;

    virtual ConsentType SupportedConsentTypes() const = 0;
    // `states` are the types to ask about with their current statuses.
    virtual framework::Future<ConsentViewResult> Show(const std::vector<ConsentState>& states) = 0;
};

}  // namespace game
