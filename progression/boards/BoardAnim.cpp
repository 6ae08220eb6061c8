/*
 * Moves the widget lists of one screen in and out together and reports it through an event and a
 * persistent event. Awake gathers the widgets and puts the board in its hidden state; after that
 * the show and hide methods drive it. Frame updates serve only the video poll: showing a board
 * that has bonus types switches them on, and they go off when all videos are ready or the board or
 * its controls hide. The video buttons are therefore brought in by Update, not by the show
 * methods.
 */
#include "progression/boards/BoardAnim.h"

#include <algorithm>

#include "monetization/binding/LVPluginsBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "progression/widgets/GuiImageAnim.h"
#include "progression/widgets/GuiRectAnim.h"

namespace game {

namespace {
template <class Anim, class Call>
void Each(const std::vector<engine::Handle<Anim>>& anims, Call call) {
    for (const auto& handle : anims) {
        if (Anim* anim = handle.get()) {
            call(*anim);
        }
    }
}

// Without a binding no video counts as available, so the poll keeps waiting.
bool IsVideoAvailable(BonusType type) {
    const LVPluginsBinding* binding = LVPluginsBinding::Instance();
    return binding != nullptr && binding->IsVideoAvailable(type);
}
}  // namespace

void BoardAnim::Awake() {
    if (setZeroAtAwake) {
        if (ui::RectTransform* rect = ui::RectTransform::Of(gameObject())) {
            rect->SetLocalPosition({0, 0, 0});
        } else {
            transform().SetLocalPosition({0, 0, 0});
        }
    }
    // Gathering comes first so that the widgets it adds are marked below as well, and the marks
    // are set before HideImmediately hides everything. That call also raises the hide events, so
    // listeners connected by then hear one before any show.
    RefreshAdditionalContent(false);
    const auto mark = [](GuiRectAnim& anim) { anim.disableObjectOnHide = true; };
    Each(guiRectAnims, mark);
    Each(guiImageAnims, [](GuiImageAnim& anim) { anim.disableObjectOnHide = true; });
    Each(controllsAnims, mark);
    Each(videoButtonAnims, mark);
    HideImmediately();
    SetReceivesUpdates(false);
}

void BoardAnim::SetBoardObjects(bool active) {
    for (const auto& handle : boardObjects) {
        if (engine::GameObject* object = handle.get()) {
            object->SetActive(active);
        }
    }
}

// Setting the next check to the current time lets the very next Update test the videos without
// waiting for an interval. A board with no bonus types never polls, so its videoButtonAnims are
// not shown from here.
void BoardAnim::StartVideoPoll() {
    if (!cacheBonusTypes.empty()) {
        videoCacheTime = engine::Time::unscaledTime();
        SetReceivesUpdates(true);
    }
}

void BoardAnim::Show() {
    isShown = true;
    showWithoutAnim = false;
    Each(guiRectAnims, [](GuiRectAnim& a) { a.Show(); });
    Each(guiImageAnims, [](GuiImageAnim& a) { a.Show(); });
    Each(controllsAnims, [](GuiRectAnim& a) { a.Show(); });
    SetBoardObjects(true);
    StartVideoPoll();
    // The events come last, so listeners find isShown set, the widgets started and the poll
    // running.
    ShowEvent.Raise();
    OnShowEvent.Invoke();
}

void BoardAnim::ShowWithoutAnim() {
    isShown = true;
    Each(guiRectAnims, [](GuiRectAnim& a) { a.ShowImmediately(); });
    Each(guiImageAnims, [](GuiImageAnim& a) { a.ShowWithoutAnim(); });
    Each(controllsAnims, [](GuiRectAnim& a) { a.ShowImmediately(); });
    SetBoardObjects(true);
    StartVideoPoll();
    // Remembered for Update, which may bring the video buttons in much later and then shows them
    // without animation too.
    showWithoutAnim = true;
    ShowEvent.Raise();
    OnShowEvent.Invoke();
}

void BoardAnim::Hide() {
    isShown = false;
    Each(guiRectAnims, [](GuiRectAnim& a) { a.Hide(); });
    Each(guiImageAnims, [](GuiImageAnim& a) { a.Hide(); });
    Each(controllsAnims, [](GuiRectAnim& a) { a.Hide(); });
    SetBoardObjects(false);
    // Stopping the poll keeps a video that becomes ready later from bringing buttons onto a hidden
    // board.
    SetReceivesUpdates(false);
    if (!cacheBonusTypes.empty()) {
        Each(videoButtonAnims, [](GuiRectAnim& a) { a.Hide(); });
    }
    HideEvent.Raise();
    OnHideEvent.Invoke();
}

void BoardAnim::HideImmediately() {
    isShown = false;
    Each(guiRectAnims, [](GuiRectAnim& a) { a.HideImmediately(); });
    Each(guiImageAnims, [](GuiImageAnim& a) { a.Hide(); });
    Each(controllsAnims, [](GuiRectAnim& a) { a.HideImmediately(); });
    SetBoardObjects(false);
    SetReceivesUpdates(false);
    if (!cacheBonusTypes.empty()) {
        Each(videoButtonAnims, [](GuiRectAnim& a) { a.HideImmediately(); });
    }
    HideEvent.Raise();
    OnHideEvent.Invoke();
}

// Leaves guiImageAnims as they are and raises no hide event, so listeners are not told although
// isShown turns false.
void BoardAnim::HideWithoutDimmers() {
    isShown = false;
    Each(guiRectAnims, [](GuiRectAnim& a) { a.Hide(); });
    Each(controllsAnims, [](GuiRectAnim& a) { a.Hide(); });
    SetBoardObjects(false);
    SetReceivesUpdates(false);
    if (!cacheBonusTypes.empty()) {
        Each(videoButtonAnims, [](GuiRectAnim& a) { a.Hide(); });
    }
}

// The board still counts as shown: isShown, its objects and the other widgets are untouched and no
// event is raised. The poll stops, or the video buttons could return after the controls have left.
void BoardAnim::HideControls() {
    Each(controllsAnims, [](GuiRectAnim& a) { a.Hide(); });
    if (!cacheBonusTypes.empty()) {
        SetReceivesUpdates(false);
        Each(videoButtonAnims, [](GuiRectAnim& a) { a.Hide(); });
    }
}

void BoardAnim::HideControlsImmediately() {
    Each(controllsAnims, [](GuiRectAnim& a) { a.HideImmediately(); });
    if (!cacheBonusTypes.empty()) {
        SetReceivesUpdates(false);
        Each(videoButtonAnims, [](GuiRectAnim& a) { a.HideImmediately(); });
    }
}

// Only the controls count; moving rects, images or video buttons do not. An empty list gives
// false.
bool BoardAnim::IsAnimating() const {
    return std::any_of(controllsAnims.begin(), controllsAnims.end(),
                       [](const engine::Handle<GuiRectAnim>& h) { return h && h->IsAnimating(); });
}

void BoardAnim::Update() {
    const double now = engine::Time::unscaledTime();
    if (now < videoCacheTime) {
        return;
    }
    for (BonusType type : cacheBonusTypes) {
        if (!IsVideoAvailable(type)) {
            allVideosAreCached = false;
            videoCacheTime = now + videoCacheInterval;
            return;
        }
    }
    allVideosAreCached = true;
    AllVideoOnBoardAreCached.Raise();
    // One success ends the poll until the next show, so the video buttons are brought in once per
    // showing.
    SetReceivesUpdates(false);
    const bool immediately = showWithoutAnim;
    Each(videoButtonAnims, [immediately](GuiRectAnim& a) {
        if (immediately) {
            a.ShowImmediately();
        } else {
            a.Show();
        }
    });
}

// Adds the GuiRectAnim widgets found under the extra parents to controllsAnims, skipping those
// already listed, so repeated calls add no duplicates. With controls A and an empty slot and
// children A and B, the result is A, empty, B, or A, B when clearEmptySlots is set. With no
// parents the list is left as it is.
void BoardAnim::RefreshAdditionalContent(bool clearEmptySlots) {
    if (additionalControlAnimParent.empty()) {
        return;
    }
    std::vector<engine::Handle<GuiRectAnim>> list;
    list.reserve(500);
    list.insert(list.end(), controllsAnims.begin(), controllsAnims.end());
    for (const auto& parent : additionalControlAnimParent) {
        engine::GameObject* object = parent.get();
        if (object == nullptr) {
            continue;
        }
        for (GuiRectAnim* anim : object->GetComponentsInChildren<GuiRectAnim>(true)) {
            if (std::none_of(list.begin(), list.end(),
                             [anim](const engine::Handle<GuiRectAnim>& h) { return h == anim; })) {
                list.emplace_back(anim);
            }
        }
    }
    if (clearEmptySlots) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (!list[i]) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    controllsAnims = std::move(list);
}

}  // namespace game
