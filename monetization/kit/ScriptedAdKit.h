#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "monetization/kit/IAdKit.h"
#include "platform/engine/Engine.h"

namespace game {

class StandInAdPanel;

// The stand-in for the ad kit until the kit itself is connected: one per engine, scripted by
// tests and by the headless stand-in script. Every callback waits for the frame's callback
// point after the behaviours' Update, with its delay counted in real time. Unscripted, it does
// nothing: it never starts, never fills and never ends a video.
//
// A shown video is displayed on the scene's stand-in ad panel when there is one, with a
// countdown and a close control: the countdown's end gives the scripted result, closing it
// cancels. Without a panel the result follows the countdown by itself.
//
// The call log holds the calls that change something (start, shows, missing-video reports);
// the readiness queries are left out, since screens poll them every frame.
class ScriptedAdKit final : public IAdKit {
public:
    static constexpr engine::FramePhase kFramePhase = engine::FramePhase::AfterUpdate;

    enum class Result { reward, cancel, fail, none };
    struct Show {
        Result result = Result::reward;
        // Seconds from the show to the display; a failure comes after them too.
        double displayAfter = 0.5;
        // The countdown on the panel, from the display to the result.
        double watchSeconds = 5;
        // False: the video is never displayed (and ends only as `result` says, after
        // displayAfter + watchSeconds; `none` never).
        bool displays = true;
    };
    enum class Callback { display, success, fail, cancel };

    explicit ScriptedAdKit(engine::Engine&) {}
    static ScriptedAdKit& Script();

    void StartLVKIT() override;
    bool InitializationComplete() const override { return initialized_; }
    bool IsRewardedReady(std::string_view placement, bool withCP) const override;
    void ShowRewarded(std::string_view placement) override;
    void TrackNoRewardedVideo(std::string_view placement) override;
    std::string GetAppId() const override { return plan.appId; }
    std::string GetDeviceRegion() const override { return plan.deviceRegion; }

    struct Plan {
        std::string appId;
        std::string deviceRegion;
        // Seconds from the start to the provider being up; empty: never.
        std::optional<double> initializeAfter;
        // The start asks the remote configuration for its first fetch, as the kit does.
        bool fetchRemoteConfigAtStart = true;
        // Seconds from the provider being up, and from each show's end, to a ready video;
        // empty: never.
        std::optional<double> rewardedFillAfter;
        // Placements that never have a video.
        std::set<std::string, std::less<>> cappedPlacements;
        // The next shows, then every later one; none scripted: the show never calls back.
        std::deque<Show> shows;
        std::optional<Show> everyShow;
    };
    Plan plan;
    // Delivers a callback after `seconds`, whatever is under way (a late or second outcome).
    void Inject(Callback callback, double seconds = 0);

    const std::vector<std::string>& calls() const { return calls_; }
    bool showing() const { return showing_; }

    // The panel's end: watched to the end, or closed.
    void PanelEnded(bool watchedToTheEnd);

    void OnFrame();

private:
    struct Due {
        double at;
        std::function<void()> run;
    };

    void After(double seconds, std::function<void()> run);
    void Display(const Show& show, const std::string& placement);
    void Raise(Callback callback);
    void ScheduleFill();

    std::vector<Due> due_;
    std::vector<std::string> calls_;
    bool started_ = false;
    bool initialized_ = false;
    bool rewardedReady_ = false;
    bool showing_ = false;
    Result panelResult_ = Result::none;
};

}  // namespace game
