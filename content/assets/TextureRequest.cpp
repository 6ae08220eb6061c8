/*
 * Passes progress to the base class first, then raises progressUpdated_.
 */
#include "content/assets/TextureRequest.h"

namespace content {

void TextureRequest::SetProgress(float progress) {
    AssetRequest::SetProgress(progress);
    progressUpdated_.Raise(*this);
}

}  // namespace content
