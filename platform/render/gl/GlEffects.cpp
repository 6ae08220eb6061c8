// Everything drawn as streamed quads: skid marks, blob shadows under moving bodies,
// camera-facing particles, and the canvases' overlay.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidMarks.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlRenderer.h"

namespace render::gl {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector3;

namespace {

// How dark the ground under a body gets, and from what height its shadow has faded to the
// least it shows (metres).
constexpr float kShadowAlpha = 0.55f;
constexpr float kShadowFadeHeight = 25.0f;
constexpr float kShadowLowestAlpha = 0.15f;
// Length of the ray that looks for ground. It starts 0.5 above the body's centre, so ground more
// than 79.5 below the centre gets no shadow.
constexpr float kShadowReach = 80.0f;
// Skid marks sit this far above the ground they mark, so they never fight it for depth.
constexpr float kMarkLift = 0.03f;
// Opacity of a mark at full intensity; an intensity of 0.5 gives 0.325.
constexpr float kMarkAlpha = 0.65f;

// Scrambles the bits so that neighbouring inputs give unrelated results. The multiplications are
// meant to wrap, which unsigned arithmetic defines.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A repeatable number from 0 up to, but not reaching, 1: the low 24 bits divided by 2^24, which a
// float holds exactly. The same seed and salt give the same number in every frame, so a particle
// keeps its look without storing it; different salts give one particle independent values.
float Unit(std::uint32_t seed, std::uint32_t salt) {
    return static_cast<float>(Hash(seed * 0x9e3779b9U + salt) & 0xFFFFFF) / 16777216.0f;
}

// The mask has one bit per layer: an object on layer 3 is seen when bit 8 is set. `frame.source`
// must not be null, which Draw checks before any effect runs.
bool SeenBy(const CameraFrame& frame, const engine::GameObject& object) {
    return (frame.source->cullingMask & (1 << object.layer())) != 0;
}

}  // namespace

// Uploads the triangles, already in world space, and draws them in one call in the order given.
// They are tested against the depth the meshes left but write none, so overlapping sprites blend
// instead of cutting holes in each other.
void GlRenderer::DrawSprites(const std::vector<SpriteVertex>& vertices, bool round,
                             const View& view, const CameraFrame& frame) {
    if (vertices.empty()) {
        return;
    }
    sprite_.Use();
    glUniformMatrix4fv(sprite_.Uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection.m);
    glUniform1i(sprite_.Uniform("uRound"), round ? 1 : 0);
    SetFog(sprite_, frame, view);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    // The whole buffer is replaced each time, so the shadows can reuse it straight after the skid
    // marks.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by alpha, while the target's own alpha builds up as coverage: 0.5 drawn over
    // 0.5 gives 0.75, and an opaque target stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    // Depth writes must come back on, since glClear skips the depth buffer while they are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

namespace {

// Takes the corners in order around the quad and splits it along the diagonal from corner 0 to
// corner 2. The values go out in the order of the attribute layout set up in GlRenderer::Create:
// position, uv, colour.
void PushQuad(std::vector<GlRenderer::SpriteVertex>& out, const Vector3 (&c)[4],
              const Color& color) {
    static const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i : {0, 1, 2, 0, 2, 3}) {
        out.push_back(
            {c[i].x, c[i].y, c[i].z, uv[i][0], uv[i][1], color.r, color.g, color.b, color.a});
    }
}

}  // namespace

// Each section names the one before it by index, and a quad bridges the two. Only the first
// SkidMarks object found is drawn.
void GlRenderer::DrawSkidMarks(const CameraFrame& frame, const View& view) {
    const auto* marks = engine::FindFirstObject<physics::SkidMarks>();
    if (marks == nullptr || !SeenBy(frame, marks->gameObject())) {
        return;
    }
    std::vector<SpriteVertex> vertices;
    const auto& sections = marks->sections();
    for (const auto& section : sections) {
        // A section without a valid predecessor begins a strip: it draws nothing itself and serves
        // only as the start of the next quad.
        if (section.previous < 0 || section.previous >= static_cast<int>(sections.size())) {
            continue;
        }
        const auto& from = sections[static_cast<std::size_t>(section.previous)];
        // Both ends are raised along the newer section's normal, and its intensity sets the
        // opacity of the whole quad.
        const Vector3 lift = section.normal * kMarkLift;
        const Vector3 corners[4] = {from.left + lift, section.left + lift, section.right + lift,
                                    from.right + lift};
        PushQuad(
            vertices, corners,
            Color(0.08f, 0.08f, 0.08f, kMarkAlpha * std::clamp(section.intensity, 0.0f, 1.0f)));
    }
    DrawSprites(vertices, false, view, frame);
}

// Works in two passes. The first merges the boxes of a body's visible meshes into one rectangle in
// the body's own x and z; the second looks for the ground below each body and lays a round sprite
// of that size on it. Meshes without a body, or with a kinematic one, cast none.
void GlRenderer::DrawShadows(const CameraFrame& frame, const View& view) {
    struct Footprint {
        // Starts inside out, so the first corner sets both ends of each range.
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    };
    std::unordered_map<const physics::Rigidbody*, Footprint> bodies;
    for (Renderer* renderer : frame.visible) {
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        const auto* body = renderer->gameObject().GetComponentInParent<physics::Rigidbody>();
        if (meshRenderer == nullptr || body == nullptr || body->isKinematic()) {
            continue;
        }
        const auto mesh = meshRenderer->sharedMesh();
        if (mesh == nullptr) {
            continue;
        }
        // The renderer's box in the body's own axes: the shadow is the body's footprint.
        const Matrix4x4 toBody = body->transform().worldToLocalMatrix() *
                                 renderer->transform().localToWorldMatrix() *
                                 MeshToObject(*meshRenderer);
        const Vector3 c = mesh->boundsCenter();
        const Vector3 h = mesh->boundsSize() * 0.5f;
        Footprint& print = bodies[body];
        // The low three bits of `corner` choose the sides: 5 is binary 101 and means +x, -y, +z.
        // All eight are needed, because a mesh turned against its body can have any of them
        // outermost. The height is then dropped.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local{c.x + ((corner & 1) ? h.x : -h.x),
                                c.y + ((corner & 2) ? h.y : -h.y),
                                c.z + ((corner & 4) ? h.z : -h.z)};
            const Vector3 p = toBody.MultiplyPoint3x4(local);
            print.minX = std::min(print.minX, p.x);
            print.maxX = std::max(print.maxX, p.x);
            print.minZ = std::min(print.minZ, p.z);
            print.maxZ = std::max(print.maxZ, p.z);
        }
    }
    std::vector<SpriteVertex> vertices;
    for (const auto& [body, print] : bodies) {
        // The same corrected pose the meshes are drawn with, so the shadow does not slip against
        // its body between physics steps.
        const Matrix4x4 pose = Interpolation(body) * body->transform().localToWorldMatrix();
        const Vector3 centre = pose.MultiplyPoint3x4(
            {(print.minX + print.maxX) * 0.5f, 0, (print.minZ + print.maxZ) * 0.5f});
        physics::RaycastHit ground;
        bool found = false;
        // The ray starts a little above the centre so that a body resting on or sunk slightly into
        // the ground still finds it. It may meet the body's own colliders on the way, so all hits
        // are asked for and the first one that belongs to something else is taken.
        for (const auto& hit :
             physics::Physics::RaycastAll(centre + Vector3::up() * 0.5f, Vector3::down(),
                                          kShadowReach, physics::Physics::kDefaultRaycastLayers,
                                          physics::QueryTriggerInteraction::Ignore)) {
            if (hit.rigidbody != body) {
                ground = hit;
                found = true;
                break;
            }
        }
        if (!found) {
            continue;
        }
        // A body 10 above the ground gets 0.55 * (1 - 10/25) = 0.33. From 21.25 upwards the lower
        // limit holds, and the result stays at 0.55 * 0.15 = 0.0825.
        const float height = std::max(centre.y - ground.point.y, 0.0f);
        const float alpha =
            kShadowAlpha * std::clamp(1 - height / kShadowFadeHeight, kShadowLowestAlpha, 1.0f);
        // The footprint's axes laid onto the ground under the body.
        const Vector3 normal = ground.normal.normalized();
        // Taking away the part along the normal lays the body's forward axis flat on the ground.
        // Nothing is left when the body points straight along the normal, and the world's forward
        // axis stands in.
        Vector3 forward = pose.MultiplyVector(Vector3::forward());
        forward = (forward - normal * Vector3::Dot(forward, normal)).normalized();
        if (forward.sqrMagnitude() < 1e-6f) {
            forward = Vector3::forward();
        }
        const Vector3 right = Vector3::Cross(normal, forward).normalized();
        // 0.55 instead of half makes the shadow a tenth wider than the footprint: 2 across becomes
        // 2.2.
        const float halfX = (print.maxX - print.minX) * 0.55f;
        const float halfZ = (print.maxZ - print.minZ) * 0.55f;
        const Vector3 at = ground.point + normal * kMarkLift;
        const Vector3 corners[4] = {
            at - right * halfX - forward * halfZ, at - right * halfX + forward * halfZ,
            at + right * halfX + forward * halfZ, at + right * halfX - forward * halfZ};
        PushQuad(vertices, corners, Color(0, 0, 0, alpha));
    }
    DrawSprites(vertices, true, view, frame);
}

// No particle position is stored. Each one is worked out afresh from its age, its seed and the
// system's present settings, so changing a setting also moves particles already in flight.
void GlRenderer::DrawParticles(const CameraFrame& frame, const View& view) {
    std::vector<SpriteVertex> vertices;
    const Vector3 gravity = physics::Physics::gravity();
    for (const ParticleSystem* system : RenderWorld::Current().particleSystems) {
        if (system->particleCount() == 0 || !SeenBy(frame, system->gameObject())) {
            continue;
        }
        const auto* body = system->gameObject().GetComponentInParent<physics::Rigidbody>();
        const Matrix4x4 emitter = Interpolation(body) * system->transform().localToWorldMatrix();
        const Vector3 origin{emitter(0, 3), emitter(1, 3), emitter(2, 3)};
        const Vector3 forward = emitter.MultiplyVector(Vector3::forward()).normalized();
        const Vector3 side = emitter.MultiplyVector(Vector3::right()).normalized();
        const Vector3 lift = emitter.MultiplyVector(Vector3::up()).normalized();
        // Particles were let go where the emitter was: a moving emitter leaves them behind.
        const Vector3 carried =
            body != nullptr && !body->isKinematic() ? body->velocity() : Vector3::zero();
        // The radius of the emission cone at distance 1: an angle of 45 degrees gives 1.
        const float spread = std::tan(system->spreadAngle * engine::Mathf::Deg2Rad);
        // Keeps the division by the lifetime below defined when it is set to 0.
        const float life = std::max(system->startLifetime, 0.001f);
        const auto& ages = system->particleAges();
        const auto& seeds = system->particleSeeds();
        for (std::size_t i = 0; i < ages.size(); ++i) {
            const float age = ages[i];
            const std::uint32_t seed = seeds[i];
            const float t = std::clamp(age / life, 0.0f, 1.0f);
            const float angle = Unit(seed, 1) * 2 * engine::Mathf::PI;
            // The square root spreads directions evenly over the cone's disc: a quarter of them
            // fall within half the radius, which is a quarter of the area. Without it they would
            // crowd around the axis.
            const float off = std::sqrt(Unit(seed, 2)) * spread;
            const Vector3 direction =
                (forward + side * (std::cos(angle) * off) + lift * (std::sin(angle) * off))
                    .normalized();
            const float speed = system->startSpeed * (0.6f + 0.4f * Unit(seed, 3));
            // Flight along the direction, minus the way the emitter's body has moved on, plus the
            // fall. At age 0.5 a speed of 4 gives 2 forward, and a body moving at 10 leaves the
            // particle 5 behind. The body's present velocity is used for the whole age, so the
            // trail shifts when that velocity changes.
            const Vector3 position = origin + direction * (speed * age) - carried * age +
                                     gravity * (0.5f * system->gravityModifier * age * age);
            // Grows from 0.6 to 1.4 of the start size over its life, times a fixed 0.8 to 1.2 per
            // particle. Halfway through, the growth factor is 1 and the alpha below is down to a
            // quarter.
            const float size =
                system->startSize * (0.6f + 0.8f * t) * (0.8f + 0.4f * Unit(seed, 4));
            Color color = system->startColor;
            color.a *= (1 - t) * (1 - t);
            // Built from the camera's right and up axes, which turns each quad to face the
            // picture.
            const Vector3 r = view.right * (size * 0.5f);
            const Vector3 u = view.up * (size * 0.5f);
            const Vector3 corners[4] = {position - r - u, position - r + u, position + r + u,
                                        position + r - u};
            PushQuad(vertices, corners, color);
        }
    }
    DrawSprites(vertices, true, view, frame);
}

// Draws the batch over the frame in the order its quads are listed. An earlier camera may have
// left its own render texture bound, so the frame is bound again first.
void GlRenderer::DrawOverlay(const OverlayBatch& batch) {
    if (batch.quads.empty() || !BindFrame()) {
        return;
    }
    // With no camera before it the frame may still hold old pixels; blending needs the clear to
    // happen now.
    ClearIfPending();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlay_.Use();
    glUniform2f(overlay_.Uniform("uScreen"), static_cast<float>(frame_.width),
                static_cast<float>(frame_.height));
    glUniform1i(overlay_.Uniform("uTexture"), 0);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
    std::vector<float> vertices;
    // Six vertices of eight floats make 48 per quad. Reserving for the whole batch covers even a
    // single run that takes in all of it.
    vertices.reserve(batch.quads.size() * 48);
    // Quads in a row that share a texture go in one draw.
    std::size_t first = 0;
    while (first < batch.quads.size()) {
        // Only neighbours are joined, because later quads must cover earlier ones: textures A A B
        // A take three draws, not two. The comparison uses GL names, so different texture objects
        // that resolve to the same name share a draw.
        const GLuint texture = resources_.TextureFor(batch.quads[first].texture);
        std::size_t last = first;
        vertices.clear();
        while (last < batch.quads.size() &&
               (last == first || resources_.TextureFor(batch.quads[last].texture) == texture)) {
            const OverlayQuad& quad = batch.quads[last];
            for (int i : {0, 1, 2, 0, 2, 3}) {
                const auto& p = quad.corners[static_cast<std::size_t>(i)];
                const auto& t = quad.uv[static_cast<std::size_t>(i)];
                vertices.insert(vertices.end(), {p.x, p.y, t.x, t.y, quad.color.r, quad.color.g,
                                                 quad.color.b, quad.color.a});
            }
            ++last;
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 8));
        first = last;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace render::gl
