/*
 * Keeps the car roster's state, loads the selected car's model and runs the timed unlocks. `Awake`
 * sets up the loader, the parameter values and the car, settles an unlock that fell due earlier,
 * then starts `Countdown`; `Start` afterwards raises `CarManagerInitialized`. A change of car goes
 * through `ChangeCar` to `OnCarLoaded`, which hands the model to the camera and the points and
 * raises `SelectedCarEvent`. Two numberings coexist: a car id indexes `carParameters`, while the
 * waiting index counts in `normal_`, and `CarParametersID` leads from the second to the first.
 */
#include "progression/cars/NewCarCounterManager.h"

#include "monetization/binding/LVPluginsBinding.h"

#include "gameplay/analytics/EventManager.h"
#include "gameplay/camera/CameraMove.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/levels/TemplateLoader.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/runflow/StoredUnixTime.h"
#include "monetization/binding/LVPluginsBinding.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/boards/BoardManager.h"
#include "progression/carselect/CarSelectPanel.h"
#include "progression/carselect/UnlockCarNotification.h"
#include "progression/debug/DebugController.h"
#include "progression/points/PointsManager.h"
#include "progression/upgrades/CarParameterValues.h"

namespace game {

namespace {

constexpr const char* kSelectedCarKey = "selectedCar";
constexpr const char* kWaitingCarKey = "waitingForUnlockCar";
constexpr const char* kTimeStartKey = "ncts";
constexpr int kUnlockInterval = 43200;
constexpr int kDebugUnlockInterval = 60;
// Game seconds between a timed unlock and the earliest showing of its banner.
constexpr float kNotificationDelay = 0.5f;
// Game seconds the banner stays in.
constexpr float kNotificationDisplayTime = 3;

// Car 3 is stored under "cu3". The key holds the roster id, not the name, so reordering
// `carParameters` would hand stored unlocks to other cars.
std::string UnlockKey(int carID) {
    return "cu" + std::to_string(carID);
}

bool OnBoard(Board board) {
    BoardManager* boards = BoardManager::Instance();
    return boards != nullptr && boards->CurrentBoardIs(board);
}

}  // namespace

void NewCarCounterManager::Awake() {
    SceneSingleton<NewCarCounterManager>::Awake();
    isCarLoaded_ = false;
    // Must exist before `ChangeCar` below, which uses `loader_` without a null check.
    loader_ = gameObject().AddComponent<TemplateLoader>();
    // The flags are static and filled only while empty, so a tried car stays tried when a new
    // instance of the manager wakes.
    if (videoTryAvailable.empty()) {
        videoTryAvailable.assign(carParameters.size(), false);
    }
    CarParameterValues::Init();
    for (std::size_t id = 0; id < carParameters.size(); ++id) {
        const int carID = static_cast<int>(id);
        CarParameterValues::AddValue(carID, CarParameterValues::ValueType::SPEED,
                                     carParameters[id].speedMultiplier);
        CarParameterValues::AddValue(carID, CarParameterValues::ValueType::WEIGHT,
                                     carParameters[id].weight);
    }

    // The stored selection may be a car that was merely tried. If car 3 was tried while car 1 was
    // in use, car 1 comes back here; with no remembered unlocked car the choice falls to car 0,
    // which needs no unlock.
    int toLoad = SelectedCarID();
    if (!IsCarUnlocked(toLoad)) {
        toLoad = lastSelectedUnlockedCar >= 0 && IsCarUnlocked(lastSelectedUnlockedCar)
                     ? lastSelectedUnlockedCar
                     : 0;
    }
    ChangeCar(toLoad);

    const std::int64_t now = GameManager::GetNowSeconds();
    // Zero means that no wait was ever stored, so the first wait begins now. However long the
    // player was away, one car at most is unlocked here: after three full intervals the next wait
    // still starts from `now`.
    if (NewCarTimeStart() == 0) {
        StoredUnixTime::Write(kTimeStartKey, now);
    } else if (AnyCarIsWaitingForUnlock() && now - NewCarTimeStart() >= timeIntervalForNewCar()) {
        // The unlock and the start of the next wait are stored together or not at all.
        engine::SettingsTransaction unlock(engine::Settings());
        StoredUnixTime::Write(kTimeStartKey, now);
        UnlockCarAfterWaiting();
    }
    if (AnyCarIsWaitingForUnlock()) {
        StartRoutine(Countdown());
    } else if (timerObject) {
        timerObject->SetActive(false);
    }
}

void NewCarCounterManager::Start() {
    isInitialized_ = true;
    CarManagerInitialized.Raise();
}

// Splits the roster once, on first use, into copies that keep roster order. Later edits to
// `carParameters` do not reach them, and `normal_` may be indexed directly only after
// `NormalCarParameters` or `SpecialCarParameters` has run.
void NewCarCounterManager::Partition() {
    if (partitioned_) {
        return;
    }
    partitioned_ = true;
    for (const CarSettings& car : carParameters) {
        (car.isSpecial ? special_ : normal_).push_back(car);
    }
}

const std::vector<CarSettings>& NewCarCounterManager::NormalCarParameters() {
    Partition();
    return normal_;
}

const std::vector<CarSettings>& NewCarCounterManager::SpecialCarParameters() {
    Partition();
    return special_;
}

// Matches by name, so the first of two cars with equal names wins. A name that is not in the
// roster gives 0, the id of the starting car.
int NewCarCounterManager::CarParametersID(const CarSettings& settings) const {
    for (std::size_t id = 0; id < carParameters.size(); ++id) {
        if (carParameters[id].name == settings.name) {
            return static_cast<int>(id);
        }
    }
    return 0;
}

// Reads the store once and caches the result; -1 marks the cache as empty. A stored id outside the
// roster becomes 0, which is still no valid index if the roster is empty.
int NewCarCounterManager::SelectedCarID() {
    if (selectedCarID_ < 0) {
        selectedCarID_ = engine::Settings().GetInt(kSelectedCarKey, 0);
        if (selectedCarID_ < 0 || selectedCarID_ >= static_cast<int>(carParameters.size())) {
            selectedCarID_ = 0;
        }
    }
    return selectedCarID_;
}

void NewCarCounterManager::SetSelectedCarID(int carID) {
    // The `HasKey` test lets the default car be written the first time, although `SelectedCarID`
    // already reports 0 for a missing key. The id is not range-checked here; `ChangeCar` does that
    // before calling.
    if (carID == SelectedCarID() && engine::Settings().HasKey(kSelectedCarKey)) {
        return;
    }
    selectedCarID_ = carID;
    engine::Settings().SetInt(kSelectedCarKey, carID);
}

// A stored index past the ordinary cars (the roster shrank) or below the first timed car
// (a damaged value) is found again from the unlock flags.
int NewCarCounterManager::WaitingForUnlockCarID() {
    if (waitingForUnlockCarID_ >= 0) {
        return waitingForUnlockCarID_;
    }
    const int count = static_cast<int>(NormalCarParameters().size());
    int value = engine::Settings().GetInt(kWaitingCarKey, 1);
    // A value equal to `count` is valid and means that no ordinary car is left to wait for. With 5
    // ordinary cars, a stored 0 becomes the first locked index from 1 to 4, or 5 if none is
    // locked; a stored 7 with none locked stays 7, which also counts as nothing waiting.
    if (value > count || value < 1) {
        int found = value < 1 ? count : value;
        for (int index = 1; index < count; ++index) {
            if (!IsCarUnlocked(CarParametersID(normal_[index]))) {
                found = index;
                break;
            }
        }
        if (found != value) {
            value = found;
            engine::Settings().SetInt(kWaitingCarKey, value);
        }
    }
    waitingForUnlockCarID_ = value;
    return value;
}

std::int64_t NewCarCounterManager::NewCarTimeStart() const {
    return StoredUnixTime::Read(kTimeStartKey, 0);
}

int NewCarCounterManager::timeIntervalForNewCar() const {
    return DebugController::IsDebugEnabled ? kDebugUnlockInterval : kUnlockInterval;
}

bool NewCarCounterManager::IsCarUnlocked(int carID) const {
    if (carID < 0 || carID >= static_cast<int>(carParameters.size())) {
        return false;
    }
    // Car 0, special cars and the whole roster of a marketing build count as unlocked without a
    // stored flag.
    if (carID == 0 || carParameters[carID].isSpecial ||
        DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD)) {
        return true;
    }
    return engine::Settings().GetInt(UnlockKey(carID), 0) == 1;
}

bool NewCarCounterManager::IsCarUnlockedTemporary(int carID) const {
    return carID >= 0 && carID < static_cast<int>(videoTryAvailable.size()) &&
           videoTryAvailable[carID];
}

bool NewCarCounterManager::CanUnlockCarByVideo(int carID) const {
    return !IsCarUnlocked(carID) && !IsCarUnlockedTemporary(carID);
}

// Remembers the car in `tryCarID` for `UnlockCarByWatchingVideo`, which does nothing while it is
// -1. A car that is already usable clears the field and shows no video.
void NewCarCounterManager::TryUnlockCarByVideo(int carID) {
    tryCarID = CanUnlockCarByVideo(carID) ? carID : -1;
    if (tryCarID < 0) {
        return;
    }
    if (LVPluginsBinding* binding = LVPluginsBinding::Instance()) {
        binding->ShowVideo(BonusType::try_car);
    }
}

void NewCarCounterManager::UnlockCarByWatchingVideo() {
    if (tryCarID < 0 || tryCarID >= static_cast<int>(carParameters.size())) {
        return;
    }
    const int carID = tryCarID;
    // Set before the car changes and the event is raised, since a handler such as the car list's
    // `RefreshButtons` asks `IsCarUnlockedTemporary` again.
    if (carID < static_cast<int>(videoTryAvailable.size())) {
        videoTryAvailable[carID] = true;
    }
    ChangeCar(carID);
    EventManager::LogTryCarEvent(EventType::TRY_CAR_FOR_VIDEO, carID);
    UnlockedTemporaryCarEvent.Raise(carParameters[carID]);
    tryCarID = -1;
}

void NewCarCounterManager::ChangeCar(int carID) {
    if (carID < 0 || carID >= static_cast<int>(carParameters.size())) {
        return;
    }
    isCarLoaded_ = false;
    loader_->Unload();
    // Read before `SetSelectedCarID` overwrites it. Only a car unlocked for good is remembered as
    // the one to fall back to, so trying car 3 and then car 4 from car 1 still leaves 1.
    lastSelectedCar = SelectedCarID();
    if (IsCarUnlocked(lastSelectedCar)) {
        lastSelectedUnlockedCar = lastSelectedCar;
    }
    CarSelectPanel::ShowSliderOnID = carID;
    SetSelectedCarID(carID);
    loader_->SetTemplatePath("Cars/" + carParameters[carID].name);
    loader_->Load([this, carID](engine::GameObject& model) { OnCarLoaded(model, carID); },
                  [this] { isCarLoaded_ = false; });
}

void NewCarCounterManager::OnCarLoaded(engine::GameObject& model, int carID) {
    carScript_ = model.GetComponent<RearWheelDrive>();
    if (!carScript_) {
        // `isCarLoaded_` stays false on this path, and the camera and the points keep their
        // previous targets.
        engine::Console::LogError("The car model has no RearWheelDrive: " + model.name());
        return;
    }
    isCarLoaded_ = true;
    carScript_->Init(carParameters[carID]);
    carScript_->SelectCar();
    auto* body = model.GetComponent<physics::Rigidbody>();
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->target = &model.transform();
        camera->targetRigid = body;
    }
    if (PointsManager* points = PointsManager::Instance()) {
        points->ChangeTargetTrans(body);
    }
    // Raised last, so handlers find the car script initialised and the camera and points already
    // following the new model.
    SelectedCarEvent.Raise(carParameters[carID]);
}

// A try lasts for one started game: the flag is cleared but the loaded model stays, so the car can
// still be driven in this run.
void NewCarCounterManager::GameStarted() {
    const int carID = SelectedCarID();
    if (carID < static_cast<int>(videoTryAvailable.size())) {
        videoTryAvailable[carID] = false;
    }
}

bool NewCarCounterManager::AnyCarIsWaitingForUnlock() {
    if (DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD)) {
        return false;
    }
    return WaitingForUnlockCarID() < static_cast<int>(NormalCarParameters().size());
}

// With a start of 1000 and an interval of 43200, a clock at 2000 gives 42200. The result is zero
// or negative once the unlock is due.
std::int64_t NewCarCounterManager::GetSecondsToNextCarUnlock() const {
    return timeIntervalForNewCar() + NewCarTimeStart() - GameManager::GetNowSeconds();
}

bool NewCarCounterManager::CanAddMoreCoins() {
    const CarSettings* car = SelectedCarSettings();
    return car != nullptr && car->isSpecial && car->addMoreCoins;
}

bool NewCarCounterManager::ItsWideVehicle() {
    const CarSettings* car = SelectedCarSettings();
    return car != nullptr && car->itsWideVehicle;
}

// Null only when the roster is empty, because `SelectedCarID` keeps the id in range otherwise.
const CarSettings* NewCarCounterManager::SelectedCarSettings() {
    const int carID = SelectedCarID();
    return carID < static_cast<int>(carParameters.size()) ? &carParameters[carID] : nullptr;
}

void NewCarCounterManager::TeleportAtTheEnd() {
    if (RearWheelDrive* car = CarScript()) {
        car->TeleportAtTheEnd();
    }
}

// Unlocks the waiting car and moves the wait on by one: index 2 sets the flag of `normal_[2]` and
// stores 3. The caller writes the new start time, and its transaction encloses the one opened
// here.
void NewCarCounterManager::UnlockCarAfterWaiting() {
    const int index = WaitingForUnlockCarID();
    if (index < 0 || index >= static_cast<int>(NormalCarParameters().size())) {
        return;
    }
    const int carID = CarParametersID(normal_[index]);
    ShowUnlockNotification(carID);
    CarSelectPanel::ShowSliderOnID = carID;
    engine::SettingsTransaction unlock(engine::Settings());
    engine::Settings().SetInt(UnlockKey(carID), 1);
    waitingForUnlockCarID_ = index + 1;
    engine::Settings().SetInt(kWaitingCarKey, waitingForUnlockCarID_);
    // The flag and the next index are already set, so a handler that calls `IsCarUnlocked` sees
    // the new state.
    UnlockedCarEvent.Raise(carParameters[carID]);
    const CarSettings* selected = SelectedCarSettings();
    // A player using a special car keeps it; otherwise the new car replaces the selected one.
    if (selectCarAfterUnlocked && selected != nullptr && !selected->isSpecial) {
        ChangeCar(carID);
    }
}

void NewCarCounterManager::ShowUnlockNotification(int carID) {
    if (carParameters[static_cast<std::size_t>(carID)].isSpecial) {
        return;
    }
    StopRoutine(notification_);
    notification_ = StartRoutine(NotifyWhenOnPlayMenu(carID));
}

engine::Routine NewCarCounterManager::NotifyWhenOnPlayMenu(int carID) {
    // The delay runs first and the board is checked afterwards, so an unlock during another board
    // holds its banner until the play menu is current.
    co_await engine::WaitSeconds{kNotificationDelay};
    co_await engine::WaitUntil{[] { return OnBoard(Board::playMenu); }};
    if (UnlockCarNotification* banner = UnlockCarNotification::Instance()) {
        banner->ShowNotification(kNotificationDisplayTime, carID,
                                 carParameters[static_cast<std::size_t>(carID)].sprite);
    }
}

// Refreshes the text about once a second and unlocks cars one after another while the play menu is
// current. `start` mirrors the stored time, so it must change together with it.
engine::Routine NewCarCounterManager::Countdown() {
    ShowWaitingCar();
    std::int64_t start = NewCarTimeStart();
    while (true) {
        std::int64_t left = timeIntervalForNewCar() + start - GameManager::GetNowSeconds();
        if (!OnBoard(Board::gamePlay) && timerTxt) {
            timerTxt->SetText(GameManager::GetTimeString(left));
        }
        co_await engine::WaitRealSeconds{1};
        left = timeIntervalForNewCar() + start - GameManager::GetNowSeconds();
        if (left > 0) {
            continue;
        }
        // The routine ends without unlocking when time runs out on another board. The stored start
        // is left as it was, so the next `Awake` finds the wait over and unlocks the car.
        if (!OnBoard(Board::playMenu)) {
            co_return;
        }
        bool another = false;
        {
            // The unlock and the start of the next wait are stored together or not at all.
            engine::SettingsTransaction unlock(engine::Settings());
            UnlockCarAfterWaiting();
            another = AnyCarIsWaitingForUnlock();
            if (another) {
                start = GameManager::GetNowSeconds();
                StoredUnixTime::Write(kTimeStartKey, start);
            }
        }
        if (!another) {
            if (timerObject) {
                timerObject->SetActive(false);
            }
            co_return;
        }
        ShowWaitingCar();
    }
}

void NewCarCounterManager::ShowWaitingCar() {
    ui::Image* icon = unlockingCarIcon.get();
    // The check also guards the index below: while a car is waiting, the index is smaller than the
    // size of `normal_`, which the call has filled.
    if (icon == nullptr || !AnyCarIsWaitingForUnlock()) {
        return;
    }
    icon->sprite = normal_[static_cast<std::size_t>(WaitingForUnlockCarID())].sprite;
}

}  // namespace game
