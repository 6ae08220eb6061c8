/*
 * Folds a row of slide widgets into a button and out again. Awake gathers the items and their
 * parents into two lists that share an index, measures the spacing and hooks up the button and the
 * board event; Start then puts the items in the default state without animation. After that,
 * clicks and board changes both end in SwitchToggle, which flips toggleValue and animates the
 * items and the background to match.
 */
#include "progression/widgets/GuiRectSwitcher.h"

#include <limits>

#include "gameplay/sound/SfxManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/boards/BoardManager.h"
#include "progression/widgets/GuiImageAnim.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

using engine::Vector2;

void GuiRectSwitcher::Awake() {
    if (!content) {
        content = &gameObject();
    }
    items.clear();
    itemParents.clear();
    for (GuiRectAnim* item : content->GetComponentsInChildren<GuiRectAnim>(true)) {
        items.emplace_back(item);
        itemParents.emplace_back(item->gameObject().parent());
    }
    // Positions given by layout groups are current only after a layout pass, so this has to come
    // before MeasureShift.
    ui::Canvas::ForceUpdateCanvases();
    MeasureShift();
    toggleValue = defaultValue;
    if (ui::Button* b = button.get()) {
        // The listener holds a handle instead of a bare pointer, so a click that finds the
        // switcher gone does nothing.
        b->onClick.AddListener([handle = engine::Handle<GuiRectSwitcher>(this)] {
            if (GuiRectSwitcher* self = handle.get()) {
                self->ButtonClick();
            }
        });
    }
    if (BoardManager* boards = BoardManager::Instance()) {
        boardShown_ = boards->OnBoardShow.Connect([this](Board board) { BoardShown(board); });
    }
}

void GuiRectSwitcher::MeasureShift() {
    // With fewer than two items, or a missing parent, there is no distance to measure and posShift
    // keeps its value.
    if (itemParents.size() < 2 || !itemParents[0] || !itemParents[1]) {
        return;
    }
    const auto local = [](engine::GameObject& object) {
        if (const ui::RectTransform* rect = ui::RectTransform::Of(object)) {
            return rect->localPosition();
        }
        return object.transform().localPosition();
    };
    const engine::Vector3 first = local(*itemParents[0]);
    const engine::Vector3 second = local(*itemParents[1]);
    posShift = {second.x - first.x, second.y - first.y};
}

void GuiRectSwitcher::Start() {
    constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
    // Less than the smallest positive float means zero or negative, so a vertical row with a shift
    // of (0, 120) is measured again here too.
    if (posShift.x < kSmallest || posShift.y < kSmallest) {
        MeasureShift();
    }
    for (std::size_t k = 0; k < items.size(); ++k) {
        GuiRectAnim* item = items[k].get();
        if (item == nullptr) {
            continue;
        }
        // The offset points back along the row: with a shift of (0, -120) the third item, k = 2,
        // gets (0, 360).
        item->RefreshHidePos(posShift * -static_cast<float>(k + 1), true);
        if (toggleValue) {
            item->ShowImmediately();
        } else {
            item->HideImmediately();
        }
    }
    if (GuiImageAnim* background = backgroundImageAnim.get()) {
        if (toggleValue) {
            background->ShowWithoutAnim();
        } else {
            background->HideImmediately();
        }
    }
}

void GuiRectSwitcher::SwitchToggle() {
    toggleValue = !toggleValue;
    // Counts only the items whose parent is active, so gaps close up: with the second of three
    // parents inactive, the third item has n = 1 and folds by two spacings, not three.
    int n = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        GuiRectAnim* item = items[k].get();
        engine::GameObject* parent = k < itemParents.size() ? itemParents[k].get() : nullptr;
        if (item == nullptr || parent == nullptr || !parent->activeInHierarchy()) {
            continue;
        }
        if (toggleValue) {
            item->speed = guiSpeedCurve.Evaluate(static_cast<float>(n));
            item->RefreshHidePos(posShift * -static_cast<float>(n + 1), true);
            item->Show();
        } else {
            item->RefreshHidePos(posShift * -static_cast<float>(n + 1), false);
            item->Hide();
        }
        ++n;
    }
    if (GuiImageAnim* background = backgroundImageAnim.get()) {
        if (toggleValue) {
            background->Show();
        } else {
            background->Hide();
        }
    }
}

void GuiRectSwitcher::ButtonClick() {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(ClipType::buttonDown);
    }
    SwitchToggle();
}

void GuiRectSwitcher::BoardShown(Board) {
    // SwitchToggle flips the state, so without the toggleValue check a board change would unfold a
    // folded menu.
    if (hideWithBoard && toggleValue) {
        SwitchToggle();
    }
}

}  // namespace game
