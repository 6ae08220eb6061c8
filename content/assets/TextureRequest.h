/*
 * Joins the general asset request to the texture interface by holding the texture and the two
 * events. Listeners receive the request itself and read the texture from it through LoadedTexture.
 */
#pragma once

#include <memory>

#include "content/assets/AssetRequest.h"
#include "framework/core/ITextureRequest.h"
#include "platform/render/Texture2D.h"

namespace content {

// A request for a texture; see ITextureRequest.
class TextureRequest final : public AssetRequest, public framework::ITextureRequest {
public:
    const std::shared_ptr<render::Texture2D>& LoadedTexture() const override { return texture_; }
    void SetLoadedTexture(std::shared_ptr<render::Texture2D> texture) override {
        texture_ = std::move(texture);
    }
    void SetProgress(float progress) override;

    engine::Event<framework::ITextureRequest&>& ProgressUpdated() override {
        return progressUpdated_;
    }
    engine::Event<framework::ITextureRequest&>& Finished() override { return finished_; }

protected:
    void OnFinished() override { finished_.Raise(*this); }

private:
    // Shared ownership: the request keeps the texture alive as long as it holds it. Null until
    // SetLoadedTexture is called, so a listener that runs earlier sees null.
    std::shared_ptr<render::Texture2D> texture_;
    engine::Event<framework::ITextureRequest&> progressUpdated_;
    engine::Event<framework::ITextureRequest&> finished_;
};

}  // namespace content
