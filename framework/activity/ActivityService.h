#pragma once

#include <memory>
#include <vector>

#include "framework/activity/ActivityConfig.h"
#include "framework/activity/IActivityService.h"
#include "framework/core/CoreService.h"
#include "framework/utility/Semaphore.h"

namespace framework {

// The activity service as this program installs it: there is no state service and no window
// service, so entering shows no activity window and completes at once, and so does leaving.
class ActivityService : public CoreService, public IActivityService {
public:
    static constexpr const char* FullName = "Tessaron.Activity.ActivityService";

    bool IsEntered() const override { return entered_ && entered_->IsLocked(); }
    void Enter(Callback callback = {}, bool withTransition = false) override;
    // An Exit without an Enter is an error: its callbacks receive false, and the error goes to
    // the throw policy.
    void Exit(Callback callback = {}, bool withTransition = false) override;

    const ActivityConfig* Config() const { return config_.get(); }
    bool LastExitWithTransition() const { return lastExitStateWithTransition_; }

protected:
    void InitializeService() override;
    void DeinitializeService() override;

private:
    void ShowActivityWindow();
    void FinishEntering(bool succeeded);
    void HideAndLeave();
    void CallExitCallbacks(bool succeeded);

    std::shared_ptr<ActivityConfig> config_;
    std::vector<Callback> enterCallback_;
    bool enterWithTransition_ = false;
    std::vector<Callback> exitCallback_;
    bool lastExitStateWithTransition_ = false;
    std::unique_ptr<Semaphore> entered_;
    bool isEntering_ = false;
};

}  // namespace framework
