#include "framework/input/InputService.h"

#include "framework/config/Config.h"
#include "framework/config/ConfigTools.h"
#include "framework/input/InputConfig.h"

namespace framework {

namespace {

InputService::EventSystemInstaller& Installer() {
    static InputService::EventSystemInstaller installer;
    return installer;
}

}  // namespace

void InputService::SetEventSystemInstaller(EventSystemInstaller installer) {
    Installer() = std::move(installer);
}

void InputService::InitializeService() {
    std::shared_ptr<Config> config = ConfigTools::LoadConfig();
    std::shared_ptr<InputConfig> node = config ? config->GetConfigNode<InputConfig>() : nullptr;
    if (node && !node->createEventSystem) {
        return;
    }
    engine::GameObject* object = engine::GameObject::Create(EventSystemObjectName);
    engine::KeepAcrossLoads(object);
    object_ = object;
    if (const EventSystemInstaller& install = Installer()) {
        eventSystem_ = install(*object);
    }
}

void InputService::DeinitializeService() {
    if (engine::GameObject* object = object_.get()) {
        engine::Destroy(object);
    }
    object_.reset();
    eventSystem_.reset();
}

}  // namespace framework
