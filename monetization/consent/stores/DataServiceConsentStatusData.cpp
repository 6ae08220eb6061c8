/*
 * Keeps consent statuses as integer properties in the data service's default local container.
 * Reads, writes and saves first pass through ValidDataService, which looks the service up afresh,
 * so the store copes with a service that goes away after construction. Waiting is the one stateful
 * part: a single promise serves all callers, and at most one event subscription is held until the
 * container initialises or the store is destroyed. A write changes only the property;
 * SaveConsentStatuses then asks the service to save the container.
 */
#include "monetization/consent/stores/DataServiceConsentStatusData.h"

#include "framework/core/Core.h"
#include "framework/diagnostics/Exceptions.h"
#include "framework/diagnostics/FrameworkException.h"
#include "framework/logging/Log.h"
#include "monetization/consent/stores/ConsentStatusDataUtility.h"

namespace game {

using framework::Log;

namespace {

framework::IDataService* InstalledDataService() {
    return framework::Core::GetService<framework::IDataService>();
}

}  // namespace

DataServiceConsentStatusData::DataServiceConsentStatusData() {
    // Only a missing service is refused here. A missing default container key is left to
    // ValidDataService, which reports it at each use.
    if (InstalledDataService() == nullptr) {
        framework::Exceptions::Throw(framework::InvalidOperationException(
            "DataServiceConsentStatusData requires Data module that is not installed. Either "
            "install Data module or change '$consentStatusDataTypeName' in "
            "'$ConsentConfigNode'."));
    }
}

DataServiceConsentStatusData::~DataServiceConsentStatusData() {
    StopWaiting();
}

framework::IDataService* DataServiceConsentStatusData::ValidDataService() const {
    framework::IDataService* data = InstalledDataService();
    if (data == nullptr) {
        Log::ErrorFormat("{0} not found. Make sure Data module is installed when using '{1}'.",
                         "IDataService", "DataServiceConsentStatusData");
        return nullptr;
    }
    if (data->DefaultLocalContainerKey().empty()) {
        Log::ErrorFormat(
            "{0} requires '{1}' to be set. Setting/Getting status of consents will not work.",
            "DataServiceConsentStatusData", "DefaultLocalContainerKey");
        return nullptr;
    }
    return data;
}

framework::Future<void> DataServiceConsentStatusData::WaitForInitialization() {
    // Later calls join the first call's promise, whatever its state, so they neither look the
    // service up again nor add a second subscription.
    if (dataContainerInitializationCompletionSource_) {
        return dataContainerInitializationCompletionSource_->GetFuture();
    }
    dataContainerInitializationCompletionSource_ = std::make_unique<framework::Promise<void>>();
    framework::Future<void> future = dataContainerInitializationCompletionSource_->GetFuture();
    framework::IDataService* data = ValidDataService();
    if (data == nullptr) {
        // Never readable: the asking waits with it, as the configuration says.
        return future;
    }
    const std::string container = data->DefaultLocalContainerKey();
    // A container that is already initialised completes the promise at once, without subscribing.
    if (data->IsContainerInitialized(container)) {
        dataContainerInitializationCompletionSource_->TrySetResult();
        return future;
    }
    subscribedTo_ = data;
    std::weak_ptr<bool> alive = alive_;
    // The event reports every container by name, so the key is copied into the handler and other
    // containers are ignored. The weak token is tested before anything of the store is used.
    subscription_ = data->ContainerInitializationSucceeded().Subscribe(
        [this, alive, container](const std::string& initialized) {
            if (alive.expired() || initialized != container) {
                return;
            }
            // The subscription is dropped before the promise completes, so a continuation finds
            // the waiting already ended, and the handler touches nothing of the store after
            // completing it.
            StopWaiting();
            dataContainerInitializationCompletionSource_->TrySetResult();
        });
    return future;
}

// Unsubscribes only while the service subscribed to is still the installed one; the pointers are
// compared without dereferencing a service that may be gone. Clearing the fields makes a second
// call harmless, as when the destructor runs after the event has arrived.
void DataServiceConsentStatusData::StopWaiting() {
    // The data service outlives the store only while the host is up.
    if (subscribedTo_ != nullptr && subscribedTo_ == InstalledDataService()) {
        subscribedTo_->ContainerInitializationSucceeded().Unsubscribe(subscription_);
    }
    subscribedTo_ = nullptr;
    subscription_ = 0;
}

ConsentStatus DataServiceConsentStatusData::GetConsentStatus(ConsentType consentType) {
    framework::IDataService* data = ValidDataService();
    if (data == nullptr) {
        return ConsentStatus::Unknown;
    }
    // Unknown is the default, so a type that was never written reads as Unknown, the same as when
    // no property is given.
    auto property = data->GetIntProperty(data->DefaultLocalContainerKey(),
                                         ConsentStatusDataUtility::GetConsentStatusPrefKey(consentType),
                                         static_cast<int>(ConsentStatus::Unknown));
    return property ? ConsentStatusDataUtility::FromStoredValue(property->Value())
                    : ConsentStatus::Unknown;
}

void DataServiceConsentStatusData::SetConsentStatus(ConsentType consentType,
                                                    ConsentStatus status) {
    framework::IDataService* data = ValidDataService();
    if (data == nullptr) {
        return;
    }
    auto property = data->GetIntProperty(data->DefaultLocalContainerKey(),
                                         ConsentStatusDataUtility::GetConsentStatusPrefKey(consentType),
                                         static_cast<int>(ConsentStatus::Unknown));
    if (property) {
        property->SetValue(static_cast<int>(status));
    }
}

framework::Future<bool> DataServiceConsentStatusData::SaveConsentStatuses() {
    framework::IDataService* data = ValidDataService();
    if (data == nullptr) {
        return framework::Future<bool>::FromResult(false);
    }
    // The callback holds the promise by shared pointer and does not capture the store, so the save
    // can finish after the store is destroyed.
    auto saved = std::make_shared<framework::Promise<bool>>();
    data->Save(data->DefaultLocalContainerKey(),
               [saved](const std::string&, bool succeeded) { saved->TrySetResult(succeeded); });
    return saved->GetFuture();
}

}  // namespace game
