#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

namespace render {
class Mesh;
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace render

namespace render::gl {

// A mesh uploaded as one vertex array: position, normal, uv, colour; 32-bit indices.
struct GlMesh {
    GLuint vao = 0;
    GLuint buffers[2] = {0, 0};
    GLsizei indexCount = 0;
    std::uint64_t revision = 0;
};

// The picture of a render texture: a colour texture and a depth buffer behind one framebuffer.
struct GlTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
};

// GL copies of the model's meshes and textures, made on first use and uploaded again when
// their revision changes; a copy goes when its model object has gone (checked once a frame).
class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    const GlMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh);
    // Texture unit 0 gets the texture (white for null).
    void BindTexture(const std::shared_ptr<Texture>& texture);
    GLuint TextureFor(const std::shared_ptr<Texture>& texture);
    // The framebuffer a camera draws into for that render texture.
    const GlTarget& TargetFor(const std::shared_ptr<RenderTexture>& texture);
    // Drops copies of meshes and textures that no longer exist.
    void Collect();

    static void Resize(GlTarget& target, int width, int height);
    static void Release(GlTarget& target);

private:
    struct MeshEntry {
        std::weak_ptr<const Mesh> owner;
        GlMesh gl;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> owner;
        GLuint id = 0;
        std::uint64_t revision = 0;
        GlTarget target;
    };

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
    GLuint white_ = 0;
};

}  // namespace render::gl
