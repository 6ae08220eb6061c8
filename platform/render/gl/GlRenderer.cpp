/*
 * Draws each camera's view of the scene with OpenGL and reads finished pictures back. BeginFrame
 * opens a frame, Draw runs per camera, blits and overlays may follow, and EndFrame closes it. Draw
 * binds the target, works out the View and clears, then passes both on to the meshes and the
 * sprite effects. `frame_` is the shared picture, `clearPending_` carries a clear that is still
 * owed from step to step, and `interpolation_` keeps one pose correction per body so that meshes,
 * shadows and particles agree within a frame.
 */
#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BlendShapes.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/gl/GlBlur.h"
#include "platform/render/gl/GlShaderSources.h"

namespace render::gl {

using engine::Color;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Maps an eye looking down negative z to GL's depth range of -1 to 1. The angle is the vertical
// one; 90 degrees give f = 1. With near 1 and far 3 the two depth terms are -2 and -3: z = -1
// gives (2 - 3) / 1 = -1, and z = -3 gives (6 - 3) / 3 = 1.
Matrix4x4 Projection(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * engine::Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    r(3, 2) = -1.0f;
    return r;
}

void SetMatrix(GLint location, const Matrix4x4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
}

void SetColor3(GLint location, const Color& c) {
    glUniform3f(location, c.r, c.g, c.b);
}

// A material without a shader counts as lit.
bool IsUnlit(const Material& material) {
    return material.shader != nullptr && material.shader->name().starts_with("Unlit/");
}

// The keyword makes a material transparent even at full alpha. An alpha of 0.9995 still counts as
// opaque, which spares it the sorting and blending.
bool IsTransparent(const Material& material) {
    return material.color().a < 0.999f || material.IsKeywordEnabled("_ALPHABLEND_ON");
}

}  // namespace

// Needs a current GL context. The first program that fails to build leaves its message in `error`
// and ends the creation.
std::unique_ptr<GlRenderer> GlRenderer::Create(Target target, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    renderer->target_ = target;
    if (!renderer->lit_.Build("lit", shaders::kLitVertex, shaders::kLitFragment, error) ||
        !renderer->sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) ||
        !renderer->sprite_.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment,
                                 error) ||
        !renderer->overlay_.Build("overlay", shaders::kOverlayVertex, shaders::kOverlayFragment,
                                  error)) {
        return nullptr;
    }
    renderer->blur_ = GlBlur::Create(error);
    if (!renderer->blur_) {
        return nullptr;
    }
    glGenVertexArrays(1, &renderer->emptyVao_);
    glGenVertexArrays(1, &renderer->streamVao_);
    glGenBuffers(1, &renderer->streamBuffer_);
    glBindVertexArray(renderer->streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, renderer->streamBuffer_);
    // Nine floats per vertex: position, uv and colour, in the order PushQuad writes them. The
    // vertex array remembers the buffer bound at each pointer call, so a change to SpriteVertex
    // has to be matched here.
    const GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(5 * sizeof(float)));
    glGenVertexArrays(1, &renderer->overlayVao_);
    glGenBuffers(1, &renderer->overlayBuffer_);
    glBindVertexArray(renderer->overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, renderer->overlayBuffer_);
    // Eight floats per vertex: position at byte 0, uv at 8, colour at 16. DrawOverlay fills and
    // counts its vertices by the same layout.
    const GLsizei overlayStride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, overlayStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, overlayStride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, overlayStride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // Triangles that run clockwise in the picture face the viewer, the reverse of GL's default.
    // This is set once here; the draws only switch culling on and off.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    return renderer;
}

GlRenderer::~GlRenderer() {
    GlResources::Release(frame_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteBuffers(1, &streamBuffer_);
    glDeleteVertexArrays(1, &overlayVao_);
    glDeleteBuffers(1, &overlayBuffer_);
}

// A size of 0 is raised to 1, so the frame never has an empty side. A window's framebuffer needs
// only its size noted, while the offscreen picture is rebuilt when the size changes.
void GlRenderer::BeginFrame(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (target_ == Target::Window) {
        frame_.width = width;
        frame_.height = height;
    } else if (frame_.width != width || frame_.height != height) {
        GlResources::Resize(frame_, width, height);
    }
    // The first camera usually paints every pixel itself; the frame is cleared only when
    // nothing does.
    clearPending_ = true;
    // The corrections depend on how far time has run between two physics steps, so they hold for
    // one frame only.
    interpolation_.clear();
    resources_.Collect();
}

// Fails only offscreen, before the picture has been made; for a window, framebuffer 0 is the right
// one. The viewport is set as well, because a camera with its own target leaves a different one
// behind.
bool GlRenderer::BindFrame() {
    if (target_ == Target::Offscreen && frame_.framebuffer == 0) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    glViewport(0, 0, frame_.width, frame_.height);
    return true;
}

// Clears whatever framebuffer is bound, so the frame must be bound before the call. Dropping the
// flag makes it happen at most once per BeginFrame. Depth writes are switched on because glClear
// leaves the depth buffer alone without them.
void GlRenderer::ClearIfPending() {
    if (clearPending_) {
        clearPending_ = false;
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

// A frame into which nothing was drawn turns black here instead of showing old pixels. glFlush
// sends the commands off without waiting for them to finish.
void GlRenderer::EndFrame() {
    if (BindFrame()) {
        ClearIfPending();
    }
    glFlush();
}

// The built-in cube is fitted to the object's box collider, scaled first and then moved: a
// collider of size (2, 1, 4) centred at (0, 1, 0) gives a 2 by 1 by 4 block raised by 1. A
// renderer that names the cube but carries another mesh, or has no collider, is left as it is.
Matrix4x4 GlRenderer::MeshToObject(const MeshRenderer& renderer) {
    if (renderer.mesh != "Cube" || renderer.sharedMesh() != Mesh::Primitive("Cube")) {
        return Matrix4x4::identity();
    }
    const auto* box = renderer.GetComponent<physics::BoxCollider>();
    if (box == nullptr) {
        return Matrix4x4::identity();
    }
    return Matrix4x4::Translate(box->center()) * Matrix4x4::Scale(box->size());
}

// Gives the matrix that takes a body from its last physics pose to one blended between its last
// two steps. It goes in front of a local-to-world matrix, so it carries everything attached to the
// body along. A null or kinematic body gets the identity.
const Matrix4x4& GlRenderer::Interpolation(const physics::Rigidbody* body) {
    static const Matrix4x4 kIdentity = Matrix4x4::identity();
    if (body == nullptr) {
        return kIdentity;
    }
    // Worked out once per body and frame, however many meshes and emitters it has.
    auto found = interpolation_.find(body);
    if (found != interpolation_.end()) {
        return found->second;
    }
    Matrix4x4 correction = Matrix4x4::identity();
    physics::Rigidbody::StepPose before;
    physics::Rigidbody::StepPose after;
    const engine::Transform& transform = body->transform();
    // A body that code moved since its last step (a reset) is drawn where it is now.
    if (!body->isKinematic() && body->GetStepPoses(before, after) &&
        (transform.position() - after.position).sqrMagnitude() < 1e-10f &&
        transform.rotation() == after.rotation) {
        // Read from the right, the product moves the last position to the origin, undoes the last
        // rotation, then applies the blended rotation and position. With steps at x = 10 and x =
        // 12 and t = 0.25 the blend is 10.5, so an unrotated body is drawn 1.5 behind its physics
        // position.
        const float t = engine::Engine::Current().time().fixedStepFraction;
        const Vector3 position = Vector3::Lerp(before.position, after.position, t);
        const Quaternion rotation = Quaternion::Slerp(before.rotation, after.rotation, t);
        correction = Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) *
                     Matrix4x4::Rotate(Quaternion::Inverse(after.rotation)) *
                     Matrix4x4::Translate(after.position * -1.0f);
    }
    return interpolation_.emplace(body, correction).first->second;
}

// Draws one camera, into its render texture if it has one and into the shared frame otherwise.
void GlRenderer::Draw(const CameraFrame& frame) {
    if (frame.source == nullptr) {
        return;
    }
    const Camera& camera = *frame.source;
    int width = 0;
    int height = 0;
    if (frame.target != nullptr) {
        const GlTarget& target = resources_.TargetFor(frame.target);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        width = target.width;
        height = target.height;
    } else {
        // A camera may draw before any BeginFrame; the offscreen picture is then made at that
        // camera's size.
        if (target_ == Target::Offscreen && frame_.framebuffer == 0) {
            GlResources::Resize(frame_, std::max(frame.pixelWidth, 1),
                                std::max(frame.pixelHeight, 1));
        }
        glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
        width = frame_.width;
        height = frame_.height;
        // Skybox counts even when no sky material is set, because the switch below then clears to
        // the background colour.
        const bool paintsEverything = camera.clearFlags == CameraClearFlags::Skybox ||
                                      camera.clearFlags == CameraClearFlags::SolidColor;
        if (paintsEverything) {
            clearPending_ = false;
        } else {
            // This camera draws over what is already there, so the owed clear has to come before
            // it.
            glViewport(0, 0, width, height);
            ClearIfPending();
        }
    }
    glViewport(0, 0, width, height);

    const engine::Transform& eye = camera.transform();
    View view;
    view.position = eye.position();
    const Quaternion rotation = eye.rotation();
    view.right = rotation * Vector3::right();
    view.up = rotation * Vector3::up();
    // The picture is a left-handed view: mirror z, then project as GL does.
    const Matrix4x4 worldToCamera = Matrix4x4::Rotate(Quaternion::Inverse(rotation)) *
                                    Matrix4x4::Translate(view.position * -1.0f);
    // A point 5 ahead of the camera has z = +5 in its own axes; the mirror makes it -5, which is
    // in front for the projection.
    const Matrix4x4 mirrored = Matrix4x4::Scale({1, 1, -1}) * worldToCamera;
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    view.viewProjection =
        Projection(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane) *
        mirrored;

    // Must come before the clears below, which would otherwise miss the depth buffer if writes had
    // been left off.
    glDepthMask(GL_TRUE);
    const Color& background = frame.background;
    bool sky = false;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            // The sky goes in after the opaque meshes and covers every pixel they leave, so
            // the colour needs no clearing under it.
            sky = frame.settings.skybox != nullptr;
            if (sky) {
                glClear(GL_DEPTH_BUFFER_BIT);
            } else {
                glClearColor(background.r, background.g, background.b, background.a);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            }
            break;
        case CameraClearFlags::SolidColor:
            glClearColor(background.r, background.g, background.b, background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    // The meshes go first because they lay down the depth that the three sprite passes test
    // against without writing any.
    DrawMeshes(frame, view, sky);
    DrawSkidMarks(frame, view);
    DrawShadows(frame, view);
    DrawParticles(frame, view);
}

// glUniform acts on the program in use, so call `Use` on the same program first. Mode 0 stands for
// no fog, whatever mode the settings hold.
void GlRenderer::SetFog(GlProgram& program, const CameraFrame& frame, const View& view) {
    const RenderSettingsState& s = frame.settings;
    glUniform1i(program.Uniform("uFogMode"), s.fog ? static_cast<int>(s.fogMode) : 0);
    SetColor3(program.Uniform("uFogColor"), s.fogColor);
    glUniform3f(program.Uniform("uFogParams"), s.fogStartDistance, s.fogEndDistance, s.fogDensity);
    glUniform3f(program.Uniform("uCameraPosition"), view.position.x, view.position.y,
                view.position.z);
}

// The caller must have checked that a sky material is set. Colours the material lacks are derived:
// the horizon lies 45 percent of the way from the zenith to white, so a channel of 0.2 becomes
// 0.56, and the ground 60 percent of the way from the horizon to a fixed grey-brown.
void GlRenderer::DrawSky(const CameraFrame& frame, const View& view) {
    const Material& sky = *frame.settings.skybox;
    const Color zenith = sky.color();
    const Color horizon = sky.HasProperty("_HorizonColor")
                              ? sky.GetColor("_HorizonColor")
                              : Color::Lerp(zenith, Color::white(), 0.45f);
    const Color ground = sky.HasProperty("_GroundColor")
                             ? sky.GetColor("_GroundColor")
                             : Color::Lerp(horizon, Color(0.35f, 0.33f, 0.3f), 0.6f);
    sky_.Use();
    SetMatrix(sky_.Uniform("uInverseViewProjection"), view.viewProjection.inverse());
    SetColor3(sky_.Uniform("uZenith"), zenith);
    SetColor3(sky_.Uniform("uHorizon"), horizon);
    SetColor3(sky_.Uniform("uGround"), ground);
    glUniform1i(sky_.Uniform("uFog"), frame.settings.fog ? 1 : 0);
    SetColor3(sky_.Uniform("uFogColor"), frame.settings.fogColor);
    // On the far plane, behind everything drawn so far.
    glEnable(GL_DEPTH_TEST);
    // The far plane has the same depth as a cleared buffer, so a strict "less" test would reject
    // the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

// Sorts the visible meshes into opaque and transparent lists, then draws the opaque ones, the sky
// if asked for, and the transparent ones. The sky has to sit in the middle: it fills only what the
// opaque meshes left, and transparent meshes must blend over it.
void GlRenderer::DrawMeshes(const CameraFrame& frame, const View& view, bool sky) {
    struct Item {
        const MeshRenderer* renderer;
        std::shared_ptr<const Mesh> mesh;
        const Material* material;
        Matrix4x4 model;
        float distance;
    };
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    static const Material kDefault;
    for (Renderer* renderer : frame.visible) {
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (meshRenderer == nullptr) {
            continue;
        }
        std::shared_ptr<const Mesh> mesh = meshRenderer->sharedMesh();
        if (mesh == nullptr || mesh->triangles.empty()) {
            continue;
        }
        // A dented body is drawn deformed; its placement still follows the undeformed mesh.
        if (const auto* dents = renderer->gameObject().GetComponent<BlendShapes>()) {
            mesh = dents->Blended(mesh);
        }
        const Material* material = renderer->sharedMaterial().get();
        if (material == nullptr) {
            material = &kDefault;
        }
        const auto* body = renderer->gameObject().GetComponentInParent<physics::Rigidbody>();
        // Applied from the right: fit the cube to its collider, place the object in the world,
        // then shift it to the blended pose.
        const Matrix4x4 model = Interpolation(body) * renderer->transform().localToWorldMatrix() *
                                MeshToObject(*meshRenderer);
        // The sort goes by the distance of the mesh's origin, not its nearest point. The squared
        // distance gives the same order without a root.
        const Vector3 at{model(0, 3), model(1, 3), model(2, 3)};
        Item item{meshRenderer, std::move(mesh), material, model,
                  (at - view.position).sqrMagnitude()};
        (IsTransparent(*material) ? transparent : opaque).push_back(std::move(item));
    }
    // Opaque meshes near to far, so the depth test drops hidden pixels before they are
    // shaded; transparent ones far to near, so each blends over what lies behind it.
    std::sort(opaque.begin(), opaque.end(),
              [](const Item& a, const Item& b) { return a.distance < b.distance; });
    std::sort(transparent.begin(), transparent.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });

    lit_.Use();
    SetMatrix(lit_.Uniform("uViewProjection"), view.viewProjection);
    SetFog(lit_, frame, view);
    // Used when the scene has no sun. The vector points towards the light, which is why the sun's
    // forward axis is negated below.
    Vector3 toLight = Vector3{0.35f, 1.0f, -0.45f}.normalized();
    Color lightColor{1, 0.96f, 0.88f, 1};
    if (Light* sun = RenderSettings::Sun()) {
        toLight = (sun->transform().forward() * -1.0f).normalized();
        lightColor = sun->color * sun->intensity;
    }
    glUniform3f(lit_.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    SetColor3(lit_.Uniform("uLightColor"), lightColor);
    SetColor3(lit_.Uniform("uAmbient"), frame.settings.ambientLight);
    glUniform1i(lit_.Uniform("uMainTex"), 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);

    auto draw = [&](const Item& item) {
        const Material& material = *item.material;
        SetMatrix(lit_.Uniform("uModel"), item.model);
        // The inverse transpose keeps normals at right angles to their surface under uneven
        // scaling: stretching x by 2 halves the normal's x. Its upper 3x3 part is sent column by
        // column.
        const Matrix4x4 normal = item.model.inverse().transpose();
        const float n3[9] = {normal(0, 0), normal(1, 0), normal(2, 0), normal(0, 1), normal(1, 1),
                             normal(2, 1), normal(0, 2), normal(1, 2), normal(2, 2)};
        glUniformMatrix3fv(lit_.Uniform("uNormalMatrix"), 1, GL_FALSE, n3);
        const Color color = material.color();
        glUniform4f(lit_.Uniform("uColor"), color.r, color.g, color.b, color.a);
        const auto texture = material.mainTexture();
        glUniform1i(lit_.Uniform("uHasTexture"), texture != nullptr ? 1 : 0);
        resources_.BindTexture(texture);
        const auto scale = material.mainTextureScale();
        const auto offset = material.mainTextureOffset();
        glUniform4f(lit_.Uniform("uUvTransform"), scale.x, scale.y, offset.x, offset.y);
        const bool unlit = IsUnlit(material);
        glUniform1i(lit_.Uniform("uUnlit"), unlit ? 1 : 0);
        const Color emission = !unlit && material.IsKeywordEnabled("_EMISSION")
                                   ? material.GetColor("_EmissionColor")
                                   : Color::black();
        SetColor3(lit_.Uniform("uEmission"), emission);
        const GlMesh& gl = resources_.MeshFor(item.mesh);
        glBindVertexArray(gl.vao);
        glDrawElements(GL_TRIANGLES, gl.indexCount, GL_UNSIGNED_INT, nullptr);
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& item : opaque) {
        draw(item);
    }
    if (sky) {
        DrawSky(frame, view);
        // DrawSky leaves its own program in use and culling off. The lit uniforms set above live
        // in the program, so they need not be sent again.
        lit_.Use();
        glEnable(GL_CULL_FACE);
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are hidden by opaque ones but write no depth, so one never blocks another
    // behind or in front of it.
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent) {
        draw(item);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Gives a picture of at least 1 by 1 even when there is no frame yet. An owed clear is carried out
// first, so a frame nobody has drawn into reads as black.
Bitmap GlRenderer::ReadFrame() {
    Bitmap bitmap(std::max(frame_.width, 1), std::max(frame_.height, 1));
    if (!BindFrame()) {
        return bitmap;
    }
    ClearIfPending();
    ReadPixelsInto(bitmap);
    return bitmap;
}

// A null target gives an empty bitmap.
Bitmap GlRenderer::ReadTarget(const std::shared_ptr<RenderTexture>& target) {
    if (target == nullptr) {
        return {};
    }
    const GlTarget& picture = resources_.TargetFor(target);
    Bitmap bitmap(std::max(picture.width, 1), std::max(picture.height, 1));
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    ReadPixelsInto(bitmap);
    // Whatever draws next in this frame draws into the frame, as after a camera's target.
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    return bitmap;
}

// Reads from whichever framebuffer is bound, so the caller binds it first. `readBack_` is a member
// so that repeated reads can reuse its memory.
void GlRenderer::ReadPixelsInto(Bitmap& bitmap) {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    readBack_.resize(bitmap.rgba.size());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, readBack_.data());
    // GL's rows run from the bottom. A screen shows no transparency: the picture is what a
    // player would see.
    const std::size_t row = static_cast<std::size_t>(bitmap.width) * 4;
    // Copies the rows in reverse: in a picture 3 high, output row 0 comes from GL's row 2. Every
    // fourth byte is the alpha and is then set to opaque.
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* from =
            &readBack_[static_cast<std::size_t>(bitmap.height - 1 - y) * row];
        std::uint8_t* to = &bitmap.rgba[static_cast<std::size_t>(y) * row];
        std::memcpy(to, from, row);
        for (std::size_t i = 3; i < row; i += 4) {
            to[i] = 255;
        }
    }
}

}  // namespace render::gl
