#include "engine/assets/MediaAssets.h"

#include "engine/anim/AnimModule.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> SpriteSet::Find(const std::string& spriteName) const {
    for (auto& s : sprites)
        if (s->name == spriteName) return s;
    return nullptr;
}

void RegisterMediaAssetKinds() {
    Assets::RegisterKind<Texture2D>(
        {".png", ".jpg", ".jpeg"}, [](const AssetFile& f) -> std::shared_ptr<Texture2D> {
            auto bytes = f.ReadBytes();
            if (!bytes) return nullptr;
            auto t = Texture2D::Create(1, 1);
            if (!t->LoadImage(*bytes)) {
                Debug::LogError("Texture '" + f.path + "' could not be decoded");
                return nullptr;
            }
            t->name = f.name;
            return t;
        });
    Assets::RegisterKind<SpriteSet>(
        {".png", ".jpg", ".jpeg"}, [](const AssetFile& f) -> std::shared_ptr<SpriteSet> {
            auto sheet = Assets::LoadFile<SpriteSheetData>(f);
            auto texture = Assets::LoadFile<Texture2D>(f);
            if (!sheet || !texture) return nullptr;
            auto set = std::make_shared<SpriteSet>();
            set->name = f.name;
            for (auto& d : sheet->sprites) {
                auto sp = Sprite::Create(d->name, d->width, d->height, texture);
                sp->rect = Rect(d->x, d->y, d->width, d->height);
                sp->pivot = d->pivot;
                sp->border = d->border;
                set->sprites.push_back(sp);
            }
            return set;
        });
    Assets::RegisterKind<Sprite>({".png", ".jpg", ".jpeg"},
                                 [](const AssetFile& f) -> std::shared_ptr<Sprite> {
                                     auto set = Assets::LoadFile<SpriteSet>(f);
                                     if (!set || set->sprites.empty()) return nullptr;
                                     auto named = set->Find(f.name);
                                     return named ? named : set->sprites.front();
                                 });
    Assets::RegisterKind<AudioClip>({".wav"}, [](const AssetFile& f) -> std::shared_ptr<AudioClip> {
        auto bytes = f.ReadBytes();
        if (!bytes) return nullptr;
        auto clip = AudioClip::FromWav(std::move(*bytes), f.name);
        if (!clip) Debug::LogError("Audio clip '" + f.path + "' is not a WAV file");
        return clip;
    });
    RegisterAnimatorControllerKind();
    // Sprites that UI templates name: "path", or "sheetPath#spriteName", in the resources.
    Image::spriteResolver() = [](const std::string& ref) -> std::shared_ptr<Sprite> {
        AssetStatus status = AssetStatus::Missing;
        size_t hash = ref.find('#');
        auto sprite =
            hash == std::string::npos
                ? Assets::Load<Sprite>(ref, &status)
                : LoadSpriteFromSheet("", ref.substr(0, hash), ref.substr(hash + 1), &status);
        if (!sprite) Debug::LogWarning("UI sprite '" + ref + "' not loaded: " + ToString(status));
        return sprite;
    };
}

std::shared_ptr<Sprite> LoadSpriteFromSheet(const std::string& bundle, const std::string& sheetPath,
                                            const std::string& spriteName, AssetStatus* status) {
    auto set = Assets::Load<SpriteSet>(bundle, sheetPath, status);
    if (!set) return nullptr;
    auto sp = set->Find(spriteName);
    if (!sp) {
        Debug::LogWarning("Sprite '" + spriteName + "' not found in sheet '" + sheetPath + "'");
        if (status) *status = AssetStatus::Missing;
    }
    return sp;
}

}  // namespace engine
