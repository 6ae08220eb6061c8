#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/Graphic.h"

namespace render {
class Texture;
}

namespace ui {

// A sprite drawn into the element's rectangle; a filled image shows only `fillAmount` of it.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    std::string sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    friend void RegisterUiTypes(engine::ComponentRegistry&);
    float fillAmount_ = 1;
};

// A texture drawn into the element's rectangle: the region at `uvPosition` of size `uvSize`
// in texture coordinates. Scene data names a picture by asset path (`texture`); code may show
// any texture instead, such as a camera's render texture.
class RawImage : public Graphic {
public:
    std::string texture;
    std::shared_ptr<render::Texture> mainTexture;
    engine::Vector2 uvPosition{0, 0};
    engine::Vector2 uvSize{1, 1};
};

}  // namespace ui
