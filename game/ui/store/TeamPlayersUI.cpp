/*
 * Fills a squad panel on each showing and empties it on each hiding. OnEnable asks for the team's
 * players, looks up the panel's parts by name, then takes one of two paths: team 13 is filled from
 * the opponent's social details, team 12 from the user's own statistics and profile. BuildCards
 * clones a hidden template once per player, and OnDisable removes the clones. The player-list
 * answer passes two guards: the alive token covers a destroyed panel, and the showing_ counter
 * covers one hidden or shown again since the request.
 */
#include "game/ui/store/TeamPlayersUI.h"

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/content/PlayerData.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/store/ChildLookUps.h"
#include "game/ui/store/MyTeamUI.h"

namespace cricket {

using namespace GameEvents;
using engine::GameObject;
using PluginManager::Social::UserSocialDetails;

using squad::Child;
using squad::SetText;
using squad::TextAt;

// The layout gives the container and the template by name only; FindFields turns those names into
// objects.
void TeamPlayersUI::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "TeamPlayersUI", engine::FieldReader::Style::Layout);
    r("teamID", teamID)("TeamPlayerContent", contentName_)("TeamPrefab", prefabName_)(
        "bastmenSprite", bastmenSprite)("bowlerSprite", bowlerSprite)("allRounderSprite",
                                                                      allRounderSprite);
}

// Runs on each showing. A part the layout lacks leaves its pointer null, so each user of these
// fields tests it first.
void TeamPlayersUI::FindFields() {
    auto* go = gameObject();
    if (auto* c = Child(go, contentName_)) TeamPlayerContent = c->transform();
    TeamPrefab = Child(go, prefabName_);
    if (TeamPrefab) TeamPrefab->SetActive(false);
    totalMatches = TextAt(Child(go, "totalMatches"));
    totalMatchesRuns = TextAt(Child(go, "totalMatchesRuns"));
    levelField = TextAt(Child(go, "LevelTextBg"));
    userNameField = TextAt(Child(go, "UserNameBG"));
    TeamNameField = TextAt(Child(go, "Header"));
}

void TeamPlayersUI::OnEnable() {
    auto alive = alive_.weak();
    EventAsync(MySocialDetailsEvent([this, alive](std::shared_ptr<SocialUserDetails> d) {
        if (!alive.expired()) userDetails = std::move(d);
    }));
    // OnDisable raises the counter too. The first showing is 1, hiding makes it 2 and the next
    // showing is 3, so an answer to request 1 no longer matches and is dropped.
    const int showing = ++showing_;
    EventSync(std::make_shared<Data::TeamInfo::GetTeamPlayersData>(
        teamID, false, [this, alive, showing](Data::PlayerDataList* players) {
            if (!alive.expired() && showing == showing_) BuildCards(players);
        }));
    FindFields();
    if (teamID == 13) {
        if (totalMatches) totalMatches->gameObject()->SetActive(false);
        if (totalMatchesRuns) totalMatchesRuns->gameObject()->SetActive(false);
        // The opponent of the current online match; without the record the layout's texts stay.
        if (userDetails)
            ShowOpponent(
                {userDetails->opponetName, userDetails->oppoentURL, userDetails->opponentXP});
        return;
    }
    // A team other than 12 or 13 gets its cards and nothing more.
    if (teamID != 12) return;
    EventAsync(GetUserStatsGameModeEvent(
        static_cast<int>(UserStatsModeSpecific::TotalMatchesPlayed), {},
        [this](std::vector<int>* v) {
            // The answer is a list of counts that are added up: 3, 4 and 5 show as 12, and a null
            // list shows as 0.
            int sum = 0;
            if (v)
                for (int n : *v) sum += n;
            if (totalMatches)
                totalMatches->SetText("Total Matches Played : " + std::to_string(sum));
        }));
    GetUserStatsEvent stats;
    stats.GetParamaters(
        [this](GetUserStatsEvent::Pairs& pairs) {
            for (auto& p : pairs) {
                if (p.key == UserStats::TotalRuns && totalMatchesRuns)
                    totalMatchesRuns->SetText("Total Runs Scored : " + std::to_string(p.val));
                if (p.key == UserStats::Experience && levelField)
                    levelField->SetText(
                        "Level\n" +
                        std::to_string(CricketUtils::GetCurrentLevelFromTotalXP(p.val)));
            }
        },
        {UserStats::TotalRuns, UserStats::Experience});
    EventAsync(stats);
    if (TeamNameField) TeamNameField->SetText(CustomTeamName::Get());
    PluginEvents::Base::GetUserDetails profile;
    profile.callback = [this, alive](UserSocialDetails* d) {
        if (alive.expired()) return;
        // An empty name or ID leaves the text already there, so the header keeps the plain team
        // name set before the request.
        if (d && userNameField && !d->UserName.empty()) userNameField->SetText(d->UserName);
        if (d && TeamNameField && !d->SocialID.empty())
            TeamNameField->SetText(CustomTeamName::Get() + " (" + d->SocialID + ")");
        auto* image = Child(gameObject(), "UserImage");
        if (image) image->SetActive(true);
        if (d && image)
            if (auto* img = image->GetComponentInChildren<engine::Image>(true)) d->UserImage(img);
    };
    EventSync(std::move(profile));
}

void TeamPlayersUI::ShowOpponent(const Opponent& o) {
    if (userNameField) userNameField->SetText(o.name);
    // An address of eight characters or fewer counts as no picture, and the image object is left
    // as it stands.
    if (o.url.size() > 8) {
        auto* image = Child(gameObject(), "UserImage");
        if (image) {
            image->SetActive(true);
            // Held in a member so that the details object outlives this call.
            opponentPicture_ = std::make_shared<UserSocialDetails>();
            opponentPicture_->SetUserImageUrl(o.url);
            if (auto* img = image->GetComponentInChildren<engine::Image>(true))
                opponentPicture_->UserImage(img);
        }
    }
    if (levelField)
        levelField->SetText("Level\n" +
                            std::to_string(CricketUtils::GetCurrentLevelFromTotalXP(o.xp)));
}

void TeamPlayersUI::BuildCards(const std::vector<std::shared_ptr<PlayerData>>* players) {
    if (!players || !TeamPrefab || !TeamPlayerContent) return;
    // Counts only the cards made: with a null second entry, the first and third players are
    // numbered 1 and 2.
    int number = 1;
    for (const auto& p : *players) {
        if (!p) continue;
        engine::Debug::Log(p->PlayerName);
        auto* card = engine::Instantiate(TeamPrefab, TeamPlayerContent);
        // The clone loses its long-press handler before it is switched on, since these cards are
        // only for reading.
        if (auto* hold = card->GetComponent<LongClickButton>()) engine::DestroyImmediate(hold);
        card->name = std::to_string(p->ID);
        SetText(Child(card, "Name"), p->PlayerName);
        // A role that is neither batsman nor bowler falls through to the all-rounder sprite.
        const auto role = RoleImageOf(*p);
        const std::string& sprite = role == PlayerRoleImage::Batsman  ? bastmenSprite
                                    : role == PlayerRoleImage::Bowler ? bowlerSprite
                                                                      : allRounderSprite;
        if (auto* img = Child(card, "RoleImage"))
            if (auto* i = img->GetComponent<engine::Image>()) {
                auto& resolve = engine::Image::spriteResolver();
                if (resolve && !sprite.empty()) i->SetSprite(resolve(sprite));
            }
        SetText(Child(card, "SkillPercentage"), std::to_string(ShownRating(*p)));
        SetText(Child(card, "Number"), std::to_string(number++));
        // The template is kept inactive, so a card is switched on here, once its texts and picture
        // are set.
        card->SetActive(true);
    }
}

void TeamPlayersUI::OnDisable() {
    ++showing_;
    if (!TeamPlayerContent) return;
    // Goes from the last child to the first, so a removal cannot shift the children still to be
    // visited.
    for (int i = TeamPlayerContent->childCount() - 1; i >= 0; --i) {
        auto* c = TeamPlayerContent->GetChild(i)->gameObject();
        // The template may sit in the same container and must survive for the next showing.
        if (c == TeamPrefab) continue;
        // Renamed and hidden before removal, so a card for player 7 becomes "7#old" and is no
        // longer found under that player's ID.
        c->name += "#old";
        c->SetActive(false);
        engine::Destroy(c);
    }
}

}  // namespace cricket
