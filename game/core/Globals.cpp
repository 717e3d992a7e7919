/*
 * Provides one shared set of game tuning values, requested through a load event on first use and
 * filled from JSON by ReadJson. Once loaded, the object reads the current difficulty from the
 * settings and then follows changes through GameSettingsEvent, subscribing again after every scene
 * load. Lookups such as GetGameDifficultyValues combine the loaded tables with that difficulty.
 * ResetInstance ends the subscriptions and empties the slot, so the next Instance call loads
 * again.
 */
#include "game/core/Globals.h"

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "game/base/GameConsts.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket {
namespace {

// Returns a reference to the one slot, built on first use, so a change made through one call is
// seen through every other reference.
std::shared_ptr<Globals>& Slot() {
    static std::shared_ptr<Globals> instance;
    return instance;
}

void ReadDifficulties(engine::FieldReader& r, const char* name,
                      std::array<Globals::GameDifficultyValues, EnumCount<Difficulty>()>& out) {
    const auto* v = r.Find(name);
    if (!v) return;
    if (!v->is_array()) return r.Bad(name);
    // Rows are gathered apart and copied over only when all are good, so a bad row leaves the old
    // table whole. A list shorter than the table leaves the remaining rows at their defaults, not
    // at their former values; extra rows are ignored.
    std::array<Globals::GameDifficultyValues, EnumCount<Difficulty>()> values{};
    for (size_t i = 0; i < v->size() && i < values.size(); ++i) {
        engine::FieldReader row((*v)[i]);
        row("batHitTiming1", values[i].batHitTiming1)("batHitTiming2", values[i].batHitTiming2);
        if (!row.ok()) return r.Bad(name);
    }
    out = values;
}

void ReadPlayerConsts(engine::FieldReader& r, Globals::PlayerConsts& out) {
    const auto* v = r.Find("playerAccesories");
    if (!v) return;
    // Starts from the current values rather than from defaults, since a single object is being
    // updated and not a table replaced.
    Globals::PlayerConsts p = out;
    engine::FieldReader f(*v);
    f("hand", p.hand)("cap", p.cap)("face", p.face)("pad", p.pad)("body", p.body)("pant", p.pant);
    f("bat", p.bat)("gloves", p.gloves)("helmet", p.helmet)("numPlate1", p.numPlate1);
    f("numPlate2", p.numPlate2)("nationPlate", p.nationPlate)("leftJoint", p.leftJoint);
    f("rightJoint", p.rightJoint)("leftKnee", p.leftKnee)("rightKnee", p.rightKnee)("head", p.head);
    f("hair", p.hair)("palm", p.palm)("jersyIgnoreColor", p.jersyIgnoreColor);
    f("jersyMainColor", p.jersyMainColor)("jersyPatternColor", p.jersyPatternColor);
    f("jersyHatColor", p.jersyHatColor)("jersyPantColor", p.jersyPantColor);
    f("throwSpeed", p.throwSpeed)("beards", p.beards)("hairStyles", p.hairStyles);
    // The error is recorded, yet the values are still stored below; the table readers instead
    // return without storing.
    if (!f.ok()) r.Bad("playerAccesories (" + f.Errors() + ")");
    out = p;
}

// All or nothing: one bad row keeps the previous table, while a valid empty array clears it.
void ReadSkipInnings(engine::FieldReader& r, std::vector<Globals::SkipInningsBasedOnOvers>& out) {
    const auto* v = r.Find("coinToSkipInnings");
    if (!v) return;
    if (!v->is_array()) return r.Bad("coinToSkipInnings");
    std::vector<Globals::SkipInningsBasedOnOvers> rows;
    for (const auto& e : *v) {
        Globals::SkipInningsBasedOnOvers row;
        engine::FieldReader f(e);
        f("Overs", row.Overs)("CoinsValue", row.CoinsValue);
        if (!f.ok()) return r.Bad("coinToSkipInnings");
        rows.push_back(row);
    }
    out = std::move(rows);
}

}  // namespace

Globals::Globals() = default;

Globals::~Globals() {
    // The scene hook captures a raw this, so it must not outlive the object.
    if (sceneLoadedHook_ >= 0) engine::SceneManager::RemoveSceneLoaded(sceneLoadedHook_);
}

// Returns null when the load yields no Globals. The slot then stays empty, so a later call tries
// again.
std::shared_ptr<Globals> Globals::Instance() {
    auto& slot = Slot();
    if (!slot) {
        GameEvents::Data::AssetInfo::LoadScriptableObjectEvent request(
            std::string(GameConsts::DataConsts::AssetDataBundleKeys::CommonResources), kPath,
            [](std::shared_ptr<engine::DataAsset> asset) {
                if (auto g = std::dynamic_pointer_cast<Globals>(asset)) {
                    // Stored before OnCreated, because that raises an event: a listener calling
                    // Instance from there finds this object instead of starting another load.
                    Slot() = g;
                    g->OnCreated();
                }
            });
        EventAsync(request);
        // EventAsync has delivered the request by now, and slot refers to the same pointer the
        // callback assigns, so a load completed within the call is visible here.
        if (!slot) engine::Debug::LogError("Global Config not loaded .... ");
    }
    return slot;
}

void Globals::ResetInstance() {
    if (auto& slot = Slot()) {
        // Dropping the slot may not destroy the object, as callers can still hold it.
        // Unsubscribing first stops it from following settings in that case.
        slot->UnRegisterEvents();
        slot.reset();
    }
}

Globals::GameDifficultyValues Globals::GetGameDifficultyValues(GameMode mode) const {
    const auto& table =
        mode == GameMode::TestMatch ? testMatchDifficultyValues : defaultDifficultyValues;
    // The difficulty arrives as a plain integer from JSON or the settings, so it is checked before
    // it is used as an index.
    if (gameDifficulty < 0 || gameDifficulty >= static_cast<int>(table.size())) {
        engine::Debug::LogWarning("Globals - difficulty " + std::to_string(gameDifficulty) +
                                  " has no timing values, using zeros");
        return {};
    }
    return table[static_cast<size_t>(gameDifficulty)];
}

int Globals::GetSkipInningsCoinsBaseOnOvers(int overs) const {
    // Only an exact match counts, and the first one wins: with rows for 5 and 10 overs, asking for
    // 7 gives 0.
    for (const auto& e : coinToSkipInnings)
        if (e.Overs == overs) return e.CoinsValue;
    return 0;
}

void Globals::SetGameDifficulty(GameEvents::GameSettingsEvent& e) {
    if (e.KeyPairs()) GetGameDifficulty(*e.KeyPairs());
}

void Globals::GetGameDifficulty(GameEvents::GameSettingsEvent::Pairs& pairs) {
    // Pairs with other keys are passed over; if the difficulty appears more than once, the last
    // value stays.
    for (const auto& p : pairs)
        if (p.key == GameSettingType::GameDifficulty) gameDifficulty = p.val;
}

void Globals::OnCreated() {
    GameEvents::GameSettingsEvent read(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) { GetGameDifficulty(pairs); },
        {GameSettingType::GameDifficulty});
    // The answer comes through the callback inside this call, replacing the difficulty read from
    // JSON. Without an answer the JSON value remains.
    EventAsync(read);
    // Subscribing after the read keeps the new object from also receiving its own request as a
    // listener.
    RegisterEvents();
    // The bus is emptied at every scene end: follow the setting again after each load.
    if (sceneLoadedHook_ < 0) {
        sceneLoadedHook_ = engine::SceneManager::AddSceneLoaded(
            [this](engine::Scene*, engine::LoadSceneMode) { RegisterEvents(); });
    }
}

void Globals::RegisterEvents() {
    EventManager::Instance().AddListener<GameEvents::GameSettingsEvent>(
        this, &Globals::SetGameDifficulty);
}

void Globals::UnRegisterEvents() {
    EventManager::Instance().RemoveListener<GameEvents::GameSettingsEvent>(
        this, &Globals::SetGameDifficulty);
    if (sceneLoadedHook_ >= 0) {
        engine::SceneManager::RemoveSceneLoaded(sceneLoadedHook_);
        // The hook is removed together with the listener; otherwise the next scene load would
        // subscribe this object again. The value -1 lets OnCreated add a new hook and tells the
        // destructor there is none left.
        sceneLoadedHook_ = -1;
    }
}

bool Globals::ReadJson(const nlohmann::json& j, std::string& error) {
    engine::FieldReader r(j);
    r("lowHeight", lowHeight)("mediumHeight", mediumHeight)("worldScale", worldScale);
    r("stadiumScale", stadiumScale)("wicketsScale", wicketsScale)("playerScale", playerScale);
    r("ballScale", ballScale)("timeTakenForOneRun", timeTakenForOneRun);
    r("fielderRunSpeed", fielderRunSpeed)("batsmanHitFrame", batsmanHitFrame);
    r("shotPaceScale", shotPaceScale);
    r("batsmanAniticipationTime", batsmanAniticipationTime)("noBallLimit", noBallLimit);
    r("stumperOffset", stumperOffset)("UmpireCoinOffset", UmpireCoinOffset);
    r("ballMaxSwing", ballMaxSwing)("ballMinSpeed", ballMinSpeed)("ballMaxSpeed", ballMaxSpeed);
    ReadDifficulties(r, "defaultDifficultyValues", defaultDifficultyValues);
    ReadDifficulties(r, "testMatchDifficultyValues", testMatchDifficultyValues);
    r("gameDifficulty", gameDifficulty)("energyLimit", energyLimit)("energyRegenTime",
                                                                    energyRegenTime);
    r("energyAddedByVideoAd", energyAddedByVideoAd)("defaultCoins", defaultCoins);
    r("coinAddedByVideoAd", coinAddedByVideoAd);
    r("KeeperMissLimitToTheMaxInXPos", KeeperMissLimitToTheMaxInXPos);
    r("KeeperMissLimitToTheMaxInYPos", KeeperMissLimitToTheMaxInYPos);
    r("projectFolderName", projectFolderName)("googlePlayUrl", googlePlayUrl);
    ReadPlayerConsts(r, playerAccesories);
    ReadSkipInnings(r, coinToSkipInnings);
    // Reading does not stop at the first bad field: the later ones are still tried, and the
    // collected errors are returned together.
    error = r.Errors();
    return r.ok();
}

}  // namespace cricket
