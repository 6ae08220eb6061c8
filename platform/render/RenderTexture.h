#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace render {

// An offscreen image a camera draws into: size, depth-buffer bits and anti-aliasing samples.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth, int antiAliasing = 1);

    int depth() const { return depth_; }
    int antiAliasing() const { return antiAliasing_; }
    bool useMipMap = false;
    bool autoGenerateMips = false;
    // Set when the picture must be redrawn after the graphics context was lost.
    bool expectsRestore = false;
    bool isTemporary() const { return temporary_; }

    // A short-lived image from the frame's pool, reused by size, depth and anti-aliasing once
    // released. Every one taken must be given back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                       int antiAliasing = 1);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    int depth_;
    int antiAliasing_;
    bool temporary_ = false;
};

}  // namespace render
