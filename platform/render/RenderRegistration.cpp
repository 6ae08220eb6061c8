#include "platform/render/RenderRegistration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/render/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace render {

void RegisterRenderTypes(engine::ComponentRegistry& registry) {
    registry.RegisterEnum<CameraClearFlags>("CameraClearFlags",
                                            {{"Skybox", CameraClearFlags::Skybox},
                                             {"SolidColor", CameraClearFlags::SolidColor},
                                             {"Depth", CameraClearFlags::Depth},
                                             {"Nothing", CameraClearFlags::Nothing}});
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth);
    registry.Register<MeshRenderer>("MeshRenderer")
        .Field("enabled", &MeshRenderer::enabled)
        .Field("mesh", &MeshRenderer::mesh);
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime);
    registry.RegisterStruct<AnimationClipInfo>("AnimationClipInfo")
        .Field("name", &AnimationClipInfo::name)
        .Field("length", &AnimationClipInfo::length)
        .Field("loop", &AnimationClipInfo::loop);
    registry.Register<Animation>("Animation")
        .Field("clips", &Animation::clips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Method("Stop", &Animation::Stop);
}

}  // namespace render
