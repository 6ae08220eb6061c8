#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace game {

// The generic popup with a title, a message and a button. Until the popup board exists, a
// popup is written to the console and announced on `PopupShown`.
class QuestionPopup {
public:
    static inline engine::Event<const std::string&, const std::string&, const std::string&>
        PopupShown;

    static void ShowPopup(const std::string& title, const std::string& message,
                          const std::string& button);
};

}  // namespace game
