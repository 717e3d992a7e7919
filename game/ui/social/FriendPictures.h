#pragma once
// Pictures of other players, fetched through the social layer's picture downloader (which
// holds them to its size and dimension limits). Without a downloader nothing is fetched and
// the row keeps its placeholder.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
class GameObject;
}  // namespace engine

namespace cricket::social {

// The picture's texture, or none when the address is empty, the download failed or the
// picture was refused; called on the main thread, possibly later.
void DownloadPicture(const std::string& url,
                     std::function<void(std::shared_ptr<engine::Texture2D>)> done);

// A loader record for one row picture: shows `target` and puts the picture on its first image
// when it arrives (the record is kept by the target's object for as long as it lives).
void ShowPictureOn(const std::string& url, engine::GameObject* target);

}  // namespace cricket::social
