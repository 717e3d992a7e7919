#pragma once
// The advert networks of this platform: a local stand-in for the phone SDKs. Each network is
// known by its key ("admob", "inmobi", ...) and behaves as its configuration says: whether an
// advert of a kind loads, how long loading and playing take, and how a shown advert ends. With
// no configuration nothing ever loads, so no advert is shown and every rewarded offer is
// greyed. Everything runs on the main thread: the game advances the stand-in once a frame and
// its notifications arrive from inside that step.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::ads {

enum class AdKind { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

// How a shown advert ends.
enum class Outcome {
    Rewarded,  // played to its end (the reward of a video is earned), then closed
    Closed,    // closed by the user before its end (a video earns nothing)
    Failed,    // could not be played
};

struct KindBehaviour {
    bool loads = false;        // a load request succeeds
    double loadSeconds = 1.0;  // from the request to the loaded (or failed) notice
    double playSeconds = 3.0;  // on screen before it ends
    Outcome outcome = Outcome::Rewarded;
};

struct NetworkBehaviour {
    KindBehaviour banner, interstitial, video;
    const KindBehaviour& Of(AdKind kind) const;
};

// What a network tells its wrapper. Each is optional.
struct Listener {
    std::function<void(AdKind)> loaded;
    std::function<void(AdKind, const std::string& error)> loadFailed;
    std::function<void(AdKind)> started;
    std::function<void(AdKind, Outcome)> ended;
    std::function<void(AdKind)> clicked;
};

// The advert on screen now (one at a time), for the game's overlay.
struct Playing {
    std::string network;
    AdKind kind = AdKind::Interstitial;
    double remaining = 0.0;
    double length = 0.0;
};

class StandInAds {
public:
    static StandInAds& Instance();

    // Reads a configuration text ({"networks": {"admob": {"video": {...}, ...}, ...}}). Text
    // that cannot be read leaves every network unavailable and says why; unknown members and
    // bad values are skipped with a message. Returns false when the whole text was refused.
    bool Configure(const std::string& text, std::string* error = nullptr);
    // Every network unavailable, nothing loaded, nothing playing, counters at zero.
    void Reset();

    void SetListener(const std::string& network, Listener listener);
    // The behaviour of one network, to change in place (what is loaded stays loaded).
    NetworkBehaviour& behaviour(const std::string& network) { return Of(network).behaviour; }

    // SDK calls of the wrappers.
    void Load(const std::string& network, AdKind kind);
    bool IsLoaded(const std::string& network, AdKind kind) const;
    // Shows a loaded advert; false (and nothing shown) when none is loaded or another plays.
    // The shown advert is spent: the network must load again before it can show that kind.
    bool Show(const std::string& network, AdKind kind);
    void ShowBanner(const std::string& network);
    void HideBanner(const std::string& network);

    // Advances load and play timers by dt seconds and delivers what falls due.
    void Step(double dt);
    // Ends the playing advert now as closed by the user (a video closed early earns nothing).
    void CloseNow();
    // The user clicks the playing advert (it goes on playing).
    void Click();

    const std::optional<Playing>& playing() const { return playing_; }
    // Networks whose banner is on screen, in the order they were shown.
    const std::vector<std::string>& banners() const { return banners_; }
    bool anyAvailable() const;

    // Load requests received per network and kind (for tests and the test screen).
    int loadRequests(const std::string& network, AdKind kind) const;
    // Adverts shown per network and kind.
    int shows(const std::string& network, AdKind kind) const;

private:
    struct Pending {
        std::string network;
        AdKind kind;
        double due;
    };
    struct State {
        NetworkBehaviour behaviour;
        Listener listener;
        bool loaded[3] = {false, false, false};
        int loadRequests[3] = {0, 0, 0};
        int shows[3] = {0, 0, 0};
    };
    State& Of(const std::string& network);
    const State* Find(const std::string& network) const;

    std::map<std::string, State> networks_;
    std::vector<Pending> pending_;
    std::optional<Playing> playing_;
    std::vector<std::string> banners_;
    double clock_ = 0.0;
};

const char* ToString(AdKind kind);
const char* ToString(Outcome outcome);

}  // namespace platform::ads
