/*
 * Fills three menu views with data requested through events: the career totals, the badge with the
 * player's name and picture, and the coin tally of a match. The views find their text and image
 * objects by name, then send read events whose callbacks supply the values. The badge saves what
 * the layout held before its first request, so an answer without usable details puts those
 * defaults back. The tally pairs reward values with play counts by index, adds the winner's reward
 * and can show the sum doubled. An object that the layout lacks stays null and is skipped when
 * values are written.
 */
#include "game/ui/menu/ProfileAndRewards.h"

#include <numeric>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/content/RewardInfo.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

using namespace GameEvents;

namespace {
// Returns the text on the named object itself or, failing that, one found among its children,
// inactive ones included. A null root, a missing object or an object without text gives null, so
// callers test the result or hand it to Show.
engine::Text* TextAt(engine::GameObject* root, const std::string& name) {
    auto* go = root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<engine::Text>()) return t;
    return go->GetComponentInChildren<engine::Text>(true);
}
// Ignores a null text, so a layout that lacks one of the totals still shows the others.
void Show(engine::Text* t, int v) {
    if (t) t->SetText(std::to_string(v));
}
// Adds up the entries of an answer, so {3, 4, 5} becomes 12. A null list counts as 0, just like an
// empty one.
int Sum(const std::vector<int>* values) {
    return values ? std::accumulate(values->begin(), values->end(), 0) : 0;
}
}  // namespace

namespace Pavilo {

// OnEnable's callbacks write into the texts found here, so the lookups have to come first.
void PlayerProfileUI::Awake() {
    PlayerProfile<MenuScreenID>::Awake();
    auto* go = gameObject();
    totalMatches = TextAt(go, "TotalMatches");
    totalMatchesWins = TextAt(go, "TotalWins");
    totalWickets = TextAt(go, "TotalWickets");
    totalFours = TextAt(go, "TotalFours");
    totalSixes = TextAt(go, "TotalSixes");
    totalMatchesRuns = TextAt(go, "TotalRuns");
}

// The requests are sent on each enable, so the totals are read again whenever the screen comes
// back.
void PlayerProfileUI::OnEnable() {
    PlayerProfile<MenuScreenID>::OnEnable();
    EventAsync(
        GetUserStatsGameModeEvent(static_cast<int>(UserStatsModeSpecific::TotalMatchesPlayed), {},
                                  [this](std::vector<int>* v) { OnTotalMatchesPlayed(v); }));
    EventAsync(GetUserStatsGameModeEvent(static_cast<int>(UserStatsModeSpecific::TotalVictories),
                                         {}, [this](std::vector<int>* v) { OnTotalWins(v); }));
    // These four totals share one request. The answer is matched by key, so the order of the pairs
    // does not matter, and a total without a pair keeps the text it had.
    GetUserStatsEvent read;
    read.GetParamaters(
        [this](GetUserStatsEvent::Pairs& pairs) {
            for (auto& p : pairs) {
                if (p.key == UserStats::WicketsTaken) Show(totalWickets, p.val);
                if (p.key == UserStats::FoursCount) Show(totalFours, p.val);
                if (p.key == UserStats::SixesCount) Show(totalSixes, p.val);
                if (p.key == UserStats::TotalRuns) Show(totalMatchesRuns, p.val);
            }
        },
        {UserStats::WicketsTaken, UserStats::FoursCount, UserStats::SixesCount,
         UserStats::TotalRuns});
    EventAsync(read);
}

// A null answer shows 0 here instead of leaving the old text.
void PlayerProfileUI::OnTotalMatchesPlayed(const std::vector<int>* values) {
    Show(totalMatches, Sum(values));
}

void PlayerProfileUI::OnTotalWins(const std::vector<int>* values) {
    Show(totalMatchesWins, Sum(values));
}

void PlayerProfileUI::OnClick(engine::Button* button) {
    // "FBLogOut": the menu controller goes back one screen on the same press.
    PlayerProfile<MenuScreenID>::OnClick(button);
    if (button && button->gameObject()->name == "FBLogOut")
        EventSync(PluginEvents::Social::Facebook::LogOut());
}

}  // namespace Pavilo

// ---- Profile badge ---------------------------------------------------------------------------

namespace Presentation {

// An absent key keeps the current mask. An integer is taken as the mask itself, while a list of
// names sets one bit per name: ["Facebook", "GPGS"] gives 2 | 4 = 6. A value of another kind is
// reported through Bad and changes nothing.
void PlayerProfileMiniUI::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "Presentation.PlayerProfileMiniUI",
                          engine::FieldReader::Style::Layout);
    const auto* v = r.Find("selectNetworksToBeConsidered");
    if (!v) return;
    if (v->is_number_integer()) {
        selectNetworksToBeConsidered = v->get<int>();
        return;
    }
    if (!v->is_array()) {
        r.Bad("selectNetworksToBeConsidered");
        return;
    }
    int bits = 0;
    bool unknown = false;
    for (const auto& n : *v) {
        // An entry that is not a string matches neither name and so counts as unknown.
        const std::string name = n.is_string() ? n.get<std::string>() : std::string();
        if (name == "Facebook")
            bits |= 1 << static_cast<int>(SocialNetworks::Facebook);
        else if (name == "GPGS")
            bits |= 1 << static_cast<int>(SocialNetworks::GPGS);
        else
            unknown = true;
    }
    // Unknown entries are reported once, after the loop, and the bits of the names that were
    // recognised are still stored.
    if (unknown) r.Bad("selectNetworksToBeConsidered");
    selectNetworksToBeConsidered = bits;
}

// The layout's text and sprite have to be saved before getUserDetails runs, because its answer
// overwrites them; saved later, a player's own name could become the default.
void PlayerProfileMiniUI::Start() {
    if (auto* go = Utils::FindChildGameObject(transform(), "UserName", true)) {
        nameText_ = go->GetComponent<engine::Text>();
        if (!nameText_) nameText_ = go->GetComponentInChildren<engine::Text>(true);
    }
    if (nameText_) defaultUserName = nameText_->text();
    imageObject_ = Utils::FindChildGameObject(transform(), "UserImage", true);
    if (imageObject_) {
        image_ = imageObject_->GetComponent<engine::Image>();
        if (!image_) image_ = imageObject_->GetComponentInChildren<engine::Image>(true);
    }
    if (image_) defaultUserImage = image_->sprite();
    subscriptions_.Add(this, &PlayerProfileMiniUI::onUserDetailsReset);
    getUserDetails();
}

void PlayerProfileMiniUI::getUserDetails() {
    PluginEvents::Base::GetUserDetails e;
    // The lambda tests this weak reference before it uses the captured this, which would dangle
    // once the badge is destroyed.
    std::weak_ptr<int> alive = alive_.weak();
    e.callback = [this, alive](UserSocialDetails* d) {
        if (!alive.expired()) onUserDetails(d);
    };
    EventSync(std::move(e));
}

void PlayerProfileMiniUI::onUserDetailsReset(PluginEvents::Base::OnUserDetailsReset&) {
    getUserDetails();
}

void PlayerProfileMiniUI::onUserDetails(UserSocialDetails* details) {
    updateUserName(details);
    updateUserImage(details);
}

// The player's name needs details, an accepted network and a non-empty name. If one of these fails
// the default is written, so a name from an earlier answer does not linger.
void PlayerProfileMiniUI::updateUserName(UserSocialDetails* d) {
    if (!nameText_) return;
    const bool own = d && canConsiderThisNetwork(d->socialDetailsNetwork) && !d->UserName.empty();
    nameText_->SetText(own ? d->UserName : defaultUserName);
}

// Details from an accepted network go to UserImage, and a true result ends the method there. A
// false result, null details or a network outside the mask all reach the last line, which restores
// the default sprite.
void PlayerProfileMiniUI::updateUserImage(UserSocialDetails* d) {
    if (imageObject_) imageObject_->SetActive(true);
    if (!image_) return;
    if (d && canConsiderThisNetwork(d->socialDetailsNetwork)) {
        // The default stands while the picture downloads; the download replaces it.
        const bool hasPicture = d->userImage != nullptr;
        if (!hasPicture) image_->SetSprite(defaultUserImage);
        if (d->UserImage(image_)) return;
    }
    image_->SetSprite(defaultUserImage);
}

// The range check comes before the shift, because a negative shift is undefined and bit 31 is the
// sign bit of an int. With a mask of 2, network 1 passes (2 & 2) and network 2 is refused (2 & 4 =
// 0).
bool PlayerProfileMiniUI::canConsiderThisNetwork(SocialNetworks network) const {
    const int n = static_cast<int>(network);
    return n >= 0 && n < 31 && (selectNetworksToBeConsidered & (1 << n)) != 0;
}

}  // namespace Presentation

// ---- Reward tally --------------------------------------------------------------------------

std::string DisplayRewardInfo::Label(scoreBasedRewards score) {
    switch (score) {
        case scoreBasedRewards::one:
            return "1's";
        case scoreBasedRewards::two:
            return "2's";
        case scoreBasedRewards::three:
            return "3's";
        case scoreBasedRewards::four:
            return "4's";
        case scoreBasedRewards::six:
            return "6's";
        case scoreBasedRewards::wicket:
            return "Wickets";
        case scoreBasedRewards::dotBall:
            return "Dot balls";
        case scoreBasedRewards::maidenOver:
            return "Maiden overs";
        case scoreBasedRewards::hatTrick:
            return "Hat-Tricks";
        case scoreBasedRewards::halfCentury:
            return "50's";
        case scoreBasedRewards::century:
            return "100's";
        // None has no case of its own and ends up here, as does a value without a label.
        default:
            return "none";
    }
}

// References that are already set are kept; only null ones are looked up. The template is hidden
// so that it does not show as a row itself, which is why BuildRows activates each copy.
void DisplayRewardInfo::Awake() {
    engine::UIBehaviour::Awake();
    if (!Content) Content = Utils::FindChildGameObject(transform(), "Content", true);
    if (!Prefab) Prefab = Utils::FindChildGameObject(transform(), "RewardRowTemplate", true);
    if (Prefab) Prefab->SetActive(false);
}

// The result component has to be found before BuildRows, which reads the winner's reward from it.
// If several components of the parent qualify, the last one is used; with no parent or no match it
// stays null.
void DisplayRewardInfo::OnEnable() {
    gameOverUI = nullptr;
    if (auto* parent = gameObject()->parentObject())
        for (auto& c : parent->components())
            if (auto* r = dynamic_cast<IMatchRewardResult*>(c.get())) gameOverUI = r;
    // At most one child means that no rows have been added yet, the template being allowed for. On
    // a later enable the existing rows and TotalRewards are kept, so rows are not duplicated.
    if (Content && Content->transform()->childCount() <= 1) BuildRows();
    // Only the displayed text is doubled: with TotalRewards at 80 both texts show 160, and the
    // member stays 80.
    if (gameOverUI && gameOverUI->DoubledReward()) {
        if (auto* t = TextAt(gameObject(), "DoubleRewardValue"))
            t->SetText("Double Reward  = " + std::to_string(2 * TotalRewards));
        if (auto* t = TextAt(gameObject(), "TotalCoinsValue"))
            t->SetText(std::to_string(2 * TotalRewards));
        // Clearing the flag through the returned reference uses up the doubling, so the next
        // enable does not apply it again.
        gameOverUI->DoubledReward() = false;
    }
}

void DisplayRewardInfo::BuildRows() {
    EventAsync(
        BallBasedRewardData([this](std::vector<std::shared_ptr<RunsBasedRewardCalculator>>* t) {
            runsBasedRewardCalculators = t ? *t : decltype(runsBasedRewardCalculators){};
        }));
    EventAsync(GetRunsBasedRewardSystemValues(
        [this](std::vector<std::shared_ptr<RunsBasedRewardSystemValues>>* v) {
            runBasedRewardSystemValues = v ? *v : decltype(runBasedRewardSystemValues){};
        }));
    TotalRewards = 0;
    for (size_t i = 0; i < runBasedRewardSystemValues.size(); ++i) {
        const auto& entry = runBasedRewardSystemValues[i];
        // A skipped entry still uses up its index, which keeps the values lined up with the
        // calculators.
        if (!entry || entry->score == scoreBasedRewards::None) continue;
        // A calculator list that is shorter, or has a null at this index, gives a count of 0; the
        // row still appears, with 0 coins.
        const int times = i < runsBasedRewardCalculators.size() && runsBasedRewardCalculators[i]
                              ? runsBasedRewardCalculators[i]->NumberOfTimesPlayed
                              : 0;
        if (Prefab && Content) {
            auto* row = engine::Instantiate(Prefab, Content->transform());
            row->SetActive(true);
            if (auto* t = TextAt(row, "ScoreType")) t->SetText(Label(entry->score));
            if (auto* t = TextAt(row, "TallyType")) t->SetText(std::to_string(times));
            if (auto* t = TextAt(row, "RewardType")) t->SetText(std::to_string(entry->RewardValue));
            if (auto* t = TextAt(row, "TotalCoins"))
                t->SetText(std::to_string(entry->RewardValue * times));
        }
        // Added outside the template check, so the total is right even when no rows can be drawn.
        // A value of 10 played 3 times adds 30; with a winner's reward of 50 the total is 80.
        TotalRewards += entry->RewardValue * times;
    }
    const int winner = gameOverUI ? gameOverUI->WinningReward() : 0;
    TotalRewards += winner;
    if (auto* t = TextAt(gameObject(), "TotalCoinsValue")) t->SetText(std::to_string(TotalRewards));
    if (auto* t = TextAt(gameObject(), "WinningCoins"))
        t->SetText("Match Winner Reward = " + std::to_string(winner));
}

}  // namespace cricket
