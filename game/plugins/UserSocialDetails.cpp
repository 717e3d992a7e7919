#include "engine/ui/Graphic.h"
#include "game/plugins/PluginEvents.h"

namespace cricket::PluginManager::Social {

UserSocialDetails::PictureDownloader& UserSocialDetails::Downloader() {
    static PictureDownloader d;
    return d;
}

void UserSocialDetails::SetUserImageUrl(const std::string& url) {
    UserImageUrl = url;
    if (url.empty() || isDownloadingUserImage || !Downloader()) return;
    isDownloadingUserImage = true;
    std::weak_ptr<int> alive = alive_.weak();
    Downloader()(url, [this, alive](std::shared_ptr<engine::Sprite> picture) {
        if (alive.expired()) return;
        OnPictureDownloaded(std::move(picture));
    });
}

bool UserSocialDetails::UserImage(engine::Image* image) {
    if (!image) return false;
    if (userImage) {
        image->SetSprite(userImage);
        return true;
    }
    if (!isDownloadingUserImage) return false;
    imageReferences.emplace_back(image);
    return true;
}

void UserSocialDetails::OnPictureDownloaded(std::shared_ptr<engine::Sprite> picture) {
    isDownloadingUserImage = false;
    if (picture) userImage = std::move(picture);
    auto waiting = std::move(imageReferences);
    imageReferences.clear();
    if (!userImage) return;
    for (auto& ref : waiting)
        if (auto* img = ref.get()) img->SetSprite(userImage);
}

}  // namespace cricket::PluginManager::Social
