/*
 * Supplies the back end that draws no pictures: it records camera frames and blits, and answers a
 * read with a flat fill. Draw and Blit each keep the records of one frame number and drop them
 * when another number arrives. ReadTarget searches the camera records for the colour to fill with.
 */
#include "platform/render/RenderBackEnd.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace render {

namespace {

Bitmap Filled(const std::shared_ptr<RenderTexture>& target, const engine::Color& color) {
    if (target == nullptr) {
        return {};
    }
    Bitmap picture(target->width(), target->height());
    // Clamping first keeps the result inside a byte: 1.5 gives 255, and 0.5 gives 127.5, which
    // rounds to 128.
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    const std::uint8_t rgba[4] = {channel(color.r), channel(color.g), channel(color.b), 255};
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        std::copy(rgba, rgba + 4, picture.rgba.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return picture;
}

}  // namespace

Bitmap IRenderBackEnd::ReadTarget(const std::shared_ptr<RenderTexture>& target) {
    return Filled(target, engine::Color::black());
}

void NullRenderBackEnd::Draw(const CameraFrame& frame) {
    // The kept records share one frame number, so checking the first is enough. Clearing waits for
    // the next frame's first camera, which leaves the records readable in between.
    if (!lastFrame_.empty() && lastFrame_.front().frame != frame.frame) {
        lastFrame_.clear();
    }
    lastFrame_.push_back(frame);
    framesDrawn_++;
}

Bitmap NullRenderBackEnd::ReadTarget(const std::shared_ptr<RenderTexture>& target) {
    // The search runs backwards so that the latest camera to use the target decides the colour.
    const auto drawn =
        std::find_if(lastFrame_.rbegin(), lastFrame_.rend(),
                     [&](const CameraFrame& frame) { return frame.target == target; });
    return Filled(target, drawn != lastFrame_.rend() ? drawn->background : engine::Color::black());
}

void NullRenderBackEnd::Blit(const BlitCommand& command) {
    if (command.frame != lastBlitFrame_) {
        lastBlits_.clear();
        lastBlitFrame_ = command.frame;
    }
    BlitRecord record;
    record.source = command.source;
    record.target = command.target;
    if (command.material != nullptr) {
        // The command only lends a raw pointer, so the record takes its own copy.
        record.material = std::make_shared<const Material>(*command.material);
    }
    record.pass = command.pass;
    lastBlits_.push_back(std::move(record));
}

}  // namespace render
