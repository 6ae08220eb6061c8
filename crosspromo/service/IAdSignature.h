#pragma once

#include <cstdint>
#include <string>

namespace game {

// A signed statement of one promotion, for store attribution on other platforms.
class IAdSignature {
public:
    virtual ~IAdSignature() = default;

    virtual const std::string& Signature() const = 0;
    virtual const std::string& Nonce() const = 0;
    virtual std::int64_t Timestamp() const = 0;
    virtual std::uint16_t CampaignId() const = 0;
    virtual const std::string& PromotedAppId() const = 0;
    virtual const std::string& PromotingAppId() const = 0;
};

}  // namespace game
