#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "progression/cars/CarSettings.h"
#include "progression/utils/SceneSingleton.h"

namespace engine {
class GameObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

class RearWheelDrive;
class TemplateLoader;

// The car roster: the selected and loaded car, the unlocked cars and the timed unlock of the
// ordinary cars, one every twelve hours in roster order. Special cars are always available.
class NewCarCounterManager final : public SceneSingleton<NewCarCounterManager> {
public:
    static constexpr const char* CarModelPathScheme = "Cars/{0}";

    std::vector<CarSettings> carParameters;
    bool selectCarAfterUnlocked = true;
    // The play menu's countdown to the next timed unlock: its object, its text and the
    // waiting car's picture.
    engine::Handle<engine::GameObject> timerObject;
    engine::Handle<ui::Text> timerTxt;
    engine::Handle<ui::Image> unlockingCarIcon;
    int tryCarID = -1;

    static inline std::vector<bool> videoTryAvailable;
    static inline int lastSelectedCar = -1;
    static inline int lastSelectedUnlockedCar = -1;

    static inline engine::Event<> CarManagerInitialized;
    static inline engine::Event<const CarSettings&> UnlockedCarEvent;
    static inline engine::Event<const CarSettings&> UnlockedTemporaryCarEvent;
    static inline engine::Event<const CarSettings&> SelectedCarEvent;

    void Awake() override;
    void Start() override;

    bool IsCarLoaded() const { return isCarLoaded_; }
    bool IsInitialized() const { return isInitialized_; }
    RearWheelDrive* CarScript() const { return carScript_.get(); }

    const std::vector<CarSettings>& NormalCarParameters();
    const std::vector<CarSettings>& SpecialCarParameters();
    int CarParametersID(const CarSettings& settings) const;

    int SelectedCarID();
    void SetSelectedCarID(int carID);
    int WaitingForUnlockCarID();
    std::int64_t NewCarTimeStart() const;
    int timeIntervalForNewCar() const;

    bool IsCarUnlocked(int carID) const;
    bool IsCarUnlockedTemporary(int carID) const;
    bool CanUnlockCarByVideo(int carID) const;
    void TryUnlockCarByVideo(int carID);
    void UnlockCarByWatchingVideo();
    void CancelUnlockingCarByVideo() { tryCarID = -1; }
    void ChangeCar(int carID);
    void GameStarted();
    bool AnyCarIsWaitingForUnlock();
    std::int64_t GetSecondsToNextCarUnlock() const;
    bool CanAddMoreCoins();
    bool ItsWideVehicle();
    const CarSettings* SelectedCarSettings();
    void TeleportAtTheEnd();

private:
    void Partition();
    void UnlockCarAfterWaiting();
    void OnCarLoaded(engine::GameObject& model, int carID);
    engine::Routine Countdown();
    // The banner for a timed unlock, once the play menu shows; a newer unlock replaces it.
    void ShowUnlockNotification(int carID);
    engine::Routine NotifyWhenOnPlayMenu(int carID);
    void ShowWaitingCar();

    TemplateLoader* loader_ = nullptr;
    engine::Handle<RearWheelDrive> carScript_;
    std::vector<CarSettings> normal_;
    std::vector<CarSettings> special_;
    bool partitioned_ = false;
    int selectedCarID_ = -1;
    int waitingForUnlockCarID_ = -1;
    bool isCarLoaded_ = false;
    bool isInitialized_ = false;
    engine::RoutineHandle notification_;
};

}  // namespace game
