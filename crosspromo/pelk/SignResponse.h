#pragma once

#include <cstdint>
#include <string>

#include "crosspromo/service/IAdSignature.h"

namespace game {

// A promotion's signature as the cross-promotion server signs it; never asked for on this
// platform, so it stays empty.
class SignResponse : public IAdSignature {
public:
    const std::string& Signature() const override { return signature; }
    const std::string& Nonce() const override { return nonce; }
    std::int64_t Timestamp() const override { return timestamp; }
    std::uint16_t CampaignId() const override { return campaignId; }
    const std::string& PromotedAppId() const override { return promotedAppId; }
    const std::string& PromotingAppId() const override { return promotingAppId; }

    std::string promotedAppId;
    std::string promotingAppId;
    std::string nonce;
    std::string signature;
    std::uint16_t campaignId = 0;
    std::int64_t timestamp = 0;
};

}  // namespace game
