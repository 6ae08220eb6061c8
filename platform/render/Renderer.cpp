/*
 * Keeps each renderer listed in the RenderWorld for its lifetime, and resolves its material and
 * mesh when first asked. sharedMaterial builds from materialData once, and material() swaps in a
 * copy for this renderer alone. The two setters replace the material and differ in whether a later
 * material() call copies it.
 */
#include "platform/render/Renderer.h"

#include <vector>

#include "platform/engine/EngineLocal.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace render {

Renderer::Renderer() {
    RenderWorld::Current().renderers.push_back(this);
}

Renderer::~Renderer() {
    // The world may already be gone when a renderer is destroyed; then there is no list to leave.
    if (RenderWorld* world = engine::EngineLocal<RenderWorld>::TryGet()) {
        std::erase(world->renderers, this);
    }
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    if (!built_) {
        built_ = true;
        if (shared_ == nullptr) {
            auto made = std::make_shared<Material>(Shader::Find(materialData.shader));
            made->name = gameObject().name();
            made->SetColor(materialData.color);
            if (!materialData.texture.empty()) {
                made->SetMainTexture(Texture2D::Load(materialData.texture));
            }
            made->SetMainTextureOffset(materialData.textureOffset);
            made->SetMainTextureScale(materialData.textureScale);
            for (const std::string& keyword : materialData.keywords) {
                made->EnableKeyword(keyword);
            }
            shared_ = std::move(made);
        }
    }
    return shared_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    // Marking it as built makes a null material stay null; otherwise the next read would build one
    // from materialData.
    built_ = true;
    // The material may be shared, so the next material() call must make a fresh copy.
    instanced_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (!instanced_) {
        const auto& from = sharedMaterial();
        // `from` refers to shared_ itself; the copy is complete before the assignment replaces it.
        // Later calls return this same copy, so the suffix is added once.
        shared_ = from != nullptr ? std::make_shared<Material>(*from)
                                  : std::make_shared<Material>();
        shared_->name += " (Instance)";
        instanced_ = true;
    }
    return shared_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    built_ = true;
    // The given material counts as this renderer's own, so material() returns it without copying.
    instanced_ = true;
}

bool Renderer::isVisible() const {
    return enabled && gameObject().activeInHierarchy();
}

std::shared_ptr<const Mesh> MeshRenderer::sharedMesh() const {
    if (generated_) {
        return generated_;
    }
    // The lookup is repeated only when the name changes, so even a null result is kept. resolved_
    // forces the first lookup.
    if (!resolved_ || namedFor_ != mesh) {
        resolved_ = true;
        namedFor_ = mesh;
        named_ = Mesh::Find(mesh);
    }
    return named_;
}

}  // namespace render
