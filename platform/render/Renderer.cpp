#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/engine/EngineLocal.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/RenderWorld.h"

namespace render {

Renderer::Renderer() {
    RenderWorld::Current().renderers.push_back(this);
}

Renderer::~Renderer() {
    if (RenderWorld* world = engine::EngineLocal<RenderWorld>::TryGet()) {
        std::erase(world->renderers, this);
    }
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    instanced_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (!instanced_) {
        shared_ = shared_ != nullptr ? std::make_shared<Material>(*shared_)
                                     : std::make_shared<Material>();
        shared_->name += " (Instance)";
        instanced_ = true;
    }
    return shared_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    instanced_ = true;
}

bool Renderer::isVisible() const {
    return enabled && gameObject().activeInHierarchy();
}

}  // namespace render
