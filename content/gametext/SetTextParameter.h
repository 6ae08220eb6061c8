#pragma once

#include <string_view>

namespace ui {
class Text;
}

namespace content {

// Writes a number into a text. A Label keeps its own wording: it goes back to its key, with
// the number as parameter 0 ("LEVEL {0}", "{0} m"). A plain text shows the number between the
// given prefix and suffix. A null text is left alone.
class SetTextParameter {
public:
    static void SetValueTxt(ui::Text* text, long long value, std::string_view prefix = {},
                            std::string_view suffix = {});
    // A Label shows the empty text directly; a plain text shows nothing.
    static void ClearValueTxt(ui::Text* text);
};

}  // namespace content
