#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace physics {
class Collider;
struct Collision;
}  // namespace physics

namespace engine {

// Which clock a delayed call waits on.
enum class TimeKind { Game, Real };

// A component with an enabled flag and the engine's callbacks. Override only the hooks you need:
// a behaviour that does not override Update, LateUpdate or FixedUpdate costs nothing per frame.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Switches the per-frame callbacks of this one behaviour off or on.
    void SetReceivesUpdates(bool receives);
    bool receivesUpdates() const { return receivesUpdates_; }

    // Routines run until they end, are stopped, or their object is deactivated or destroyed.
    // Starting one on an inactive object logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle& handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Calls a method registered for this behaviour's type by name, after `seconds` of game time.
    void Invoke(std::string_view method, float seconds);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    // Runs `callback` after `seconds` (at least one frame later); stop it through the handle.
    RoutineHandle CallLater(float seconds, std::function<void()> callback,
                            TimeKind kind = TimeKind::Game);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { overrides_ &= ~kUpdate; }
    virtual void LateUpdate() { overrides_ &= ~kLateUpdate; }
    virtual void FixedUpdate() { overrides_ &= ~kFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const physics::Collision&) {}
    virtual void OnCollisionStay(const physics::Collision&) {}
    virtual void OnCollisionExit(const physics::Collision&) {}
    virtual void OnTriggerEnter(physics::Collider&) {}
    virtual void OnTriggerStay(physics::Collider&) {}
    virtual void OnTriggerExit(physics::Collider&) {}

protected:
    Behaviour() = default;

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class ObjectBuilder;
    friend class ObjectCopier;

    enum : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };

    struct RoutineEntry {
        RoutineHandle handle;
        std::string name;
        bool invoke = false;
    };

    void ForgetRoutine(const RoutineHandle& handle);

    bool enabled_ = true;
    bool receivesUpdates_ = true;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable is owed
    unsigned overrides_ = kUpdate | kLateUpdate | kFixedUpdate;
    int listIndex_[3] = {-1, -1, -1};
    std::vector<RoutineEntry> routines_;
};

}  // namespace engine
