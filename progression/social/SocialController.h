#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/engine/Event.h"
#include "progression/social/SocialTypeEnum.h"
#include "progression/utils/SceneSingleton.h"

namespace game {

// Opens the game's pages on social networks. A tap first tries the network's app through its
// app link; when the game is still in the foreground half a second of game time later (no app
// took over and paused it), the web page opens instead. Links are opened exactly as stored; a
// link that still holds the placeholder "{0}" was never filled in and is skipped with a warning.
class SocialController final : public SceneSingleton<SocialController> {
public:
    static constexpr const char* ShowSocialCorName = "ShowSocialCor";
    static constexpr std::size_t kNetworkCount = 6;
    // How long an app may take to bring itself up before the web page opens, in game seconds.
    static constexpr float kAppTakeOverSeconds = 0.5f;
    static constexpr const char* kUnfilledLink = "{0}";
    using Links = std::array<std::string, kNetworkCount>;

    // Indexed by SocialTypeEnum; the scene gives the game's complete links. An empty app link
    // means the network has no app to try.
    Links webUrls = {"https://www.facebook.com/{0}",
                     "https://twitter.com/{0}",
                     "https://www.youtube.com/channel/{0}",
                     "https://www.instagram.com/{0}",
                     "https://{0}.tumblr.com/",
                     "https://weibo.com/{0}"};
    Links appUrlsForAndroid = {
        "fb://page/{0}", "twitter://user?user_id={0}", "", "instagram://user?username={0}", "", ""};
    // The network being opened; NONE when no attempt runs.
    SocialTypeEnum currentOpeningSocial = SocialTypeEnum::NONE;

    void Start() override;
    void OnDisable() override;

    // Ignored for NONE and while another page is being opened.
    void ShowSocial(SocialTypeEnum type);
    // The stored links; empty for NONE.
    const std::string& GetAppUrl(SocialTypeEnum type) const;
    const std::string& GetWebUrl(SocialTypeEnum type) const;

private:
    engine::Routine ShowSocialCor(SocialTypeEnum type);
    void OnApplicationPaused(bool paused);
    // Hands the link to the device; false (with a warning for an unfilled one) when it is
    // empty or unfilled.
    static bool Open(const std::string& link, SocialTypeEnum type, const char* kind);

    engine::Event<bool>::Connection paused_;
};

}  // namespace game
