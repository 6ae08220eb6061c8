/*
 * Puts up one question at a time, with an ok button and an optional cancel button, and runs the
 * callback of the one clicked. Awake gathers the animations and wires the buttons, and Start
 * switches the object off. ShowPopup brings it back; a click runs its callback and then HidePopup,
 * which turns updates on so that Update can switch the object off after the animation.
 */
#include "progression/popups/QuestionPopup.h"

#include "framework/text/TextUtility.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/widgets/GuiImageAnim.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

namespace {

void Play(ClipType clip) {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(clip);
    }
}

void SetText(const engine::Handle<ui::Text>& field, const std::string& text) {
    if (ui::Text* shown = field.get()) {
        shown->SetText(text);
    }
}

}  // namespace

void QuestionPopup::Awake() {
    SceneSingleton<QuestionPopup>::Awake();
    for (GuiRectAnim* anim : gameObject().GetComponentsInChildren<GuiRectAnim>(true)) {
        rectAnims_.emplace_back(anim);
    }
    for (GuiImageAnim* anim : gameObject().GetComponentsInChildren<GuiImageAnim>(true)) {
        imageAnims_.emplace_back(anim);
    }
    const auto wire = [](Wired& wired, const engine::Handle<engine::GameObject>& content,
                         std::function<void()> click) {
        ui::Button* button = content ? content->GetComponentInChildren<ui::Button>(true) : nullptr;
        if (button != nullptr) {
            // The button's own object is kept, which may be a child of `content`, so that
            // OnDestroy finds the button with GetComponent.
            wired.content = &button->gameObject();
            wired.listener = button->onClick.AddListener(std::move(click));
        }
    };
    wire(ok_, buttonOkContent, [this] { ClickedOk(); });
    wire(cancel_, buttonCancelContent, [this] { ClickedCancel(); });
    for (const auto& anim : rectAnims_) {
        anim->HideImmediately();
    }
    for (const auto& anim : imageAnims_) {
        anim->HideImmediately();
    }
    if (ui::RectTransform* rect = ui::RectTransform::Of(gameObject())) {
        rect->SetLocalPosition({0, 0, 0});
    } else {
        transform().SetLocalPosition({0, 0, 0});
    }
}

void QuestionPopup::Start() {
    SetReceivesUpdates(false);
    gameObject().SetActive(false);
}

void QuestionPopup::OnDestroy() {
    // The listeners capture `this`, so they are removed in case a button outlives the popup.
    for (Wired* wired : {&ok_, &cancel_}) {
        if (engine::GameObject* content = wired->content.get()) {
            if (ui::Button* button = content->GetComponent<ui::Button>()) {
                button->onClick.RemoveListener(wired->listener);
            }
        }
    }
}

void QuestionPopup::ShowPopup(const std::string& title, const std::string& message,
                              const std::string& ok) {
    ShowPopup(title, message, ok, "", {}, {});
}

void QuestionPopup::ShowPopup(const std::string& title, const std::string& message,
                              const std::string& ok, const std::string& cancel,
                              std::function<void()> onOk, std::function<void()> onCancel) {
    // A request made while a question is up is dropped, callbacks included.
    if (isShowed) {
        return;
    }
    const auto shown = [this](const std::string& text) {
        return useUpperCase
                   ? framework::TextUtility::ToCase(text, framework::TextCaseFormat::UpperCase)
                   : text;
    };
    // Stops the watch left by a hide still in progress, which could otherwise switch the reopened
    // popup off.
    SetReceivesUpdates(false);
    gameObject().SetActive(true);
    isShowed = true;
    SetText(titleText, shown(title));
    SetText(messageText, shown(message));
    SetText(okText, shown(ok));
    SetText(cancelText, shown(cancel));
    OnOkAction = std::move(onOk);
    OnCancelAction = std::move(onCancel);
    if (engine::GameObject* content = buttonCancelContent.get()) {
        // The callback decides, not the text, so this must follow the assignment above. The
        // three-argument form passes no callback and gets no cancel button.
        content->SetActive(static_cast<bool>(OnCancelAction));
    }
    for (const auto& anim : rectAnims_) {
        if (anim) {
            anim->Show();
        }
    }
    for (const auto& anim : imageAnims_) {
        if (anim) {
            anim->Show();
        }
    }
    Play(ClipType::buttonSlide);
}

void QuestionPopup::HidePopup() {
    if (!isShowed) {
        return;
    }
    for (const auto& anim : rectAnims_) {
        if (anim) {
            anim->Hide();
        }
    }
    for (const auto& anim : imageAnims_) {
        if (anim) {
            anim->Hide();
        }
    }
    // Cleared at once rather than when the animation ends, so a new ShowPopup is accepted during
    // the hide.
    isShowed = false;
    OnOkAction = nullptr;
    OnCancelAction = nullptr;
    SetReceivesUpdates(true);
}

// The action runs while `isShowed` is still true, so a ShowPopup called straight from it is
// dropped. After the hide the actions are null, and a late click only plays the sound.
void QuestionPopup::Clicked(std::function<void()> action) {
    if (action) {
        action();
    }
    HidePopup();
    Play(ClipType::buttonDown);
}

void QuestionPopup::ClickedOk() {
    // A copy: the callback may be dropped by the hide while it runs.
    Clicked(OnOkAction);
}

void QuestionPopup::ClickedCancel() {
    Clicked(OnCancelAction);
}

void QuestionPopup::Update() {
    // One finished rect animation is enough, and image animations are not waited for. Without rect
    // animations the object goes off at the first update after the hide.
    bool rested = rectAnims_.empty();
    for (const auto& anim : rectAnims_) {
        rested = rested || (anim && (anim->show || !anim->IsAnimating()));
    }
    if (rested) {
        SetReceivesUpdates(false);
        gameObject().SetActive(false);
    }
}

}  // namespace game
