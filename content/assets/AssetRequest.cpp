/*
 * Brings a request to its end, by completion or by cancelling, in one shared order: outcome,
 * progress 1, done, idle, release of the variant, then OnFinished. A subclass reacting in
 * OnFinished therefore sees the final state.
 */
#include "content/assets/AssetRequest.h"

#include <utility>

#include "content/assets/AssetsRequestStatusCode.h"
#include "framework/logging/Log.h"

namespace content {
namespace {

using Log = framework::ClassLog<"Tessaron.Assets.AssetRequest">;

}  // namespace

void AssetRequest::Finish(bool success) {
    if (isDone_) {
        return;
    }
    if (success) {
        isSuccessful_ = true;
        Log::Info("Asset request has been completed.");
    } else {
        isSuccessful_ = false;
        // An empty error means nobody called SetError, so status and text are both filled in. With
        // an error present, the status code stays as the caller set it.
        if (error_.empty()) {
            statusCode_ = AssetsRequestStatusCode::UnknownError;
            error_ = "Unknown texture request error.";
            Log::Error("Asset request finished with an unknown error.");
        } else {
            Log::ErrorFormat("Asset request finished with an error: \"{0}\".", error_);
        }
    }
    SetProgress(1);
    isDone_ = true;
    state_ = framework::AssetRequestState::Idle;
    ReleaseVariant();
    OnFinished();
}

void AssetRequest::CancelDownload() {
    if (state_ != framework::AssetRequestState::Downloading || isDone_) {
        Log::Warning("Cannot cancel request which is currently not downloading file.");
        return;
    }
    if (FileDownloadRequest) {
        FileDownloadRequest->CancelDownload();
    }
    isSuccessful_ = false;
    statusCode_ = AssetsRequestStatusCode::ClientClosedRequest;
    error_ = *AssetsRequestStatusCode::GetMessage(AssetsRequestStatusCode::ClientClosedRequest);
    SetProgress(1);
    isDone_ = true;
    state_ = framework::AssetRequestState::Idle;
    ReleaseVariant();
    OnFinished();
}

void AssetRequest::ReleaseVariant() {
    // The member is emptied before the call, so a release function that leads back here finds
    // nothing to run again.
    if (auto release = std::exchange(variantRelease_, nullptr)) {
        release(*this);
    }
}

}  // namespace content
