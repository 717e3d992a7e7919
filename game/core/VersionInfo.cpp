/*
 * Loads the version asset once into a shared slot and reads its three server blocks from JSON. It
 * also picks the asset-bundle configuration address for the running device from the game's
 * graphics type and the graphics memory size.
 */
#include "game/core/VersionInfo.h"

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/runtime/SystemInfo.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "game/base/GameConsts.h"
#include "game/core/GameManager.h"

namespace cricket {
namespace {

std::shared_ptr<VersionInfo>& Slot() {
    static std::shared_ptr<VersionInfo> instance;
    return instance;
}

void ReadSeverInfo(engine::FieldReader& r, const char* name, GameConsts::SeverInfo& out) {
    const auto* v = r.Find(name);
    // A block that is not found leaves the target's existing values in place.
    if (!v) return;
    // Reading goes into a copy that starts from the current values and is stored back even when a
    // field was bad; the caller learns of that through the reader's errors.
    GameConsts::SeverInfo s = out;
    engine::FieldReader f(*v);
    f("versionControlURL", s.versionControlURL)("assetBundleConfigFileURL_LOW_END",
                                                s.assetBundleConfigFileURL_LOW_END);
    f("assetBundleConfigFileURL_HIGH_END", s.assetBundleConfigFileURL_HIGH_END);
    f("assetBundleConfigFileTimeOut", s.assetBundleConfigFileTimeOut)("vramCapForLowEnd",
                                                                      s.vramCapForLowEnd);
    // Wraps the inner errors with the block's name, so the message tells which of the three
    // servers is affected.
    if (!f.ok()) r.Bad(std::string(name) + " (" + f.Errors() + ")");
    out = s;
}

}  // namespace

std::shared_ptr<VersionInfo> VersionInfo::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = engine::Assets::Load<VersionInfo>(kPath);
        // The slot stays empty after a failed load, so the next call tries again and logs again.
        if (!slot) engine::Debug::LogError("VersionInfo Config not loaded .... ");
    }
    return slot;
}

void VersionInfo::ResetInstance() { Slot().reset(); }

bool VersionInfo::ReadJson(const nlohmann::json& j, std::string& error) {
    engine::FieldReader r(j);
    ReadSeverInfo(r, "severInfoProduction", severInfoProduction);
    ReadSeverInfo(r, "severInfoDeveloper", severInfoDeveloper);
    ReadSeverInfo(r, "severInfoTester", severInfoTester);
    error = r.Errors();
    return r.ok();
}

namespace GameConsts {

std::string SeverInfo::GetAssetBundleConfigFileURL() const {
    const GameManager* gm = GameManager::Existing();
    if (!gm) gm = engine::FindObjectOfType<GameManager>(true);
    // Without a GameManager the choice falls back to the non-HD case.
    const bool hd = gm && gm->GetGameGraphicType() == GameManager::GameGraphicsType::HD;
    return GetAssetBundleConfigFileURL(hd, engine::SystemInfo::graphicsMemorySize);
}

}  // namespace GameConsts
}  // namespace cricket
