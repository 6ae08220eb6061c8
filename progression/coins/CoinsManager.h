#pragma once

#include "progression/utils/SceneSingleton.h"

namespace game {

// The coin balance. Until the balance is kept here it only counts the saves asked for.
class CoinsManager final : public SceneSingleton<CoinsManager> {
public:
    void Save() { ++saves; }

    int saves = 0;
};

}  // namespace game
