/*
 * Turns a picture address into something visible in two ways: DownloadPicture hands the bare
 * texture to a callback, while ShowPictureOn leaves the fetching to a UserSocialDetails attached
 * to the target.
 */
#include "game/ui/social/FriendPictures.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "game/plugins/PluginEvents.h"

namespace cricket::social {

using PluginManager::Social::UserSocialDetails;

void DownloadPicture(const std::string& url,
                     std::function<void(std::shared_ptr<engine::Texture2D>)> done) {
    if (!done) return;
    auto& downloader = UserSocialDetails::Downloader();
    // These cases answer before the function returns, so a caller must be ready for `done` to run
    // inside its own call.
    if (url.empty() || !downloader) {
        done(nullptr);
        return;
    }
    downloader(url, [done](std::shared_ptr<engine::Sprite> sprite) {
        done(sprite ? sprite->texture : nullptr);
    });
}

namespace {
// Keeps a row's picture loader alive with the row.
class RowPicture : public engine::Component {
public:
    std::shared_ptr<UserSocialDetails> details;
};
}  // namespace

void ShowPictureOn(const std::string& url, engine::GameObject* target) {
    if (!target) return;
    auto holder = std::make_shared<RowPicture>();
    holder->details = std::make_shared<UserSocialDetails>();
    holder->details->SetUserImageUrl(url);
    target->SetActive(true);
    auto* image = target->GetComponentInChildren<engine::Image>(true);
    holder->details->UserImage(image);
    // Attaching the holder hands the loader over to the target; the local reference ends with this
    // function.
    target->AddComponent(holder);
}

}  // namespace cricket::social
