/*
 * Gives the engine tests a behaviour that writes its lifecycle calls to one shared log, so that a
 * test can compare the exact order of calls with a list. The hooks and Ping go through Record,
 * which puts the object's name in front; Update and LateUpdate are logged only when a test asks
 * for it. RegisterRecorder makes the data fields settable from scene files and Ping callable by
 * name.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"

namespace engine_test {

// A shared log of lifecycle calls, as "<object>.<hook>".
inline std::vector<std::string>& Calls() {
    // One list serves the whole test program and keeps its entries from test to test, so a test
    // clears it before the part it compares.
    static std::vector<std::string> calls;
    return calls;
}

// Records every lifecycle hook it receives.
class Recorder : public engine::Behaviour {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        ++updates;
        // Off by default, because one line per frame would bury the one-time hooks; the counter
        // above goes up either way.
        if (recordUpdates)
            Record("Update");
    }
    void LateUpdate() override {
        if (recordUpdates)
            Record("LateUpdate");
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void Ping() { Record("Ping"); }

    int updates = 0;
    bool recordUpdates = false;
    float speed = 0;
    std::string label;
    engine::Handle<engine::GameObject> target;
    engine::Handle<Recorder> peer;
    std::vector<int> numbers;
    std::array<bool, 3> flags{};

private:
    void Record(const char* hook) { Calls().push_back(gameObject().name() + "." + hook); }
};

inline void RegisterRecorder(engine::ComponentRegistry& registry) {
    registry.Register<Recorder>("Recorder")
        .Field("speed", &Recorder::speed)
        .Field("label", &Recorder::label)
        .Field("target", &Recorder::target)
        .Field("peer", &Recorder::peer)
        .Field("numbers", &Recorder::numbers)
        .Field("flags", &Recorder::flags)
        .Method("Ping", &Recorder::Ping);
}

}  // namespace engine_test
