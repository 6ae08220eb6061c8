#pragma once

#include <memory>

#include "framework/core/IAssetRequest.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Event.h"

namespace framework {

// A request for an asset bundle. ProgressUpdated reports each change of Progress; Finished is
// raised once, after the last ProgressUpdated (progress 1). Main thread only.
class IBundleRequest : public virtual IAssetRequest {
public:
    // Null until the bundle is loaded, and after a failure.
    virtual const std::shared_ptr<engine::AssetBundle>& Bundle() const = 0;
    virtual void SetBundle(std::shared_ptr<engine::AssetBundle> bundle) = 0;

    virtual engine::Event<IBundleRequest&>& ProgressUpdated() = 0;
    virtual engine::Event<IBundleRequest&>& Finished() = 0;
};

}  // namespace framework
