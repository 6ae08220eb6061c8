/*
 * Finds a status provider through the type registry at construction and forwards identifier
 * requests to it. If none can be found or created, the service still exists with a null provider_.
 * Each request then logs an error and completes at once with a null status, so callers must check
 * the pointer they get.
 */
#include "monetization/identity/AdvertisementsService.h"

#include <exception>

#include "framework/logging/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace game {

using framework::Log;

AdvertisementsService::AdvertisementsService() {
    framework::TypeRegistry& registry = framework::ReflectionUtility::Registry();
    const framework::TypeInfo* base = registry.TypeOf<AdvertisingIdentifierStatusProvider>();
    const std::vector<const framework::TypeInfo*> found =
        base ? registry.GetInheritingTypes(*base) : std::vector<const framework::TypeInfo*>{};
    // Reached both when the base type is not registered and when nothing derives from it.
    if (found.empty()) {
        Log::Error("Unable to create AdvertisingIdentifierStatusProvider. Implementation not found.");
        return;
    }
    try {
        provider_ = registry.CreateInstance<AdvertisingIdentifierStatusProvider>(found.front());
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0}", error.what());
    }
    // Covers a null return as well as an exception, so a throwing constructor logs two errors: its
    // own text and the type's name.
    if (provider_ == nullptr) {
        Log::ErrorFormat(
            "Failed to create AdvertisingIdentifierStatusProvider. Could not create instance of "
            "type {0}.",
            found.front()->FullName());
    }
}

framework::Future<std::shared_ptr<const IAdvertisingIdentifierStatus>>
AdvertisementsService::GetAdvertisingIdentifierStatusAsync() {
    if (provider_ == nullptr) {
        Log::Error(
            "Cannot perform GetAdvertisingIdentifierStatusAsync. Advertising identifier status "
            "provider does not exist.");
        return framework::Future<std::shared_ptr<const IAdvertisingIdentifierStatus>>::FromResult(
            nullptr);
    }
    return provider_->GetAdvertisingIdentifierStatus();
}

}  // namespace game
