#pragma once

#include <string>
#include <utility>

#include "crosspromo/ads/AdBase.h"

namespace game {

// The looping video square the game draws itself, made for a queue entry whose video is
// downloaded. Its player and screen element are not built yet: it carries the video's local
// path and the shared ad behaviour only.
class EmbeddedSquare : public AdBase {
public:
    EmbeddedSquare(std::string assetUrl, bool isVideo, DisplayedAdInfo info)
        : AdBase(AdUnit::EmbeddedSquare, std::move(info)),
          assetUrl_(std::move(assetUrl)),
          isVideo_(isVideo) {}

    // The local path of the video file.
    const std::string& AssetUrl() const { return assetUrl_; }
    bool IsVideo() const { return isVideo_; }

private:
    std::string assetUrl_;
    bool isVideo_;
};

}  // namespace game
