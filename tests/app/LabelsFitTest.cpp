/*
 * Loads the main scene, switches through the languages the localization service lists and measures
 * each label's text against its box. The framework must be up before the service can be asked, and
 * the labels' branches are switched on before measuring. Font, text and size are read straight
 * after a switch, with no frame run in between. Shrinking is allowed within a limit, so the
 * smallest scale is carried across the loops and judged at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FrameworkBootstrap.h"
#include "app/TypeRegistration.h"
#include "content/labels/Label.h"
#include "framework/config/ConfigTools.h"
#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/Font.h"
#include "progression/languages/LanguagesPanel.h"
#include "tests/app/FrameworkSceneFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace {

// Every label of the main scene, in every shipped language, laid out with the real fonts.
class LabelsFitTest : public app_test::FrameworkSceneFixture {
protected:
    void SetUp() override {
        FrameworkSceneFixture::SetUp();
        SkipTheLanguageList();
    }

    // Splits at each newline and keeps empty pieces, since a blank line takes up height too:
    // "A\n\nB" gives three lines, and an empty text gives one empty line.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos;
             end = text.find('\n', start)) {
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        lines.push_back(text.substr(start));
        return lines;
    }

    // Walks up to the root, putting each parent's name in front, so a failure names the label as
    // Canvas/playMenu/Controls/Start/Label.
    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.name();
        for (const engine::GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
            path = up->name() + "/" + path;
        }
        return path;
    }
};

TEST_F(LabelsFitTest, EveryLabelOfTheMainSceneFitsItsBoxInEveryLanguage) {
    ASSERT_TRUE(LoadScene("Main"));
    // The framework comes up after the first scene, so the localization service is fetched only
    // once the scene has run for a while.
    RunFor(1);
    framework::ILocalizationService* localization = framework::Core::Localization();
    ASSERT_NE(localization, nullptr);
    std::vector<content::Label*> labels =
        engine::GameObject::FindAtPath("Canvas")->GetComponentsInChildren<content::Label>(true);
    // Without a lower bound, a search that found no labels would let the loops below pass with
    // nothing measured.
    ASSERT_GE(labels.size(), 50u);
    // Each label shows as it does on its board: its branch is switched on.
    for (content::Label* label : labels) {
        for (engine::GameObject* up = &label->gameObject(); up != nullptr; up = up->parent()) {
            up->SetActive(true);
        }
    }
    // Capturing starts after loading, so the messages checked at the end come from the language
    // switches and the measuring.
    support::ConsoleCapture console;
    float smallest = 1;
    std::string smallestWhere;
    for (const std::string& language : localization->GetAllLanguageNames()) {
        localization->SetActiveLanguage(language);
        for (content::Label* label : labels) {
            const std::string where = language + " " + PathOf(label->gameObject());
            // The switch itself must have brought the label up to date; a dirty one would be
            // measured in a stale state.
            ASSERT_FALSE(label->labelController.IsDirty()) << where;
            const auto font = label->font();
            ASSERT_NE(font, nullptr) << where;
            EXPECT_TRUE(font->RequestCharactersInTexture(label->text()))
                << where << ": a glyph is missing";
            // The box gets 3 percent and 2 pixels of slack: a box 400 wide accepts a line of up to
            // 414.
            const engine::Vector2 box = label->size();
            const std::vector<std::string> lines = Lines(label->text());
            float widest = 0;
            for (const std::string& line : lines) {
                widest = std::max(widest, font->MeasureWidth(line, label->fontSize()));
            }
            // Layout rounds each glyph to whole pixels at the label's own size.
            EXPECT_LE(widest, box.x * 1.03f + 2) << where << ": \"" << label->text() << "\"";
            EXPECT_LE(static_cast<float>(lines.size()) * label->LineHeight(), box.y * 1.03f + 2)
                << where << ": \"" << label->text() << "\"";
            // A label with default size 60 now drawn at 30 has scale 0.5, which just passes; at 29
            // it fails. The max keeps a default size of 0 from dividing by zero.
            const float scale = static_cast<float>(label->fontSize()) /
                                static_cast<float>(std::max(1, label->DefaultFontSize()));
            if (scale < smallest) {
                smallest = scale;
                smallestWhere = where + " \"" + label->text() + "\"";
            }
        }
    }
    EXPECT_GE(smallest, 0.5f) << "shrunk to less than half its size: " << smallestWhere;
    for (const std::string& line : console.texts()) {
        EXPECT_EQ(line.find("Could not fetch characters"), std::string::npos) << line;
        EXPECT_EQ(line.find("not found in localization data"), std::string::npos) << line;
    }
}

}  // namespace
