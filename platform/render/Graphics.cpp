/*
 * Packs an image copy into a BlitCommand stamped with the frame number and hands it to the current
 * RenderWorld's back end straight away.
 */
#include "platform/render/Graphics.h"

#include "platform/engine/Console.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderWorld.h"

namespace render {

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source,
                    const std::shared_ptr<RenderTexture>& target, const Material* material,
                    int pass) {
    // Only the source is required; a null target or material is passed on, as both have a meaning.
    if (source == nullptr) {
        engine::Console::LogError("Graphics::Blit: no source image");
        return;
    }
    BlitCommand command;
    command.frame = engine::Time::frameCount();
    command.source = source;
    command.target = target;
    command.material = material;
    command.pass = pass;
    RenderWorld::Current().backEnd().Blit(command);
}

}  // namespace render
