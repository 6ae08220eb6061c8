#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "progression/utils/SceneSingleton.h"

namespace ui {
class Text;
}

namespace game {

class GuiImageAnim;
class GuiRectAnim;

// The game's generic popup: a title, a message, an OK button and an optional cancel button.
// One popup shows at a time; a request while one is up is dropped. It slides and fades in
// with its own widgets and switches itself off once they have slid out again.
class QuestionPopup final : public SceneSingleton<QuestionPopup> {
public:
    bool useUpperCase = false;
    engine::Handle<ui::Text> titleText;
    engine::Handle<ui::Text> messageText;
    engine::Handle<ui::Text> okText;
    engine::Handle<ui::Text> cancelText;
    // The first button under each of these calls `ClickedOk` and `ClickedCancel`.
    engine::Handle<engine::GameObject> buttonOkContent;
    engine::Handle<engine::GameObject> buttonCancelContent;
    bool isShowed = false;
    std::function<void()> OnOkAction;
    std::function<void()> OnCancelAction;

    // With the OK button only.
    void ShowPopup(const std::string& title, const std::string& message, const std::string& ok);
    // The cancel button shows only when a cancel callback is given.
    void ShowPopup(const std::string& title, const std::string& message, const std::string& ok,
                   const std::string& cancel, std::function<void()> onOk,
                   std::function<void()> onCancel);
    void HidePopup();
    void ClickedOk();
    void ClickedCancel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Clicked(std::function<void()> action);

    std::vector<engine::Handle<GuiRectAnim>> rectAnims_;
    std::vector<engine::Handle<GuiImageAnim>> imageAnims_;
    struct Wired {
        engine::Handle<engine::GameObject> content;
        engine::Event<>::Id listener = 0;
    };
    Wired ok_;
    Wired cancel_;
};

}  // namespace game
