/*
 * This fixture starts an engine that knows the game's component types and offers short builders
 * for canvas widgets. SetUp clears process-wide state before the engine starts, and TearDown stops
 * the framework session before the engine goes. The builders stack on one another: MakeSlide and
 * MakeFade start from a rect made by MakeRect or MakeStretched and add the image and the animation
 * to it. They return references to components that belong to their game objects, so a reference
 * must not be used once its object is destroyed.
 */
#pragma once

#include <string>

#include "app/TypeRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/languages/LanguagesPanel.h"
#include "progression/widgets/GuiImageAnim.h"
#include "progression/widgets/GuiRectAnim.h"
#include "tests/gameplay/runflow/FrameworkSession.h"
#include "tests/support/EngineFixture.h"

namespace progression_test {

// An engine with every registered game type, and helpers that build canvas widgets in code.
class ProgressionFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The panel's state and the framework session outlive a single engine, so both are reset
        // before the new one starts.
        game::LanguagesPanel::ResetProcessState();
        run_test::FrameworkSession::Stop();
        EngineFixture::SetUp();
        // A player who was offered the language list at the first launch.
        engine::Settings().SetInt(game::LanguagesPanel::WasShowedOnLaunchPrefsKey, 1);
    }
    void TearDown() override {
        run_test::FrameworkSession::Stop();
        EngineFixture::TearDown();
    }

    void RegisterTypes(engine::ComponentRegistry& registry) override {
        app::RegisterAllTypes(registry);
    }

    static ui::Canvas& MakeCanvas() {
        engine::GameObject* object = engine::GameObject::Create("Canvas");
        object->AddComponent<ui::RectTransform>();
        return *object->AddComponent<ui::Canvas>();
    }

    static ui::RectTransform& MakeRect(engine::GameObject& parent, const std::string& name,
                                       engine::Vector2 size, engine::Vector2 anchored = {}) {
        engine::GameObject* object = engine::GameObject::Create(name, &parent.transform());
        auto* rect = object->AddComponent<ui::RectTransform>();
        // Size and position are set before a caller adds further components, which therefore find
        // the rect in its final place.
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(anchored);
        return *rect;
    }

    static ui::RectTransform& MakeStretched(engine::GameObject& parent, const std::string& name) {
        ui::RectTransform& rect = MakeRect(parent, name, {0, 0});
        // With anchors in opposite corners of the parent, the size is a difference from the
        // parent's size. The zero size passed above thus means exactly as large as the parent,
        // whatever that is.
        rect.SetAnchors({0, 0}, {1, 1});
        return rect;
    }

    static game::GuiRectAnim& MakeSlide(engine::GameObject& parent, const std::string& name,
                                        engine::Vector2 size = {400, 200},
                                        engine::Vector2 anchored = {}) {
        ui::RectTransform& rect = MakeRect(parent, name, size, anchored);
        rect.gameObject().AddComponent<ui::Image>();
        // The animation is added last, because outside a lifecycle batch it starts work as soon as
        // it is added and needs the canvas above it by then.
        return *rect.gameObject().AddComponent<game::GuiRectAnim>();
    }

    static game::GuiImageAnim& MakeFade(engine::GameObject& parent, const std::string& name,
                                        engine::Color color) {
        ui::RectTransform& rect = MakeStretched(parent, name);
        // The colour is set before the animation is added; its alpha is the value the tests expect
        // a finished fade-in to return to.
        rect.gameObject().AddComponent<ui::Image>()->color = color;
        return *rect.gameObject().AddComponent<game::GuiImageAnim>();
    }
};

}  // namespace progression_test
