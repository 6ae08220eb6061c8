/*
 * Checks Matrix4x4 against independent routes to the same result: inverses multiplied back to
 * identity, products compared with scaling, rotating and moving by hand, and a projection compared
 * with the corners and planes of its view volume. A few shared poses feed the first three tests,
 * and MatrixNear reports the first element that is off.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/platform/engine/math/ExpectNear.h"

namespace engine {
namespace {

testing::AssertionResult MatrixNear(const Matrix4x4& actual, const Matrix4x4& expected,
                                    float tolerance) {
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(actual.m[i] - expected.m[i]) > tolerance) {
            // Elements are stored column by column, so index 12 is reported as row 0, column 3,
            // the x translation.
            return testing::AssertionFailure() << "element " << i % 4 << "," << i / 4 << " is "
                                               << actual.m[i] << ", expected " << expected.m[i];
        }
    }
    return testing::AssertionSuccess();
}

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Beyond the identity, these cover uniform and uneven scale, a large offset, and a mirrored x axis
// from a negative scale.
const Pose kPoses[] = {
    {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
    {{1, 2, 3}, Quaternion::Euler(30, 45, 60), {2, 2, 2}},
    {{-5, 0.5f, 100}, Quaternion::Euler(-80, 190, 5), {0.5f, 3, 1.5f}},
    {{0, -10, 0}, Quaternion::AngleAxis(123, {1, -1, 2}), {-1, 1, 0.25f}},
};

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
    for (const Pose& p : kPoses) {
        const Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
        EXPECT_TRUE(MatrixNear(m * m.inverse(), Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(MatrixNear(m.inverse() * m, Matrix4x4::identity(), 1e-4f));
    }
    // Flattening y leaves no inverse, and the result is then a default matrix rather than
    // infinities or NaN.
    Matrix4x4 singular = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(singular.inverse(), Matrix4x4{});
}

TEST(Matrix4x4Test, MultiplyPointMatchesTransformComposition) {
    const Vector3 local{0.7f, -1.5f, 2};
    for (const Pose& parent : kPoses) {
        for (const Pose& child : kPoses) {
            const Matrix4x4 pm = Matrix4x4::TRS(parent.position, parent.rotation, parent.scale);
            const Matrix4x4 cm = Matrix4x4::TRS(child.position, child.rotation, child.scale);
            // What a child transform computes by hand: scale, rotate, move, then the same for
            // the parent.
            const Vector3 inParent =
                child.position + child.rotation * Vector3::Scale(child.scale, local);
            const Vector3 world =
                parent.position + parent.rotation * Vector3::Scale(parent.scale, inParent);
            EXPECT_TRUE(VectorNear((pm * cm).MultiplyPoint(local), world, 1e-3f));
            EXPECT_TRUE(VectorNear(pm.MultiplyPoint3x4(cm.MultiplyPoint3x4(local)), world, 1e-3f));
            // A direction is rotated and scaled but not moved, so the position is absent from the
            // expected value.
            EXPECT_TRUE(VectorNear(pm.MultiplyVector(local),
                                   parent.rotation * Vector3::Scale(parent.scale, local), 1e-4f));
        }
    }
}

TEST(Matrix4x4Test, TrsIsTranslateRotateScale) {
    const Pose& p = kPoses[2];
    const Matrix4x4 composed = Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(p.rotation) *
                               Matrix4x4::Scale(p.scale);
    EXPECT_TRUE(MatrixNear(Matrix4x4::TRS(p.position, p.rotation, p.scale), composed, 1e-5f));
    EXPECT_EQ(composed.GetColumn(3), Vector4(p.position, 1));
    EXPECT_EQ(composed(0, 3), p.position.x);
    // Transposing only moves elements, so the tolerance can be zero.
    EXPECT_TRUE(MatrixNear(composed.transpose().transpose(), composed, 0));
    EXPECT_EQ(composed.transpose()(3, 0), p.position.x);
}

TEST(Matrix4x4Test, PerspectiveMapsTheViewVolumeToClipSpace) {
    const float fov = 60;
    const float aspect = 16.0f / 9.0f;
    const float zNear = 0.3f;
    const float zFar = 1000;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Half the height of the view at depth 1, about 0.577 for 60 degrees. It grows with depth, so
    // at 50 the top edge lies near 28.9 and must map to y = 1.
    const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);

    const Vector4 ahead = p * Vector4{0, 0, 10, 1};
    EXPECT_EQ(ahead.x, 0.0f);
    EXPECT_EQ(ahead.y, 0.0f);
    // w carries the depth along +z, which the perspective divide then uses.
    EXPECT_FLOAT_EQ(ahead.w, 10.0f);

    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    const Case cases[] = {
        {{0, 0, zNear}, {0, 0, -1}},
        {{0, 0, zFar}, {0, 0, 1}},
        {{0, halfHeight * 50, 50}, {0, 1, 0}},
        {{-halfHeight * aspect * 7, 0, 7}, {-1, 0, 0}},
        {{halfHeight * aspect * 2, -halfHeight * 2, 2}, {1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view point " << c.view);
        const Vector3 ndc = p.MultiplyPoint(c.view);
        EXPECT_NEAR(ndc.x, c.ndc.x, 1e-5f);
        EXPECT_NEAR(ndc.y, c.ndc.y, 1e-5f);
        // A z of 0 in the table marks a depth that isn't checked. Depth isn't linear: the point at
        // 50 already lands near 0.99.
        if (c.ndc.z != 0) {
            EXPECT_NEAR(ndc.z, c.ndc.z, 1e-5f);
        }
    }
    EXPECT_TRUE(MatrixNear(p * p.inverse(), Matrix4x4::identity(), 1e-5f));
}

}  // namespace
}  // namespace engine
