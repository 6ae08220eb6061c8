/*
 * Drives one run of consent questions as a chain of future continuations. Start takes a snapshot
 * of the statuses, ShowNextView opens one view and returns, and OnViewResult gathers the answers
 * and calls ShowNextView again until the list is used up. The continuations hold weak references,
 * so the run lasts only as long as its owner keeps it, and a dropped run stops at its next
 * continuation.
 */
#include "monetization/consent/ConsentAsking.h"

#include <exception>
#include <optional>
#include <string>

#include "framework/logging/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace game {

using framework::Log;

ConsentAsking::ConsentAsking(ConsentService& service, ConsentType mask,
                             std::vector<ConsentService::ConsentViewInfo> views)
    : service_(service), mask_(mask), views_(std::move(views)) {}

void ConsentAsking::Start() {
    // weak_from_this is empty until a shared_ptr owns the run, so this cannot move into the
    // constructor: lock() would fail and no view would open.
    std::weak_ptr<ConsentAsking> weak = weak_from_this();
    service_.consentStatusController_->WaitForInitialization().Then([weak] {
        if (auto self = weak.lock()) {
            self->previous_ = self->service_.GetConsentStatuses();
            self->ShowNextView();
        }
    });
}

void ConsentAsking::ShowNextView() {
    while (nextView_ < views_.size()) {
        // The index moves on before the view opens, so the call from OnViewResult continues with
        // the following entry.
        const ConsentService::ConsentViewInfo entry = views_[nextView_++];
        if (!Meets(entry.consentType, mask_)) {
            continue;
        }
        const std::string viewName = entry.consentViewType->FullName();
        Log::InfoFormat("{0} {1} for type {2} using view {3}.", "ConsentService",
                        "AskForConsentAsync", ToString(entry.consentType), viewName);
        std::unique_ptr<IConsentView> view;
        try {
            view = framework::ReflectionUtility::Registry().CreateInstance<IConsentView>(
                entry.consentViewType);
        } catch (const std::exception& error) {
            Log::ErrorFormat("{0} {1} could not create '{2}': {3}", "ConsentService",
                             "AskForConsentAsync", viewName, error.what());
        }
        if (view == nullptr) {
            Finish(ConsentViewResult(std::string("Configuration error. Invalid consent type for view.")));
            return;
        }
        if (!Contains(view->SupportedConsentTypes(), entry.consentType)) {
            Log::ErrorFormat(
                "{0} {1} '{2}' does not support consent types '{3}'. Asking for consent type "
                "'{4}' failed. Fix configuration in '{5}'.",
                "ConsentService", "AskForConsentAsync", viewName,
                ToString(Without(mask_, view->SupportedConsentTypes())), ToString(mask_),
                "ConsentConfigNode");
            Finish(ConsentViewResult(std::string("Configuration error. Invalid consent type for view.")));
            return;
        }
        currentView_ = std::move(view);
        std::optional<framework::Future<ConsentViewResult>> shown;
        try {
            // The view gets the states of its whole configured mask, not just the asked part: an
            // entry for Analytics and Profiling receives both even when the run asks for
            // Analytics.
            shown = currentView_->Show(service_.GetConsentStatuses(entry.consentType));
        } catch (const std::exception& error) {
            Finish(ConsentViewResult(std::string(error.what())));
            return;
        }
        std::weak_ptr<ConsentAsking> weak = weak_from_this();
        shown->Then([weak, entry](const ConsentViewResult& result) {
            if (auto self = weak.lock()) {
                self->OnViewResult(entry, result);
            }
        });
        return;
    }
    std::weak_ptr<ConsentAsking> weak = weak_from_this();
    // Also reached when no entry met the mask; collected_ is then empty, nothing is applied and
    // the run ends with an empty list.
    service_.ApplyConsentStatusChange(previous_, collected_).Then([weak] {
        if (auto self = weak.lock()) {
            self->Finish(ConsentViewResult(self->collected_));
        }
    });
}

void ConsentAsking::OnViewResult(const ConsentService::ConsentViewInfo& entry,
                                 const ConsentViewResult& result) {
    Log::Info([&] {
        std::string text = std::string("ConsentService") + " " + "AskForConsentAsync" +
                           " for type " + ToString(entry.consentType) + " using view " +
                           entry.consentViewType->FullName() + ". Result is ";
        if (result.HasError()) {
            text += "an error: '" + result.Error + "'.";
        } else if (result.ConsentsStates) {
            for (const ConsentState& state : *result.ConsentsStates) {
                text += "\n" + ToString(state.ConsentType) + " : " + ToString(state.ConsentStatus);
            }
        }
        return text;
    });
    if (result.HasError()) {
        Finish(result);
        return;
    }
    // A result with neither error nor states adds nothing, and the run still goes on to the next
    // view.
    if (result.ConsentsStates) {
        collected_.insert(collected_.end(), result.ConsentsStates->begin(),
                          result.ConsentsStates->end());
    }
    ShowNextView();
}

void ConsentAsking::Finish(ConsentViewResult result) {
    // The service lets go of this run in the result's continuations.
    std::shared_ptr<ConsentAsking> self = shared_from_this();
    // Completing the result leads to OnAskingFinished, which resets currentAsking_; without the
    // extra reference above, that could destroy result_ while its continuations are still running.
    result_.TrySetResult(std::move(result));
}

}  // namespace game
