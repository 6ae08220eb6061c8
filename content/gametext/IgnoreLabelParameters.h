#pragma once

#include <string>
#include <vector>

#include "framework/utility/Event.h"
#include "platform/engine/Behaviour.h"

namespace framework {
class ILanguage;
class ILocalizationService;
}  // namespace framework

namespace content {

class Label;

// Beside a Label: in the listed languages the label shows its translation without its
// parameters (a language whose text carries no number, say), in the others with the
// parameters it had when this component started.
class IgnoreLabelParameters final : public engine::Behaviour {
public:
    // Language names, compared exactly.
    std::vector<std::string> ignoreLanguages;

    void Start() override;
    void OnDestroy() override;

    const std::vector<std::string>& defaultParameters() const { return defaultParameters_; }

private:
    void Apply(const framework::ILanguage* language);

    Label* label_ = nullptr;
    std::vector<std::string> defaultParameters_;
    // The service subscribed to, so a later service is never asked to drop our handler.
    framework::ILocalizationService* service_ = nullptr;
    framework::Event<const framework::ILanguage*>::Id languageChanged_ = 0;
};

}  // namespace content
