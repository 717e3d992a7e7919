#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Registry.h"

namespace engine {

enum class AssetStatus : int {
    Loaded = 0,
    Missing = 1,    // no such file in the bundle or the resources
    WrongType = 2,  // found, but of another kind or class than asked for
    Refused = 3,    // the path is absolute or leaves its folder
    Invalid = 4,    // found, but the file could not be read or decoded
};
const char* ToString(AssetStatus s);

// A file found for a load: what a kind's loader reads.
struct AssetFile {
    std::string name;    // file name without extension
    std::string path;    // full path on disk
    std::string bundle;  // bundle it came from, empty for the built-in resources
    std::optional<std::vector<uint8_t>> ReadBytes() const;
    std::optional<std::string> ReadText() const;
};

// The asset database. Built-in resources live under Paths::resources + "/resources/" and are
// named by their path without extension ("CommonResources/GlobalConfig"). A registered content
// bundle is a folder searched by file name alone (folders inside it are ignored). A load by
// (bundle, path) reads the bundle's asset when the bundle is registered and holds one of that
// name, otherwise the built-in resource. Loaded assets are cached: one shared object per file.
// Paths that are absolute or leave their folder (by ".." or a symbolic link) are refused.
class Assets {
public:
    // Content bundles.
    static bool RegisterBundle(const std::string& name, const std::string& folder);
    static void UnregisterBundle(const std::string& name);
    static bool IsBundleRegistered(const std::string& name);
    // Does the bundle hold an asset with this file name (the folders of path are ignored)?
    static bool BundleContains(const std::string& bundle, const std::string& path);
    // File names (without extension) in the bundle, sorted, each once.
    static std::vector<std::string> BundleAssetNames(const std::string& bundle);
    // A bundle whose content turned out broken (a template that cannot be built): logged,
    // unregistered so later loads use the built-in resources, and the discard listeners are
    // told (the bundle cache drops its copy so it is fetched again).
    static void DiscardBundle(const std::string& name, const std::string& reason);
    using DiscardListener = std::function<void(const std::string& name, const std::string& folder)>;
    static int AddDiscardListener(DiscardListener listener);
    static void RemoveDiscardListener(int id);

    // Loads an asset of kind T: a DataAsset subclass, TextAsset, JsonAsset, ImageData,
    // SpriteSheetData, AudioData, ObjectTemplate, or a kind registered with RegisterKind.
    // Null when absent, refused, undecodable or of another class; status says which.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& bundle, const std::string& path,
                                   AssetStatus* status = nullptr);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, AssetStatus* status = nullptr) {
        return Load<T>(std::string(), path, status);
    }
    // Every asset of kind T in a bundle (data assets: every one whose class is T or derives
    // from it), in file-name order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& bundle);

    // Loads one given file as kind T (not a data asset), sharing the cached object; for
    // loaders of one kind that build on another.
    template <class T>
    static std::shared_ptr<T> LoadFile(const AssetFile& file, AssetStatus* status = nullptr) {
        return std::static_pointer_cast<T>(LoadFileKind(typeid(T), file, status));
    }

    // A data asset of whatever class its "_type" names.
    static std::shared_ptr<DataAsset> LoadDataAsset(const std::string& bundle,
                                                    const std::string& path,
                                                    AssetStatus* status = nullptr);
    // One sprite of a sheet, by name; every sprite of a sheet.
    static std::shared_ptr<const SpriteData> LoadSprite(const std::string& bundle,
                                                        const std::string& sheetPath,
                                                        const std::string& spriteName,
                                                        AssetStatus* status = nullptr);
    static std::vector<std::shared_ptr<const SpriteData>> LoadAllSprites(
        const std::string& bundle, const std::string& sheetPath);

    // Data asset classes by the name their files give in "_type".
    template <class T>
    static void RegisterDataClass(const std::string& typeName) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        ClassRegistry<DataAsset>::Instance().Register<T>(typeName);
    }

    // Adds a kind of asset: the file extensions it is stored with (in order of preference,
    // with the dot) and the loader that turns a file into an object (null when it cannot).
    template <class T>
    static void RegisterKind(std::vector<std::string> extensions,
                             std::function<std::shared_ptr<T>(const AssetFile&)> loader) {
        AddKind(typeid(T), std::move(extensions),
                [loader = std::move(loader)](const AssetFile& f) -> std::shared_ptr<void> {
                    return loader(f);
                });
    }

    // A path usable under a root: relative, no ".." part, no NUL. Backslashes count as
    // separators.
    static bool IsSafeRelativePath(const std::string& path);
    // Full path of the built-in resource file for a path and extension list, if it exists.
    static std::optional<std::string> FindResourceFile(const std::string& path,
                                                       const std::vector<std::string>& extensions,
                                                       AssetStatus* status = nullptr);

    static void ClearCache();
    // Drops the cache and every registered bundle (tests).
    static void Reset();

    using KindLoader = std::function<std::shared_ptr<void>(const AssetFile&)>;

private:
    static void AddKind(const std::type_info& type, std::vector<std::string> extensions,
                        KindLoader loader);
    static std::shared_ptr<void> LoadKind(const std::type_info& type, const std::string& bundle,
                                          const std::string& path, AssetStatus* status);
    static std::shared_ptr<void> LoadFileKind(const std::type_info& type, const AssetFile& file,
                                              AssetStatus* status);
    static std::vector<std::shared_ptr<void>> LoadAllKind(const std::type_info& type,
                                                          const std::string& bundle);
    static std::vector<std::shared_ptr<DataAsset>> LoadAllData(const std::string& bundle);
};

template <class T>
std::shared_ptr<T> Assets::Load(const std::string& bundle, const std::string& path,
                                AssetStatus* status) {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        AssetStatus st;
        auto a = LoadDataAsset(bundle, path, &st);
        auto t = std::dynamic_pointer_cast<T>(a);
        if (a && !t) st = AssetStatus::WrongType;
        if (status) *status = st;
        return t;
    } else {
        return std::static_pointer_cast<T>(LoadKind(typeid(T), bundle, path, status));
    }
}

template <class T>
std::vector<std::shared_ptr<T>> Assets::LoadAll(const std::string& bundle) {
    std::vector<std::shared_ptr<T>> out;
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        for (auto& a : LoadAllData(bundle))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(t);
    } else {
        for (auto& a : LoadAllKind(typeid(T), bundle))
            out.push_back(std::static_pointer_cast<T>(a));
    }
    return out;
}

}  // namespace engine
