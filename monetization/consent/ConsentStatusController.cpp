/*
 * Answers consent queries from two sources: the advertising identifier's status comes from its own
 * service, every other type's from a store built by reflection from a type name. Either source may
 * be absent, and reads then give Unknown, saves give false and writes do nothing. The constructor
 * settles both sources once, so a service or store that becomes available later is not picked up.
 * Writes and saves go to the store alone, while the service's own status changes are raised again
 * as this class's event.
 */
#include "monetization/consent/ConsentStatusController.h"

#include <exception>

#include "framework/core/Core.h"
#include "framework/logging/Log.h"
#include "framework/reflection/ReflectionUtility.h"
#include "monetization/identity/IAdvertisingIdService.h"

namespace game {

using framework::Log;

namespace {

// Gives null for an unknown name, a type that does not implement IConsentStatusData or one that
// cannot be created; the null checks come first because `wanted` is dereferenced.
std::unique_ptr<IConsentStatusData> CreateStore(const std::string& typeName) {
    framework::TypeRegistry& registry = framework::ReflectionUtility::Registry();
    const framework::TypeInfo* type = registry.GetTypeIncludingFormerNames(typeName);
    const framework::TypeInfo* wanted = registry.TypeOf<IConsentStatusData>();
    if (type == nullptr || wanted == nullptr || !type->InheritsOrImplements(*wanted) ||
        !type->CanCreate()) {
        return nullptr;
    }
    // A store's constructor may refuse by throwing, as DataServiceConsentStatusData can without a
    // data service. Catching it here lets the controller be built without a store.
    try {
        return registry.CreateInstance<IConsentStatusData>(type);
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} could not create '{1}': {2}", "ConsentStatusController", typeName,
                         error.what());
        return nullptr;
    }
}

}  // namespace

ConsentStatusController::ConsentStatusController(const std::string& consentStatusDataTypeName)
    : consentStatusData_(CreateStore(consentStatusDataTypeName)) {
    // A constructor that threw has already logged its reason, so that case gives two error lines;
    // the other refusals are reported only here.
    if (consentStatusData_ == nullptr) {
        Log::ErrorFormat(
            "{0} could not create instance of '{1}'. Consent statuses won't be saved. Check '{2}'",
            "ConsentStatusController", consentStatusDataTypeName, "ConsentConfigNode");
    }
    advertisingIdService_ = framework::Core::GetService<IAdvertisingIdService>();
    if (advertisingIdService_ != nullptr) {
        advertisingIdChanges_ =
            advertisingIdService_->ConsentStatusChanged().Connect([this](ConsentStatus status) {
                ConsentStatusChanged.Raise(ConsentType::AdvertisingIdentifier, status);
            });
    }
}

ConsentStatusController::~ConsentStatusController() = default;

ConsentStatus ConsentStatusController::GetConsentStatus(ConsentType consentType) const {
    if (consentType == ConsentType::AdvertisingIdentifier) {
        return advertisingIdService_ ? advertisingIdService_->GetCachedConsentStatus()
                                     : ConsentStatus::Unknown;
    }
    return consentStatusData_ ? consentStatusData_->GetConsentStatus(consentType)
                              : ConsentStatus::Unknown;
}

void ConsentStatusController::SetConsentStatus(ConsentType consentType, ConsentStatus status) {
    if (consentStatusData_) {
        consentStatusData_->SetConsentStatus(consentType, status);
    }
}

framework::Future<bool> ConsentStatusController::SaveConsentStatuses() {
    return consentStatusData_ ? consentStatusData_->SaveConsentStatuses()
                              : framework::Future<bool>::FromResult(false);
}

framework::Future<void> ConsentStatusController::WaitForInitialization() {
    auto ready = std::make_shared<framework::Promise<void>>();
    framework::Future<void> result = ready->GetFuture();
    std::weak_ptr<bool> alive = lifetime_;
    // Runs after the identifier query, which may finish when the controller is already gone, so
    // the lifetime token is checked before a member is touched; in that case the promise is left
    // uncompleted. The promise is shared because this lambda is copied into the continuation.
    auto waitForStore = [this, alive, ready] {
        if (alive.expired()) {
            return;
        }
        if (consentStatusData_ == nullptr) {
            ready->TrySetResult();
            return;
        }
        // Captures only the promise, so this last step needs no lifetime check.
        consentStatusData_->WaitForInitialization().Then([ready] { ready->TrySetResult(); });
    };
    if (advertisingIdService_ != nullptr) {
        advertisingIdService_->GetAdvertisingIdInfoAsync().Then(
            [waitForStore](const AdvertisingIdInfo&) { waitForStore(); });
    } else {
        waitForStore();
    }
    return result;
}

}  // namespace game
