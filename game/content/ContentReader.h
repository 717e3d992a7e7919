#pragma once
// Loads content from the loaded bundle of a name, else from the built-in resources, choosing
// the high-definition variant ("<name>HD") of an asset on the HD graphics tier.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

namespace cricket {

class ContentReader {
public:
    // From the built-in resources: the tier's variant of the path first, then the path itself.
    template <class T>
    static std::shared_ptr<T> LoadAssetType(const std::string& path) {
        if (path.empty()) return nullptr;
        const std::string tierPath =
            WithFileName(path, GetFileNameBasedOnGraphicType(FileName(path)));
        if (auto a = engine::Assets::Load<T>(tierPath)) return a;
        if (tierPath == path) return nullptr;
        return engine::Assets::Load<T>(path);
    }

    // From the bundle when it is loaded (by file name, folders ignored; a loaded bundle that
    // lacks the asset answers null), else from the built-in resources.
    template <class T>
    static std::shared_ptr<T> LoadAssetType(const std::string& path,
                                            const std::string& bundleName) {
        if (!IsBundleLoaded(bundleName)) {
            LogBundleFallback(bundleName);
            return LoadAssetType<T>(path);
        }
        if (path.empty()) {
            engine::Debug::Log("ContentReader - RelativeFilePath is NULL/Empty");
            return nullptr;
        }
        const std::string name = GetFileNameBasedOnGraphicType(FileName(path), &bundleName);
        if (!engine::Assets::BundleContains(bundleName, name)) return nullptr;
        engine::AssetStatus status;
        if (auto a = engine::Assets::Load<T>(bundleName, name, &status)) return a;
        // The bundle holds it but it cannot be used (undecodable or of the wrong shape).
        LogBrokenBundleAsset(bundleName, name, status);
        return LoadAssetType<T>(path);
    }

    // One sprite of a sprite sheet from the built-in resources.
    static std::shared_ptr<const engine::SpriteData> LoadAssetTypeSpriteSheet(
        const std::string& path, const std::string& spriteName);
    // One sprite of a sprite sheet from the bundle when it is loaded, else the built-in resources.
    static std::shared_ptr<const engine::SpriteData> LoadAssetTypeSpriteSheet(
        const std::string& path, const std::string& spriteName, const std::string& bundleName);

    // The asset name to use on this device's graphics tier: on HD "<fileName>HD", unless a
    // bundle is given that does not hold that name.
    static std::string GetFileNameBasedOnGraphicType(const std::string& fileName,
                                                     const std::string* bundleName = nullptr);

    static bool IsBundleLoaded(const std::string& bundleName);

    // Whether the device runs the HD tier. By default the game manager's tier when the game
    // manager exists; tests and tools may install their own probe (an empty one restores it).
    static bool IsHDTier();
    static void SetGraphicsTierProbe(std::function<bool()> probe);

    static std::string FileName(const std::string& path);
    static std::string WithFileName(const std::string& path, const std::string& fileName);

private:
    static void LogBundleFallback(const std::string& bundleName);
    static void LogBrokenBundleAsset(const std::string& bundleName, const std::string& name,
                                     engine::AssetStatus status);
};

}  // namespace cricket
