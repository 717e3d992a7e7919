#include "game/plugins/ads/AdvertsRunner.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/plugins/ads/AdManager.h"
#include "platform/ads/StandInAds.h"

namespace cricket::PluginManager::Ads {

using platform::ads::AdKind;
using platform::ads::StandInAds;

namespace {
AdvertsRunner* g_runner = nullptr;

engine::GameObject* Part(engine::GameObject* root, const char* path) {
    auto* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
// Null when either the object or its component is missing, so a template lacking a part costs only
// that part.
template <class T>
T* Child(engine::GameObject* root, const char* path) {
    auto* go = Part(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

AdvertsRunner* AdvertsRunner::Ensure() {
    // The pointer can still be set after the engine has destroyed the component, so destroyed() is
    // checked too and a new runner is made in that case.
    if (g_runner && !g_runner->destroyed()) return g_runner;
    auto* go = engine::GameObject::Create("AdvertsRunner");
    engine::DontDestroyOnLoad(go);
    g_runner = go->AddComponent<AdvertsRunner>();
    return g_runner;
}

bool AdvertsRunner::Configure(const std::string& name) {
    // Any name other than "local" selects the None configuration.
    const std::string path = name == "local" ? "Adverts/Local" : "Adverts/None";
    auto asset = engine::Assets::Load<engine::JsonAsset>(path);
    if (!asset) {
        engine::Debug::LogWarning("Adverts: configuration " + path +
                                  " is missing or unreadable; no advert network is available");
        StandInAds::Instance().Reset();
        return false;
    }
    std::string why;
    if (!StandInAds::Instance().Configure(asset->json.dump(), &why)) return false;
    engine::Debug::Log("Adverts: stand-in networks from " + path);
    return true;
}

void AdvertsRunner::OnDestroy() {
    // The comparison keeps a late destruction of an older runner from clearing the pointer to its
    // replacement.
    if (g_runner == this) g_runner = nullptr;
}

// Unscaled time lets adverts count down even while game time is slowed or paused.
void AdvertsRunner::Update() { Step(engine::Time::unscaledDeltaTime); }

void AdvertsRunner::Step(double dt) {
    StandInAds& ads = StandInAds::Instance();
    ads.Step(dt);
    AdManager::Instance().Update(dt);
    // Read after both steps, so an advert that ended or began in this frame is already reflected
    // in the panel.
    const bool showing = ads.playing().has_value() || !ads.banners().empty();
    // The panel is built on first need. One failed attempt sets panelFailed_, which stops this
    // runner from trying again every frame.
    if (showing && !panel_.get() && !panelFailed_) ShowPanel();
    auto* panel = panel_.get();
    if (!panel) return;
    if (panel->activeSelf() != showing) panel->SetActive(showing);
    if (!showing) return;
    if (auto* advert = advert_.get()) {
        const auto& p = ads.playing();
        advert->SetActive(p.has_value());
        if (p) {
            const bool video = p->kind == AdKind::RewardedVideo;
            if (auto* t = title_.get()) t->SetText(video ? "Rewarded video" : "Advert");
            if (auto* t = detail_.get())
                t->SetText("A stand-in advert of " + p->network +
                           (video ? ". Watch to the end for the reward." : "."));
            // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; the clamp turns a negative
            // remainder into 0.
            if (auto* t = countdown_.get())
                t->SetText("Closes in " + std::to_string(static_cast<int>(
                                              std::ceil(std::max(0.0, p->remaining)))));
        }
    }
    // Several networks may have a banner up at once; the single strip names only the first.
    if (auto* banner = banner_.get()) {
        banner->SetActive(!ads.banners().empty());
        if (!ads.banners().empty())
            if (auto* t = bannerText_.get()) t->SetText("Advert: " + ads.banners().front());
    }
}

void AdvertsRunner::ShowPanel() {
    auto* panel = engine::InstantiateTemplate("", kPanelTemplate);
    if (!panel) {
        panelFailed_ = true;  // logged by the loader; adverts still end on time
        return;
    }
    engine::DontDestroyOnLoad(panel);
    panel_ = panel;
    advert_ = Part(panel, "Advert");
    banner_ = Part(panel, "Banner");
    title_ = Child<engine::Text>(panel, "Advert/Panel/Title");
    detail_ = Child<engine::Text>(panel, "Advert/Panel/Detail");
    countdown_ = Child<engine::Text>(panel, "Advert/Panel/Countdown");
    bannerText_ = Child<engine::Text>(panel, "Banner/Text");
    // The button handlers capture nothing, so they stay valid whatever happens to the runner.
    if (auto* close = Child<engine::Button>(panel, "Advert/Panel/Close"))
        close->onClick.AddListener([] { StandInAds::Instance().CloseNow(); });
    if (auto* visit = Child<engine::Button>(panel, "Advert/Panel/Visit"))
        visit->onClick.AddListener([] { StandInAds::Instance().Click(); });
}

}  // namespace cricket::PluginManager::Ads
