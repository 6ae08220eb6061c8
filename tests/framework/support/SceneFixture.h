#pragma once

#include <filesystem>

#include "tests/support/EngineFixture.h"

namespace framework::scene_test {

// An engine whose assets hold the shipped configuration and one empty scene, "Empty", so that
// framework tests can load scenes without the game's component types.
class SceneFixture : public testing_support::EngineFixture {
protected:
    static constexpr const char* EmptyScene = "Empty";

    void SetUp() override;
    void TearDown() override;
    void Configure(engine::EngineOptions& options) override;

private:
    std::filesystem::path assets_;
};

}  // namespace framework::scene_test
