#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace ui {
class Image;
}

namespace game {

class GuiRectAnim;

// The banner that announces a car the timer unlocked. It slides in over the screens for a
// while; a tap on it while the play menu shows opens the car-select board, anywhere else it
// only slides out.
class UnlockCarNotification final : public engine::Behaviour {
public:
    engine::Handle<GuiRectAnim> notificationAnim;
    engine::Handle<ui::Image> notificationImage;
    int currentUnlockedCarID = -1;

    // The scene's banner; it claims the slot at its start.
    static UnlockCarNotification* Instance() { return instance_.get(); }

    void Start() override;

    // `displayTime`: seconds of game time before it slides out again; 0 or less keeps it in.
    // An empty `picture` switches the image off.
    void ShowNotification(float displayTime, int carID, const std::string& picture);
    void HideNotification();
    void NotificationClicked();

private:
    bool Shown() const;

    static inline engine::Handle<UnlockCarNotification> instance_;
};

}  // namespace game
