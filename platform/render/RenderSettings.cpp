#include "platform/render/RenderSettings.h"

#include "platform/render/RenderWorld.h"

namespace render {

RenderSettingsState& RenderSettings::Current() {
    return RenderWorld::Current().settings;
}

}  // namespace render
