#include "platform/render/RenderBackEnd.h"

namespace render {

void NullRenderBackEnd::Draw(const CameraFrame& frame) {
    if (!lastFrame_.empty() && lastFrame_.front().frame != frame.frame) {
        lastFrame_.clear();
    }
    lastFrame_.push_back(frame);
    framesDrawn_++;
}

}  // namespace render
