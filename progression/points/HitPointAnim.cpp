/*
 * Places a marker, resets its fade and lets Update count `factor` down. The same number drives
 * both colour and rise, so the two end together when the object is switched off; another Show
 * restarts them, even midway.
 */
#include "progression/points/HitPointAnim.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void HitPointAnim::Show(const engine::Vector3& position, const std::string& txtVal,
                        bool useTransformPosition) {
    if (ui::Text* text = txt.get()) {
        text->SetText(txtVal);
    }
    if (useTransformPosition) {
        transform().SetPosition({position.x, position.y, 0});
    } else if (auto* rect = gameObject().GetComponent<ui::RectTransform>()) {
        rect->SetAnchoredPosition({position.x, position.y});
    }
    Begin();
}

void HitPointAnim::Show(engine::Vector2 anchoredPosition) {
    if (auto* rect = gameObject().GetComponent<ui::RectTransform>()) {
        rect->SetAnchoredPosition(anchoredPosition);
    }
    Begin();
}

void HitPointAnim::Begin() {
    // Above 1 so the marker stays fully opaque for its first frames.
    factor = 1.2f;
    // Coloured before it is switched on, so a reused marker does not appear in its faded colour.
    ApplyColours();
    gameObject().SetActive(true);
}

void HitPointAnim::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    factor -= dt * speed;
    ApplyColours();
    // The 0.33 keeps it rising at the end: the step falls from about 5 x 1.53 = 7.65 towards 5 x
    // 0.33 = 1.65.
    transform().Translate(engine::Vector3::up() * (translateSpeed * (factor + 0.33f)));
    if (factor <= 0) {
        gameObject().SetActive(false);
    }
}

void HitPointAnim::ApplyColours() {
    const engine::Color colour = engine::Color::Lerp(c0, c1, factor);
    if (ui::Text* text = txt.get()) {
        text->SetColor(colour);
    }
    if (ui::Image* image = img.get()) {
        image->SetColor(colour);
    }
}

}  // namespace game
