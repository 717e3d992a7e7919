#pragma once
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2, Editor = 3 };

class Application {
public:
    // Asks the loop to end after this frame; quit notifications follow.
    static void Quit();
    static bool quitRequested();
    static bool isFocused();
    static bool isPlaying() { return true; }

    static std::string version;  // application version text
    static std::string productName;
    static RuntimePlatform platform;
    static bool isMobilePlatform() {
        return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
    }
    static int targetFrameRate;

    // Opens a web link in the user's browser through the installed opener (the platform
    // layer's). Only https links with a host and no spaces or control characters are handed
    // on; anything else is refused with a log line. False when refused or not opened.
    static bool OpenURL(const std::string& url);
    using URLOpener = std::function<bool(const std::string& url)>;
    // Installs the opener (empty: none, links are logged and dropped). Kept across Reset.
    static void SetURLOpener(URLOpener opener);
    // True for the links OpenURL hands on.
    static bool IsOpenableURL(const std::string& url);

    static int AddFocusListener(std::function<void(bool)> fn);
    static void RemoveFocusListener(int id);
    static int AddQuitListener(std::function<void()> fn);
    static void RemoveQuitListener(int id);

    // Raised by the engine loop (window events, signals, end of --frames).
    static void NotifyFocus(bool focus);
    static void NotifyPause(bool pause);
    static void NotifyQuit();
    static void Reset();
};

}  // namespace engine
