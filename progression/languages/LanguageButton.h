#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace game {

// One row of the language list: the language's own name, a mark on the active one, and a press
// that switches to it.
class LanguageButton final : public engine::Behaviour {
public:
    // Raised with the language's name after the row switched to it.
    engine::Event<const std::string&> ClickedAction;
    // The row's button; the one on the same object when not set.
    engine::Handle<ui::Button> button;
    // The mark shown on the active language's row.
    engine::Handle<engine::GameObject> toggle;
    engine::Handle<ui::Text> title;
    bool toUpper = true;
    std::string languageName;
    bool selectedState = false;

    // The row takes the language's name; the title shows its own name, upper-cased in that
    // language's own culture when `toUpper` is set.
    void Init(const std::string& name, const std::string& translatedName);
    void Clicked();
    // Shows the mark exactly when `selected` names this row's language.
    void RefreshButton(const std::string& selected);

    void OnDestroy() override;

private:
    ui::Button* Target();

    engine::Event<>::Id clickListener_ = 0;
    ui::Button* listened_ = nullptr;
};

}  // namespace game
