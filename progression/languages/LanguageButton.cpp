/*
 * Drives one entry of a language list. `Init` gives it a name and caption and hooks up its click;
 * a click activates the language and then raises `ClickedAction`. The selection mark does not
 * follow the click itself: it changes when `RefreshButton` is called with the selected name.
 */
#include "progression/languages/LanguageButton.h"

#include "content/labels/Label.h"
#include "framework/core/Core.h"
#include "framework/core/ILanguage.h"
#include "framework/core/ILocalizationService.h"
#include "framework/text/TextUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// The name in capitals as its own language writes them (a Turkish "i" keeps its dot).
std::string UpperInOwnCulture(const std::string& languageName, const std::string& text) {
    // Stays empty when the service or the language is missing, or has no culture; the default
    // culture is then used for the capitals.
    std::string culture;
    if (framework::ILocalizationService* service = framework::Core::Localization()) {
        if (const framework::ILanguage* language = service->GetLanguage(languageName)) {
            culture = language->CultureInfo();
        }
    }
    return framework::TextUtility::ToCase(text, framework::TextCaseFormat::UpperCase,
                                          culture.empty()
                                              ? framework::TextUtility::Culture()
                                              : framework::TextUtility::Culture(culture));
}

}  // namespace

// An explicitly assigned button wins; otherwise the one on this object is used, which may be null.
ui::Button* LanguageButton::Target() {
    if (ui::Button* set = button.get()) {
        return set;
    }
    return gameObject().GetComponent<ui::Button>();
}

void LanguageButton::Init(const std::string& name, const std::string& translatedName) {
    gameObject().SetName(name);
    languageName = name;
    if (ui::Text* text = title.get()) {
        const std::string shown =
            toUpper ? UpperInOwnCulture(name, translatedName) : translatedName;
        if (auto* label = dynamic_cast<content::Label*>(text)) {
            // Already in its own capitals: the label's own case rules follow the active language.
            label->SetCaseFormat(framework::TextCaseFormat::Raw);
            label->SetTextDirectly(shown);
        } else {
            text->SetText(shown);
        }
    }
    // `Init` can run again on the same entry. An unchanged target keeps its single listener, since
    // adding another would handle each click twice; a new target takes the listener over from the
    // old one.
    if (ui::Button* target = Target(); target != nullptr && target != listened_) {
        if (listened_ != nullptr) {
            listened_->onClick.RemoveListener(clickListener_);
        }
        listened_ = target;
        clickListener_ = target->onClick.AddListener([this] { Clicked(); });
    }
    // The flag and the mark are reset together, because `RefreshButton` skips the mark when the
    // flag already matches.
    selectedState = false;
    if (engine::GameObject* mark = toggle.get()) {
        mark->SetActive(false);
    }
}

void LanguageButton::Clicked() {
    if (framework::ILocalizationService* service = framework::Core::Localization()) {
        service->SetActiveLanguage(languageName);
    }
    // A copy, so the name passed to handlers stays intact even if one of them calls `Init` with
    // another name or destroys this button.
    const std::string name = languageName;
    ClickedAction.Raise(name);
}

void LanguageButton::RefreshButton(const std::string& selected) {
    const bool now = languageName == selected;
    if (now == selectedState) {
        return;
    }
    selectedState = now;
    if (engine::GameObject* mark = toggle.get()) {
        mark->SetActive(now);
    }
}

void LanguageButton::OnDestroy() {
    // The listener captures `this`, so it must not outlive the object.
    if (listened_ != nullptr) {
        listened_->onClick.RemoveListener(clickListener_);
        listened_ = nullptr;
    }
}

}  // namespace game
