#pragma once
// The menu's Play Games screen: makes sure the player is signed in (interactively when
// needed), shows one status line and opens the service's achievements and leaderboards.
#include <memory>
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Text;
}

namespace cricket {

namespace PluginEvents::Base {
class OnUserDetailsReset;
}

namespace Presentation {

template <class T>
class GPGSMenu : public UIScreen<T> {
public:
    static constexpr const char* kSignedInText =
        "Google Play Games is enabled. You can disable it via Settings";
    static constexpr const char* kFailedText = "Please check your internet Connection";
    static constexpr float kFocusCheckDelay = 2.0f;

    void OnClick(engine::Button* button) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;

    void raiseIsTryingToLogin();
    void onUserDetailsReset(PluginEvents::Base::OnUserDetailsReset& e);
    void OnIsTryingToLoggedIn(bool isTryingToLoggingIn, bool isLoggedIn);
    void onLoginStatus(bool isLoggedIn);
    void updateStatusText(const std::string& status);
    void CheckForLogin();
    void onLoggedInfo(bool isLoggedIn);

    engine::Text* GpgsText = nullptr;

private:
    EventSubscriptions subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern template class GPGSMenu<MenuScreenID>;

}  // namespace Presentation

namespace Pavilo {
class GPGSUI : public Presentation::GPGSMenu<MenuScreenID> {};
}  // namespace Pavilo

}  // namespace cricket
