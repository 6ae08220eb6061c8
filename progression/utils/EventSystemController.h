#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace ui {
class BaseInput;
class EventSystem;
class StandaloneInputModule;
}  // namespace ui

namespace game {

// Switches the screen's touch input off and on (while a rewarded video plays) through the
// scene's event system, its input module and its input source.
class EventSystemController final : public engine::Behaviour {
public:
    engine::Event<bool> EventSystemStateChanged;

    // The cached controller, else one found in the scene, else one added to the scene's event
    // system object; null when the scene has no event system.
    static EventSystemController* Instance();

    void Init();
    void SetEventSystem(bool state);
    ui::EventSystem* eventSystem() const { return eventSystem_.get(); }

private:
    static inline engine::Handle<EventSystemController> instance_;
    engine::Handle<ui::EventSystem> eventSystem_;
    engine::Handle<ui::StandaloneInputModule> inputModule_;
    engine::Handle<ui::BaseInput> baseInput_;
};

}  // namespace game
