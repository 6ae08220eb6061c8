#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class ComponentRegistry;
}
namespace ui {
class Text;
class Toggle;
}  // namespace ui

namespace game {

class TVCamera;

// A set of TV cameras that replaces the follow camera for a run while its toggle is on. The
// lists hold one entry per camera: its offset in the car's axes, whether it chases or rides
// on the car, its chase rate and the name the text shows. A button steps through them.
class TVCamerasController final : public engine::Behaviour {
public:
    std::vector<engine::Vector3> cameraDeltaPos;
    std::vector<bool> lerp;
    std::vector<float> lerpSpeed;
    std::vector<std::string> cameraName;
    int currentCameraIndex = 0;
    engine::Handle<TVCamera> tvCamera;
    engine::Handle<ui::Toggle> toggle;
    engine::Handle<ui::Text> text;

    // The next camera for the coming runs, after the last one the first.
    void SwitchCamera();
    // The next camera at once; after the last one the follow camera again.
    void SwitchCameraInEditor();

    void Awake() override;
    void OnDestroy() override;

    static void Register(engine::ComponentRegistry& registry);

private:
    void OnGameplayStart();
    void ApplyCamera();
    void ShowName();
    int CameraCount() const;

    engine::Event<>::Connection gameplayStart_;
};

}  // namespace game
