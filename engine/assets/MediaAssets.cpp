#include "engine/assets/MediaAssets.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"

namespace engine {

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
    Assets::RegisterKind<AudioClip>({".wav"}, [](const AssetFile& f) -> std::shared_ptr<AudioClip> {
        auto bytes = f.ReadBytes();
        if (!bytes) return nullptr;
        auto clip = AudioClip::FromWav(std::move(*bytes), f.name);
        if (!clip) Debug::LogError("Audio clip '" + f.path + "' is not a WAV file");
        return clip;
    });
    Assets::RegisterKind<AnimatorController>(
        {".json"}, [](const AssetFile& f) -> std::shared_ptr<AnimatorController> {
            auto text = f.ReadText();
            if (!text) return nullptr;
            auto j = nlohmann::json::parse(*text, nullptr, false);
            std::string error = "not valid JSON";
            auto c = j.is_discarded() ? nullptr : AnimatorController::FromJson(j, &error);
            if (!c) Debug::LogError("State machine '" + f.path + "': " + error);
            return c;
        });
}

}  // namespace engine
