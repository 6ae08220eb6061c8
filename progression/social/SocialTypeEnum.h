#pragma once

namespace game {

// The social networks the game has pages on; NONE opens nothing.
enum class SocialTypeEnum {
    FACEBOOK = 0,
    TWITTER = 1,
    YOUTUBE = 2,
    INSTAGRAM = 3,
    TUMBLR = 4,
    WEIBO = 5,
    NONE = 6
};

}  // namespace game
