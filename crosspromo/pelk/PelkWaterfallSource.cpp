/*
 * Completes a signature request synchronously: the callback, when one is given, runs inside the
 * call with a newly made default response.
 */
#include "crosspromo/pelk/PelkWaterfallSource.h"

#include <memory>

#include "crosspromo/pelk/SignResponse.h"

namespace game {

void PelkWaterfallSource::GetSkAdNetworkSignatureAsync(const std::string&, AdUnit, std::uint16_t,
                                                       SignatureCallback done) {
    if (done) {
        done(std::make_shared<SignResponse>());
    }
}

}  // namespace game
