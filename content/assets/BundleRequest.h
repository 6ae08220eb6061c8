#pragma once

#include <memory>

#include "content/assets/AssetRequest.h"
#include "framework/core/IBundleRequest.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Routine.h"

namespace content {

// A request for an asset bundle; see IBundleRequest.
class BundleRequest final : public AssetRequest, public framework::IBundleRequest {
public:
    const std::shared_ptr<engine::AssetBundle>& Bundle() const override { return bundle_; }
    void SetBundle(std::shared_ptr<engine::AssetBundle> bundle) override {
        bundle_ = std::move(bundle);
    }
    void SetProgress(float progress) override;

    engine::Event<framework::IBundleRequest&>& ProgressUpdated() override {
        return progressUpdated_;
    }
    engine::Event<framework::IBundleRequest&>& Finished() override { return finished_; }

    // The bundle file's load and the routine that waits for it, while the request loads.
    std::shared_ptr<engine::AssetBundleCreateRequest> load;
    engine::RoutineHandle loadRoutine;

protected:
    void OnFinished() override { finished_.Raise(*this); }

private:
    std::shared_ptr<engine::AssetBundle> bundle_;
    engine::Event<framework::IBundleRequest&> progressUpdated_;
    engine::Event<framework::IBundleRequest&> finished_;
};

}  // namespace content
