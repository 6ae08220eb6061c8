/*
 * Slides the result page's controls in and out so that each moment of the page shows just the ways
 * out that fit how the run ended. SnapOut comes first and takes every part away without a slide;
 * after it the Show methods choose parts by RunEnding. Where the second next-level button is
 * offered, anchors are placed before that button slides in. The layout keeps no record of what is
 * in view, so the methods that redraw a returning page also slide out what an earlier step may
 * have left there.
 */
#include "progression/result/ResultPageLayout.h"

#include <string>

#include "content/labels/Label.h"
#include "gameplay/levels/LevelSelectController.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/result/ResultScreenManager.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

namespace {

// Where get stands when it shares its row with the second next-level button, and where that
// button stands under continue after a video, as offsets from their places in the scene.
const engine::Vector3 kGetBesideNextLevel{-275, 0, 0};
const engine::Vector3 kNextLevelUnderContinue{-275, -190, 0};

// An empty handle is skipped, so a scene may lack any of these parts and the others still move.
void SlideIn(const engine::Handle<GuiRectAnim>& anim) {
    if (GuiRectAnim* widget = anim.get()) {
        widget->Show();
    }
}

void SlideOut(const engine::Handle<GuiRectAnim>& anim) {
    if (GuiRectAnim* widget = anim.get()) {
        widget->Hide();
    }
}

// Puts an anchor at `at` and moves the control standing on it by as much, both its resting
// place and its hiding place, so that it slides to and from its new place.
void Place(const engine::Handle<engine::Transform>& anchor,
           const engine::Handle<GuiRectAnim>& control, const engine::Vector3& at) {
    // `at` is a full local position, not a step, so placing twice is harmless: from (0, 0, 0) to
    // (-275, 0, 0) the control moves by -275, and on a second call the delta is 0. The delta has
    // to be taken before the anchor moves, or it would be 0 the first time too.
    engine::Transform* place = anchor.get();
    if (place == nullptr) {
        return;
    }
    const engine::Vector3 delta = at - place->localPosition();
    place->SetLocalPosition(at);
    if (GuiRectAnim* widget = control.get()) {
        widget->EditPositions(delta);
    }
}

}  // namespace

void ResultPageLayout::SnapOut() const {
    for (const auto* part : {&reward, &bonus, &multiplierContent, &videoButton, &get,
                             &continueButton, &nextLevel, &nextLevel2, &videoReward}) {
        // The flag is set before the hide, so it already holds for this first one.
        if (GuiRectAnim* widget = part->get()) {
            widget->disableObjectOnHide = true;
            widget->HideImmediately();
        }
    }
}

void ResultPageLayout::OfferVideo() const {
    SlideIn(multiplierContent);
    SlideIn(videoButton);
}

void ResultPageLayout::ShowWayOut(RunEnding ending) const {
    switch (ending) {
        case RunEnding::unlocks_next:
            ShowNextLevelButtons();
            SlideIn(nextLevel);
            break;
        case RunEnding::next_already_open:
            // get is moved aside before it slides in, so that it comes to its shared place and not
            // to its old one.
            Place(getPlace, get, kGetBesideNextLevel);
            ShowNextLevelButtons();
            SlideIn(get);
            SlideIn(nextLevel2);
            break;
        case RunEnding::short_of_finish:
            SlideIn(get);
            SlideOut(nextLevel2);
            break;
    }
}

void ResultPageLayout::ShowAfterVideo(RunEnding ending) const {
    // get goes for every ending: the watched video has already paid the run's coins, multiplied.
    SlideOut(get);
    switch (ending) {
        case RunEnding::short_of_finish:
            SlideIn(continueButton);
            SlideOut(nextLevel);
            SlideOut(nextLevel2);
            break;
        case RunEnding::unlocks_next:
            SlideOut(continueButton);
            ShowNextLevelButtons();
            SlideIn(nextLevel);
            SlideOut(nextLevel2);
            break;
        case RunEnding::next_already_open:
            SlideIn(continueButton);
            SlideOut(nextLevel);
            Place(getPlace, get, kGetBesideNextLevel);
            Place(nextLevel2Place, nextLevel2, kNextLevelUnderContinue);
            ShowNextLevelButtons();
            SlideIn(nextLevel2);
            break;
    }
    SlideIn(multiplierContent);
    SlideOut(videoButton);
    SlideIn(videoReward);
}

// Also serves a page whose count was stopped before ShowWayOut ran, so it sets up the ways out in
// full and relies on nothing being in place. If the count did finish, the Place call here moves
// nothing.
void ResultPageLayout::ShowWithoutVideo(RunEnding ending) const {
    switch (ending) {
        case RunEnding::short_of_finish:
            SlideIn(get);
            SlideOut(nextLevel);
            SlideOut(nextLevel2);
            break;
        case RunEnding::unlocks_next:
            SlideOut(get);
            ShowNextLevelButtons();
            SlideIn(nextLevel);
            SlideOut(nextLevel2);
            break;
        case RunEnding::next_already_open:
            SlideIn(get);
            SlideOut(nextLevel);
            Place(getPlace, get, kGetBesideNextLevel);
            ShowNextLevelButtons();
            SlideIn(nextLevel2);
            break;
    }
    SlideOut(continueButton);
    SlideIn(multiplierContent);
    SlideIn(videoButton);
    SlideOut(videoReward);
}

// continue and the earned reward are left alone here; ShowAfterVideo and ShowWithoutVideo each
// settle both when the board returns.
void ResultPageLayout::HideWithBoard() const {
    SlideOut(multiplierContent);
    SlideOut(videoButton);
    SlideOut(get);
    SlideOut(nextLevel);
    SlideOut(nextLevel2);
}

void ResultPageLayout::VideoWatched() const {
    SlideIn(multiplierContent);
    SlideOut(videoButton);
}

void ResultPageLayout::VideoBack() const {
    SlideIn(multiplierContent);
    SlideIn(videoButton);
}

// The next level's picture, and "GO", or "COMING SOON" when the current level is the last.
void ResultPageLayout::ShowNextLevelButtons() const {
    // Both buttons are filled whichever one is about to show. Without a level controller they keep
    // the text and picture they had.
    const LevelSelectController* levels = LevelSelectController::Instance();
    if (levels == nullptr) {
        return;
    }
    const bool last = levels->ItsLastAvailableLevel();
    const std::string picture = levels->GetNextLevelSprite();
    for (const auto* handle : {&nextLevelTxt, &nextLevel2Txt}) {
        ui::Text* shown = handle->get();
        // A Label gets a key, so its words follow the localization, while a plain text gets the
        // English words. The cast gives null for a missing text too, hence the null check in the
        // second branch.
        if (auto* label = dynamic_cast<content::Label*>(shown)) {
            label->SetText(framework::LocalizationKey(last ? ResultScreenManager::comingSoonLabelKey
                                                           : ResultScreenManager::goLabelKey));
        } else if (shown != nullptr) {
            shown->SetText(last ? "COMING\nSOON" : "GO");
        }
    }
    for (const auto* image : {&nextLevelImage, &nextLevel2Image}) {
        if (ui::Image* shown = image->get()) {
            shown->sprite = picture;
        }
    }
}

}  // namespace game
