#pragma once

#include <memory>

#include "framework/core/IAssetRequest.h"
#include "platform/engine/Event.h"
#include "platform/render/Texture2D.h"

namespace framework {

// A request for a texture decoded from a PNG or JPEG file. ProgressUpdated reports each change
// of Progress; Finished is raised once, after the last ProgressUpdated (progress 1). Main thread
// only.
class ITextureRequest : public virtual IAssetRequest {
public:
    // Null until the texture is loaded, and after a failure.
    virtual const std::shared_ptr<render::Texture2D>& LoadedTexture() const = 0;
    virtual void SetLoadedTexture(std::shared_ptr<render::Texture2D> texture) = 0;

    virtual engine::Event<ITextureRequest&>& ProgressUpdated() = 0;
    virtual engine::Event<ITextureRequest&>& Finished() = 0;
};

}  // namespace framework
