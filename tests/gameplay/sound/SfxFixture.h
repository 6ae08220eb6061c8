/*
 * Gives the sound tests an engine that knows the audio and gameplay types, a manager built from an
 * in-memory template and a view of the recorded clip starts. Set-up does not build the manager: a
 * test calls BuildManager itself, which leaves room to store settings beforehand.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "gameplay/GameplayRegistration.h"
#include "gameplay/runflow/GameManager.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/audio/AudioBackEnd.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineFixture.h"

namespace game {

// An engine with the game's types and a sound-effect player built from data, its clips named
// after the slots as in the main scene.
class SfxFixture : public testing_support::EngineFixture {
protected:
    void RegisterTypes(engine::ComponentRegistry& registry) override {
        // The template names its component by a string, so the types have to be registered before
        // BuildManager runs. The audio types are needed for the manager's sources.
        audio::RegisterAudioTypes(registry);
        RegisterGameplayTypes(registry);
    }

    void TearDown() override {
        // The flag is static and would outlive the test. Left true, it would let volume and pitch
        // changes through in a later test that expects them to be ignored.
        GameManager::inGameplay = false;
        EngineFixture::TearDown();
    }

    // Builds the manager with its toggle faces "SoundOn" and "SoundOff" as children.
    SfxManager* BuildManager() {
        nlohmann::json clips = nlohmann::json::array();
        // The clips go in by position, so index 3 of the array, "buttonDown", becomes the clip of
        // slot 3.
        for (const char* name : kClipNames) {
            clips.push_back(name);
        }
        // The face paths start with the object's own name, so renaming the object or a child means
        // changing the paths as well.
        nlohmann::json object = {{"name", "SfxManager"},
                                 {"components",
                                  {{{"type", "SfxManager"},
                                    {"clips", clips},
                                    {"soundOnObjects", {"SfxManager/SoundOn"}},
                                    {"soundOffObjects", {"SfxManager/SoundOff"}}}}},
                                 {"children", {{{"name", "SoundOn"}}, {{"name", "SoundOff"}}}}};
        engine::Instantiate(engine::Template("SfxManager", object), nullptr, "SfxManager");
        // Goes through the singleton lookup, so the tests hold the same manager that a sound
        // handler would find.
        return SfxManager::Instance();
    }

    // Clip names in the order they started. Delayed sounds appear once they really start, and
    // clearing the recording empties the list.
    std::vector<std::string> Started() { return audio::Recording().StartedClips(); }

    // The order must follow ClipType, from "flag" at 0 to "pickupCoin" at 25, because the names
    // are matched to slots by position alone. A new slot needs its name at the same position here.
    static constexpr const char* kClipNames[] = {"flag",
                                                 "boostStart",
                                                 "boostLoop",
                                                 "buttonDown",
                                                 "crashCoins",
                                                 "resultPageTick",
                                                 "resultPageShow",
                                                 "pointsShow",
                                                 "pointsHide",
                                                 "skidmarksLoop",
                                                 "engineStart",
                                                 "engineLoop",
                                                 "upgrade",
                                                 "buttonSlide",
                                                 "hit1",
                                                 "hit2",
                                                 "hit3",
                                                 "hitHorn",
                                                 "flyLoop",
                                                 "resultPageTick2",
                                                 "buttonInactive",
                                                 "waterSplash",
                                                 "engineElectricLoop",
                                                 "szlabanCrack",
                                                 "enginePlaneLoop",
                                                 "pickupCoin"};
};

}  // namespace game
