#pragma once
// Asset-load requests: (bundle name, path inside the bundle, callback). Answered at once by the
// content reader from the loaded bundle of that name, else from the built-in resources at the
// same path; the callback receives null when the asset exists nowhere.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetTypes.h"
#include "game/base/EventManager.h"

namespace engine {
class AnimatorController;
}

namespace cricket::GameEvents::Data::AssetInfo {

template <class T>
class AssetBaseClass : public EventManager::GameEvent {
public:
    using Asset = T;
    using Callback = std::function<void(std::shared_ptr<T>)>;

    AssetBaseClass(std::string bundleKey, std::string relativePath, Callback cb)
        : assetBundleKey(std::move(bundleKey)),
          assetRelativePath(std::move(relativePath)),
          callback(std::move(cb)) {}

    std::string assetBundleKey;
    std::string assetRelativePath;
    Callback callback;
};

// An object template; the requester instantiates its own copy.
class LoadPrefabEvent : public AssetBaseClass<engine::ObjectTemplate> {
public:
    using AssetBaseClass::AssetBaseClass;
};

// A data asset of any registered class; the requester checks the class it expects.
class LoadScriptableObjectEvent : public AssetBaseClass<engine::DataAsset> {
public:
    using AssetBaseClass::AssetBaseClass;
};

class LoadAnimatorControllerEvent : public AssetBaseClass<engine::AnimatorController> {
public:
    using AssetBaseClass::AssetBaseClass;
};

class LoadSpriteEvent : public AssetBaseClass<const engine::SpriteData> {
public:
    using AssetBaseClass::AssetBaseClass;
};

class LoadTextureEvent : public AssetBaseClass<const engine::ImageData> {
public:
    using AssetBaseClass::AssetBaseClass;
};

class LoadTextAssetEvent : public AssetBaseClass<engine::TextAsset> {
public:
    using AssetBaseClass::AssetBaseClass;
};

}  // namespace cricket::GameEvents::Data::AssetInfo
