#include "framework/input/InputService.h"

#include "framework/config/Config.h"
#include "framework/config/ConfigTools.h"
#include "framework/input/InputConfig.h"
#include "platform/ui/StandaloneInputModule.h"

namespace framework {

void InputService::InitializeService() {
    std::shared_ptr<Config> config = ConfigTools::LoadConfig();
    std::shared_ptr<InputConfig> node = config ? config->GetConfigNode<InputConfig>() : nullptr;
    if (node && !node->createEventSystem) {
        return;
    }
    engine::GameObject* object = engine::GameObject::Create(EventSystemObjectName);
    engine::KeepAcrossLoads(object);
    object_ = object;
    eventSystem_ = object->AddComponent<ui::EventSystem>();
    object->AddComponent<ui::StandaloneInputModule>();
}

void InputService::DeinitializeService() {
    if (engine::GameObject* object = object_.get()) {
        engine::Destroy(object);
    }
    object_.reset();
    eventSystem_.reset();
}

}  // namespace framework
