/*
 * Lets the player build a squad by exchanging cards between the squad list and the store list.
 * Each card's object name is its player's id and its tag tells which list it belongs to;
 * selection, swaps and saving all read these. Two cards are paired by toggles or by hold and drag,
 * and a swap then saves the squad in card order and filters the store list again. Buying a player,
 * or watching a video for one match, makes a locked store card usable. The squad cards must be
 * built before the store cards are filtered, since players in the squad are hidden there.
 */
#include "game/ui/store/MyTeamUI.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/content/CustomTeamManager.h"
#include "game/content/PlayerData.h"
#include "game/content/RewardInfo.h"
#include "game/content/StoreManager.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SaveManagerBaseEvent.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/store/ChildLookUps.h"

namespace cricket {

using namespace GameEvents;
using Data::CustomTeamEvents::GetAvailableCustomTeamPlayersEvent;
using Data::PlayerInfo::GetPlayerData;
using Data::TeamInfo::GetTeamIndexesOfTeamType;
using Data::TeamInfo::GetTeamNamesOfTeamType;
using Data::TeamInfo::GetTeamPlayersData;
using Data::TeamInfo::RefreshTeamPlayerIDs;
using engine::GameObject;
using PluginManager::Social::UserSocialDetails;

using squad::Child;
using squad::SetText;
using squad::TextAt;
using squad::TextOf;

namespace {

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
bool ActiveSelf(GameObject* go) { return go && go->activeSelf(); }
engine::Transform* TransformOf(GameObject* go) { return go ? go->transform() : nullptr; }
GameObject* HolderOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }
// Length in UTF-16 units of a UTF-8 text.
size_t Utf16Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) {
        // Continuation bytes belong to a character that is already counted.
        if ((c & 0xC0) == 0x80) continue;
        // Characters of four UTF-8 bytes need a surrogate pair in UTF-16, so three letters and one
        // emoji count 5.
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}
// Reads the player id back from a card's object name. A null object or a name that does not start
// with a number gives 0.
int IdOf(const GameObject* go) {
    if (!go) return 0;
    try {
        return std::stoi(go->name);
    } catch (...) {
        return 0;
    }
}
bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
// Ids 7, 12 and 3 become "7-12-3"; an empty list gives an empty string.
std::string Join(const std::vector<int>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) out += (i ? "-" : "") + std::to_string(ids[i]);
    return out;
}
void Info(const std::string& title, const std::string& message, std::function<void()> cancel) {
    EventSync(std::make_shared<UIPopUP::UIPopUPEvent>(title, message, std::move(cancel), true));
}
void Prompt(const std::string& title, const std::string& message, std::function<void()> yes,
            std::function<void()> no) {
    EventSync(
        std::make_shared<UIPopUP::UIPopUPEvent>(title, message, std::move(yes), std::move(no)));
}
engine::Toggle* ToggleOf(GameObject* go) {
    return go ? go->GetComponent<engine::Toggle>() : nullptr;
}
// The same card: same object name and tag.
bool Same(const GameObject* a, const GameObject* b) {
    // Compares by name and tag, not by pointer; a null on either side never matches.
    return a && b && a->name == b->name && a->tag == b->tag;
}
// A button pressed from code through the screen's own click handling.
void Press(engine::Button* b) {
    if (b) b->onClick.Invoke();
}

}  // namespace

// ---- Card helpers --------------------------------------------------------------------------

std::string LongClickButton::GetPlayerName() const { return TextOf(Child(gameObject(), "Name")); }
std::string LongClickButton::GetPlayerID() const { return gameObject()->name; }

std::string CustomTeamName::Get() { return SaveManager::GetString(kKey, kDefault); }
void CustomTeamName::Set(const std::string& name) {
    EventAsync(SaveManagerEventString(kKey, name));
}

// Wicket keepers share the batsman picture, and a type not listed here falls back to the
// all-rounder one.
PlayerRoleImage RoleImageOf(const PlayerData& p) {
    switch (p.Type) {
        case PlayerType::Batsman:
        case PlayerType::WicketKeeper:
            return PlayerRoleImage::Batsman;
        case PlayerType::Bowler:
            return PlayerRoleImage::Bowler;
        default:
            return PlayerRoleImage::AllRounder;
    }
}

// Bowlers show their bowling rating, all other roles the batting one, with the fraction dropped:
// 87.9 shows as 87.
int ShownRating(const PlayerData& p) {
    const float r = RoleImageOf(p) == PlayerRoleImage::Bowler ? p.BowlingRating : p.BattingRating;
    return static_cast<int>(std::trunc(r));
}

// ---- Creation and set-up -------------------------------------------------------------------

void MyTeamUI::ReadFields(const nlohmann::json& f) {
    MyTeam<MenuScreenID>::ReadFields(f);
    engine::FieldReader r(f, "MyTeamUI", engine::FieldReader::Style::Layout);
    // Several of these fields are object names, not objects. Awake looks the objects up by them,
    // so they must be read before it runs.
    r("teamPlayerPrefabs", squadTemplateName_)("availablePlayerPrefab", storeTemplateName_)(
        "customTeamPlayersContent", squadContentName_)(
        "availablePlayersContent", storeContentName_)("movablePrefab", movableName_)(
        "storeComboPlayer", comboTemplateName_)("bastmenSprite", bastmenSprite)(
        "bowlerSprite", bowlerSprite)("allRounderSprite", allRounderSprite)(
        "selectedSprite", selectedSprite)("originalSprite", originalSprite)("_userEnergy",
                                                                            _userEnergy);
}

void MyTeamUI::Awake() {
    MyTeam<MenuScreenID>::Awake();
    auto* go = gameObject();
    teamPlayerPrefabs = Child(go, squadTemplateName_);
    availablePlayerPrefab = Child(go, storeTemplateName_);
    movablePrefab = Child(go, movableName_);
    storeComboPlayer = Child(go, comboTemplateName_);
    // Three of these are templates that stay hidden while their clones are switched on one by one;
    // movablePrefab is not cloned but shown itself during a drag.
    for (auto* t : {teamPlayerPrefabs, availablePlayerPrefab, movablePrefab, storeComboPlayer})
        SetActive(t, false);
    customTeamPlayersContent = TransformOf(Child(go, squadContentName_));
    availablePlayersContent = TransformOf(Child(go, storeContentName_));
    totalMatches = TextAt(Child(go, "totalMatches"));
    totalmatchesRuns = TextAt(Child(go, "totalmatchesRuns"));
    if (auto* b = Child(go, "SubscriptionBtn"))
        subscriptionButton = b->GetComponent<engine::Button>();
    if (auto* s = Child(go, "AllPlayersScroll"))
        allPlayersScrollRect = s->GetComponent<engine::ScrollRect>();
    if (auto* s = Child(go, "TeamPlayersScroll"))
        teamPlayerScrollRect = s->GetComponent<engine::ScrollRect>();
    megaPackContent = TransformOf(Child(go, "MegaPackContent"));
    legendaryPackContent = TransformOf(Child(go, "LegendaryPackContent"));

    EventAsync(Store::SaveOriginalCustomPlayerList{});
    // With a GameManager the controller is handed over to it; without one it is initialised here.
    // OnDestroy mirrors both ways, so a change to one needs the same change in the other.
    customTeamController_ = std::make_shared<CustomTeamController>();
    if (auto* gm = GameManager::Instance())
        gm->AddController(customTeamController_);
    else
        customTeamController_->Initialize();
    if (auto* in = Child(go, "InputField")) editTeamField = in->GetComponent<engine::InputField>();
    userNameField = TextAt(Child(go, "UserNameBG"));
    levelField = TextAt(Child(go, "LevelTextBg"));
    auto alive = alive_.weak();
    EventAsync(MySocialDetailsEvent([this, alive](std::shared_ptr<SocialUserDetails> d) {
        if (!alive.expired() && d) mydetails = std::move(d);
    }));
}

// May be called by the engine and by OnEnable, whichever comes first. setUp_ keeps the listeners
// from being added twice, and managed_ keeps the set-up from running before the screen manager
// holds the screen.
void MyTeamUI::Start() {
    if (setUp_ || !managed_) return;
    setUp_ = true;
    StartCoroutine(FillCombosLater());
    teamDropDown = [&]() -> engine::Dropdown* {
        auto* d = Child(gameObject(), "TeamDropdown");
        return d ? d->GetComponent<engine::Dropdown>() : nullptr;
    }();
    if (teamDropDown) {
        teamDropDown->ClearOptions();
        // "ALL" takes index 0, which RequestPlayers reads as no filter. The names that follow take
        // indexes from 1 on, and the chosen index is passed on directly as the team number.
        dropDownOptions = {"ALL"};
        EventAsync(GetTeamNamesOfTeamType(
            TeamType::International, [this](std::vector<std::string>* names) {
                if (!names) return;
                for (const auto& n : *names) {
                    std::string up = n;
                    for (auto& c : up)
                        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    // If the team names themselves contain "ALL", that entry becomes the initial
                    // one; its index is the list size before it is added.
                    if (up == "ALL")
                        dropdownInitialValue = static_cast<int>(dropDownOptions.size());
                    dropDownOptions.push_back(up);
                }
            }));
        // Uses the options the callback above has just filled, so the name query must answer
        // before EventAsync returns.
        teamDropDown->AddOptions(dropDownOptions);
        // Set without notice and before the listener is added, so the initial value does not
        // trigger a player request.
        teamDropDown->SetValueWithoutNotify(dropdownInitialValue);
        teamDropDown->onValueChanged.AddListener([this](int v) { OnDropDownValueChanged(v); });
    }
    if (editTeamField)
        editTeamField->onEndEdit.AddListener([this](const std::string& t) { OnTeamNameEdited(t); });
    // Covers the toggles that exist now; cards cloned later are hooked by WireCard.
    for (auto* t : gameObject()->GetComponentsInChildren<engine::Toggle>(true))
        ReassignListenersToToggles(t);
}

// ---- Showing and hiding --------------------------------------------------------------------

void MyTeamUI::OnEnable() {
    MyTeam<MenuScreenID>::OnEnable();
    if (!managed_) return;
    // The first showing can come before the engine has called Start, and the code below needs the
    // controls it hooks up.
    if (!setUp_) Start();
    EventAsync(GameSettingsEvent(
        [this](GameSettingsEvent::Pairs& p) {
            // Just one setting is asked for, so the first pair is the game mode.
            if (!p.empty()) gameMode = static_cast<GameMode>(p[0].val);
        },
        {GameSettingType::GameMode}));
    // In ContestRealTime there is no next button; there OnClick checks the playing eleven when the
    // player goes back.
    SetActive(Child(gameObject(), "NextScreen"), gameMode != GameMode::ContestRealTime);
    // Online play needs the game server; the note says so while no connection is acknowledged.
    SetActive(Child(gameObject(), "OnlineNote"), !connectionStatus);
    ShowLoadingPanel(true);
    // Takes the loading panel down again after its two seconds, or leaves that to the login's
    // answer.
    StartCoroutine(LoadPrefabsCountdown());
    // OnDisable hides both lists, so they are switched on again at every showing: the squad after
    // half a second, the store after a full one.
    StartCoroutine(ShowAfter(HolderOf(availablePlayersContent), 1.0f));
    StartCoroutine(ShowAfter(HolderOf(customTeamPlayersContent), 0.5f));

    EventAsync(GetUserStatsGameModeEvent(
        static_cast<int>(UserStatsModeSpecific::TotalMatchesPlayed), {},
        [this](std::vector<int>* v) {
            // The query gives a list of counts, which are added up; a missing list shows as 0.
            int sum = 0;
            if (v)
                for (int n : *v) sum += n;
            if (totalMatches)
                totalMatches->SetText("Total Matches Played : " + std::to_string(sum));
        }));
    GetUserStatsEvent runs;
    runs.GetParamaters(
        [this](GetUserStatsEvent::Pairs& p) {
            if (totalmatchesRuns && !p.empty())
                totalmatchesRuns->SetText("Total Runs Scored : " + std::to_string(p[0].val));
        },
        {UserStats::TotalRuns});
    EventAsync(runs);
    // Comes before the first cards are built, because FillStoreCard compares with the level and
    // the unlocked players read here.
    UpdateUserResources();
    // Hold and drag are heard only while the screen is shown; OnDisable clears these
    // subscriptions.
    inputSubscriptions_.Add(this, &MyTeamUI::OnHoldTap);
    inputSubscriptions_.Add(this, &MyTeamUI::OnDragUI);
    EventAsync(Store::RefreshUnlockedPlayersForOneMatch{});
    // RequestPlayers checks team numbers against this list, so a filter other than 0 has no effect
    // until it is filled.
    EventAsync(GetTeamIndexesOfTeamType(TeamType::International, [this](std::vector<int>* ids) {
        if (ids) teamIDList = *ids;
    }));

    auto* go = gameObject();
    if (auto* d = Child(go, "TeamDropdown")) teamDropDown = d->GetComponent<engine::Dropdown>();
    listHolderPanel = Child(go, "ListHolder");
    subscriptionPanel = Child(go, "SubscriptionPanel");
    batsmenCounter = Child(go, "Batsmen");
    bowlerCounter = Child(go, "Bowler");
    allRounderCounter = Child(go, "AllRounder");
    if (auto* y = Child(go, "Yes")) popupYesBtn = y->GetComponent<engine::Button>();
    if (auto* n = Child(go, "No")) popupNoBtn = n->GetComponent<engine::Button>();
    if (editTeamField) ShowHeader();

    if (isFirstTime) {
        // The order matters: the squad cards are built first, then their ids are gathered into
        // customTeamPlayers, and the store request comes last because its filter hides those ids.
        GenerateTeamPlayers();
        SaveAndUpdateUserSelections();
        // The first complete answer builds the store cards; an answer that finds them built only
        // filters them again.
        RequestPlayers(0);
        RequestPlayers(0);
        // The pool may not exist yet on the first showing: ask again until the cards are built.
        StartCoroutine(RetryFirstList());
        isFirstTime = false;
    }
}

void MyTeamUI::OnDisable() {
    inputSubscriptions_.Clear();
    // Both lists go dark now, so that the next showing can bring them in with its delays.
    SetActive(HolderOf(availablePlayersContent), false);
    SetActive(HolderOf(customTeamPlayersContent), false);
    // The online listeners stay while another screen (the lobby) is shown: a friend's accepted
    // game brings the squad screen back for its countdown.
    UIScreen<MenuScreenID>::OnDisable();
}

void MyTeamUI::OnDestroy() {
    inputSubscriptions_.Clear();
    if (customTeamController_) {
        if (auto* gm = GameManager::Instance())
            gm->RemoveController(customTeamController_);
        else
            customTeamController_->Release();
        customTeamController_.reset();
    }
    MyTeam<MenuScreenID>::OnDestroy();
}

engine::Routine MyTeamUI::ShowAfter(GameObject* go, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetActive(go, true);
}

engine::Routine MyTeamUI::FillCombosLater() {
    co_await engine::WaitForSeconds(0.5f);
    FillCombos();
}

engine::Routine MyTeamUI::RetryFirstList() {
    // Asks up to 40 times, a quarter of a second apart, which makes about ten seconds, and stops
    // as soon as cards exist.
    for (int i = 0; i < 40 && availablePlayer.empty(); ++i) {
        co_await engine::WaitForSeconds(0.25f);
        // Tested again after the wait, since an earlier request may have been answered meanwhile.
        if (availablePlayer.empty()) RequestPlayers(0);
    }
}

void MyTeamUI::ShowHeader() {
    // editTeamField is used without a test, so the caller must have checked it. The text is set
    // without notice, as it is the stored name and no edit.
    editTeamField->SetTextWithoutNotify(CustomTeamName::Get());
    // The name comes with the social profile below; the level from the experience.
    PluginEvents::Base::GetUserDetails profile;
    profile.callback = [this, alive = alive_.weak()](UserSocialDetails* d) {
        if (alive.expired()) return;
        // An empty profile name leaves the text already shown.
        if (d && userNameField && !d->UserName.empty()) userNameField->SetText(d->UserName);
        auto* image = Child(gameObject(), "UserImage");
        SetActive(image, true);
        if (d && image)
            if (auto* img = image->GetComponentInChildren<engine::Image>(true)) d->UserImage(img);
    };
    EventSync(std::move(profile));
    if (levelField) levelField->SetText("Level\n" + std::to_string(currentLevel));
}

// Reads experience, coins and unlocked players again. OnEnable calls it, and CompletePurchase does
// so after charging, so that the next price check in BuyPlayer works with the new coin total.
void MyTeamUI::UpdateUserResources() {
    GetUserStatsEvent e;
    e.GetParamaters(
        [this](GetUserStatsEvent::Pairs& pairs) {
            for (auto& p : pairs) {
                if (p.key == UserStats::Experience)
                    currentLevel = CricketUtils::GetCurrentLevelFromTotalXP(p.val);
                if (p.key == UserStats::Coins) userCoinsValue = p.val;
            }
            if (levelField) levelField->SetText("Level\n" + std::to_string(currentLevel));
        },
        {UserStats::Experience, UserStats::Coins});
    EventAsync(e);
    EventAsync(GetUnlockedStorePlayerEvent([this](std::vector<int>* ids) {
        if (ids) unlockedStorePlayersList = *ids;
    }));
}

// ---- Squad ---------------------------------------------------------------------------------

void MyTeamUI::SetRole(GameObject* card, const PlayerData& p) {
    const auto role = RoleImageOf(p);
    const std::string& sprite = role == PlayerRoleImage::Batsman  ? bastmenSprite
                                : role == PlayerRoleImage::Bowler ? bowlerSprite
                                                                  : allRounderSprite;
    if (auto* img = Child(card, "RoleImage"))
        if (auto* i = img->GetComponent<engine::Image>()) {
            auto& resolve = engine::Image::spriteResolver();
            // Without a resolver or a sprite name the card keeps the picture of its template.
            if (resolve && !sprite.empty()) i->SetSprite(resolve(sprite));
        }
    SetText(Child(card, "SkillPercentage"), std::to_string(ShownRating(p)));
}

// Hooks the buttons and toggles of a fresh clone to the screen's handlers, inactive ones included,
// since the video and buy buttons may be hidden at this point.
void MyTeamUI::WireCard(GameObject* card) {
    for (auto* b : card->GetComponentsInChildren<engine::Button>(true))
        ReassignListenersToButtons(b);
    for (auto* t : card->GetComponentsInChildren<engine::Toggle>(true))
        ReassignListenersToToggles(t);
}

// Adds one card for each squad player to the container. It appends to teamPlayerData and
// teamPlayer without clearing them, so a second call would double the squad; OnEnable guards it
// with isFirstTime.
void MyTeamUI::GenerateTeamPlayers() {
    EventAsync(Store::RefreshUnlockedPlayersForOneMatch{});
    EventAsync(GetTeamPlayersData(teamID, false, [this](PlayerDataList* list) {
        if (list) teamPlayerData.insert(teamPlayerData.end(), list->begin(), list->end());
    }));
    if (!teamPlayerPrefabs || !customTeamPlayersContent) return;
    for (size_t i = 0; i < teamPlayerData.size(); ++i) {
        const auto& p = teamPlayerData[i];
        if (!p) continue;
        auto* card = engine::Instantiate(teamPlayerPrefabs, customTeamPlayersContent);
        // From here on the name is the player's id: saving, swapping and filtering all read it
        // back through IdOf.
        card->name = std::to_string(p->ID);
        card->tag = DRAGGABLE_TEAM_TAG;
        SetText(Child(card, "Name"), p->PlayerName);
        SetText(Child(card, "Number"), std::to_string(i + 1));
        SetRole(card, *p);
        SetActive(Child(card, "FillImage"), false);
        WireCard(card);
        card->SetActive(true);
        teamPlayer.push_back(card);
    }
    CustomPlayerTeamCount();
}

// Takes the squad from the cards themselves: their order in the container is the batting list that
// is saved. It must run after every change to a card's name or place, or the stored squad falls
// behind the shown one.
void MyTeamUI::SaveAndUpdateUserSelections() {
    customTeamPlayers.clear();
    if (!customTeamPlayersContent) return;
    for (int i = 0; i < customTeamPlayersContent->childCount(); ++i) {
        auto* c = customTeamPlayersContent->GetChild(i)->gameObject();
        if (c->activeSelf()) customTeamPlayers.push_back(IdOf(c));
    }
    for (int i = 0; i < customTeamPlayersContent->childCount(); ++i) {
        // The first eleven cards, index 0 to 10, are the playing side in full white; those from
        // index 11 on are the reserves, with grey, half-transparent text.
        const bool playing = i <= 10;
        const engine::Color c =
            playing ? engine::Color(1, 1, 1, 1)
                    : engine::Color(140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 140 / 255.0f);
        for (auto* t : customTeamPlayersContent->GetChild(i)
                           ->gameObject()
                           ->GetComponentsInChildren<engine::Text>(true))
            t->SetColor(c);
    }
    // The save goes out before the refresh, so that whoever reads the stored squad on the refresh
    // can find the new one.
    EventAsync(SaveManagerEventString(kSquadKey, Join(customTeamPlayers)));
    EventAsync(RefreshTeamPlayerIDs(teamID));
}

// Counts the roles of the playing side and writes the three counter labels. The ids are gathered
// from the cards again, so the result fits the present order even if nothing has been saved yet.
void MyTeamUI::CustomPlayerTeamCount() {
    customTeamPlayers.clear();
    if (customTeamPlayersContent)
        for (int i = 0; i < customTeamPlayersContent->childCount(); ++i) {
            auto* c = customTeamPlayersContent->GetChild(i)->gameObject();
            if (c->activeSelf()) customTeamPlayers.push_back(IdOf(c));
        }
    totalBatsmen = totalBowler = totalAllrounders = 0;
    // The last four cards are the reserves: 15 cards give 11 players. With four cards or fewer the
    // result is 0, which also keeps the unsigned subtraction from wrapping.
    const size_t eleven = customTeamPlayers.size() > 4 ? customTeamPlayers.size() - 4 : 0;
    std::vector<int> ids(customTeamPlayers.begin(), customTeamPlayers.begin() + eleven);
    EventAsync(GetPlayerData(ids, [this](PlayerDataList* list) {
        if (!list) return;
        for (const auto& p : *list) {
            if (!p) continue;
            switch (p->Type) {
                // A wicket keeper counts towards the four batsmen.
                case PlayerType::Batsman:
                case PlayerType::WicketKeeper:
                    ++totalBatsmen;
                    break;
                case PlayerType::Bowler:
                    ++totalBowler;
                    break;
                case PlayerType::AllRounder:
                    ++totalAllrounders;
                    break;
                default:
                    break;
            }
        }
    }));
    // The labels read the totals right after the query, so they count on its callback having run
    // by then.
    SetText(batsmenCounter, "BATSMEN (" + std::to_string(totalBatsmen) + "/4)");
    SetText(bowlerCounter, "BOWLER (" + std::to_string(totalBowler) + "/4)");
    SetText(allRounderCounter, "ALLROUNDER (" + std::to_string(totalAllrounders) + "/3)");
}

// ---- Store list ----------------------------------------------------------------------------

void MyTeamUI::FillStoreCard(GameObject* card, const PlayerStat& row) {
    const auto& p = row.playerData;
    const auto& s = row.playerStoreData;
    // std::stoi throws on an id that is not a number. OnAvailablePlayers builds cards only from
    // rows that have player data, so its cards take the first way.
    card->name = std::to_string(p ? p->ID : std::stoi(row.playerId));
    card->tag = DRAGGABLE_TAG;
    if (p) {
        SetText(Child(card, "Name"), p->PlayerName);
        SetRole(card, *p);
    }
    SetActive(Child(card, "FillImage"), false);
    auto* video = Child(card, "WatchVideo");
    auto* buy = Child(card, "BuyCoins");
    auto* status = Child(card, "Status");
    auto* level = Child(card, "LevelRequired");
    if (s && video && buy && status) {
        // Decides which children show. A player whose level is reached is either owned, showing
        // the status, or on sale for coins and by video. Below the level a locked player offers
        // the video alone, with the level note: at level 5 with 8 required, the note reads 8 and
        // the buy button is hidden. A player below the level who is not locked keeps the
        // template's children.
        const bool levelOk = currentLevel >= s->LevelRequired;
        const bool locked = s->State == StoreItemState::Locked;
        const int id = IdOf(card);
        // The row may still say Locked for a player who was bought, so the separate list of
        // unlocked ids is asked as well.
        if (levelOk && locked && Contains(unlockedStorePlayersList, id)) {
            SetActive(video, false), SetActive(buy, false), SetActive(status, true);
        } else if (levelOk && locked) {
            SetActive(video, true), SetActive(buy, true), SetActive(status, false);
            SetText(buy, std::to_string(s->Price));
        } else if (levelOk) {
            SetActive(video, false), SetActive(buy, false), SetActive(status, true);
        } else if (locked) {
            SetActive(video, true), SetActive(buy, false);
            SetActive(level, true);
            SetText(Child(level, "Lvl"), std::to_string(s->LevelRequired));
        }
    }
    auto* data = card->AddComponent<StoreItemData>();
    data->itemID = IdOf(card);
    if (s) {
        data->itemPrice = static_cast<float>(s->Price);
        data->itemCategoryType = s->SubCategoryType;
        data->itemType = s->ItemType;
        data->itemPurchaseMode = s->PurchaseMode;
        data->ParentCategoryID = s->ParentCategoryID;
        data->softCurrencytype = s->SoftCurrencytype;
    }
    // Taken from the children that are shown, not from the row's own state, so that a bought
    // player whose row still says Locked becomes usable.
    data->itemState =
        ActiveSelf(buy) || ActiveSelf(video) ? StoreItemState::Locked : StoreItemState::Unlocked;
    card->SetActive(true);
}

// Value 0 asks for all players; any other value must be a known international team, or the call
// does nothing and the list stays as it is.
void MyTeamUI::RequestPlayers(int value) {
    if (value == 0) {
        generateAllPlayers = true;
    } else if (!Contains(teamIDList, value)) {
        return;
    }
    auto alive = alive_.weak();
    EventAsync(GetAvailableCustomTeamPlayersEvent(
        value, [this, alive](std::vector<std::shared_ptr<PlayerStat>>* rows, int team) {
            if (!alive.expired()) OnAvailablePlayers(rows, team);
        }));
}

void MyTeamUI::OnDropDownValueChanged(int value) {
    engine::Debug::Log("Team filter: " + std::to_string(value));
    currentDropDownValue = value;
    RequestPlayers(value);
}

// Handles two kinds of answer. While no store cards exist, a complete, unfiltered answer builds
// one card for each row; once they exist, later answers only show and hide them.
void MyTeamUI::OnAvailablePlayers(std::vector<std::shared_ptr<PlayerStat>>* rows, int team) {
    if (!rows) return;
    if (availablePlayer.empty()) {
        // Rows whose player records are still on their way wait for the next answer.
        const bool complete = std::all_of(rows->begin(), rows->end(),
                                          [](const auto& r) { return r && r->playerData; });
        // Only the answer for team 0 may build the cards: one limited to a team would leave the
        // other players without a card for good.
        if (team == 0 && complete && !rows->empty() && availablePlayerPrefab &&
            availablePlayersContent) {
            allStorePlayers = *rows;
            for (const auto& r : *rows) {
                auto* card = engine::Instantiate(availablePlayerPrefab, availablePlayersContent);
                FillStoreCard(card, *r);
                WireCard(card);
                availablePlayer.push_back(card);
            }
            ApplyFilter(*rows, true);
        }
    } else {
        ApplyFilter(*rows, team == 0);
    }
    generateAllPlayers = false;
}

// Shows a card when its player is not in the squad and either all players are wanted or the rows
// name its id. Cards are hidden, not destroyed, so a later filter can bring them back.
void MyTeamUI::ApplyFilter(const std::vector<std::shared_ptr<PlayerStat>>& rows, bool all) {
    std::vector<int> ids;
    for (const auto& r : rows)
        if (r) ids.push_back(r->playerData ? r->playerData->ID : std::atoi(r->playerId.c_str()));
    for (auto* card : availablePlayer) {
        const int id = IdOf(card);
        const bool inSquad = Contains(customTeamPlayers, id);
        card->SetActive(!inSquad && (all || Contains(ids, id)));
    }
    NumberShownCards();
}

// Numbers the visible store cards from 1 in container order without gaps; hidden cards take no
// number.
void MyTeamUI::NumberShownCards() {
    if (!availablePlayersContent) return;
    int n = 1;
    for (int i = 0; i < availablePlayersContent->childCount(); ++i) {
        auto* c = availablePlayersContent->GetChild(i)->gameObject();
        if (c->activeSelf() && c->CompareTag(DRAGGABLE_TAG))
            SetText(Child(c, "Number"), std::to_string(n++));
    }
}

// Needed only under a team filter: the player who has just left the squad may belong to another
// team and must then be hidden. With 0 chosen, SwapPlayers has already shown and hidden the right
// cards.
void MyTeamUI::Refresh_AvailablePlayerList() {
    if (currentDropDownValue != 0) RequestPlayers(currentDropDownValue);
}

// The callback writes to a local by reference, which works only because the query answers before
// EventAsync returns. An unknown id gives null.
std::shared_ptr<PlayerData> MyTeamUI::Lookup(int id) const {
    std::shared_ptr<PlayerData> out;
    EventAsync(GetPlayerData({id}, [&](PlayerDataList* list) {
        if (list && !list->empty()) out = list->front();
    }));
    return out;
}

// availablePlayer holds hidden cards too, so this also finds the card of a player who is in the
// squad at the moment.
GameObject* MyTeamUI::StoreCardOf(int id) const {
    for (auto* c : availablePlayer)
        if (IdOf(c) == id) return c;
    return nullptr;
}

// ---- Selection and exchanges ---------------------------------------------------------------

void MyTeamUI::SetSelected(GameObject* card, bool on) { SetActive(Child(card, "FillImage"), on); }

// Uses the notifying setter on purpose: OnValueChange then removes the highlight and empties the
// matching selection slot.
void MyTeamUI::SwitchOff(GameObject* card) {
    if (auto* t = ToggleOf(card)) t->SetIsOn(false);
}

// Keeps up to one store card and two squad cards selected. A store card and a squad card, chosen
// in either order, propose an exchange; two squad cards propose trading places. Switching a card
// off frees its slot.
void MyTeamUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    GameObject* c = toggle ? toggle->gameObject() : nullptr;
    const bool storeCard = c && c->CompareTag(DRAGGABLE_TAG);
    const bool squadCard = c && c->CompareTag(DRAGGABLE_TEAM_TAG);
    if (c && isOn && storeCard) {
        auto* video = Child(c, "WatchVideo");
        const bool lent = Contains(unlockedStorePlayersListForOneMatch, c->name);
        // A store card is refused when another one is already selected, or when its video offer
        // still shows and no video has lent the player for a match.
        if (selectedAvailablePlayer || (ActiveSelf(video) && !lent)) {
            Info("Oops!",
                 ActiveSelf(video) && !lent ? "Watch video or buy to unlock this player."
                                            : "Swap player with a player in your team.",
                 nullptr);
            // Set without notice, so that undoing the tap does not enter this handler again.
            toggle->SetIsOnWithoutNotify(false);
            // The refusal also drops the store card chosen before, so the next tap starts from an
            // empty slot.
            if (selectedAvailablePlayer) {
                auto* other = selectedAvailablePlayer;
                selectedAvailablePlayer = nullptr;
                SetSelected(other, false);
                if (auto* t = ToggleOf(other)) t->SetIsOnWithoutNotify(false);
            }
            return;
        }
        SetSelected(c, true);
        selectedAvailablePlayer = c;
        if (selectedTeamPlayer) ProposeSwap();
    } else if (c && isOn && squadCard) {
        if (!selectedTeamPlayer) {
            SetSelected(c, true);
            selectedTeamPlayer = c;
            if (selectedAvailablePlayer) ProposeSwap();
        } else if (!selectedSecondTeamPlayer) {
            SetSelected(c, true);
            selectedSecondTeamPlayer = c;
            // The callbacks keep the two cards themselves, because the selection slots may have
            // changed by the time the player answers.
            auto* a = selectedTeamPlayer;
            auto* b = selectedSecondTeamPlayer;
            auto alive = alive_.weak();
            Prompt(
                "Confirm swap?",
                "Swap " + TextOf(Child(a, "Name")) + " and " + TextOf(Child(b, "Name")) + " ?",
                [this, alive, a, b] {
                    if (alive.expired()) return;
                    SwapSquadCards(a, b);
                    // Switching both off, here and on refusal, clears the highlight and the two
                    // slots for the next choice.
                    SwitchOff(a), SwitchOff(b);
                },
                [this, alive, a, b] {
                    if (alive.expired()) return;
                    SwitchOff(a), SwitchOff(b);
                });
            return;
        } else {
            // Both squad slots are taken, so a third card is switched back off.
            toggle->SetIsOnWithoutNotify(false);
            return;
        }
    } else if (c && !isOn && (storeCard || squadCard)) {
        SetSelected(c, false);
        if (Same(c, selectedAvailablePlayer))
            selectedAvailablePlayer = nullptr;
        else if (Same(c, selectedTeamPlayer))
            selectedTeamPlayer = nullptr;
        else if (Same(c, selectedSecondTeamPlayer))
            selectedSecondTeamPlayer = nullptr;
    }
    MyTeam<MenuScreenID>::OnValueChange(toggle, isOn);
}

// Both slots must be filled; the names are read without a test. The answer ends with both cards
// switched off, whether the swap was made or not.
void MyTeamUI::ProposeSwap() {
    auto* s = selectedTeamPlayer;
    auto* p = selectedAvailablePlayer;
    OneMatchRecordRule(p->name, s->name);
    auto alive = alive_.weak();
    Prompt(
        "Confirm swap?",
        "Swap " + TextOf(Child(s, "Name")) + " and " + TextOf(Child(p, "Name")) + " ?",
        [this, alive, s, p] {
            if (alive.expired()) return;
            SwapPlayers(s, p);
            SwitchOff(s), SwitchOff(p);
        },
        [this, alive, s, p] {
            if (alive.expired()) return;
            SwitchOff(s), SwitchOff(p);
        });
}

// Records which squad player a newcomer stands in for. Nothing is sent while no player has been
// lent by video, nor when the replaced player and the one whose video button was last pressed
// (pl_ID) are both in the squad already.
void MyTeamUI::OneMatchRecordRule(const std::string& incoming, const std::string& replaced) {
    if (unlockedStorePlayersListForOneMatch.empty()) return;
    const int r = std::atoi(replaced.c_str());
    if (Contains(customTeamPlayers, r) && Contains(customTeamPlayers, pl_ID)) return;
    EventAsync(Store::UnlockPlayerForOneMatch(incoming, replaced));
}

// A store card may join the squad when its item is unlocked or its player was lent for one match.
// Squad cards fail the tag test and give false.
bool MyTeamUI::IsUsableStoreCard(GameObject* card) const {
    if (!card || !card->CompareTag(DRAGGABLE_TAG)) return false;
    auto* data = card->GetComponent<StoreItemData>();
    return (data && data->itemState == StoreItemState::Unlocked) ||
           Contains(unlockedStorePlayersListForOneMatch, card->name);
}

// Puts the player of store card p into squad card s. The squad card stays where it is and takes
// over name, role and id, while the two store cards trade visibility: with s "12" and p "40", s
// becomes "40", the store card "12" appears at the place of "40", and "40" is hidden. A card that
// is not usable, or a player without a record, leaves everything as it was.
void MyTeamUI::SwapPlayers(GameObject* s, GameObject* p) {
    if (!s || !p || !IsUsableStoreCard(p)) return;
    OneMatchRecordRule(p->name, s->name);
    auto incoming = Lookup(IdOf(p));
    if (!incoming) return;
    // Must be read before s gets its new name below, or the outgoing id is lost.
    const int outgoing = IdOf(s);
    SetText(Child(s, "Name"), incoming->PlayerName);
    SetRole(s, *incoming);
    if (auto* back = StoreCardOf(outgoing)) {
        // The returning player's card takes the place and the number of the one that leaves the
        // store list.
        back->transform()->SetSiblingIndex(p->transform()->GetSiblingIndex());
        SetText(Child(back, "Number"), TextOf(Child(p, "Number")));
        if (!back->activeSelf()) {
            back->SetActive(true);
            SaveAndUpdateUserSelections();
        }
    }
    s->name = std::to_string(incoming->ID);
    SetSelected(p, false);
    p->SetActive(false);
    // Has to follow the renaming, because the ids are read from the card names; the filter and the
    // count after it then work with the new squad.
    SaveAndUpdateUserSelections();
    Refresh_AvailablePlayerList();
    CustomPlayerTeamCount();
}

// Trades the places of two squad cards, which can move a player between the playing side and the
// reserves. The numbers are exchanged too, so that they stay with the places.
void MyTeamUI::SwapSquadCards(GameObject* a, GameObject* b) {
    if (!a || !b) return;
    // Both places are read before either card moves, since the first move shifts the cards between
    // them. With places 2 and 9, a goes to 9, which pushes b to 8, and b then goes to 2.
    const int ia = a->transform()->GetSiblingIndex(), ib = b->transform()->GetSiblingIndex();
    const std::string na = TextOf(Child(a, "Number")), nb = TextOf(Child(b, "Number"));
    a->transform()->SetSiblingIndex(ib);
    b->transform()->SetSiblingIndex(ia);
    SetText(Child(a, "Number"), nb);
    SetText(Child(b, "Number"), na);
    SaveAndUpdateUserSelections();
    Refresh_AvailablePlayerList();
    CustomPlayerTeamCount();
}

// ---- Hold and drag -------------------------------------------------------------------------

GameObject* MyTeamUI::CardUnder(engine::Vector2 point) const {
    auto hits = engine::EventSystem::RaycastAll(point);
    if (hits.empty()) return nullptr;
    // The touch usually lands on a label or picture inside a card, so the search climbs from the
    // topmost hit to the nearest parent with a LongClickButton. Only the topmost hit counts: an
    // object covering a card hides it from this search.
    for (auto* t = hits.front().gameObject ? hits.front().gameObject->transform() : nullptr; t;
         t = t->parent())
        if (t->gameObject()->GetComponent<LongClickButton>()) return t->gameObject();
    return nullptr;
}

// Scrolling is off during a drag, so that the lists stand still under the finger, and on again
// after the drop.
void MyTeamUI::SetScrolling(bool on) {
    if (allPlayersScrollRect) allPlayersScrollRect->vertical = on;
    if (teamPlayerScrollRect) teamPlayerScrollRect->vertical = on;
}

void MyTeamUI::OnHoldTap(HoldTapEvent& e) {
    // While the dropdown is open it has a "Dropdown List" child, and a hold then belongs to that
    // list, not to a card behind it.
    if (!teamDropDown || Child(teamDropDown->gameObject(), "Dropdown List")) return;
    auto* h = CardUnder({e.mousePosition.x, e.mousePosition.y});
    if (!h) return;
    currentSelectedObject = h;
    const bool squad = h->CompareTag(DRAGGABLE_TEAM_TAG) && !h->GetComponent<StoreItemData>();
    if (!squad && !IsUsableStoreCard(h)) return;
    SetSelected(h, true);
    // Goes through OnValueChange, so holding a card also selects it as a tap would.
    if (auto* t = ToggleOf(h)) t->SetIsOn(true);
    if (movablePrefab) {
        movablePrefab->SetActive(true);
        movablePrefab->transform()->SetPosition(e.mousePosition);
        SetText(Child(movablePrefab, "Name"), TextOf(Child(h, "Name")));
        movablePrefab->name = h->name;
    }
}

// The visible movable card marks a drag in progress; without it the event is ignored. Events with
// isDrag set move that card, and the first one without it is the drop.
void MyTeamUI::OnDragUI(DragUIEvent& e) {
    if (!movablePrefab || !movablePrefab->activeSelf()) return;
    if (e.isDrag) {
        movablePrefab->transform()->SetPosition(e.position);
        SetScrolling(false);
        return;
    }
    auto* d = currentSelectedObject;
    auto* t = CardUnder({e.position.x, e.position.y});
    auto squad = [](GameObject* g) { return g && g->CompareTag(DRAGGABLE_TEAM_TAG); };
    // Deselects both cards before the exchange, so that no selection slot still points at them
    // afterwards.
    auto dropBoth = [this](GameObject* a, GameObject* b) {
        if (auto* ta = ToggleOf(a)) ta->SetIsOn(false);
        if (auto* tb = ToggleOf(b)) tb->SetIsOn(false);
    };
    // A squad card and a usable store card exchange players, whichever of them was dragged, and
    // two squad cards trade places. Other drops change nothing, so the held card just stays
    // selected.
    if (d && t && d != t) {
        if (squad(d) && IsUsableStoreCard(t)) {
            dropBoth(d, t);
            SwapPlayers(d, t);
        } else if (IsUsableStoreCard(d) && squad(t)) {
            dropBoth(d, t);
            SwapPlayers(t, d);
        } else if (squad(d) && squad(t)) {
            dropBoth(d, t);
            SwapSquadCards(d, t);
        }
    }
    movablePrefab->SetActive(false);
    SetScrolling(true);
}

// ---- Controls ------------------------------------------------------------------------------

void MyTeamUI::OnClick(engine::Button* button) {
    // Copied, because the back branch renames the button's object while the click is handled.
    const std::string name = button ? button->gameObject()->name : std::string();
    if (name == "BackButton") {
        if (gameMode != GameMode::ContestRealTime || IsPlayingElevenValid()) {
            // The base class reacts to the name "Back", so the button bears it for the length of
            // that call and then gets its own name again. In ContestRealTime with an invalid
            // eleven it keeps "BackButton"; the base then does not take it for a back press, and
            // the message appears.
            button->gameObject()->name = "Back";
            MyTeam<MenuScreenID>::OnClick(button);
            button->gameObject()->name = "BackButton";
        } else {
            MyTeam<MenuScreenID>::OnClick(button);
            Info("", kNotEnoughPlayers, [this] { Press(popupNoBtn); });
        }
        return;
    }
    MyTeam<MenuScreenID>::OnClick(button);
    // The buttons on a card are its direct children, so the parent is the card.
    GameObject* card = button ? HolderOf(button->transform()->parent()) : nullptr;
    if (name == "SubscriptionBtn") {
        if (!ActiveSelf(subscriptionPanel)) SwitchPanels(subscriptionPanel);
    } else if (name == "ShowPlayerList") {
        OnPointerClick();
    } else if (name == "WatchVideo") {
        if (card) {
            try {
                // WatchVideo and OneMatchRecordRule read this id; a name that is not a number
                // leaves the last one in place.
                pl_ID = std::stoi(card->name);
                engine::Debug::Log("Watch video for player " + card->name);
            } catch (...) {
            }
        }
        WatchVideo(button);
    } else if (name == "BuyCoins") {
        if (card && card->GetComponent<StoreItemData>()) BuyPlayer(button);
    } else if (name == "Yes") {
        // Completes the purchase only while a locked item is pending. CompletePurchase clears
        // storeItemData, so a second press does not charge again.
        if (storeItemData && storeItemData->itemState == StoreItemState::Locked) CompletePurchase();
        if (currentSelectedPlayerBtn) {
            auto* c = currentSelectedPlayerBtn->transform()->parent()->gameObject();
            SetActive(Child(c, "WatchVideo"), false);
            SetActive(Child(c, "BuyCoins"), false);
            SetActive(Child(c, "Status"), true);
        }
    } else if (name == "No" || name == "close") {
        // Forgets the pending purchase, so that a later Yes cannot buy it.
        storeItemData = nullptr;
        currentSelectedPlayerBtn = nullptr;
    } else if (name == "NextScreen") {
        if (IsPlayingElevenValid()) {
            engine::Debug::Log("Enough Players");
            EventAsync(UIEvent(static_cast<int>(MenuScreenID::MyTeam), "NextPanel", true));
        } else {
            Info("", kNotEnoughPlayers, [this] { Press(popupNoBtn); });
        }
    }
}

void MyTeamUI::OnPointerClick() {
    if (ActiveSelf(subscriptionPanel)) SwitchPanels(listHolderPanel);
}

// Shows the given one of the two panels and hides the other; null changes nothing. The
// subscription button's picture follows the open panel.
void MyTeamUI::SwitchPanels(GameObject* panel) {
    if (!panel) return;
    SetActive(listHolderPanel, listHolderPanel == panel);
    SetActive(subscriptionPanel, subscriptionPanel == panel);
    if (subscriptionButton)
        if (auto* img = subscriptionButton->GetComponent<engine::Image>()) {
            auto& resolve = engine::Image::spriteResolver();
            const std::string& s = panel == subscriptionPanel ? selectedSprite : originalSprite;
            if (resolve && !s.empty()) img->SetSprite(resolve(s));
        }
}

// ---- Purchases and videos ------------------------------------------------------------------

void MyTeamUI::BuyPlayer(engine::Button* button) {
    // The caller must have checked that the card has a StoreItemData, since its price is read
    // without a test.
    auto* card = button->transform()->parent()->gameObject();
    storeItemData = card->GetComponent<StoreItemData>();
    currentSelectedPlayerBtn = button;
    const float price = storeItemData->itemPrice;
    // A price of -1 is never affordable. Otherwise the price is compared with the balance of its
    // own currency: 500 coins with 450 in hand brings the "not enough" message, and exactly 500 is
    // enough.
    const bool affordable =
        price != -1 &&
        ((storeItemData->softCurrencytype == SoftCurrencyType::Coin && price <= userCoinsValue) ||
         (storeItemData->softCurrencytype == SoftCurrencyType::Energy && price <= _userEnergy));
    auto alive = alive_.weak();
    if (affordable)
        Prompt(
            "", "CONFIRM YOUR PURCHASE !",
            [this, alive] {
                if (alive.expired()) return;
                // The purchase itself happens in the Yes branch of OnClick, which this press
                // reaches; refusing takes the No branch in the same way.
                Press(popupYesBtn);
                SaveAndUpdateUserSelections();
            },
            [this, alive] {
                if (!alive.expired()) Press(popupNoBtn);
            });
    else
        Info("", "NOT ENOUGH RESOURCES", [this, alive] {
            if (!alive.expired()) Press(popupNoBtn);
        });
}

void MyTeamUI::CompletePurchase() {
    auto* item = storeItemData;
    auto reward = std::make_shared<RewardValData>();
    // The price goes out as a negative reward, so a price of 500 is sent as -500. The cast drops
    // any fraction.
    reward->Add(RewardType::SoftCurrency, -static_cast<int>(item->itemPrice));
    EventAsync(UserProfileRewardEvent(reward));
    item->itemState = StoreItemState::Unlocked;
    // Store players are recorded in their own list, which UpdateUserResources reads back; other
    // items go to the general list of unlocked items.
    if (item->itemCategoryType == StoreCategoryType::StorePlayer)
        EventSync(std::make_shared<SetUnlockedStorePlayerEvent>(item->itemID));
    else
        EventAsync(SetUserUnlockedItemEvent(item->itemID));
    // Comes after the charge and the unlock have been sent, so that it reads the new coins and the
    // new player.
    UpdateUserResources();
    auto* c = item->gameObject();
    SetActive(Child(c, "WatchVideo"), false);
    SetActive(Child(c, "BuyCoins"), false);
    SetActive(Child(c, "Status"), true);
    storeItemData = nullptr;
}

void MyTeamUI::WatchVideo(engine::Button* button) {
    currentClickedPlayerObj = button ? button->transform()->parent()->gameObject() : nullptr;
    // Copied, because another video button may change pl_ID before the video ends.
    const int id = pl_ID;
    auto alive = alive_.weak();
    EventSync(std::make_shared<IsRewardVideoAdAvailableEvent>([this, alive, id](bool available) {
        if (alive.expired()) return;
        if (!available) {
            Info("No Video Avaliable", "Try After Some Time", [this, alive] {
                if (!alive.expired()) Press(popupNoBtn);
            });
            return;
        }
        EventSync(std::make_shared<ShowRewardVideoAdsEvent>([this, alive, id](bool shown) {
            // The player is lent only when the video was really shown.
            if (alive.expired() || !shown) return;
            // Kept as text, because IsUsableStoreCard compares it with the card's name. The card's
            // own itemState stays Locked, so this entry alone makes the player usable.
            unlockedStorePlayersListForOneMatch.push_back(std::to_string(id));
            EventAsync(EquippedItemForOneMatchEvent(id, StoreCategoryType::StorePlayer));
            if (auto* c = StoreCardOf(id)) {
                SetActive(Child(c, "BuyCoins"), false);
                SetActive(Child(c, "WatchVideo"), false);
                SetActive(Child(c, "LevelRequired"), false);
                SetActive(Child(c, "Status"), true);
            }
        }));
    }));
}

// ---- Team name and combos ------------------------------------------------------------------

void MyTeamUI::OnTeamNameEdited(const std::string& text) {
    // A name must not be empty or start with a space and must have at least four UTF-16 units, as
    // counted by Utf16Length. A good name is stored; otherwise the field returns to the stored one
    // and the reason is shown.
    std::string reason;
    if (text.empty())
        reason = "DO NOT LEAVE EMPTY";
    else if (text[0] == ' ')
        reason = "SPACE NOT ALLOWED AS FIRST LETTER";
    else if (Utf16Length(text) > 3) {
        CustomTeamName::Set(text);
        return;
    } else
        reason = "REQUIRED ATLEAST 4 LETTERS";
    if (editTeamField) editTeamField->SetTextWithoutNotify(CustomTeamName::Get());
    Info("", reason, nullptr);
}

void MyTeamUI::FillCombos() {
    EventAsync(Store::GetGameComboEvent([this](Store::GetGameComboEvent::Map* combos) {
        if (!combos || !storeComboPlayer) return;
        for (const auto& [row, combo] : *combos) {
            if (!combo) continue;
            engine::Debug::Log("CallbackGetStoreCombo -- comboName : " + combo->Name);
            auto it = combo->combos.find(StoreCategoryType::StorePlayer);
            // Packs without store players add nothing to the screen.
            if (it == combo->combos.end()) continue;
            engine::Debug::Log("CallbackGetStoreCombo -- " + combo->Name +
                               "comboCount:" + std::to_string(it->second.size()));
            std::vector<int> ids;
            for (const auto& s : it->second) {
                try {
                    // An id that is not a number throws and is skipped; the rest of the pack still
                    // shows.
                    ids.push_back(std::stoi(s));
                } catch (...) {
                }
            }
            // "Mega Pack" has its own list; a pack with another name goes to the legendary one.
            auto* holder = combo->Name == "Mega Pack" ? megaPackContent : legendaryPackContent;
            EventAsync(GetPlayerData(ids, [this, holder](PlayerDataList* list) {
                if (!list || !holder) return;
                for (const auto& p : *list) {
                    if (!p) continue;
                    // The pack's "no players" line gives way to its first player.
                    SetActive(Child(holder->gameObject(), "NoPlayers"), false);
                    auto* entry = engine::Instantiate(storeComboPlayer, holder);
                    SetText(entry, p->PlayerName);
                    entry->SetActive(true);
                }
            }));
        }
    }));
}

}  // namespace cricket
