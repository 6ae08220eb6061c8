#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "monetization/consent/ConsentType.h"

namespace game {

// What asking for consent gives: the asked types with their answers, or an error.
struct ConsentViewResult {
    // Empty on success.
    std::string Error;
    // None when there is an error.
    std::optional<std::vector<ConsentState>> ConsentsStates;

    explicit ConsentViewResult(std::vector<ConsentState> states)
        : ConsentsStates(std::move(states)) {}
    explicit ConsentViewResult(std::string error) : Error(std::move(error)) {}

    bool HasError() const { return !Error.empty(); }
};

}  // namespace game
