/*
 * Carries the answer to an identifier-status request: a read-only interface for the caller and a
 * plain struct that implements it. A failure travels as an unsupported status with the reason in
 * its error text.
 */
#pragma once

#include <string>

namespace game {

// Whether the device offers an advertising identifier, and which.
class IAdvertisingIdentifierStatus {
public:
    virtual ~IAdvertisingIdentifierStatus() = default;
    virtual bool IsSupported() const = 0;
    // The reference points into the status object, so the caller must keep that object alive while
    // using it.
    virtual const std::string& AdvertisingIdentifier() const = 0;
    virtual const std::string& ErrorMessage() const = 0;
};

struct AdvertisingIdentifierStatus final : IAdvertisingIdentifierStatus {
    static constexpr const char* FullName = "Tessaron.Advertisements.AdvertisingIdentifierStatus";

    AdvertisingIdentifierStatus() = default;
    AdvertisingIdentifierStatus(std::string identifier, std::string error, bool supported)
        : advertisingIdentifier(std::move(identifier)),
          errorMessage(std::move(error)),
          isSupported(supported) {}

    bool IsSupported() const override { return isSupported; }
    const std::string& AdvertisingIdentifier() const override { return advertisingIdentifier; }
    const std::string& ErrorMessage() const override { return errorMessage; }

    std::string advertisingIdentifier;
    std::string errorMessage;
    // A default-constructed status reads as unsupported, with no identifier and no error.
    bool isSupported = false;
};

}  // namespace game
