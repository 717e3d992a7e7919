/*
 * Loads the catalogue from an asset bundle or from local content and answers two queries about it,
 * for the whole catalogue and for an item picture. Both loaders write the same pointer, and a
 * failed load leaves the earlier catalogue in place.
 */
#include "game/content/StoreDataContainer.h"

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/content/ContentReader.h"

namespace cricket {

using engine::Debug;
using namespace GameEvents::Data::StoreInfo;

void StoreDataContainer::ReadAssetBundle(const std::string& bundleName) {
    auto found = engine::Assets::LoadAll<StoreData>(bundleName);
    if (found.empty()) {
        Debug::LogError("StoreDataManager - Typeof 'StoreData' is not found in asset bundle !!");
        return;
    }
    if (found.size() > 1)
        Debug::LogError(
            "StoreDataManager - Typeof 'StoreData' is having multiple copies in asset bundle !! "
            "Loading with first copy");
    storeData = found.front();
}

void StoreDataContainer::ReadLocal() {
    auto asset = LoadLocalContent<StoreData>(StoreData::kPath);
    if (!asset) {
        Debug::LogError("StoreDataManager -- data fail to load !!");
        return;
    }
    storeData = asset;
}

void StoreDataContainer::RegisterListners() {
    subscriptions_.Add(this, &StoreDataContainer::onGetCompleteStoreData);
    subscriptions_.Add(this, &StoreDataContainer::onGetItemImage);
}

void StoreDataContainer::DeRegisterListners() { subscriptions_.Clear(); }

// Hands out the held asset itself, not a copy, and null while nothing is loaded. StoreManager
// clones it before changing rows.
void StoreDataContainer::onGetCompleteStoreData(GetCompleteStoreData& e) {
    if (e.callback) e.callback(storeData);
}

void StoreDataContainer::onGetItemImage(GetItemImage& e) {
    if (!e.callback) return;
    auto sheet =
        ContentReader::LoadAssetType<engine::SpriteSheetData>(e.imageURL, StoreData::kBundle);
    std::shared_ptr<const engine::SpriteData> sprite;
    if (sheet) {
        // The sprite named like its sheet is preferred, then the first one. Without either the
        // callback still runs, with null.
        sprite = sheet->Find(sheet->name);
        if (!sprite && !sheet->sprites.empty()) sprite = sheet->sprites.front();
    }
    e.callback(sprite);
}

}  // namespace cricket
