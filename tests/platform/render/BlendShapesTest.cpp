/*
 * Checks dents described by a direction, a depth and a reach, the last two as fractions of the
 * mesh's size along that direction. A body is built from a JSON template, weights are set on its
 * targets, and the result is read either vertex by vertex through Deform or as a whole mesh
 * through Blended. A weight of 100 gives the full depth. The revision numbers tie the two sides
 * together: they tell a renderer when it has to draw anew.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/render/BlendShapes.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderRegistration.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/EngineFixture.h"

namespace render {
namespace {

using engine::Vector3;

class BlendShapesTest : public testing_support::EngineFixture {
protected:
    // The template names its components by type, so the types must be registered before it can be
    // built.
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        RegisterRenderTypes(registry);
    }

    // A body 2 m wide, 1 m high and 4 m long with a front and a roof dent, as a car template
    // writes it.
    BlendShapes* Body() {
        // The front target pushes towards -z, so it dents the +z end: 0.1 of 4 m is 0.4 m deep,
        // and the dent fades out over 0.25 of 4 m, or 1 m. The roof target sinks the top by 0.2 of
        // 1 m.
        const auto data = nlohmann::json::parse(R"({"name": "Body", "components": [
            {"type": "MeshRenderer", "mesh": "Cube"},
            {"type": "BlendShapes", "targets": [
                {"name": "Front", "direction": [0, 0, -1], "depth": 0.1, "reach": 0.25},
                {"name": "Roof", "direction": [0, -1, 0], "depth": 0.2, "reach": 0.5}]}]})");
        engine::GameObject* body = engine::BuildTemplate(engine(), "Body", data, nullptr, nullptr);
        // Null when the template could not be built, which is why each test asserts on the result
        // first.
        return body != nullptr ? body->GetComponent<BlendShapes>() : nullptr;
    }

    // The bounds handed to Deform. Depth and reach scale with this size, so the expected distances
    // hold only for these values.
    static constexpr Vector3 kCenter{0, 0, 0};
    static constexpr Vector3 kSize{2, 1, 4};
};

TEST_F(BlendShapesTest, TargetsAreFoundByNameAndStartAtWeightZero) {
    BlendShapes* shapes = Body();
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(shapes->blendShapeCount(), 2);
    EXPECT_EQ(shapes->GetBlendShapeIndex("Roof"), 1);
    EXPECT_EQ(shapes->GetBlendShapeIndex("Rear"), -1);
    EXPECT_EQ(shapes->GetBlendShapeWeight(0), 0);
    const Vector3 corner{1, 0.5f, 2};
    // Exact equality: without weight a vertex must not even pick up rounding.
    EXPECT_EQ(shapes->Deform(corner, kCenter, kSize), corner);
}

TEST_F(BlendShapesTest, AWeightPushesTheStruckSideInAndLeavesTheRestAlone) {
    BlendShapes* shapes = Body();
    ASSERT_NE(shapes, nullptr);
    shapes->SetBlendShapeWeight(0, 100);
    struct Case {
        const char* where;
        Vector3 vertex;
        float movedZ;
    } cases[] = {
        {"front face", {1, 0.5f, 2}, -0.4f},
        // A quarter of the 4 m length is dented: halfway into it, half the depth.
        {"half the reach in", {-1, 0, 1.5f}, -0.2f},
        {"at the reach", {0, 0, 1}, 0},
        {"middle", {0, 0, 0}, 0},
        {"rear face", {1, 0.5f, -2}, 0},
    };
    for (const Case& c : cases) {
        const Vector3 drawn = shapes->Deform(c.vertex, kCenter, kSize);
        EXPECT_NEAR(drawn.z - c.vertex.z, c.movedZ, 1e-5f) << c.where;
        // The push runs along z only, so the other two coordinates must stay exactly as they were.
        EXPECT_EQ(drawn.x, c.vertex.x) << c.where;
        EXPECT_EQ(drawn.y, c.vertex.y) << c.where;
    }
    // Past 100 the dent goes further, in proportion; the bounds' centre moves it with them.
    shapes->SetBlendShapeWeight(0, 250);
    // Weight 250 is 2.5 times the 0.4 m depth, so the front face moves 1 m.
    EXPECT_NEAR(shapes->Deform({0, 0, 2}, kCenter, kSize).z, 2 - 1.0f, 1e-5f);
    EXPECT_NEAR(shapes->Deform({0, 0, 7}, {0, 0, 5}, kSize).z, 7 - 1.0f, 1e-5f);
}

TEST_F(BlendShapesTest, TheWeightsOfSeveralTargetsAddUp) {
    BlendShapes* shapes = Body();
    ASSERT_NE(shapes, nullptr);
    shapes->SetBlendShapeWeight(0, 50);
    shapes->SetBlendShapeWeight(1, 100);
    // This corner lies on both the front and the top face, so each target moves it by its full
    // share: half of 0.4 m along z and all of 0.2 m along y.
    const Vector3 drawn = shapes->Deform({1, 0.5f, 2}, kCenter, kSize);
    EXPECT_NEAR(drawn.z, 2 - 0.2f, 1e-5f);
    EXPECT_NEAR(drawn.y, 0.5f - 0.2f, 1e-5f);
}

TEST_F(BlendShapesTest, ARendererRedrawsOnlyWhenAWeightChanges) {
    BlendShapes* shapes = Body();
    ASSERT_NE(shapes, nullptr);
    const auto before = shapes->revision();
    shapes->SetBlendShapeWeight(1, 30);
    const auto changed = shapes->revision();
    EXPECT_GT(changed, before);
    // Setting the weight it already has must not count as a change, or the mesh would be rebuilt
    // for nothing.
    shapes->SetBlendShapeWeight(1, 30);
    EXPECT_EQ(shapes->revision(), changed);

    support::ConsoleCapture console;
    // The indices just past either end of the two targets: each is refused with one error and
    // changes nothing.
    shapes->SetBlendShapeWeight(2, 80);
    shapes->SetBlendShapeWeight(-1, 80);
    EXPECT_EQ(shapes->revision(), changed);
    EXPECT_EQ(shapes->GetBlendShapeWeight(2), 0);
    // The read of index 2 above came before this count, so reading out of range returns 0 without
    // logging.
    ASSERT_EQ(console.lines().size(), 2u);
    EXPECT_EQ(console.lines()[0].level, engine::ConsoleLevel::Error);
    EXPECT_NE(console.lines()[0].text.find("'Body'"), std::string::npos);
}

// What a renderer draws: the mesh itself until a weight is set, then one deformed copy that
// changes (and says so) only when a weight does.
TEST_F(BlendShapesTest, ARendererDrawsItsMeshDentedByTheWeights) {
    BlendShapes* shapes = Body();
    ASSERT_NE(shapes, nullptr);
    auto base = std::make_shared<Mesh>();
    // These vertices span the same 2 x 1 x 4 box around the origin, so the distances from the
    // other tests apply. Only the third lies on the front face; the first two are at the rear, out
    // of reach.
    base->vertices = {{-1, -0.5f, -2}, {1, -0.5f, -2}, {0, 0.5f, 2}};
    base->triangles = {0, 1, 2};
    base->Apply();
    std::shared_ptr<const Mesh> mesh = base;
    // The very same mesh comes back, not an equal copy.
    EXPECT_EQ(shapes->Blended(mesh), mesh);

    shapes->SetBlendShapeWeight(0, 100);
    std::shared_ptr<const Mesh> drawn = shapes->Blended(mesh);
    ASSERT_NE(drawn, mesh);
    EXPECT_NEAR(drawn->vertices[2].z, 2 - 0.4f, 1e-5f);
    EXPECT_EQ(drawn->vertices[0], base->vertices[0]);
    EXPECT_EQ(drawn->triangles, base->triangles);
    EXPECT_EQ(drawn->normals.size(), 3u);
    const auto revision = drawn->revision();
    EXPECT_EQ(shapes->Blended(mesh)->revision(), revision);

    shapes->SetBlendShapeWeight(0, 200);
    std::shared_ptr<const Mesh> again = shapes->Blended(mesh);
    // The copy is updated in place, so whoever holds it sees the new vertices under the same
    // pointer and can notice the change only by its revision.
    EXPECT_EQ(again, drawn);
    EXPECT_GT(again->revision(), revision);
    EXPECT_NEAR(again->vertices[2].z, 2 - 0.8f, 1e-5f);
}

}  // namespace
}  // namespace render
