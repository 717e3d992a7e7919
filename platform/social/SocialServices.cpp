#include "platform/social/SocialServices.h"

#include "engine/log/Debug.h"

namespace platform {

void SocialService::SignIn(bool silent, const std::function<void(bool)>& done) {
    engine::Debug::Log(name_ + ": not available on this platform (" +
                       (silent ? "silent" : "interactive") + " sign-in refused)");
    if (done) done(false);
}

void SocialService::GetUser(const std::function<void(const SocialUser*)>& done) {
    if (done) done(user());
}

SocialService& PlayGames() {
    static SocialService s("Play Games");
    return s;
}

SocialService& Facebook() {
    static SocialService s("Facebook");
    return s;
}

}  // namespace platform
