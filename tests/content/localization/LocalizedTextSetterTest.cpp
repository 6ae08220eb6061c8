/*
 * Tests the component that puts a localized text on screen through calls wired to other
 * components. Each label is one object with a Text and a setter; the setter fires textChanged, and
 * the wired call passes the string to the Text's SetText. A frame must run before a new label
 * shows its text, whereas a later language switch takes effect at once. The console is emptied
 * after the start, so the tests see just what the setters log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentRegistration.h"
#include "content/localization/LocalizedTextSetter.h"
#include "framework/core/Core.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistration.h"
#include "tests/content/support/LocalizationFixture.h"

namespace content::testing {
namespace {

using engine::ConsoleLevel;

class LocalizedTextSetterTest : public LocalizationFixture {
protected:
    // Labels need both sets: the Text comes from the UI types and the setter from the content
    // components.
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        ui::RegisterUiTypes(registry);
        RegisterContentComponents(registry);
    }
    void SetUp() override {
        LocalizationFixture::SetUp();
        TestConfig config;
        config.languages = {{"English"}, {"German"}};
        config.translations = {{"english", R"({"start": "START"})"},
                               {"german", R"({"start": "LOS"})"}};
        Start(config);
        console->clear();
    }

    // A label whose setter writes into its Text through a wired call.
    LocalizedTextSetter* Label(const char* name, ui::Text*& text) {
        engine::GameObject* object = engine::GameObject::Create(name);
        text = object->AddComponent<ui::Text>();
        auto* setter = object->AddComponent<LocalizedTextSetter>();
        // The empty last field means that no argument is wired, so the call passes on the setter's
        // current text. The target is found by its component name, "Text".
        setter->textChanged.calls.push_back(engine::PersistentCall{
            engine::Handle<engine::GameObject>(object), "Text", "SetText", {}});
        return setter;
    }
};

TEST_F(LocalizedTextSetterTest, AWiredTextShowsTheTranslationAndFollowsTheLanguage) {
    ui::Text* text = nullptr;
    LocalizedTextSetter* setter = Label("Start", text);
    ui::Text* fixed = engine::GameObject::Create("Fixed")->AddComponent<ui::Text>();
    // A second call on the same event, this time with a stored argument that takes the place of
    // the translation.
    setter->textChanged.calls.push_back(
        engine::PersistentCall{engine::Handle<engine::GameObject>(&fixed->gameObject()), "Text",
                               "SetText", std::string("its own")});
    setter->localizedText.SetLocalizedStringKey("start");
    RunFrames(1);
    EXPECT_EQ(text->text(), "START");
    EXPECT_EQ(fixed->text(), "its own") << "a call wired with an argument keeps it";
    EXPECT_TRUE(setter->RegisteredInLocalizationService());
    framework::Core::Localization()->SetActiveLanguage("German");
    // No frame is run after the switch, so the new text must arrive during SetActiveLanguage
    // itself.
    EXPECT_EQ(text->text(), "LOS");
    EXPECT_TRUE(console->texts().empty());
}

TEST_F(LocalizedTextSetterTest, AFormerKeyMovesIntoAnEmptyTextOnly) {
    ui::Text* fresh = nullptr;
    LocalizedTextSetter* migrated = Label("Fresh", fresh);
    // The older field is filled while localizedText is still empty, so the first frame moves the
    // key over and clears this field.
    migrated->localizedStringKey = "start";
    ui::Text* filled = nullptr;
    LocalizedTextSetter* kept = Label("Filled", filled);
    kept->localizedStringKey = "start";
    // Existing content wins over the older key: GO stays on screen and the conflict is logged. The
    // brackets after localizedText in the message are empty because a raw text has no key.
    kept->localizedText.SetRawString("GO");
    RunFrames(1);
    EXPECT_EQ(fresh->text(), "START");
    EXPECT_EQ(migrated->localizedStringKey, "");
    EXPECT_EQ(filled->text(), "GO");
    EXPECT_EQ(
        Lines(ConsoleLevel::Error),
        std::vector<std::string>{"[Filled] LocalizedTextSetter contains legacy localization key "
                                 "(start), but it cannot be restored to already filled "
                                 "localizedText ()."});
}

TEST_F(LocalizedTextSetterTest, ADestroyedSetterLeavesTheService) {
    ui::Text* text = nullptr;
    LocalizedTextSetter* setter = Label("Gone", text);
    setter->localizedText.SetLocalizedStringKey("start");
    RunFrames(1);
    // The setter and its text must not be touched from here on; the frame that follows lets the
    // destruction take effect before the language changes.
    engine::Destroy(&setter->gameObject());
    RunFrames(1);
    framework::Core::Localization()->SetActiveLanguage("German");
    ui::Text* other = nullptr;
    Label("Other", other)->localizedText.SetLocalizedStringKey("start");
    RunFrames(1);
    // A label made after the switch shows German, so the service still works once a registered
    // setter has gone.
    EXPECT_EQ(other->text(), "LOS");
}

}  // namespace
}  // namespace content::testing
