#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
class GameObject;
}
namespace render {
class Camera;
}
namespace ui {
class Button;
class Canvas;
class RectTransform;
class Toggle;
}  // namespace ui

namespace game {

class DrawedRampController;
class GuiRectAnim;
class LinePart;

// The drawing tool of the draw mode: a drag on its area becomes a chain of straight screen
// segments of bounded length, whose angles pitch the level's 3D ramp. Undo, clear and the
// tap-to-start hint sit beside it; the drawing of a started run comes back on the next load.
class LineCreator final : public engine::Behaviour,
                          public ui::IPointerDownHandler,
                          public ui::IPointerUpHandler {
public:
    // Kept across loads within the process, never stored.
    static inline std::string SavedLastLines;
    static inline bool RevertLastLinesAndCreateIt = false;

    engine::Handle<ui::Toggle> clearLinesToggle;
    engine::Handle<ui::Canvas> canvas;
    engine::Handle<ui::RectTransform> handPointer;
    engine::Handle<LinePart> linePart;
    int lineLength = 30;
    float minPartHeight = 20;
    float maxPartHeight = 55;
    engine::Vector2 handPointerDeltaPos{0, 500};
    engine::Handle<ui::Button> trashButton;
    engine::Handle<ui::Button> undoButton;
    engine::Handle<engine::GameObject> tutorialRamp;
    float pitchStart = 0.5f;
    float pitchDelta = 0.01f;
    engine::Handle<GuiRectAnim> tapGuiAnim;

    void Start() override;
    void Update() override;
    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;

    void PointerDown();
    void PointerUp();
    void Undo() { Undo(true); }
    void Undo(bool sound);
    void ResetLine();
    bool CanMakeUndo() const { return partIndex_ > 0; }
    void SetClearLines(bool state);
    void StartGameplay();

    bool ClearLines();
    void SetClearLinesValue(bool value);

    int partIndex() const { return partIndex_; }
    bool isReady() const { return isReady_; }
    LinePart* Part(int index) const;
    // The angle array last handed to the ramp.
    std::vector<float> Angles() const;

private:
    void NextPart();
    void InitRamp();
    void SaveLines();
    bool RevertLines();
    void ResetPointerStartPos(LinePart& part);
    void ResetPointerStartPos();
    void ShowTapAnim(bool force);
    void HideTapAnim();
    void GameplayStart();
    void OnLevelLoaded(bool success);
    void SetButtonsInteractable(bool value);
    void HidePart(LinePart& part);
    engine::Vector3 PointingRotationFrom(const LinePart& part) const;
    engine::Vector2 ScreenPointerOnCanvas() const;
    engine::Vector2 DrawingPoint() const;
    DrawedRampController* RampController();

    int clearLinesValue_ = -1;
    engine::Handle<DrawedRampController> rampController_;
    std::vector<engine::Handle<LinePart>> lineParts_;
    engine::Handle<LinePart> prevPart_;
    engine::Handle<LinePart> currentPart_;
    int partIndex_ = 0;
    engine::Vector2 partDefaultPos_;
    engine::Vector2 handPointerDefaultPos_;
    engine::Handle<render::Camera> cam3D_;
    bool isReady_ = false;
    bool pointerDown_ = false;
    bool stepping_ = true;
    bool tapShown_ = false;
    engine::Vector2 handPointerStartPos_;
    engine::Vector3 mouseStartPos_;
    engine::Vector2 currentPartPos0_;
    float currentDist_ = 0;
    engine::Event<>::Connection gameplayStart_;
    engine::Event<bool>::Connection toggleChanged_;
    engine::Event<const std::string&, bool, const std::vector<engine::GameObject*>*>::Connection
        levelLoaded_;
};

}  // namespace game
