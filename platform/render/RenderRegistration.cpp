/*
 * Pairs text names with the render module's components, value structs, enum values and member
 * pointers, in a registry the caller passes in. It creates no components and keeps no state; a
 * single call adds the whole set. The strings are the names the registry knows, and the member
 * pointers say where each value lives.
 */
#include "platform/render/RenderRegistration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/render/Animation.h"
#include "platform/render/BlendShapes.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace render {

void RegisterRenderTypes(engine::ComponentRegistry& registry) {
    // Each name is tied to its enumerator explicitly, so reordering the enum does not change what
    // a name means.
    registry.RegisterEnum<CameraClearFlags>("CameraClearFlags",
                                            {{"Skybox", CameraClearFlags::Skybox},
                                             {"SolidColor", CameraClearFlags::SolidColor},
                                             {"Depth", CameraClearFlags::Depth},
                                             {"Nothing", CameraClearFlags::Nothing}});
    // The string and the C++ member are separate: renaming the member leaves the registered name
    // alone, while changing the string changes the name that users of the registry must give. A
    // new member is not registered until it gets its own line.
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth);
    // Registered as a struct because it is a value held inside a renderer, not a component of its
    // own.
    registry.RegisterStruct<MaterialData>("MaterialData")
        .Field("shader", &MaterialData::shader)
        .Field("color", &MaterialData::color)
        .Field("texture", &MaterialData::texture)
        .Field("textureOffset", &MaterialData::textureOffset)
        .Field("textureScale", &MaterialData::textureScale)
        .Field("keywords", &MaterialData::keywords);
    // The name "material" leads to materialData, the description, not to a built Material.
    // Renderer::sharedMaterial reads that description once, so values written after the first use
    // do not reach the material already built. The mesh name differs: sharedMesh compares it on
    // each call that has no generated mesh.
    registry.Register<MeshRenderer>("MeshRenderer")
        .Field("enabled", &MeshRenderer::enabled)
        .Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::materialData);
    // BlendShapes adds its own entries to the same registry, so changes to them belong there.
    BlendShapes::Register(registry);
    registry.Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity);
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("gravityModifier", &ParticleSystem::gravityModifier);
    registry.RegisterStruct<AnimationClipInfo>("AnimationClipInfo")
        .Field("name", &AnimationClipInfo::name)
        .Field("length", &AnimationClipInfo::length)
        .Field("loop", &AnimationClipInfo::loop);
    // Stop is bound as a method beside the fields, the only one this function binds itself.
    registry.Register<Animation>("Animation")
        .Field("clips", &Animation::clips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Method("Stop", &Animation::Stop);
}

}  // namespace render
