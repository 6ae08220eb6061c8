#include "monetization/kit/ScriptedAdKit.h"

#include <utility>

#include "monetization/kit/StandInAdPanel.h"
#include "monetization/remote/ScriptedRemoteConfig.h"
#include "platform/engine/EngineLocal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace game {

IAdKit& IAdKit::Current() {
    return ScriptedAdKit::Script();
}

ScriptedAdKit& ScriptedAdKit::Script() {
    return engine::EngineLocal<ScriptedAdKit>::Get();
}

void ScriptedAdKit::StartLVKIT() {
    calls_.emplace_back("StartLVKIT");
    if (started_) {
        return;
    }
    started_ = true;
    if (plan.fetchRemoteConfigAtStart) {
        if (ScriptedRemoteConfig* remote = ScriptedRemoteConfig::Service()) {
            remote->FetchRemoteConfig();
        }
    }
    if (plan.initializeAfter) {
        After(*plan.initializeAfter, [this] {
            initialized_ = true;
            ScheduleFill();
        });
    }
}

bool ScriptedAdKit::IsRewardedReady(std::string_view placement, bool) const {
    return initialized_ && rewardedReady_ && !showing_ &&
           !plan.cappedPlacements.contains(placement);
}

void ScriptedAdKit::ShowRewarded(std::string_view placement) {
    calls_.push_back("ShowRewarded " + std::string(placement));
    if (!IsRewardedReady(placement, false)) {
        After(0, [this] { Raise(Callback::fail); });
        return;
    }
    rewardedReady_ = false;
    std::optional<Show> show = plan.everyShow;
    if (!plan.shows.empty()) {
        show = plan.shows.front();
        plan.shows.pop_front();
    }
    if (!show) {
        showing_ = true;
        return;
    }
    showing_ = true;
    if (show->result == Result::fail) {
        After(show->displayAfter, [this] {
            showing_ = false;
            Raise(Callback::fail);
            ScheduleFill();
        });
        return;
    }
    if (!show->displays) {
        if (show->result != Result::none) {
            After(show->displayAfter + show->watchSeconds, [this, result = show->result] {
                showing_ = false;
                Raise(result == Result::reward ? Callback::success : Callback::cancel);
                ScheduleFill();
            });
        }
        return;
    }
    After(show->displayAfter,
          [this, show = *show, name = std::string(placement)] { Display(show, name); });
}

void ScriptedAdKit::Display(const Show& show, const std::string& placement) {
    Raise(Callback::display);
    panelResult_ = show.result;
    if (StandInAdPanel* panel = engine::FindFirstObject<StandInAdPanel>(true)) {
        panel->Show(placement, show.watchSeconds);
        return;
    }
    After(show.watchSeconds, [this] { PanelEnded(true); });
}

void ScriptedAdKit::PanelEnded(bool watchedToTheEnd) {
    if (!showing_) {
        return;
    }
    const Result result = watchedToTheEnd ? panelResult_ : Result::cancel;
    After(0, [this, result] {
        showing_ = false;
        if (result == Result::reward) {
            Raise(Callback::success);
        } else if (result == Result::cancel) {
            Raise(Callback::cancel);
        }
        ScheduleFill();
    });
}

void ScriptedAdKit::TrackNoRewardedVideo(std::string_view placement) {
    calls_.push_back("TrackNoRewardedVideo " + std::string(placement));
}

void ScriptedAdKit::Inject(Callback callback, double seconds) {
    After(seconds, [this, callback] { Raise(callback); });
}

void ScriptedAdKit::After(double seconds, std::function<void()> run) {
    due_.push_back({engine::Time::unscaledTime() + seconds, std::move(run)});
}

void ScriptedAdKit::ScheduleFill() {
    if (plan.rewardedFillAfter) {
        After(*plan.rewardedFillAfter, [this] { rewardedReady_ = true; });
    }
}

void ScriptedAdKit::Raise(Callback callback) {
    switch (callback) {
        case Callback::display:
            VideoDisplayEvent.Raise();
            break;
        case Callback::success:
            VideoSuccessEvent.Raise();
            break;
        case Callback::fail:
            VideoFailEvent.Raise();
            break;
        case Callback::cancel:
            VideoCancelEvent.Raise();
            break;
    }
}

void ScriptedAdKit::OnFrame() {
    const double now = engine::Time::unscaledTime();
    // Callbacks that come due while these run wait for the next frame.
    std::vector<Due> ready;
    std::vector<Due> waiting;
    for (Due& due : due_) {
        (due.at <= now ? ready : waiting).push_back(std::move(due));
    }
    due_ = std::move(waiting);
    for (Due& due : ready) {
        due.run();
    }
}

}  // namespace game
