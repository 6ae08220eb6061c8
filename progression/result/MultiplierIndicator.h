#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector2.h"
#include "progression/utils/SceneSingleton.h"

namespace engine {
class Transform;
}
namespace ui {
class Graphic;
class Image;
class Text;
}  // namespace ui

namespace game {

class AnimatedObject;

// The swinging needle on the result page that picks the video reward's multiplier: while the
// page waits it sweeps over the scale (out and back once per cycle of its position), faster near
// the top value, and the press on the video button stops it; the value it stands on becomes the
// multiplier. A remote mode chooses whether the needle is used and how fast it swings; mode 0
// or below turns every operation off, and the page draws its multiplier from remote values.
//
// The swing runs in game time, one step per frame, only between `StartCounter` and
// `StopCounter`. The value is taken from the position before each step, so the multiplier is
// the one the player saw in the last frame.
class MultiplierIndicator final : public SceneSingleton<MultiplierIndicator> {
public:
    static constexpr const char* MultiplierTypeKey = "_GAME_END_MULTIPLIER_TYPE";
    // Raised with the mode once it has been read.
    static inline engine::Event<int> MultiplierTypeChangedEvent;

    // 0 or less: no needle. Until the remote mode is read the needle runs at the set speed with
    // the plain display.
    int multiplierTypeID = 1;
    // Cycles of the position per second of game time; modes 1, 2 and 3 set 0.5, 1 and 1.5.
    float animSpeed = 1;
    // Where the needle is along one cycle, in [0, 1).
    float positionFactor = 0;
    int powerMultiplierIndex = 0;
    std::vector<int> multiplierValues{2, 3, 4, 5, 6};
    // One per scale value, reading "X2" and so on; with another count all are switched off.
    std::vector<engine::Handle<ui::Text>> multiplierTexts;
    // Over the position: the sweep's speed factor, the scale index (rounded, halves to even),
    // the needle's angle in degrees about z and the lit bar's level (0 to 1).
    engine::AnimationCurve animSpeedMultiplierCurve{
        {{0, 1}, {0.25f, 1}, {0.375f, 2}, {0.5f, 5}, {0.625f, 2}, {0.75f, 1}, {1, 1}}};
    engine::AnimationCurve powerMultiplierIndexCurve{{{0, 0},
                                                      {0.125f, 1},
                                                      {0.25f, 2},
                                                      {0.375f, 3},
                                                      {0.45f, 4},
                                                      {0.55f, 3},
                                                      {0.625f, 2},
                                                      {0.75f, 1},
                                                      {0.875f, 0},
                                                      {1, 0}}};
    engine::AnimationCurve indicatorRotateCurve{{{0, 90}, {0.5f, -90}, {1, 90}}};
    engine::AnimationCurve indicatorAlphaTargetCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    engine::Handle<engine::Transform> indicatorRotateTrans;
    // The lit bar's images are its active descendant images, bottom first.
    engine::Handle<engine::GameObject> indicatorImagesParent;
    int indicatorImagesLength = 0;
    float indicatorSteep = 0;
    int fadeOutCount = 3;
    // The bar's trail fades from y (fully lit) to x.
    engine::Vector2 minMaxAlpha{0.35f, 1};
    // One highlight per scale value, and those played when the value is taken.
    std::vector<engine::Handle<AnimatedObject>> multiplierAnims;
    std::vector<engine::Handle<AnimatedObject>> collectAnims;
    float multiplierAnimNormalSpeed = 1.5f;
    // Shown while the taken value plays, so nothing else can be pressed meanwhile.
    std::vector<engine::Handle<engine::GameObject>> inputBlockers;
    // The plain display's graphics and objects, and the needle's: one or the other shows.
    std::vector<engine::Handle<ui::Graphic>> defaultComponents;
    std::vector<engine::Handle<engine::GameObject>> defaultObjects;
    std::vector<engine::Handle<engine::GameObject>> indicatorObjects;

    int MultiplierTypeID() const { return multiplierTypeID; }
    bool swinging() const { return swinging_; }

    void StartCounter();
    // `playIndexAnim`: play the taken value's highlight and the collect animations, else put
    // every animation back to its start. The position stays for a later `StartCounter`.
    void StopCounter(bool playIndexAnim);
    // The scale's value at the needle; 1 for an empty scale.
    int GetCurrentMultiplier() const;
    void DisableInputBlockers();
    // Reads the mode from the remote values.
    void Initialize();
    // One frame of the swing, `seconds` of game time long.
    void Step(float seconds);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetBlockers(bool shown);
    void SetNeedleDisplay(bool needle);
    void HoldBackKey(bool held);
    void ShowBar(float level);

    std::vector<engine::Handle<ui::Image>> images_;
    std::vector<float> alphas_;
    bool swinging_ = false;
    // The needle set the back key's waiting flag and has not cleared it yet.
    bool holdsBackKey_ = false;
    engine::Event<>::Connection ready_;
};

}  // namespace game
