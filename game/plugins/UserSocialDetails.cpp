/*
 * Fetches a player's picture once and hands it to the UI images that ask for it, whether they ask
 * before or after it arrives. SetUserImageUrl starts the fetch through a replaceable downloader,
 * whose default runs the Download routine on the GameManager. While the fetch runs, UserImage puts
 * its callers on a waiting list; OnPictureDownloaded ends the wait and fills them in. The callback
 * may come at once or many frames later, so it checks that the details object still exists.
 */
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "game/core/GameManager.h"
#include "game/plugins/PluginEvents.h"

namespace cricket::PluginManager::Social {

namespace {

// The grey picture shown for a failed or refused download.
std::shared_ptr<engine::Texture2D> Placeholder() {
    auto t = engine::Texture2D::Create(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) t->SetPixel(x, y, engine::Color(0.55f, 0.55f, 0.58f, 1.0f));
    return t;
}

// Fetches the picture on the persistent routine host; pictures come from addresses other
// players chose, so they are decoded within the picture limits only.
engine::Routine Download(std::string url,
                         std::function<void(std::shared_ptr<engine::Sprite>)> done) {
    // The routine outlives the call that started it, so url and done are held by value. The same
    // limits object bounds both the bytes accepted from the network and the decoding, and the byte
    // limit is set before Send.
    const engine::PictureLimits limits;
    auto request = engine::HttpRequest::Get(url);
    request->SetMaxBytes(limits.maxBytes);
    request->Send();
    co_await engine::WaitForAsync(request);
    std::string why;
    std::shared_ptr<engine::Texture2D> picture;
    if (!request->succeeded())
        why = request->error();
    else
        picture = engine::DecodeLimitedPicture(request->data(), limits, &why);
    // A failed request and a picture the decoder refuses both end here, with the reason in why.
    // The caller still gets a sprite, the grey one, so done is never called with null from this
    // routine.
    if (!picture) {
        engine::Debug::LogError("UserSocialDetails - Error in Downloading UserDP. Error, " + why);
        co_await engine::NextFrame{};
        picture = Placeholder();
    }
    auto sprite = engine::Sprite::Create(url, static_cast<float>(picture->width()),
                                         static_cast<float>(picture->height()), picture);
    sprite->pivot = {0.0f, 0.0f};
    done(std::move(sprite));
}

}  // namespace

UserSocialDetails::PictureDownloader& UserSocialDetails::Downloader() {
    // Made on the first call and returned by reference, so assigning to the result replaces the
    // downloader for every later fetch. Without a GameManager there is nothing to run the routine
    // on, and done gets null before the call returns.
    static PictureDownloader d = [](const std::string& url,
                                    std::function<void(std::shared_ptr<engine::Sprite>)> done) {
        auto* gm = GameManager::Instance();
        if (!gm) {
            done(nullptr);
            return;
        }
        gm->StartGenericCoroutine(Download(url, std::move(done)));
    };
    return d;
}

void UserSocialDetails::SetUserImageUrl(const std::string& url) {
    UserImageUrl = url;
    if (url.empty() || !Downloader()) return;
    // Set before the downloader runs, because that may answer inside the call. Set afterwards, the
    // flag would stay true and images would wait for a picture that had already been reported.
    isDownloadingUserImage = true;
    // The callback holds a bare this, so it also carries a weak reference that expires with the
    // details object. It must be tested before any member is touched.
    std::weak_ptr<int> alive = alive_.weak();
    Downloader()(url, [this, alive](std::shared_ptr<engine::Sprite> picture) {
        if (alive.expired()) return;
        OnPictureDownloaded(std::move(picture));
    });
}

// The result says whether a picture is held now, so a null image makes this a plain query. An
// image passed during a download is only remembered and gets its sprite later, even if the result
// is already true from an earlier picture.
bool UserSocialDetails::UserImage(engine::Image* image) {
    if (isDownloadingUserImage) {
        if (image) imageReferences.emplace_back(image);
    } else if (image) {
        image->SetSprite(userImage);
    }
    return userImage != nullptr;
}

void UserSocialDetails::OnPictureDownloaded(std::shared_ptr<engine::Sprite> picture) {
    isDownloadingUserImage = false;
    // A null picture keeps the one already held. The waiting images are still served, with
    // whatever userImage then is.
    if (picture) userImage = std::move(picture);
    // The list is taken out first, so an image that registers again during SetSprite cannot
    // disturb the loop. Images destroyed while waiting give null from get() and are passed over.
    auto waiting = std::move(imageReferences);
    imageReferences.clear();
    for (auto& ref : waiting)
        if (auto* img = ref.get()) img->SetSprite(userImage);
}

}  // namespace cricket::PluginManager::Social
