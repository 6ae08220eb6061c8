#include "progression/text/GameText.h"

#include <cmath>

#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

namespace game {

std::string GameText::ActiveLanguageName() {
    return {};
}

std::optional<std::string> GameText::TryGetString(std::string_view) {
    return std::nullopt;
}

void GameText::SetValueTxt(ui::Text* text, long long value, std::string_view prefix,
                           std::string_view suffix) {
    if (text == nullptr) {
        return;
    }
    std::string shown(prefix);
    shown += N0(value);
    shown += suffix;
    text->SetText(std::move(shown));
}

void GameText::ClearValueTxt(ui::Text* text) {
    if (text != nullptr) {
        text->SetText("");
    }
}

long long GameText::Nearest(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<long long>(std::nearbyint(value));
}

std::string GameText::N0(long long value) {
    return text::NumberFormat::FormatN0Device(static_cast<double>(value));
}

}  // namespace game
