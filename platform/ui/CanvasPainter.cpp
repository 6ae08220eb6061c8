#include "platform/ui/CanvasPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace ui {

using engine::Color;
using engine::Vector2;
using render::OverlayQuad;

namespace {

// An element's rectangle on the screen: a point at (u, v) of the rectangle (0..1 each way)
// lands at origin + across * u + upward * v, whatever the element's rotation and scale.
struct Frame {
    Vector2 origin;
    Vector2 across;
    Vector2 upward;
    Rect local;

    Vector2 At(float u, float v) const { return origin + across * u + upward * v; }
    // A point in the element's own units (relative to its pivot).
    Vector2 Local(float x, float y) const {
        return At((x - local.x) / std::max(local.width, 1e-6f),
                  (y - local.y) / std::max(local.height, 1e-6f));
    }
    float pixelsPerUnitX() const { return across.magnitude() / std::max(local.width, 1e-6f); }
    float pixelsPerUnitY() const { return upward.magnitude() / std::max(local.height, 1e-6f); }
};

Frame FrameOf(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    Frame frame;
    frame.origin = {corners[0].x, corners[0].y};
    frame.across = Vector2{corners[3].x, corners[3].y} - frame.origin;
    frame.upward = Vector2{corners[1].x, corners[1].y} - frame.origin;
    frame.local = rect.rect();
    return frame;
}

// Appends the part of the rectangle between (u0, v0) and (u1, v1), showing the texture's
// region between (s0, t0) and (s1, t1).
void AddPart(render::OverlayBatch& batch, const Frame& frame, float u0, float v0, float u1,
             float v1, float s0, float t0, float s1, float t1, const Color& color,
             const std::shared_ptr<render::Texture>& texture) {
    if (u1 <= u0 || v1 <= v0) {
        return;
    }
    OverlayQuad quad;
    quad.corners = {frame.At(u0, v0), frame.At(u0, v1), frame.At(u1, v1), frame.At(u1, v0)};
    quad.uv = {Vector2{s0, t0}, Vector2{s0, t1}, Vector2{s1, t1}, Vector2{s1, t0}};
    quad.color = color;
    quad.texture = texture;
    batch.quads.push_back(std::move(quad));
}

void PaintImage(render::OverlayBatch& batch, const Image& image, const Frame& frame,
                const Color& color) {
    std::shared_ptr<render::Texture2D> sprite;
    if (!image.sprite.empty()) {
        sprite = SpriteLibrary::Current().Texture(image.sprite);
    }
    if (sprite == nullptr) {
        AddPart(batch, frame, 0, 0, image.type == Image::Type::Filled ? image.fillAmount() : 1, 1,
                0, 0, 1, 1, color, nullptr);
        return;
    }
    const float w = static_cast<float>(sprite->width());
    const float h = static_cast<float>(sprite->height());
    if (image.type == Image::Type::Sliced) {
        const engine::Vector4 border = SpriteLibrary::Current().Border(image.sprite);
        // Borders keep one sprite pixel per canvas unit, shrunk together when the rectangle is
        // smaller than they are.
        const float width = std::max(frame.local.width, 1e-6f);
        const float height = std::max(frame.local.height, 1e-6f);
        const float fitX = std::min(1.0f, width / std::max(border.x + border.z, 1e-6f));
        const float fitY = std::min(1.0f, height / std::max(border.y + border.w, 1e-6f));
        const float us[4] = {0, border.x * fitX / width, 1 - border.z * fitX / width, 1};
        const float vs[4] = {0, border.y * fitY / height, 1 - border.w * fitY / height, 1};
        const float ss[4] = {0, border.x / w, 1 - border.z / w, 1};
        const float ts[4] = {0, border.y / h, 1 - border.w / h, 1};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                AddPart(batch, frame, us[column], vs[row], us[column + 1], vs[row + 1], ss[column],
                        ts[row], ss[column + 1], ts[row + 1], color, sprite);
            }
        }
        return;
    }
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (image.preserveAspect && frame.local.width > 0 && frame.local.height > 0) {
        const float rectAspect = frame.local.width / frame.local.height;
        const float spriteAspect = w / std::max(h, 1.0f);
        if (spriteAspect > rectAspect) {
            const float used = rectAspect / spriteAspect;
            v0 = (1 - used) * 0.5f;
            v1 = 1 - v0;
        } else {
            const float used = spriteAspect / rectAspect;
            u0 = (1 - used) * 0.5f;
            u1 = 1 - u0;
        }
    }
    float s1 = 1;
    if (image.type == Image::Type::Filled) {
        u1 = u0 + (u1 - u0) * image.fillAmount();
        s1 = image.fillAmount();
    }
    AddPart(batch, frame, u0, v0, u1, v1, 0, 0, s1, 1, color, sprite);
}

void PaintRawImage(render::OverlayBatch& batch, const RawImage& raw, const Frame& frame,
                   const Color& color) {
    std::shared_ptr<render::Texture> texture = raw.mainTexture;
    if (texture == nullptr && !raw.texture.empty()) {
        texture = SpriteLibrary::Current().Texture(raw.texture);
    }
    AddPart(batch, frame, 0, 0, 1, 1, raw.uvPosition.x, raw.uvPosition.y,
            raw.uvPosition.x + raw.uvSize.x, raw.uvPosition.y + raw.uvSize.y, color, texture);
}

void PaintText(render::OverlayBatch& batch, const Text& text, const Frame& frame,
               const Color& color) {
    const auto font = text.font();
    if (font == nullptr || text.text().empty()) {
        return;
    }
    const Rect& rect = frame.local;
    const int size = text.fontSize();
    const std::vector<std::string> lines = text.Lines(rect.width);
    const float lineHeight = text.LineHeight();
    const float block = lineHeight * static_cast<float>(lines.size());
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    float top = rect.yMax();
    if (row == 1) {
        top = rect.center().y + block * 0.5f;
    } else if (row == 2) {
        top = rect.yMin() + block;
    }
    // Glyphs are drawn at the size they show on the screen, so they stay sharp.
    const float scale = frame.pixelsPerUnitY();
    const float pixelSize = static_cast<float>(size) * scale;
    GlyphAtlas& atlas = GlyphAtlas::Current();
    float baseline = top - font->Ascent(size) - (lineHeight - font->LineHeight(size)) * 0.5f;
    for (const std::string& line : lines) {
        const float width = font->MeasureWidth(line, size);
        float pen = rect.xMin();
        if (column == 1) {
            pen = rect.center().x - width * 0.5f;
        } else if (column == 2) {
            pen = rect.xMax() - width;
        }
        char32_t previous = 0;
        for (std::size_t i = 0; i < line.size();) {
            const char32_t c = NextCodePoint(line, i);
            if (previous != 0) {
                pen += font->Kerning(previous, c, size);
            }
            previous = c;
            IFontFace* face = font->FaceFor(c);
            if (face != nullptr) {
                if (const GlyphAtlas::Entry* glyph = atlas.Get(*face, c, pixelSize);
                    glyph != nullptr && glyph->width > 0) {
                    // The pen on the screen, snapped to whole pixels so a glyph's pixels land
                    // on the screen's one for one.
                    const Vector2 at = frame.Local(pen, baseline);
                    const float x0 = std::round(at.x) + static_cast<float>(glyph->left);
                    const float y1 = std::round(at.y) + static_cast<float>(glyph->top);
                    const float x1 = x0 + static_cast<float>(glyph->width);
                    const float y0 = y1 - static_cast<float>(glyph->height);
                    OverlayQuad quad;
                    quad.corners = {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1},
                                    Vector2{x1, y0}};
                    // Atlas pixels for now; made texture coordinates once the atlas has
                    // stopped growing this frame.
                    const auto gx0 = static_cast<float>(glyph->x);
                    const auto gx1 = static_cast<float>(glyph->x + glyph->width);
                    const auto gy0 = static_cast<float>(glyph->y);
                    const auto gy1 = static_cast<float>(glyph->y + glyph->height);
                    quad.uv = {Vector2{gx0, gy1}, Vector2{gx0, gy0}, Vector2{gx1, gy0},
                               Vector2{gx1, gy1}};
                    quad.color = color;
                    quad.texture = atlas.texture();
                    batch.quads.push_back(std::move(quad));
                }
            }
            pen += font->Advance(c, size);
        }
        baseline -= lineHeight;
    }
}

void PaintBranch(render::OverlayBatch& batch, const engine::GameObject& object, float alpha) {
    if (!object.activeSelf()) {
        return;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->enabled()) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        }
    }
    const RectTransform* rect = RectTransform::Of(object);
    if (rect != nullptr && alpha > 0) {
        const Frame frame = FrameOf(*rect);
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->enabled()) {
                continue;
            }
            Color color = graphic->color;
            color.a *= alpha;
            if (color.a <= 0) {
                continue;
            }
            if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                PaintText(batch, *text, frame, color);
            } else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                PaintImage(batch, *image, frame, color);
            } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
                PaintRawImage(batch, *raw, frame, color);
            }
        }
    }
    for (const auto& child : object.children()) {
        PaintBranch(batch, *child, alpha);
    }
}

}  // namespace

void CanvasPainter::Paint(render::OverlayBatch& batch) {
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    std::reverse(canvases.begin(), canvases.end());
    for (const Canvas* canvas : canvases) {
        if (canvas->gameObject().activeInHierarchy()) {
            PaintBranch(batch, canvas->gameObject(), 1);
        }
    }
    GlyphAtlas& atlas = GlyphAtlas::Current();
    atlas.Commit();
    const auto width = static_cast<float>(atlas.texture()->width());
    const auto height = static_cast<float>(atlas.texture()->height());
    for (OverlayQuad& quad : batch.quads) {
        if (quad.texture == atlas.texture()) {
            for (Vector2& uv : quad.uv) {
                uv = {uv.x / width, 1 - uv.y / height};
            }
        }
    }
}

}  // namespace ui
