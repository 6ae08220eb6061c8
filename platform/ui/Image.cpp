/*
 * Keeps the fill amount between 0 and 1, whatever callers pass.
 */
#include "platform/ui/Image.h"

#include "platform/engine/math/Mathf.h"

namespace ui {

void Image::SetFillAmount(float amount) {
    fillAmount_ = engine::Mathf::Clamp01(amount);
}

}  // namespace ui
