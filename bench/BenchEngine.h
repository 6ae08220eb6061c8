#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"

// What the engine benchmarks build their scenes from: a behaviour with a cheap update, a host for
// routines, a routine that resumes every frame, and an engine over a data folder of its own.
namespace bench_support {

class Spinner : public engine::Behaviour {
public:
    void Update() override { ++ticks; }
    long long ticks = 0;
};

class Host : public engine::Behaviour {};

inline engine::Routine EveryFrame(long long* counter) {
    while (true) {
        ++*counter;
        co_await engine::NextFrame{};
    }
}

// `tag` names the data folder, so two benchmark executables never share one.
inline std::unique_ptr<engine::Engine> MakeEngine(std::string_view tag) {
    engine::EngineOptions options;
    options.dataDir = std::filesystem::temp_directory_path() /
                      ("airtime-" + std::string(tag) + "-" + std::to_string(::getpid()));
    return std::make_unique<engine::Engine>(options);
}

}  // namespace bench_support
