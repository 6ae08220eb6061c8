/*
 * Covers two engine services: hooks that run when an engine shuts down, and building objects from
 * a JSON template. `Restart` ends the current engine, which destroys its objects first and then
 * calls the hooks in the order they were added.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

class EngineHooksTest : public testing_support::EngineFixture {};

TEST_F(EngineHooksTest, ShutdownHooksRunInOrderAfterTheObjectsAreGone) {
    // Shared ownership lets the hooks hold the list by value, so it stays valid however long the
    // engine keeps them.
    auto order = std::make_shared<std::vector<int>>();
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Object");
    // `engine()` is the fixture's method, while `engine::` still names the namespace, because
    // lookup before `::` ignores functions. The captured handle turns false once its object is
    // destroyed.
    engine().AddShutdownHook([order, object] {
        EXPECT_FALSE(object);
        order->push_back(1);
    });
    engine().AddShutdownHook([order] { order->push_back(2); });
    Restart();
    EXPECT_EQ(*order, (std::vector<int>{1, 2}));
}

TEST_F(EngineHooksTest, TemplateWithoutParentOrSceneGoesToTheActiveScene) {
    const auto description = nlohmann::json::parse(R"({"name": "Loose"})");
    engine::GameObject* built =
        engine::BuildTemplate(engine(), "test", description, nullptr, nullptr);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->scene(), &engine().scenes().SceneForNewObjects());
    EXPECT_EQ(engine::GameObject::Find("Loose"), built);
}

}  // namespace
