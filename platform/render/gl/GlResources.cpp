/*
 * Keeps GL objects in step with the model's meshes and textures. Two maps keyed by object address
 * hold the GL names, a weak pointer to the owner and the revision last uploaded; a lookup compares
 * them and uploads or rebuilds only on a difference. Render textures share the texture map but get
 * a framebuffer instead of uploaded pixels. Lookups, Collect and the destructor all call GL, so
 * the context must be current.
 */
#include "platform/render/gl/GlResources.h"

#include <cstring>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace render::gl {

namespace {

// Interleaves the vertex data into one buffer and records its layout in the vertex array. Normals,
// uvs and colours are read at the vertex's index, so they must be at least as long as the
// positions. A repeated call keeps the GL names and replaces the contents.
void Upload(const Mesh& mesh, GlMesh& gl) {
    if (gl.vao == 0) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(2, gl.buffers);
    }
    std::vector<float> vertices;
    vertices.reserve(mesh.vertices.size() * 12);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& p = mesh.vertices[i];
        const auto& n = mesh.normals[i];
        const auto& t = mesh.uv[i];
        const auto& c = mesh.colors[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a});
    }
    // Bound first because the vertex array records the index buffer binding and the attribute
    // pointers set below.
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(std::uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    const GLint sizes[] = {3, 3, 2, 4};
    // Counted in floats: 0, 3, 6 and 8, so the colour starts at byte 32 of a 48-byte vertex.
    // Attributes 0 to 3 match the locations in the lit vertex shader.
    std::size_t offset = 0;
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attribute]);
    }
    glBindVertexArray(0);
    gl.indexCount = static_cast<GLsizei>(mesh.triangles.size());
    gl.revision = mesh.revision();
}

// Leaves the old names in the struct, so the caller must drop the entry afterwards.
void Free(GlMesh& gl) {
    if (gl.vao != 0) {
        glDeleteVertexArrays(1, &gl.vao);
        glDeleteBuffers(2, gl.buffers);
    }
}

void UploadPixels(const Bitmap& pixels, GLuint id) {
    // Bitmaps keep the top row first; GL's first row is the bottom, where v = 0 is.
    std::vector<std::uint8_t> flipped(pixels.rgba.size());
    const std::size_t row = static_cast<std::size_t>(pixels.width) * 4;
    for (int y = 0; y < pixels.height; ++y) {
        // With a height of 4, row 0 lands in row 3 and row 1 in row 2.
        std::memcpy(&flipped[static_cast<std::size_t>(pixels.height - 1 - y) * row],
                    &pixels.rgba[static_cast<std::size_t>(y) * row], row);
    }
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, flipped.data());
    // Built from level 0, so it must follow the upload; the minifying filter below reads the
    // smaller levels.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

GlResources::GlResources() {
    glGenTextures(1, &white_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and this texture has one level, so it would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlResources::~GlResources() {
    for (auto& [key, entry] : meshes_) {
        Free(entry.gl);
    }
    for (auto& [key, entry] : textures_) {
        if (entry.id != 0) {
            glDeleteTextures(1, &entry.id);
        }
        Release(entry.target);
    }
    glDeleteTextures(1, &white_);
}

// The mesh must not be null. The returned reference points into the map: adding other meshes
// leaves it valid, but Collect ends it once the mesh has gone.
const GlMesh& GlResources::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    MeshEntry& entry = meshes_[mesh.get()];
    if (entry.owner.lock() != mesh) {
        // A new mesh at the address of one that has gone.
        entry.owner = mesh;
        entry.gl.revision = 0;
    }
    if (entry.gl.revision != mesh->revision() || entry.gl.vao == 0) {
        Upload(*mesh, entry.gl);
    }
    return entry.gl;
}

// Gives white for null, an empty picture or an unhandled texture type, so a shader that multiplies
// by the texel keeps its own colour. An upload here changes what the active texture unit has
// bound.
GLuint GlResources::TextureFor(const std::shared_ptr<Texture>& texture) {
    if (texture == nullptr) {
        return white_;
    }
    if (auto target = std::dynamic_pointer_cast<RenderTexture>(texture)) {
        return TargetFor(target).color;
    }
    auto* picture = dynamic_cast<Texture2D*>(texture.get());
    if (picture == nullptr || picture->pixels().empty()) {
        return white_;
    }
    TextureEntry& entry = textures_[texture.get()];
    if (entry.owner.lock() != texture) {
        entry.owner = texture;
        entry.revision = 0;
    }
    if (entry.id == 0) {
        glGenTextures(1, &entry.id);
    }
    // The storage is specified anew on each upload, so a picture may change size and keep its id.
    if (entry.revision != picture->revision()) {
        UploadPixels(picture->pixels(), entry.id);
        entry.revision = picture->revision();
    }
    return entry.id;
}

void GlResources::BindTexture(const std::shared_ptr<Texture>& texture) {
    // Chosen before TextureFor runs, because an upload inside it binds on the active unit; the
    // bind below then settles what unit 0 holds.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(texture));
}

// The texture must not be null. A rebuild discards the old picture and leaves the new framebuffer
// bound, while an unchanged size touches no binding, so callers have to bind the framebuffer
// themselves.
const GlTarget& GlResources::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
    TextureEntry& entry = textures_[texture.get()];
    if (entry.owner.lock() != texture) {
        entry.owner = texture;
        // This also sets the size to 0, so the test below rebuilds the target for its new owner.
        Release(entry.target);
    }
    if (entry.target.width != texture->width() || entry.target.height != texture->height()) {
        Resize(entry.target, texture->width(), texture->height());
    }
    return entry.target;
}

void GlResources::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            Free(it->second.gl);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.id != 0) {
                glDeleteTextures(1, &it->second.id);
            }
            Release(it->second.target);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Rebuilds all three GL objects, even at the same size. The picture is undefined until something
// clears or draws it.
void GlResources::Resize(GlTarget& target, int width, int height) {
    Release(target);
    target.width = width;
    target.height = height;
    glGenFramebuffers(1, &target.framebuffer);
    glGenTextures(1, &target.color);
    glGenRenderbuffers(1, &target.depth);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // No mipmaps are made for this texture, so the filter must read level 0 alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
}

// Resize makes the three names together, so a non-zero framebuffer stands for all of them. The
// reset at the end lets a second call do nothing.
void GlResources::Release(GlTarget& target) {
    if (target.framebuffer != 0) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.color);
        glDeleteRenderbuffers(1, &target.depth);
    }
    target = GlTarget{};
}

}  // namespace render::gl
