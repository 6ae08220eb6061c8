#include "content/assets/BundleRequest.h"

namespace content {

void BundleRequest::SetProgress(float progress) {
    AssetRequest::SetProgress(progress);
    progressUpdated_.Raise(*this);
}

}  // namespace content
