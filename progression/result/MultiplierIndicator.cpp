/*
 * Swings a needle over a multiplier scale and reports the value it stands on. `Start` collects the
 * bar's images and waits for the plugins if needed before `Initialize` reads the mode.
 * `StartCounter` turns on per-frame updates, and `Step` then derives the bar, the needle angle and
 * the scale index from one shared position before advancing it. `StopCounter` freezes that state
 * and blocks input until `DisableInputBlockers` or the next `StartCounter`.
 */
#include "progression/result/MultiplierIndicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "monetization/binding/LVPluginsBinding.h"
#include "monetization/remote/RemoteValueController.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/boards/BackButtonHandler.h"
#include "progression/result/NeedleLitBar.h"
#include "progression/widgets/AnimatedObject.h"

namespace game {

namespace {

void SetActive(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (const auto& handle : objects) {
        if (engine::GameObject* object = handle.get()) {
            object->SetActive(active);
        }
    }
}

template <class Call>
void Each(const std::vector<engine::Handle<AnimatedObject>>& anims, Call call) {
    for (const auto& handle : anims) {
        if (AnimatedObject* anim = handle.get()) {
            call(*anim);
        }
    }
}

}  // namespace

void MultiplierIndicator::Start() {
    // No frames are needed until `StartCounter` turns updates on.
    SetReceivesUpdates(false);
    if (engine::GameObject* parent = indicatorImagesParent.get()) {
        for (ui::Image* image : parent->GetComponentsInChildren<ui::Image>()) {
            // The search can return an image on the parent itself; counting it would shift the
            // level of the bar's images.
            if (&image->gameObject() != parent) {
                images_.emplace_back(image);
            }
        }
        indicatorImagesLength = static_cast<int>(images_.size());
        if (indicatorImagesLength > 0) {
            indicatorSteep = 1.0f / static_cast<float>(indicatorImagesLength);
        }
        // Keeps `alphas_` parallel to `images_`, index for index. The scene's alphas matter
        // because the bar leaves images below its trail unchanged.
        for (const auto& image : images_) {
            alphas_.push_back(image->color.a);
        }
    }
    // Labels pair with values by index, so unequal counts would mislabel the scale or read past
    // its end.
    const bool textPerValue = multiplierTexts.size() == multiplierValues.size();
    for (std::size_t i = 0; i < multiplierTexts.size(); ++i) {
        if (ui::Text* text = multiplierTexts[i].get()) {
            if (textPerValue) {
                text->SetText("X" + std::to_string(multiplierValues[i]));
            } else {
                text->SetEnabled(false);
            }
        }
    }
    if (multiplierValues.empty()) {
        engine::Console::LogError(
            "MultiplierIndicator: the scale has no values; the needle gives a multiplier of 1",
            &gameObject());
    }
    SetBlockers(false);
    SetNeedleDisplay(false);
    if (LVPluginsBinding::IsReady) {
        Initialize();
    } else {
        ready_ = LVPluginsBinding::InitializationEvent.Connect([this] { Initialize(); });
    }
}

void MultiplierIndicator::OnDestroy() {
    ready_.Disconnect();
    // A page that ends while the taken value plays (a free reward reloads the scene) must not
    // leave the back key dead in the next one.
    HoldBackKey(false);
}

void MultiplierIndicator::Initialize() {
    multiplierTypeID = RemoteValueController::GetParameter(MultiplierTypeKey, multiplierTypeID);
    // Other modes keep the set speed and the plain display, yet a mode above 3 still passes the
    // checks in `StartCounter` and `StopCounter`.
    if (multiplierTypeID >= 1 && multiplierTypeID <= 3) {
        animSpeed = 0.5f * static_cast<float>(multiplierTypeID);
        SetNeedleDisplay(true);
    }
    MultiplierTypeChangedEvent.Raise(multiplierTypeID);
}

void MultiplierIndicator::SetNeedleDisplay(bool needle) {
    for (const auto& handle : defaultComponents) {
        if (ui::Graphic* graphic = handle.get()) {
            graphic->SetEnabled(!needle);
        }
    }
    SetActive(defaultObjects, !needle);
    SetActive(indicatorObjects, needle);
}

void MultiplierIndicator::SetBlockers(bool shown) {
    SetActive(inputBlockers, shown);
}

void MultiplierIndicator::HoldBackKey(bool held) {
    // The waiting flag is shared, so a release clears it only if this object holds it. `OnDestroy`
    // can therefore call this without ending a wait set elsewhere.
    if (held || holdsBackKey_) {
        BackButtonHandler::IsWaitingScreen = held;
    }
    holdsBackKey_ = held;
}

void MultiplierIndicator::StartCounter() {
    if (multiplierTypeID <= 0) {
        return;
    }
    Each(multiplierAnims, [](AnimatedObject& anim) { anim.SetStartPosition(); });
    Each(collectAnims, [](AnimatedObject& anim) { anim.SetStartPosition(); });
    // Written directly rather than through `HoldBackKey`, so the back key is freed here even if
    // this object did not set the flag.
    BackButtonHandler::IsWaitingScreen = false;
    holdsBackKey_ = false;
    SetBlockers(false);
    swinging_ = true;
    SetReceivesUpdates(true);
}

void MultiplierIndicator::StopCounter(bool playIndexAnim) {
    if (multiplierTypeID <= 0) {
        return;
    }
    if (playIndexAnim) {
        Each(multiplierAnims,
             [this](AnimatedObject& anim) { anim.SetSpeed(multiplierAnimNormalSpeed); });
        // `Step` limits the index to the values, not to the highlights, whose list may be shorter.
        if (powerMultiplierIndex >= 0 &&
            powerMultiplierIndex < static_cast<int>(multiplierAnims.size())) {
            if (AnimatedObject* highlight =
                    multiplierAnims[static_cast<std::size_t>(powerMultiplierIndex)].get()) {
                highlight->EnableForwards();
            }
        }
        Each(collectAnims, [](AnimatedObject& anim) { anim.EnableForwards(); });
    } else {
        Each(multiplierAnims, [](AnimatedObject& anim) { anim.SetStartPosition(); });
        Each(collectAnims, [](AnimatedObject& anim) { anim.SetStartPosition(); });
    }
    // Stays in force after the animations start; nothing in this class releases it on a timer.
    HoldBackKey(true);
    SetBlockers(true);
    // The position and the index are left alone, so `GetCurrentMultiplier` still gives the stopped
    // value.
    swinging_ = false;
    SetReceivesUpdates(false);
}

int MultiplierIndicator::GetCurrentMultiplier() const {
    if (multiplierValues.empty()) {
        return 1;
    }
    const int last = static_cast<int>(multiplierValues.size()) - 1;
    // The index is a public field and may be set outside `Step`, so it is clamped again before the
    // lookup.
    return multiplierValues[static_cast<std::size_t>(std::clamp(powerMultiplierIndex, 0, last))];
}

void MultiplierIndicator::DisableInputBlockers() {
    if (multiplierTypeID <= 0) {
        return;
    }
    SetBlockers(false);
    HoldBackKey(false);
}

void MultiplierIndicator::Update() {
    Step(engine::Time::deltaTime());
}

void MultiplierIndicator::ShowBar(float level) {
    if (images_.empty()) {
        return;
    }
    NeedleLitBar::Apply(alphas_, level, minMaxAlpha.x, minMaxAlpha.y, fadeOutCount);
    for (std::size_t i = 0; i < images_.size(); ++i) {
        if (ui::Image* image = images_[i].get()) {
            // Starts from the image's present color so that only the alpha changes.
            engine::Color color = image->color;
            color.a = alphas_[i];
            image->SetColor(color);
        }
    }
}

void MultiplierIndicator::Step(float seconds) {
    // Everything shown in this step uses the same position. With the default curves and values,
    // 0.25 gives index 2 and so a multiplier of 4.
    const float p = positionFactor;
    ShowBar(indicatorAlphaTargetCurve.Evaluate(p));
    if (engine::Transform* needle = indicatorRotateTrans.get()) {
        needle->SetLocalEulerAngles({0, 0, indicatorRotateCurve.Evaluate(p)});
    }
    // Clamped, so a curve that leaves the scale's range still names one of its values.
    const int last = std::max(static_cast<int>(multiplierValues.size()) - 1, 0);
    powerMultiplierIndex =
        std::clamp(engine::Mathf::RoundToInt(powerMultiplierIndexCurve.Evaluate(p)), 0, last);
    // At position 0.5 the default speed factor is 5, so 0.02 seconds at `animSpeed` 1 moves the
    // position to 0.6.
    float next = p + seconds * animSpeed * animSpeedMultiplierCurve.Evaluate(p);
    // Wraps into one cycle, so 1.1 becomes about 0.1 and a long frame may skip whole cycles.
    next -= std::floor(next);
    // A tiny negative value can round to exactly 1 after the wrap; it becomes 0 to keep the
    // position below 1.
    positionFactor = next < 1.0f ? next : 0.0f;
}

}  // namespace game
