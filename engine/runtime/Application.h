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

    // Hands a web address to the system's browser (through the opener, when one is set;
    // tests set their own). The address is passed as one argument, never through a shell.
    static void OpenURL(const std::string& url);
    static std::function<void(const std::string&)>& urlOpener();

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
