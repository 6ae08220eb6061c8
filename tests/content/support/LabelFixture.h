#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/labels/Label.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/content/support/LocalizationFixture.h"
#include "tests/support/FakeFontFace.h"

namespace content::testing {

// Labels on their own objects, with the fixed-metrics font (every glyph and the space 10 px at
// the label's 20 px, lines 20 px apart) unless a test gives another, over a configuration of
// English, Arabic, Chinese and Japanese texts.
class LabelFixture : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        TestConfig config;
        config.languages = {{"English", true, "en-US"},
                            {"Arabic", true, "ar-SA"},
                            {"ChineseSimplified", true, "zh-CN"},
                            {"Turkish", true, "tr-TR"}};
        config.translations = {
            {"english", R"({"start": "START", "level": "LEVEL {0}", "of": "{0} OF {1}",
                            "long": "AAAA BBBB CCCC", "city": "istanbul"})"},
            {"arabic", R"({"start": "ابدأ", "level": "المستوى {0}", "of": "{0} من {1}",
                           "long": "سيارة سريعة جدا", "city": "istanbul"})"},
            {"chinesesimplified", R"({"start": "开始", "level": "等级 {0}", "of": "{0}/{1}",
                                      "long": "中文，中文", "city": "istanbul"})"},
            {"turkish", R"({"start": "BAŞLA", "level": "SEVİYE {0}", "of": "{0} / {1}",
                            "long": "AAAA BBBB CCCC", "city": "istanbul"})"},
        };
        config.extra = R"("fontsConfiguration": [
            {"fontName": "Fixed", "lineHeightOffset": 0, "unsupportedLanguages": []},
            {"fontName": "Arial", "lineHeightOffset": 0.94873, "unsupportedLanguages": []}])";
        Start(config);
        console->clear();
    }

    // A label of the given box, set up by `setup` before it first shows.
    Label& MakeLabel(engine::Vector2 box, const std::function<void(Label&)>& setup = {},
                     std::shared_ptr<ui::Font> font = support::FixedFont()) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->SetActive(false);
        object->AddComponent<ui::RectTransform>()->SetSizeDelta(box);
        auto* label = object->AddComponent<Label>();
        label->SetFont(std::move(font));
        label->defaultFontSize = 20;
        if (setup) {
            setup(*label);
        }
        object->SetActive(true);
        return *label;
    }
};

}  // namespace content::testing
