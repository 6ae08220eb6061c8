#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace ui {
class Button;
class Graphic;
}  // namespace ui

namespace game {

// Fades the image on its object between its colour at set-up and the same colour with alpha 0,
// in real time: each frame the colour moves a fraction clamp(seconds since the start x speed,
// 0, 1) towards the target until the alpha is within 0.03 of it. A hidden image is disabled,
// so it stops catching pointer hits.
class GuiImageAnim final : public engine::Behaviour {
public:
    float speed = 0.5f;
    bool hideImmediatelyAtAwake = false;
    bool disableObjectOnHide = false;
    bool show = false;
    double tmpTime = 0;
    float deltaTime = 0;
    engine::Handle<ui::Graphic> image;
    engine::Handle<ui::Button> button;
    engine::Color showColor;
    engine::Color hideColor;
    float zakladka = 0.01f;
    bool awaked = false;

    void Show();
    void ShowWithoutAnim();
    void Hide();
    void HideImmediately();
    void SetColor(engine::Color color);

    void Awake() override;
    void Update() override;

private:
    void SetUp();
    void EnsureSetUp();
    void SetButtonInteractable(bool interactable);
    void SetImageEnabled(bool enabled);
    void SetImageColor(engine::Color color);
    engine::Color imageColor() const;
};

}  // namespace game
