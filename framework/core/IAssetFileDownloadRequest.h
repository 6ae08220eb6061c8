#pragma once

#include <functional>
#include <memory>
#include <string>

namespace framework {

// One file download into the assets cache, as its callers see it: whether and how it ended, and
// where the file went. Single use: one start, one final state.
class IAssetFileDownloadRequest {
public:
    using ProgressCallback = std::function<void(float progress)>;
    using Callback = std::function<void(const std::shared_ptr<IAssetFileDownloadRequest>&)>;

    virtual ~IAssetFileDownloadRequest() = default;

    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    // One of the assets request status codes.
    virtual int StatusCode() const = 0;
    virtual void SetStatusCode(int statusCode) = 0;
    // Why it failed; empty while it runs and after a success.
    virtual std::string Error() const = 0;
    // The absolute path of the file, with the extension its content type gave it once done.
    virtual std::string DestinationPath() const = 0;
    // The file relative to the persistent data folder, once it succeeded.
    virtual const std::string& DownloadedFileLocation() const = 0;
    virtual const std::string& FileUrl() const = 0;

    // The callbacks run on the main thread, once, after the file and its side file are in place
    // (or gone, after a failure).
    virtual void StartDownload(ProgressCallback progress, Callback succeeded, Callback failed) = 0;
    virtual void StartDownload() = 0;
    virtual void CancelDownload() = 0;
};

}  // namespace framework
