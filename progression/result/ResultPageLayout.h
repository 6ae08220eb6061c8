#pragma once

#include "platform/engine/Object.h"

namespace engine {
class Transform;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

class GuiRectAnim;

// How a run ended, for the ways out the result page offers.
enum class RunEnding {
    short_of_finish,
    unlocks_next,       // the run unlocked the next level now
    next_already_open,  // the finish was reached and the next level was open before
};

// The result page's moving parts and where its ways out stand: the reward and bonus lines, the
// video offer, get, continue, the two next-level buttons and the earned video reward. Every
// part starts out of view and switched off, so a control not offered cannot be pressed.
struct ResultPageLayout {
    engine::Handle<GuiRectAnim> reward;
    engine::Handle<GuiRectAnim> bonus;
    engine::Handle<GuiRectAnim> multiplierContent;
    engine::Handle<GuiRectAnim> videoButton;
    engine::Handle<GuiRectAnim> get;
    engine::Handle<GuiRectAnim> continueButton;
    engine::Handle<GuiRectAnim> nextLevel;
    engine::Handle<GuiRectAnim> nextLevel2;
    engine::Handle<GuiRectAnim> videoReward;
    engine::Handle<engine::Transform> getPlace;
    engine::Handle<engine::Transform> nextLevel2Place;
    engine::Handle<ui::Text> nextLevelTxt;
    engine::Handle<ui::Image> nextLevelImage;
    engine::Handle<ui::Text> nextLevel2Txt;
    engine::Handle<ui::Image> nextLevel2Image;

    void SnapOut() const;
    // The video offer, once the count has shown what the run pays.
    void OfferVideo() const;
    // The count's way out; a fresh unlock offers the next level alone.
    void ShowWayOut(RunEnding ending) const;
    // Back from a watched video: continue, or the next level on a finish.
    void ShowAfterVideo(RunEnding ending) const;
    // Back without a video: the page as the count left it.
    void ShowWithoutVideo(RunEnding ending) const;
    // The board goes under another one (the video's waiting board).
    void HideWithBoard() const;
    // The reward of a watched video: the offer goes, the multiplier stays.
    void VideoWatched() const;
    // A video that did not play: the offer comes back.
    void VideoBack() const;

private:
    void ShowNextLevelButtons() const;
};

}  // namespace game
