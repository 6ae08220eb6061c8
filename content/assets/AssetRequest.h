#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/IAssetFileDownloadRequest.h"
#include "framework/core/IAssetRequest.h"

namespace content {

// A request that downloads (when needed) and loads one resource of the cache. It finishes
// once: a second Finish, and the events of a download that a cancel stopped, change nothing.
// Main thread only.
class AssetRequest : public virtual framework::IAssetRequest,
                     public std::enable_shared_from_this<AssetRequest> {
public:
    // The download of the request's file, while it has one.
    std::shared_ptr<framework::IAssetFileDownloadRequest> FileDownloadRequest;

    framework::AssetRequestState State() const override { return state_; }
    void SetState(framework::AssetRequestState state) { state_ = state; }
    bool IsDone() const override { return isDone_; }
    bool IsSuccessful() const override { return isSuccessful_; }
    const std::string& Error() const override { return error_; }
    void SetError(std::string error) override { error_ = std::move(error); }
    int StatusCode() const override { return statusCode_; }
    void SetStatusCode(int statusCode) override { statusCode_ = statusCode; }
    float Progress() const override { return progress_; }
    virtual void SetProgress(float progress) { progress_ = progress; }

    // Ends the request: progress 1, done, idle. Does nothing once done.
    void Finish(bool success);
    // Only while downloading: cancels the download and ends the request as closed by the
    // client (499); otherwise only warns.
    void CancelDownload() override;

    // How the request lets go of the variant whose download it is; run once, by
    // ReleaseVariant, when the download ends, or when the request finishes or is cancelled.
    void SetVariantRelease(std::function<void(AssetRequest&)> release) {
        variantRelease_ = std::move(release);
    }
    void ReleaseVariant();

protected:
    // Raised after the request finished or was cancelled.
    virtual void OnFinished() {}

private:
    framework::AssetRequestState state_ = framework::AssetRequestState::Idle;
    bool isDone_ = false;
    bool isSuccessful_ = false;
    std::string error_;
    int statusCode_ = 0;
    float progress_ = 0;
    std::function<void(AssetRequest&)> variantRelease_;
};

}  // namespace content
