#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Transform;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

// The result page's distance bar. Its x scale is the distance shown over the level's bar
// scale, so in the scene the bar's own width is the track's length per 500 m of a level with
// scale 1, and a finished run's bar reaches the finish mark at 500 x the level's scale.
struct ResultProgressBar {
    engine::Handle<engine::Transform> bar;
    engine::Handle<engine::Transform> end;
    engine::Handle<engine::Transform> pointer;
    engine::Handle<ui::Image> finishMark;
    float levelScale = 1;
    bool finished = false;

    // Unit scale, the pointer at the bar's end and the finish mark dark.
    void Reset() const;
    void Show(long long meters) const;
    void LightFinishMark() const;
};

// Counts the result page's numbers up, one tick per frame in game time, with a forced medium
// haptic and a tick sound on every fifth tick. The two tick sounds alternate across stages;
// their pitch starts at 1 in each stage and rises by 0.01 per sound. A held pointer or a key
// on the frame after a tick skips: that stage ends at once and every later stage ends after
// one tick.
class ResultCountUp {
public:
    // How much each tick adds so that a stage lasts about `duration` seconds, and never much
    // more than twice that, however large the target.
    static long long Step(long long target, double baseStep, float duration);

    // A new count: no skip yet, the alternation from its start.
    void Begin();
    bool skipping() const { return skipping_; }

    // Counts `text` from 0 to `target`; as a distance (in "N0" form, moving `bar` when given) or
    // as a plain number.
    engine::Routine Stage(engine::Handle<ui::Text> text, long long target, long long step,
                          bool asDistance, const ResultProgressBar* bar);

private:
    void Tick(int& ticks);
    static bool SkipAsked();

    bool skipping_ = false;
    bool alternate_ = false;
    float pitch_ = 1;
};

}  // namespace game
