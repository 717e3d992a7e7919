/*
 * Turns an asset path into the name that suits the graphics tier and picks single sprites out of
 * the sheets it loads. Both sprite loaders take the same route: split off the file name, add the
 * tier suffix, load the sheet, then search it with FindSprite. The tier comes from one installed
 * probe shared by the whole process, or else from the game manager. A bundle that is not loaded
 * hands the request to the built-in overload, while a loaded bundle without the sheet or the
 * sprite gives null.
 */
#include "game/content/ContentReader.h"

#include "engine/scene/World.h"
#include "game/core/GameManager.h"

namespace cricket {
namespace {

// A function-local static is built on first use, so code that runs during static initialisation
// can already install or read the probe.
std::function<bool()>& TierProbe() {
    static std::function<bool()> probe;
    return probe;
}

// The name must match exactly, including case. Null entries are skipped, and of two sprites with
// the same name the first in sheet order wins.
std::shared_ptr<const engine::SpriteData> FindSprite(
    const std::vector<std::shared_ptr<const engine::SpriteData>>& sheet,
    const std::string& spriteName) {
    for (const auto& s : sheet)
        if (s && s->name == spriteName) return s;
    return nullptr;
}

}  // namespace

bool ContentReader::IsBundleLoaded(const std::string& bundleName) {
    return !bundleName.empty() && engine::Assets::IsBundleRegistered(bundleName);
}

// The tier is worked out anew on each call, so a changed setting applies from the next load. With
// neither a probe nor a game manager the answer is false and plain names are used.
bool ContentReader::IsHDTier() {
    auto& probe = TierProbe();
    if (probe) return probe();
    const GameManager* gm = GameManager::Existing();
    if (!gm) gm = engine::FindObjectOfType<GameManager>(true);
    return gm && gm->GetGameGraphicType() == GameManager::GameGraphicsType::HD;
}

void ContentReader::SetGraphicsTierProbe(std::function<bool()> probe) {
    TierProbe() = std::move(probe);
}

// Either kind of slash separates folders, so "UI/Flags" gives "Flags". A path that ends in a slash
// gives an empty name.
std::string ContentReader::FileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ContentReader::WithFileName(const std::string& path, const std::string& fileName) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? fileName : path.substr(0, slash + 1) + fileName;
}

// Without a bundle the HD name is returned unchecked, so the caller must be ready to try the plain
// path itself.
std::string ContentReader::GetFileNameBasedOnGraphicType(const std::string& fileName,
                                                         const std::string* bundleName) {
    if (!IsHDTier()) return fileName;
    std::string candidate = fileName + "HD";
    if (bundleName && !engine::Assets::BundleContains(*bundleName, candidate)) return fileName;
    return candidate;
}

void ContentReader::LogBundleFallback(const std::string& bundleName) {
    engine::Debug::Log("ContentReader - AssetBundle, " + bundleName + ". is not found!!");
    engine::Debug::Log("ContentReader - Reading from resources folder !!");
}

void ContentReader::LogBrokenBundleAsset(const std::string& bundleName, const std::string& name,
                                         engine::AssetStatus status) {
    engine::Debug::LogError("ContentReader - '" + name + "' in bundle " + bundleName +
                            " cannot be used (" + engine::ToString(status) +
                            "): reading the built-in copy");
}

std::shared_ptr<const engine::SpriteData> ContentReader::LoadAssetTypeSpriteSheet(
    const std::string& path, const std::string& spriteName) {
    if (path.empty()) return nullptr;
    const std::string tierPath = WithFileName(path, GetFileNameBasedOnGraphicType(FileName(path)));
    auto sheet = engine::Assets::LoadAllSprites(std::string(), tierPath);
    // Only a missing sheet leads to the plain path, for instance "UI/FlagsHD" and then "UI/Flags".
    // When both paths are equal, a second load would just repeat the first.
    if (sheet.empty() && tierPath != path)
        sheet = engine::Assets::LoadAllSprites(std::string(), path);
    if (sheet.empty()) {
        engine::Debug::Log(
            "ContentReader - LoadAssetTypeSpriteSheetLocal, SpriteSheet is not found with name " +
            path + ". So returning null");
        return nullptr;
    }
    // A sprite missing from an HD sheet is not looked up in the plain sheet, so both sheets need
    // the same sprite names.
    if (auto s = FindSprite(sheet, spriteName)) return s;
    engine::Debug::Log("ContentReader - LoadAssetTypeSpriteSheetLocal, Image not found for, " +
                       spriteName + ", not found in spriteSheet : " + path);
    return nullptr;
}

std::shared_ptr<const engine::SpriteData> ContentReader::LoadAssetTypeSpriteSheet(
    const std::string& path, const std::string& spriteName, const std::string& bundleName) {
    if (!IsBundleLoaded(bundleName)) {
        LogBundleFallback(bundleName);
        return LoadAssetTypeSpriteSheet(path, spriteName);
    }
    if (path.empty()) {
        engine::Debug::Log("ContentReader - RelativeFilePath os SpriteSheet is NULL/Empty");
        return nullptr;
    }
    const std::string name = GetFileNameBasedOnGraphicType(FileName(path), &bundleName);
    std::vector<std::shared_ptr<const engine::SpriteData>> sheet;
    // The check is still needed here, because the tier step can return the plain name without
    // asking whether the bundle holds it.
    if (engine::Assets::BundleContains(bundleName, name))
        sheet = engine::Assets::LoadAllSprites(bundleName, name);
    if (sheet.empty()) {
        engine::Debug::Log(
            "ContentReader - LoadAssetTypeSpriteSheet, SpriteSheet is not found with name " + name +
            ". So returning null");
        engine::Debug::Log("ContentReader - spriteSheet.Length : 0");
        return nullptr;
    }
    if (auto s = FindSprite(sheet, spriteName)) return s;
    engine::Debug::Log("ContentReader - LoadAssetTypeSpriteSheet, Image not found for, " +
                       spriteName + ", not found in spriteSheet : " + name);
    return nullptr;
}

}  // namespace cricket
