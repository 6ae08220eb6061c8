#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/math/Vector4.h"

namespace render {
class Texture2D;
}

namespace ui {

// The sprites images draw, by asset path ("UI/Button" is <assets>/UI/Button.png), with the
// borders a sliced image keeps unstretched. Borders come from <assets>/sprites.json:
// {"UI/Button": {"border": [left, bottom, right, top]}} in the sprite's pixels.
class SpriteLibrary {
public:
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::PreRender;

    explicit SpriteLibrary(engine::Engine& engine);
    static SpriteLibrary& Current();
    void OnFrame() {}

    std::shared_ptr<render::Texture2D> Texture(std::string_view sprite);
    // Left, bottom, right, top; zero when the sprite has none.
    engine::Vector4 Border(std::string_view sprite) const;

private:
    std::map<std::string, engine::Vector4, std::less<>> borders_;
};

}  // namespace ui
