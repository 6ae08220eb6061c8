#pragma once

#include <vector>

#include "monetization/binding/BonusType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/PersistentEvent.h"

namespace game {

class GuiImageAnim;
class GuiRectAnim;

// One screen: its slide and fade widgets move in and out together. Its rewarded-video buttons
// appear only once every video the board needs is ready, polled in real time.
class BoardAnim final : public engine::Behaviour {
public:
    engine::PersistentEvent OnShowEvent;
    engine::PersistentEvent OnHideEvent;
    engine::Event<> ShowEvent;
    engine::Event<> HideEvent;
    bool setZeroAtAwake = false;
    bool dontHideOther = false;
    std::vector<engine::Handle<GuiRectAnim>> guiRectAnims;
    std::vector<engine::Handle<GuiImageAnim>> guiImageAnims;
    std::vector<engine::Handle<GuiRectAnim>> controllsAnims;
    std::vector<engine::Handle<GuiRectAnim>> videoButtonAnims;
    std::vector<engine::Handle<engine::GameObject>> additionalControlAnimParent;
    // Switched on with the board and off when it hides.
    std::vector<engine::Handle<engine::GameObject>> boardObjects;
    bool isShown = false;
    std::vector<BonusType> cacheBonusTypes;
    engine::Event<> AllVideoOnBoardAreCached;
    bool allVideosAreCached = false;
    double videoCacheTime = 0;
    float videoCacheInterval = 0.2f;
    bool showWithoutAnim = false;

    void Show();
    void ShowWithoutAnim();
    void Hide();
    void HideImmediately();
    void HideWithoutDimmers();
    void HideControls();
    void HideControlsImmediately();
    void RefreshAdditionalContent(bool clearEmptySlots);
    bool IsAnimating() const;

    void Awake() override;
    void Update() override;

private:
    void SetBoardObjects(bool active);
    void StartVideoPoll();
};

}  // namespace game
