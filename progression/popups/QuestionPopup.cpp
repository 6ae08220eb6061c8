#include "progression/popups/QuestionPopup.h"

#include "platform/engine/Console.h"

namespace game {

void QuestionPopup::ShowPopup(const std::string& title, const std::string& message,
                              const std::string& button) {
    engine::Console::Log("QuestionPopup :: " + title + " :: " + message + " [" + button + "]");
    PopupShown.Raise(title, message, button);
}

}  // namespace game
