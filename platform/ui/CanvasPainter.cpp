/*
 * Walks the object tree of each root canvas, appends quads to the batch, and finally converts the
 * glyph quads' texture coordinates. PaintBranch carries the alpha down and passes each graphic to
 * the painter for its type. The image painters work in 0..1 coordinates of the rectangle, which
 * AddPart maps to the screen through the frame. Glyph coordinates stay in atlas pixels until every
 * canvas has been walked.
 */
#include "platform/ui/CanvasPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasFrame.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextPainter.h"

namespace ui {

using engine::Color;
using engine::Vector2;
using render::OverlayQuad;

namespace {

using Frame = CanvasFrame;

// Appends the part of the rectangle between (u0, v0) and (u1, v1), showing the texture's
// region between (s0, t0) and (s1, t1).
void AddPart(render::OverlayBatch& batch, const Frame& frame, float u0, float v0, float u1,
             float v1, float s0, float t0, float s1, float t1, const Color& color,
             const std::shared_ptr<render::Texture>& texture) {
    // Drops empty parts, such as the column of a zero border or an image filled to 0.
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
    // Without a sprite the image is a plain block of its colour, which a fill still shortens from
    // the right.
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
        // Borders of 30 and 30 in a width of 40 give 40 / 60 = 0.667, so each takes 20 units and
        // the middle column closes up. The tiny minimum avoids a division by zero when there are
        // no borders.
        const float fitX = std::min(1.0f, width / std::max(border.x + border.z, 1e-6f));
        const float fitY = std::min(1.0f, height / std::max(border.y + border.w, 1e-6f));
        // us and vs cut the rectangle, ss and ts the texture, with x, y, z, w as the left, bottom,
        // right and top borders. Only the rectangle's cuts use the fit, so shrunken borders still
        // show their whole part of the sprite.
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
        // The sprite is centred along the axis where it falls short. A 200x100 sprite in a 100x100
        // rectangle has aspects 2 and 1, so used is 0.5 and v runs from 0.25 to 0.75.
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
        // Quad and texture are cut by the same share, so the sprite is revealed from the left
        // instead of squeezed. It follows the aspect fit: u from 0.25 to 0.75 filled to 0.5 ends
        // at 0.5.
        u1 = u0 + (u1 - u0) * image.fillAmount();
        s1 = image.fillAmount();
    }
    AddPart(batch, frame, u0, v0, u1, v1, 0, 0, s1, 1, color, sprite);
}

void PaintRawImage(render::OverlayBatch& batch, const RawImage& raw, const Frame& frame,
                   const Color& color) {
    std::shared_ptr<render::Texture> texture = raw.mainTexture;
    // A texture set directly wins over the named one.
    if (texture == nullptr && !raw.texture.empty()) {
        texture = SpriteLibrary::Current().Texture(raw.texture);
    }
    AddPart(batch, frame, 0, 0, 1, 1, raw.uvPosition.x, raw.uvPosition.y,
            raw.uvPosition.x + raw.uvSize.x, raw.uvPosition.y + raw.uvSize.y, color, texture);
}

void PaintBranch(render::OverlayBatch& batch, const engine::GameObject& object, float alpha) {
    if (!object.activeSelf()) {
        return;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->enabled()) {
            // With 0.5 inherited, a group of 0.8 gives 0.4, or 0.8 when it ignores its parents.
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        }
    }
    const RectTransform* rect = RectTransform::Of(object);
    // Zero alpha skips only this object's graphics. The children are still visited, because a
    // group below that ignores its parents starts again from its own alpha.
    if (rect != nullptr && alpha > 0) {
        const Frame frame = CanvasFrame::Of(*rect);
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
                TextPainter::Paint(batch, *text, frame, color);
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
    // RootCanvases lists the highest order first, but later quads are drawn over earlier ones, so
    // the highest must come last.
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
        // Other quads already hold 0..1 coordinates. In a 256x256 atlas, pixel (64, 64) becomes
        // (0.25, 0.75), as y is flipped. The loop covers the whole batch, so the batch must not
        // arrive with atlas quads that were converted before.
        if (quad.texture == atlas.texture()) {
            for (Vector2& uv : quad.uv) {
                uv = {uv.x / width, 1 - uv.y / height};
            }
        }
    }
}

}  // namespace ui
