/*
 * Fills the match search panel by looking up its child widgets by name on each call, so a widget
 * that is missing is skipped. The user's card, the reward and the opponent's card are separate
 * calls. Team flags are asked for through data events, the user's picture comes through a plugin
 * request and the opponent's through a download from a URL. Startgame runs the countdown routine,
 * which ends by asking for the game scene.
 */
#include "game/ui/online/MatchSearchUI.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/plugins/PluginEvents.h"

namespace cricket::Presentation {

namespace {

engine::GameObject* Child(engine::Transform* root, const char* name) {
    return Utils::FindChildGameObject(root, name, true);
}

// The text of the child itself, else the first text among its children.
engine::Text* TextOf(engine::Transform* root, const char* name) {
    auto* go = Child(root, name);
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<engine::Text>()) return t;
    return go->GetComponentInChildren<engine::Text>(true);
}

void SetText(engine::Transform* root, const char* name, const std::string& value) {
    if (auto* t = TextOf(root, name)) t->SetText(value);
}

engine::Image* ImageOf(engine::Transform* root, const char* name) {
    auto* go = Child(root, name);
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

// Sprite data that carries its own image becomes a new sprite; data without one is looked up by
// name through the sprite resolver. The result is null when there is no data or no resolver is
// set.
std::shared_ptr<engine::Sprite> FlagSprite(const std::shared_ptr<const engine::SpriteData>& d) {
    if (!d) return nullptr;
    if (d->image) {
        auto s = engine::Sprite::Create(d->name, d->width, d->height,
                                        engine::Texture2D::FromImage(*d->image));
        // The rectangle places the sprite at x, y inside the image, since the texture is built
        // from the whole image.
        s->rect = engine::Rect(d->x, d->y, d->width, d->height);
        s->pivot = d->pivot;
        return s;
    }
    return engine::Image::spriteResolver() ? engine::Image::spriteResolver()(d->name) : nullptr;
}

}  // namespace

void MatchSearchUI::SetTeam(const char* textName, const char* imageName,
                            const std::string& teamName, int teamIndexNumber) {
    auto* root = transform();
    // The team name shown is the one passed in, once the team data has answered for the index.
    EventAsync(GameEvents::Data::TeamInfo::GetTeamName(
        teamIndexNumber, [&](const std::string&) { SetText(root, textName, teamName); }));
    GameEvents::Data::TeamInfo::GetFlagData flag;
    flag.teamIndex = teamIndexNumber;
    flag.callBack = [&](std::shared_ptr<TeamFlagData> d) {
        auto* image = ImageOf(root, imageName);
        // Without a flag the image keeps the sprite and colour it had.
        if (!image || !d || !d->flagSprite) return;
        if (auto s = FlagSprite(d->flagSprite)) {
            image->SetSprite(s);
            // Opaque white shows the sprite in its own colours, whatever tint the image had
            // before.
            image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    };
    EventAsync(flag);
}

void MatchSearchUI::SetUserInfo(const std::string& userName, int level, int bet,
                                const std::string& teamIndex, int teamIndexNumber, int overs) {
    auto* root = transform();
    SetText(root, "OversCount", std::to_string(overs) + " OVERS MATCH");
    SetText(root, "Name1", userName);
    SetText(root, "Level1", "LEVEL " + std::to_string(level));
    SetTeam("TeamChoosenTxt1", "TeamChoosenImg1", teamIndex, teamIndexNumber);
    // Both cards show the same stake. With a bet of 0 or less the parent of each label is hidden,
    // so the frame around the text goes too.
    for (const char* name : {"Bet1", "Bet2"}) {
        auto* go = Child(root, name);
        if (!go) continue;
        if (bet >= 1) {
            SetText(root, name, "BET " + std::to_string(bet));
        } else if (auto* parent = go->transform()->parent()) {
            parent->gameObject()->SetActive(false);
        }
    }
    // The reply may come after this panel is destroyed. The weak token is tested before the panel
    // is touched, because the captured pointer alone cannot tell.
    auto alive = alive_.weak();
    auto request = std::make_shared<PluginEvents::Base::GetUserDetails>();
    request->callback = [this, alive](PluginManager::Social::UserSocialDetails* d) {
        if (!alive.expired()) onUserDetails(d);
    };
    EventSync(request);
}

void MatchSearchUI::onUserDetails(PluginManager::Social::UserSocialDetails* details) {
    auto* image = ImageOf(transform(), "DP1");
    // UserImage is handed the widget itself, and the tint is changed only when it reports success.
    if (details && image && details->UserImage(image))
        image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void MatchSearchUI::SetRewardAmount(int rewardAmount) {
    auto* go = Child(transform(), "RewardAmount");
    if (!go) return;
    // A negative amount hides the label, while 0 is a real value and shows "REWARD 0".
    if (rewardAmount < 0) {
        go->SetActive(false);
        return;
    }
    go->SetActive(true);
    SetText(transform(), "RewardAmount", "REWARD " + std::to_string(rewardAmount));
}

void MatchSearchUI::SetOpponentInfo(const std::string& name, int level,
                                    const std::string& teamIndex, int teamIndexNumber,
                                    const std::string& url, std::shared_ptr<engine::Texture2D>) {
    auto* root = transform();
    SetText(root, "Name2", name);
    SetText(root, "Level2", "LEVEL " + std::to_string(level));
    SetTeam("TeamChoosenTxt2", "TeamChoosenImg2", teamIndex, teamIndexNumber);
    // Without a URL the picture widget is left as it is, and the rest of the card is already
    // filled.
    if (url.empty()) return;
    auto* gm = GameManager::Instance();
    if (!gm) return;
    auto alive = alive_.weak();
    gm->DownloadImageFromURL(url, [this, alive](std::shared_ptr<engine::Texture2D> t) {
        if (!alive.expired()) onTextureLoaded(std::move(t));
    });
}

void MatchSearchUI::onTextureLoaded(std::shared_ptr<engine::Texture2D> texture) {
    auto* image = ImageOf(transform(), "DP2");
    if (!image || !texture) return;
    auto s = engine::Sprite::Create("OpponentPicture", static_cast<float>(texture->width()),
                                    static_cast<float>(texture->height()), texture);
    s->pivot = {0.5f, 0.5f};
    image->SetSprite(s);
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void MatchSearchUI::Startgame() {
    if (counting_) return;
    StartCoroutine(MatchBeginTimer(kStartCountdown));
}

// With 5 seconds the label counts 5, 4, 3, 2, 1 with a wait of one second after each, so the load
// comes after about five seconds. A value of 0 loads at once, and a negative one ends the routine
// without loading.
engine::Routine MatchSearchUI::MatchBeginTimer(int seconds) {
    if (seconds < 0) co_return;
    counting_ = true;
    if (auto* go = Child(transform(), "MatchBeginCountDown")) go->SetActive(true);
    for (int n = seconds; n >= 1; --n) {
        SetText(transform(), "MatchBeginCountDown", "Match Begins in " + std::to_string(n));
        co_await engine::WaitForSeconds(1.0f);
    }
    // Cleared before the load, so the flag covers just the time in which the countdown runs.
    counting_ = false;
    LoadGame();
}

void MatchSearchUI::LoadGame() { EventSync(GameEvents::LoadSceneEvent("Game", true)); }

// A countdown stopped with the panel can be started again.
void MatchSearchUI::OnDisable() {
    counting_ = false;
    engine::UIBehaviour::OnDisable();
}

}  // namespace cricket::Presentation
