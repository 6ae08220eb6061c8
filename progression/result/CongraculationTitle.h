#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace game {

class AnimatedObject;

// The end-of-run title: when the run stops, `endGameAnim` is switched on (and so plays, when it
// is set to play on enable). `InvokeAnim` is for animation events: it switches on the entries
// of `anims` in order up to an index, each at most once.
class CongraculationTitle final : public engine::Behaviour {
public:
    engine::Handle<AnimatedObject> endGameAnim;
    std::vector<engine::Handle<AnimatedObject>> anims;

    void InvokeAnim(int index);

    void Start() override;

private:
    engine::Event<>::Connection gameplayStop_;
    int enabledUpTo_ = -1;
};

}  // namespace game
