/*
 * Counts a result up from zero to its target, one step per frame, with a progress bar, sounds and
 * vibration alongside. `Begin` resets the state shared by the stages, `Step` works out the
 * increment, and `Stage` runs the count as a routine. A skip is remembered across stages, so later
 * ones show a single interim frame until `Begin` is called again.
 */
#include "progression/result/ResultCountUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/gametext/SetTextParameter.h"
#include "gameplay/haptics/Vibration.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/text/GameText.h"

namespace game {

namespace {
constexpr double kFinishMeters = 500;
}

void ResultProgressBar::Reset() const {
    if (engine::Transform* shape = bar.get()) {
        shape->SetLocalScale(engine::Vector3::one());
    }
    if (pointer && end) {
        pointer->SetPosition(end->position());
    }
    if (ui::Image* mark = finishMark.get()) {
        mark->SetEnabled(false);
    }
}

void ResultProgressBar::Show(long long meters) const {
    // A level without a usable scale shows its bar as a scale-1 level would.
    const float scale = levelScale > 0 ? levelScale : 1.0f;
    if (engine::Transform* shape = bar.get()) {
        engine::Vector3 size = shape->localScale();
        size.x = static_cast<float>(meters) / scale;
        shape->SetLocalScale(size);
    }
    if (pointer && end) {
        pointer->SetPosition(end->position());
    }
    // The threshold grows with the scale: at scale 2 the mark needs 1000 meters, where the bar's x
    // scale is 500.
    if (finished && static_cast<double>(meters) >= kFinishMeters * scale) {
        LightFinishMark();
    }
}

void ResultProgressBar::LightFinishMark() const {
    if (ui::Image* mark = finishMark.get()) {
        mark->SetEnabled(true);
    }
}

long long ResultCountUp::Step(long long target, double baseStep, float duration) {
    // At least 1, because the next line divides by it.
    long long step = std::max(1LL, GameText::Nearest(baseStep));
    const double seconds = static_cast<double>(target) / static_cast<double>(step) / 60.0;
    // At 60 frames a second, target 6000 with base step 10 would take 10 seconds. For a duration
    // of 2 the step becomes 10 / 2 * 10 = 50, which needs 120 frames.
    if (seconds > duration) {
        step = GameText::Nearest(seconds / duration * baseStep);
    }
    const double frames = std::max(1.0, 60.0 * duration);
    // Limits the count to about twice the planned frames when rounding a small base step goes
    // wrong for the length. Target 6000, base step 0.1 and duration 2 give a step of 5, but the
    // bound of 25 wins and ends it in 240 frames.
    const auto bound =
        static_cast<long long>(std::ceil(static_cast<double>(target) / (2 * frames)));
    return std::max({step, bound, 1LL});
}

void ResultCountUp::Begin() {
    // The pitch is not reset here because `Stage` does that for itself.
    skipping_ = false;
    alternate_ = false;
}

bool ResultCountUp::SkipAsked() {
    return input::Input::GetMouseButton(0) || input::Input::anyKeyDown();
}

void ResultCountUp::Tick(int& ticks) {
    // Fires on frames 0, 5, 10 and so on, raising the pitch by 0.01 each time, so ten ticks bring
    // it from 1 to about 1.1.
    if (ticks % 5 == 0) {
        Vibration::PlayMediumVibe(true);
        if (SfxManager* sfx = SfxManager::Instance()) {
            sfx->PlaySound(alternate_ ? ClipType::resultPageTick : ClipType::resultPageTick2, 1,
                           pitch_, 0, false);
        }
        alternate_ = !alternate_;
        pitch_ += 0.01f;
    }
    ++ticks;
}

// `bar` is a raw pointer used again after each suspension, so it must outlive the routine.
engine::Routine ResultCountUp::Stage(engine::Handle<ui::Text> text, long long target,
                                     long long step, bool asDistance,
                                     const ResultProgressBar* bar) {
    const auto show = [&](long long value) {
        if (asDistance) {
            content::SetTextParameter::SetValueTxt(text.get(), value);
        } else if (text) {
            text->SetText(std::to_string(value));
        }
    };
    long long value = 0;
    int ticks = 0;
    pitch_ = 1;
    // The body runs at least once, so a target of 0 still shows a frame and ticks.
    do {
        show(value);
        Tick(ticks);
        // Capped so the last step cannot overshoot: target 100 with step 30 goes 30, 60, 90, 100.
        // The bar gets this new value while the text still shows the previous one.
        value = std::min(value + step, target);
        if (bar != nullptr) {
            bar->Show(value);
        }
        co_await engine::NextFrame{};
        if (SkipAsked()) {
            skipping_ = true;
        }
    } while (value < target && !skipping_);
    // The loop ends before the text has shown the last value, and a skip ends it early, so the
    // target is written here.
    show(target);
    if (bar != nullptr) {
        bar->Show(target);
    }
}

}  // namespace game
