/*
 * Turns load-request events into content reader calls and hands each result to the callback
 * carried by the event. The handlers share one pattern: a request without a callback is dropped
 * before loading, otherwise the asset is loaded by relative path and bundle key and the callback
 * runs before the handler returns. They are bound by RegisterListners and released by
 * DeRegisterListners.
 */
#include "game/content/AssetDataController.h"

#include "engine/anim/AnimatorController.h"
#include "game/base/EventManager.h"
#include "game/content/ContentReader.h"

namespace cricket {

using namespace GameEvents::Data::AssetInfo;

// The handlers are bound to this object, so they are removed before it goes away. In a destructor
// the virtual call resolves to this class's own version.
AssetDataController::~AssetDataController() { DeRegisterListners(); }

void AssetDataController::RegisterListners() {
    subscriptions_.Add(this, &AssetDataController::LoadPrefabEventListner);
    subscriptions_.Add(this, &AssetDataController::LoadSpriteEventListner);
    subscriptions_.Add(this, &AssetDataController::LoadAnimatorControllerEventListner);
    // Two handlers share this name, so the cast picks the overload by its event type; a bare
    // member pointer would be ambiguous.
    subscriptions_.Add(this, static_cast<void (AssetDataController::*)(LoadTextureEvent&)>(
                                 &AssetDataController::LoadTextureEventListner));
    subscriptions_.Add(this, static_cast<void (AssetDataController::*)(LoadTextAssetEvent&)>(
                                 &AssetDataController::LoadTextureEventListner));
    subscriptions_.Add(this, &AssetDataController::LoadScriptableObjectEventListner);
}

void AssetDataController::DeRegisterListners() { subscriptions_.Clear(); }

void AssetDataController::LoadPrefabEventListner(LoadPrefabEvent& e) {
    if (!e.callback) return;
    e.callback(ContentReader::LoadAssetType<engine::ObjectTemplate>(e.assetRelativePath,
                                                                    e.assetBundleKey));
}

void AssetDataController::LoadSpriteEventListner(LoadSpriteEvent& e) {
    if (!e.callback) return;
    // A sprite is a sheet's sprite named like the file, or its only sprite.
    auto sheet = ContentReader::LoadAssetType<engine::SpriteSheetData>(e.assetRelativePath,
                                                                       e.assetBundleKey);
    // Stays null when there is no sheet or the sheet is empty, and the callback still runs with
    // that null. If no sprite is found under the sheet's name the first is taken, even out of
    // several.
    std::shared_ptr<const engine::SpriteData> sprite;
    if (sheet) {
        sprite = sheet->Find(sheet->name);
        if (!sprite && !sheet->sprites.empty()) sprite = sheet->sprites.front();
    }
    e.callback(sprite);
}

void AssetDataController::LoadAnimatorControllerEventListner(LoadAnimatorControllerEvent& e) {
    if (!e.callback) return;
    e.callback(ContentReader::LoadAssetType<engine::AnimatorController>(e.assetRelativePath,
                                                                        e.assetBundleKey));
}

void AssetDataController::LoadTextureEventListner(LoadTextureEvent& e) {
    if (!e.callback) return;
    e.callback(
        ContentReader::LoadAssetType<engine::ImageData>(e.assetRelativePath, e.assetBundleKey));
}

void AssetDataController::LoadTextureEventListner(LoadTextAssetEvent& e) {
    if (!e.callback) return;
    e.callback(
        ContentReader::LoadAssetType<engine::TextAsset>(e.assetRelativePath, e.assetBundleKey));
}

void AssetDataController::LoadScriptableObjectEventListner(LoadScriptableObjectEvent& e) {
    if (!e.callback) return;
    e.callback(
        ContentReader::LoadAssetType<engine::DataAsset>(e.assetRelativePath, e.assetBundleKey));
}

}  // namespace cricket
