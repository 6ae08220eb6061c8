/*
 * Runs one attempt at a time to open a network's page, app link first and web link second.
 * ShowSocial claims currentOpeningSocial and starts ShowSocialCor; a pause during the wait
 * releases the claim and stops the routine, which cancels the web step. When the claim is still
 * held after the wait, the routine opens the web link and releases it.
 */
#include "progression/social/SocialController.h"

#include "gameplay/analytics/EventManager.h"
#include "gameplay/sound/SfxManager.h"
#include "platform/device/Links.h"
#include "platform/engine/Console.h"
#include "platform/engine/Routine.h"
#include "progression/utils/ApplicationPauseHelper.h"

namespace game {

namespace {

// NONE is 6, equal to kNetworkCount, and so is refused; a negative value turns into a huge index
// and is refused too.
bool IsNetwork(SocialTypeEnum type) {
    const auto index = static_cast<std::size_t>(type);
    return index < SocialController::kNetworkCount;
}

const std::string& LinkOf(const SocialController::Links& links, SocialTypeEnum type) {
    // Static, because a reference to it is returned.
    static const std::string none;
    return IsNetwork(type) ? links[static_cast<std::size_t>(type)] : none;
}

}  // namespace

void SocialController::Start() {
    paused_ = ApplicationPauseHelper::ApplicationPausedEvent().Connect(
        [this](bool paused) { OnApplicationPaused(paused); });
}

void SocialController::OnDisable() {
    // Its routine stops with the object, so no attempt is left half done.
    currentOpeningSocial = SocialTypeEnum::NONE;
}

void SocialController::ShowSocial(SocialTypeEnum type) {
    if (!IsNetwork(type) || currentOpeningSocial != SocialTypeEnum::NONE) {
        return;
    }
    // Set before the start: a routine without an app link runs straight through to its web step,
    // which needs the claim.
    currentOpeningSocial = type;
    StopRoutine(ShowSocialCorName);
    if (StartRoutine(ShowSocialCor(type), ShowSocialCorName).empty()) {
        // It ended at once, or could not start on an inactive object (logged there).
        currentOpeningSocial = SocialTypeEnum::NONE;
    }
}

const std::string& SocialController::GetAppUrl(SocialTypeEnum type) const {
    return LinkOf(appUrlsForAndroid, type);
}

const std::string& SocialController::GetWebUrl(SocialTypeEnum type) const {
    return LinkOf(webUrls, type);
}

engine::Routine SocialController::ShowSocialCor(SocialTypeEnum type) {
    if (SfxManager* sfx = SfxManager::Instance()) {
        sfx->PlaySound(ClipType::buttonDown);
    }
    if (type == SocialTypeEnum::FACEBOOK) {
        EventManager::LogFbButtonEvent(EventType::FB_BUTTON_DOWN);
    }
    // YOUTUBE has an empty app link by default, so Open returns false and the web link follows
    // without a wait.
    if (Open(GetAppUrl(type), type, "app")) {
        co_await engine::WaitSeconds{kAppTakeOverSeconds};
    }
    if (currentOpeningSocial != SocialTypeEnum::NONE) {
        Open(GetWebUrl(type), type, "web");
        currentOpeningSocial = SocialTypeEnum::NONE;
    }
}

void SocialController::OnApplicationPaused(bool paused) {
    if (!paused || currentOpeningSocial == SocialTypeEnum::NONE) {
        return;
    }
    // An app took over: its page is open, so the web page must not follow.
    currentOpeningSocial = SocialTypeEnum::NONE;
    StopRoutine(ShowSocialCorName);
}

bool SocialController::Open(const std::string& link, SocialTypeEnum type, const char* kind) {
    if (link.empty()) {
        return false;
    }
    if (link.find(kUnfilledLink) != std::string::npos) {
        engine::Console::LogWarning("SocialController :: ShowSocial :: the " + std::string(kind) +
                                    " link of network " + std::to_string(static_cast<int>(type)) +
                                    " still holds " + kUnfilledLink + " and is skipped: \"" + link +
                                    "\"");
        // An unfilled app link counts as not opened, so the web link is tried without a wait.
        return false;
    }
    device::Links::OpenURL(link);
    return true;
}

}  // namespace game
