/*
 * Simulates advert networks in memory, driven by a JSON configuration and a clock that advances
 * only in Step. Configure sets each network's behaviour per kind. Load queues a request, Step
 * turns it into a loaded advert or a failure once it is due, and Show spends a loaded advert to
 * start the single play that all networks share. The play ends through Step or CloseNow, which
 * report the outcome to that network's listener. Banners stand apart: they are kept in a list of
 * shown networks and have no play time.
 */
#include "platform/ads/StandInAds.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace platform::ads {

namespace {

// Upper limit for both configured times, itself allowed: 600 is accepted, while 601 is refused
// with a warning.
constexpr double kMaxSeconds = 600.0;

int Index(AdKind kind) { return static_cast<int>(kind); }

// One kind's behaviour from its member; bad values keep their defaults with a message.
KindBehaviour ReadKind(const std::string& where, const nlohmann::json& v) {
    KindBehaviour k;
    if (!v.is_object()) {
        engine::Debug::LogWarning("Adverts: " + where + " is not an object; not available");
        return k;
    }
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        const auto& value = it.value();
        // The type is part of the test, so "loads" given as a string matches no branch and ends in
        // the "ignored" warning below.
        if (key == "loads" && value.is_boolean()) {
            k.loads = value.get<bool>();
        } else if ((key == "loadSeconds" || key == "playSeconds") && value.is_number()) {
            const double s = value.get<double>();
            if (!std::isfinite(s) || s < 0 || s > kMaxSeconds) {
                engine::Debug::LogWarning("Adverts: " + where + "." + key +
                                          " out of range: " + value.dump());
                continue;
            }
            (key == "loadSeconds" ? k.loadSeconds : k.playSeconds) = s;
        } else if (key == "outcome" && value.is_string()) {
            const auto s = value.get<std::string>();
            if (s == "rewarded")
                k.outcome = Outcome::Rewarded;
            else if (s == "closed")
                k.outcome = Outcome::Closed;
            else if (s == "failed")
                k.outcome = Outcome::Failed;
            else
                engine::Debug::LogWarning("Adverts: " + where + ".outcome unknown: " + s);
        } else if (key.rfind('_', 0) != 0) {
            // Keys that start with an underscore are passed over silently, which leaves room for
            // notes in the configuration.
            engine::Debug::LogWarning("Adverts: " + where + "." + key + " ignored");
        }
    }
    return k;
}

}  // namespace

const KindBehaviour& NetworkBehaviour::Of(AdKind kind) const {
    switch (kind) {
        case AdKind::Banner:
            return banner;
        case AdKind::Interstitial:
            return interstitial;
        case AdKind::RewardedVideo:
            break;
    }
    return video;
}

const char* ToString(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::RewardedVideo:
            break;
    }
    return "rewarded video";
}

const char* ToString(Outcome outcome) {
    switch (outcome) {
        case Outcome::Rewarded:
            return "rewarded";
        case Outcome::Closed:
            return "closed";
        case Outcome::Failed:
            break;
    }
    return "failed";
}

StandInAds& StandInAds::Instance() {
    static StandInAds ads;
    return ads;
}

bool StandInAds::Configure(const std::string& text, std::string* error) {
    // Listeners belong to the wrappers and survive a new configuration.
    std::map<std::string, Listener> listeners;
    // Copied out before Reset, which clears the networks together with their listeners.
    for (auto& [name, s] : networks_) listeners[name] = s.listener;
    Reset();
    for (auto& [name, l] : listeners) networks_[name].listener = std::move(l);

    // Reset has already run by this point, so a refused text also drops the earlier configuration
    // instead of keeping it.
    auto refuse = [&](const std::string& why) {
        engine::Debug::LogWarning("Adverts: configuration refused (" + why +
                                  "); no advert network is available");
        if (error) *error = why;
        return false;
    };
    // With exceptions turned off, a parse error comes back as a discarded value, tested next.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return refuse("not JSON");
    if (!doc.is_object()) return refuse("not a JSON object");
    const auto it = doc.find("networks");
    if (it == doc.end()) return true;  // nothing configured: none available
    if (!it->is_object()) return refuse("\"networks\" is not an object");
    for (auto n = it->begin(); n != it->end(); ++n) {
        // One malformed network is skipped and the others are still read, so the call can succeed
        // with warnings.
        if (!n.value().is_object()) {
            engine::Debug::LogWarning("Adverts: network " + n.key() + " is not an object; skipped");
            continue;
        }
        // May be an entry just recreated for its listener. Only the behaviour is written, so the
        // listener stays.
        State& s = networks_[n.key()];
        for (auto k = n.value().begin(); k != n.value().end(); ++k) {
            const std::string where = n.key() + "." + k.key();
            if (k.key() == "banner")
                s.behaviour.banner = ReadKind(where, k.value());
            else if (k.key() == "interstitial")
                s.behaviour.interstitial = ReadKind(where, k.value());
            else if (k.key() == "video")
                s.behaviour.video = ReadKind(where, k.value());
            else if (k.key().rfind('_', 0) != 0)
                engine::Debug::LogWarning("Adverts: " + where + " ignored");
        }
    }
    return true;
}

void StandInAds::Reset() {
    networks_.clear();
    pending_.clear();
    playing_.reset();
    banners_.clear();
    clock_ = 0.0;
}

// Creates the entry on first use, so a listener can be set or a load requested for a network that
// was never configured. The const queries go through Find, which adds nothing.
StandInAds::State& StandInAds::Of(const std::string& network) { return networks_[network]; }

const StandInAds::State* StandInAds::Find(const std::string& network) const {
    auto it = networks_.find(network);
    return it == networks_.end() ? nullptr : &it->second;
}

void StandInAds::SetListener(const std::string& network, Listener listener) {
    Of(network).listener = std::move(listener);
}

void StandInAds::Load(const std::string& network, AdKind kind) {
    State& s = Of(network);
    // Counts each request, including those that the checks below then drop.
    ++s.loadRequests[Index(kind)];
    // One load at a time per network and kind; a loaded advert stays loaded.
    if (s.loaded[Index(kind)]) return;
    for (const auto& p : pending_)
        if (p.network == network && p.kind == kind) return;
    // The due time is fixed at the request: at clock 10 with loadSeconds 2 the load falls due at
    // 12. Even a load time of 0 waits for the next Step.
    pending_.push_back({network, kind, clock_ + s.behaviour.Of(kind).loadSeconds});
}

bool StandInAds::IsLoaded(const std::string& network, AdKind kind) const {
    const State* s = Find(network);
    return s && s->loaded[Index(kind)];
}

bool StandInAds::Show(const std::string& network, AdKind kind) {
    // Refuses banners, which have their own calls, a second advert while one is playing, and an
    // advert that is not loaded.
    if (kind == AdKind::Banner || playing_ || !IsLoaded(network, kind)) return false;
    State& s = Of(network);
    s.loaded[Index(kind)] = false;  // spent
    ++s.shows[Index(kind)];
    const KindBehaviour& b = s.behaviour.Of(kind);
    // A failing advert gets no play time, so the next Step ends it, even one with dt 0. It is
    // never reported as started.
    playing_ =
        Playing{network, kind, b.outcome == Outcome::Failed ? 0.0 : b.playSeconds, b.playSeconds};
    // Called after playing_ is set, so a listener that calls Show from here is refused.
    if (b.outcome != Outcome::Failed && s.listener.started) s.listener.started(kind);
    return true;
}

void StandInAds::ShowBanner(const std::string& network) {
    if (!IsLoaded(network, AdKind::Banner)) return;
    // A network is listed once however often it is shown, so the list holds no duplicates. The
    // banner's loaded flag is not spent.
    if (std::find(banners_.begin(), banners_.end(), network) == banners_.end())
        banners_.push_back(network);
}

void StandInAds::HideBanner(const std::string& network) {
    banners_.erase(std::remove(banners_.begin(), banners_.end(), network), banners_.end());
}

void StandInAds::Step(double dt) {
    // The negated test also catches NaN. Such a step counts as 0: time stands still, but loads
    // already due and a finished play are still handled.
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    clock_ += dt;
    // Loads that fall due, in request order. A listener may ask for more loads meanwhile.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= clock_) {
            // Due loads are moved out of pending_ before a listener runs, so a Load made from a
            // callback neither disturbs this loop nor is taken for a duplicate of the finished
            // one.
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& p : due) {
        State& s = Of(p.network);
        if (s.behaviour.Of(p.kind).loads) {
            s.loaded[Index(p.kind)] = true;
            if (s.listener.loaded) s.listener.loaded(p.kind);
        } else if (s.listener.loadFailed) {
            s.listener.loadFailed(p.kind, "no fill");
        }
    }
    if (playing_) {
        // With playSeconds 5 and steps of 2, the rest goes 3, 1, -1, and the advert ends on the
        // third step.
        playing_->remaining -= dt;
        if (playing_->remaining <= 0) {
            const Playing done = *playing_;
            // Cleared before the listener is told, so the listener can show the next advert from
            // its callback. The copy keeps the network and kind for the report.
            playing_.reset();
            State& s = Of(done.network);
            const Outcome outcome = s.behaviour.Of(done.kind).outcome;
            if (s.listener.ended) s.listener.ended(done.kind, outcome);
        }
    }
}

void StandInAds::CloseNow() {
    if (!playing_) return;
    const Playing done = *playing_;
    playing_.reset();
    State& s = Of(done.network);
    const Outcome configured = s.behaviour.Of(done.kind).outcome;
    // Closing early turns a configured reward into Closed, so no reward is reported. A failing
    // advert still reports Failed.
    const Outcome outcome = configured == Outcome::Failed ? Outcome::Failed : Outcome::Closed;
    if (s.listener.ended) s.listener.ended(done.kind, outcome);
}

void StandInAds::Click() {
    if (!playing_) return;
    State& s = Of(playing_->network);
    if (s.listener.clicked) s.listener.clicked(playing_->kind);
}

// Looks at what the configuration lets load, not at what is loaded now.
bool StandInAds::anyAvailable() const {
    for (const auto& [name, s] : networks_)
        if (s.behaviour.banner.loads || s.behaviour.interstitial.loads || s.behaviour.video.loads)
            return true;
    return false;
}

int StandInAds::loadRequests(const std::string& network, AdKind kind) const {
    const State* s = Find(network);
    return s ? s->loadRequests[Index(kind)] : 0;
}

}  // namespace platform::ads

namespace platform::ads {
int StandInAds::shows(const std::string& network, AdKind kind) const {
    const State* s = Find(network);
    return s ? s->shows[Index(kind)] : 0;
}
}  // namespace platform::ads
