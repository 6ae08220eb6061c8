#pragma once

#include <string>

namespace framework {

// Where a load request stands: downloading its file, reading it into memory, or neither.
enum class AssetRequestState {
    Idle = 0,
    Downloading = 1,
    Loading = 2,
};

// A request that downloads (when needed) and loads one cached resource. It goes Idle ->
// Downloading -> Loading -> Idle with IsDone set; one served from the cache starts at Loading.
class IAssetRequest {
public:
    virtual ~IAssetRequest() = default;

    virtual AssetRequestState State() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    virtual const std::string& Error() const = 0;
    virtual void SetError(std::string error) = 0;
    // One of the assets request status codes.
    virtual int StatusCode() const = 0;
    virtual void SetStatusCode(int statusCode) = 0;
    // 0..1; 1 once done.
    virtual float Progress() const = 0;
    // Only while downloading: the request ends at once as closed by the client (499).
    virtual void CancelDownload() = 0;
};

}  // namespace framework
