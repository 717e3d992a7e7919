/*
 * Fills the day, week and month reward lists from a network answer, shows the winners of a chosen
 * date and sends the player's claim. OnEnable asks for the current contest's rewards, and
 * OnRewards stores the answer and builds rows whose buttons carry the reward kind and date in
 * their object names. OnWinnersBtnClick reads such a name back, finds the group through WinnersOf
 * and copies the player's own win into userContactDetails. From there OnClick checks the contact
 * fields and SubmitClaim sends them. RewardType and Date link the last two steps, so a date must
 * have been opened before a claim is sent.
 */
#include "game/ui/contest/ContestRewardsUI.h"

#include <charconv>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/AppConsts.h"
#include "game/content/Contest.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/plugins/PluginEvents.h"

namespace cricket::Pavilo {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using contest::Child;
using contest::Seconds;
using contest::SetActive;
using contest::SetText;
using engine::GameObject;

namespace {

constexpr const char* kLabels[3] = {"Day", "Week", "Month"};
// Indexed by the same 0 to 2 as the labels, but the words differ: index 2 reads Month on screen
// and goes out as mega in a claim.
constexpr const char* kClaimTypes[3] = {"day", "week", "mega"};
// A winners list longer than this is cut in the pop-up.
constexpr size_t kMaxWinnerRows = 100;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. An accented
// letter stored as the two bytes C3 A9 counts as one.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// An empty string gives true, so the caller has to check the length as well.
bool AllDigits(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Rounds down for times before 1970 too. For -1 the sum is (1 + 86399) / 86400 = 1, giving day -1,
// where plain division would give 0 and merge it with the first day.
int64_t DayOf(int64_t utcSeconds) {
    constexpr int64_t kDay = 86400;
    return utcSeconds >= 0 ? utcSeconds / kDay : -((-utcSeconds + kDay - 1) / kDay);
}

// Child 0 is the row template and is spared. The loop runs from the end because DestroyImmediate
// removes a child at once, which would shift the indexes still to be visited.
void DestroyAllButFirst(GameObject* container) {
    if (!container) return;
    auto* t = container->transform();
    for (int i = t->childCount() - 1; i >= 1; --i)
        engine::DestroyImmediate(t->GetChild(i)->gameObject());
}

}  // namespace

// Copies the base part and the configured names. The scene pointers are not taken over; Awake
// looks them up under this screen's own object.
ContestRewardsUI::ContestRewardsUI(const ContestRewardsUI& o)
    : ContestRewards<MenuScreenID>(o), rewardContentNames_(o.rewardContentNames_) {}

void ContestRewardsUI::ReadFields(const nlohmann::json& f) {
    ContestRewards<MenuScreenID>::ReadFields(f);
    // At most three names are read. An entry that is not a string leaves the name at that index
    // unchanged, so the positions of the others do not shift.
    if (auto it = f.find("RewardContent"); it != f.end() && it->is_array())
        for (size_t i = 0; i < it->size() && i < 3; ++i)
            if ((*it)[i].is_string()) rewardContentNames_[i] = (*it)[i].get<std::string>();
}

void ContestRewardsUI::Awake() {
    ContestRewards<MenuScreenID>::Awake();
    auto* me = gameObject();
    // An empty name leaves the container null, and the code that fills or clears rows skips a null
    // container.
    for (size_t k = 0; k < 3; ++k)
        RewardContent[k] =
            rewardContentNames_[k].empty() ? nullptr : Child(me, rewardContentNames_[k]);
    // The order matters: the pop-up is found first because the template and the panels are
    // searched for beneath it, and userInfoPanel comes before its own fields.
    WinnersListPopUp = Child(me, "ParentRewardPopUp");
    winnerTemplate = Child(WinnersListPopUp, "WinnerRow");
    userInfoPanel = Child(WinnersListPopUp, "UserInfoPanel");
    PhoneNumberIfText = Child(userInfoPanel, "PhoneNumberIfText");
    if (auto* e = Child(userInfoPanel, "EmailIdIF"))
        EmailIdIfText = e->GetComponent<engine::InputField>();
    userDetailsSubmitPanel = Child(userInfoPanel, "Userdet");
    feedBackThankYouPanel = Child(userInfoPanel, "FeedbackRequestPanel");
    ClaimBtn = Child(WinnersListPopUp, "ClaimBtn");
    ClaimButtonPanel = Child(WinnersListPopUp, "ClaimButtonPanel");
    EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
        std::string(GameConsts::DataConsts::AssetDataBundleKeys::ContestData), Contest::kPath,
        [this](std::shared_ptr<engine::DataAsset> a) {
            // An asset of another type fails the cast and leaves contestConfig as it was.
            // OnRewards copes with a null config by showing no upcoming rows.
            if (auto c = std::dynamic_pointer_cast<Contest>(a)) contestConfig = std::move(c);
        }));
    subscriptions_.Add(this, &ContestRewardsUI::OnRewards);
    EventAsync(MySocialDetailsEvent([this](std::shared_ptr<SocialUserDetails> d) {
        if (d) mydetails = std::move(d);
    }));
}

void ContestRewardsUI::OnEnable() {
    ContestRewards<MenuScreenID>::OnEnable();
    // The bus is emptied at a scene load; the subscription lasts as long as the screen.
    subscriptions_.Add(this, &ContestRewardsUI::OnRewards);
    std::shared_ptr<ContestConstants> record;
    // The record is read straight after this call, so the callback has to have run by the time
    // EventAsync returns.
    EventAsync(InGameEvents::GetContestConstantsEvent(
        [&record](std::shared_ptr<ContestConstants> c) { record = std::move(c); }));
    // An id of -1 counts as no contest: nothing is requested, and the contest id held for claims
    // stays as it was.
    if (record && record->contestId != -1) {
        userContactDetails.contestId = record->contestId;
        EventAsync(RequestForContestRewards(std::to_string(record->contestId)));
    }
    SetActive(userInfoPanel, false);
    SetActive(feedBackThankYouPanel, false);
}

void ContestRewardsUI::OnDisable() { ClearRows(); }

// Removes the built rows but keeps the templates and the stored contestRewards.
void ContestRewardsUI::ClearRows() {
    for (auto* c : RewardContent) DestroyAllButFirst(c);
}

// Climbs from the text object through its parents to the nearest input field and returns that
// field's text. The text object's own content is used if no field is found.
std::string ContestRewardsUI::PhoneText() const {
    if (!PhoneNumberIfText) return {};
    for (auto* t = PhoneNumberIfText->transform(); t; t = t->parent())
        if (auto* field = t->gameObject()->GetComponent<engine::InputField>()) return field->text();
    return contest::TextOf(PhoneNumberIfText);
}

// Makes the same climb as PhoneText, so a value written here is the one read back there.
void ContestRewardsUI::SetPhoneText(const std::string& s) {
    if (!PhoneNumberIfText) return;
    for (auto* t = PhoneNumberIfText->transform(); t; t = t->parent())
        if (auto* field = t->gameObject()->GetComponent<engine::InputField>())
            return field->SetText(s);
    SetText(PhoneNumberIfText, s);
}

void ContestRewardsUI::OnRewards(ResponseForContestRewards& e) {
    contestRewards = e.contestDetails;
    // Other winners' contact details are none of this player's business: they are dropped.
    const std::string me = mydetails ? mydetails->userid : std::string();
    // While the player's id is unknown, every entry is blanked, the player's own included. Details
    // arriving later do not restore them; that takes another rewards answer.
    for (auto& kind : contestRewards)
        for (auto& [date, group] : kind.groupWinners)
            for (auto& w : group.ListOfContestWinnerDetails)
                if (me.empty() || w.id != me) {
                    w.emailID.clear();
                    w.phoneNumber.clear();
                }
    // A second answer would otherwise add its rows below those of the first.
    ClearRows();
    const auto now = GetDate::Now();
    for (int k = 0; k < 3; ++k) {
        auto* container = RewardContent[k];
        // Without a first child there is no template to clone, so the whole kind is skipped.
        if (!container || container->transform()->childCount() < 1) continue;
        auto* rowTemplate = container->transform()->GetChild(0)->gameObject();
        const auto type = static_cast<ContestRewardType>(k);
        auto newRow = [&]() {
            auto* row = engine::Instantiate(rowTemplate, container->transform());
            row->SetActive(true);
            return row;
        };
        // Counts the rows built for this kind and supplies the number in their labels. Groups that
        // are empty or undated do not use up a number.
        int n = 0;
        for (const auto& kind : contestRewards) {
            if (kind.rewardType != type) continue;
            for (const auto& [date, group] : kind.groupWinners) {
                if (group.ListOfContestWinnerDetails.empty()) continue;
                // The first winner's date stands for the whole group, here and in WinnersOf; the
                // map key is not used.
                const int64_t d = group.ListOfContestWinnerDetails.front().rewardDate;
                if (d <= 0) {
                    engine::Debug::LogWarning(
                        "ContestRewardsUI : a winners group without a date is left out");
                    continue;
                }
                auto* row = newRow();
                ++n;
                SetText(Child(row, "DayText"), kLabels[k] + std::to_string(n));
                auto* panel = Child(row, "WinnersBtnPanel");
                SetActive(panel, true);
                SetText(panel, "Winners on " + contest::FormatUtc(d, "G"));
                if (auto* b =
                        panel ? panel->GetComponentInChildren<engine::Button>(true) : nullptr) {
                    // The name is the button's data: kind, underscore, date. OnWinnersBtnClick
                    // splits it at underscores and parses the second part with the same
                    // datePattern, so the pattern must not contain an underscore.
                    b->gameObject()->name =
                        std::to_string(k) + "_" + contest::FormatUtc(d, datePattern);
                    // Leaves the handler below as the only one added in code, so one click opens
                    // the list once.
                    b->onClick.RemoveAllListeners();
                    std::weak_ptr<int> alive = token_;
                    b->onClick.AddListener([this, alive, b] {
                        if (!alive.expired()) OnWinnersBtnClick(b);
                    });
                }
            }
            // Only the first entry of a matching kind is shown.
            break;
        }
        // Steps on to the number of the upcoming reward. After two dated rows n becomes 3: the
        // reward row reads Day 3 and a coming-soon row Day4. With no reward row the step is
        // undone, and the coming-soon row reads Day3.
        n += 1;
        // Without a config this is an empty list, so both size tests below fail and both flags are
        // false. The const reference keeps the temporary list alive to the end of the loop pass.
        const auto& shows = contestConfig ? contestConfig->showRewardsAndTexts
                                          : std::vector<Contest::showRewardsAndText>{};
        const bool showReward = static_cast<size_t>(k) < shows.size() && shows[k].showReward;
        const bool showSoon = static_cast<size_t>(k) < shows.size() && shows[k].showCommingSoon;
        if (showReward) {
            auto* row = newRow();
            SetText(Child(row, "DayText"), std::string(kLabels[k]) + " " + std::to_string(n));
            const auto* tables = contest::PrizeTables(contestConfig.get(), type);
            const auto* table =
                tables ? contest::TableInEffect(*tables, GetDate::Pattern, now, now) : nullptr;
            if (table) {
                // A total that does not read as an amount is logged and left off, while its row
                // stays.
                if (contest::ReadAmount(table->totalAmount)) {
                    auto* prize = Child(row, "PrizeDetailsPanel");
                    SetActive(prize, true);
                    SetText(prize, contest::Rupees(table->totalAmount));
                } else {
                    engine::Debug::LogWarning(std::string("ContestRewardsUI : ") +
                                              contest::TablesName(type) +
                                              " total is not a whole amount; not shown");
                }
            }
        } else {
            n -= 1;
        }
        if (showSoon) {
            auto* row = newRow();
            SetText(Child(row, "DayText"), kLabels[k] + std::to_string(n + 1));
            SetActive(Child(row, "ComingSoonPanel"), true);
        }
    }
}

// Returns a pointer into contestRewards, so that a caller can change a winner's status in place.
// It must not be kept past the next rewards answer, which replaces the list. The result is null if
// no group matches.
std::vector<ContestRewardsUI::ContestWinnerDetails>* ContestRewardsUI::WinnersOf(int rewardType,
                                                                                 int64_t date) {
    for (auto& kind : contestRewards) {
        if (static_cast<int>(kind.rewardType) != rewardType) continue;
        for (auto& [key, group] : kind.groupWinners) {
            if (group.ListOfContestWinnerDetails.empty()) continue;
            // Compares whole UTC days, because a date parsed from a button's text can lack the
            // time of day. 1700000000 and its midnight 1699920000 both give day 19675.
            if (DayOf(group.ListOfContestWinnerDetails.front().rewardDate) == DayOf(date))
                return &group.ListOfContestWinnerDetails;
        }
    }
    return nullptr;
}

void ContestRewardsUI::OnWinnersBtnClick(engine::Button* button) {
    if (!button) return;
    const auto parts = Utils::Split(button->gameObject()->name, '_');
    if (parts.size() < 2) return;
    // The claim panel is hidden and the old rows are removed before anything can return early, so
    // a date that fails to load shows an empty pop-up and not the previous winners.
    SetActive(ClaimButtonPanel, false);
    SetActive(WinnersListPopUp, true);
    if (winnerTemplate) DestroyAllButFirst(winnerTemplate->transform()->parent()->gameObject());
    int type = 0;
    auto [p, ec] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), type);
    LocalDateTime day;
    // The number has to use up the whole first part: 1x parses as 1 but stops before the x, and is
    // refused.
    if (ec != std::errc() || p != parts[0].data() + parts[0].size() ||
        !GetDate::TryParseExact(parts[1], datePattern, day)) {
        engine::Debug::LogWarning("ContestRewardsUI : date button does not read");
        return;
    }
    // Kept for SubmitClaim, which finds the same group again through these two values.
    RewardType = type;
    Date = contest::AsUtcSeconds(day);
    auto* winners = WinnersOf(RewardType, Date);
    if (!winners || !winnerTemplate) {
        engine::Debug::Log("ContestRewardsUI : no winners for that date");
        return;
    }
    const auto tablesType = RewardType == 0   ? ContestRewardType::Daily
                            : RewardType == 1 ? ContestRewardType::Weekly
                                              : ContestRewardType::Mega;
    const auto* tables = contest::PrizeTables(contestConfig.get(), tablesType);
    const Contest::RewardTypeAndPrizes* table = nullptr;
    // Rows are cloned beside the template. The template must be this parent's first child, since
    // the clean-up spares child 0 and would destroy it anywhere else.
    auto* parent = winnerTemplate->transform()->parent();
    const std::string me = mydetails ? mydetails->userid : std::string();
    engine::Debug::Log("ContestRewardsUI : " + std::to_string(winners->size()) + " winners");
    for (size_t i = 0; i < winners->size(); ++i) {
        // With 130 winners the loop stops at index 100, after a hundred rows, and the log reports
        // 30 left out.
        if (i == kMaxWinnerRows) {
            engine::Debug::LogWarning(
                "ContestRewardsUI : " + std::to_string(winners->size() - kMaxWinnerRows) +
                " winners past the first " + std::to_string(kMaxWinnerRows) + " are not shown");
            break;
        }
        const auto& w = (*winners)[i];
        auto* row = engine::Instantiate(winnerTemplate, parent);
        row->SetActive(true);
        SetText(Child(row, "Rank"), std::to_string(w.rank));
        SetText(Child(row, "UserName"), w.name);
        if (auto* pic = Child(row, "ProfilePic")) {
            pic->SetActive(true);
            // The record fills the image when its download ends: it lives as long as the rows.
            auto picture = std::make_shared<PluginManager::Social::UserSocialDetails>();
            picture->SetUserImageUrl(w.userimageURL);
            picture->UserImage(pic->GetComponentInChildren<engine::Image>(true));
            pictures_.push_back(std::move(picture));
        }
        // The header and the prize table are settled once, from the first winner's date, and serve
        // the whole group.
        if (i == 0) {
            SetText(Child(WinnersListPopUp, "Header"),
                    "Winners on " + contest::FormatUtc(w.rewardDate, datePattern));
            table = tables ? contest::TableInEffect(*tables, datePattern,
                                                    contest::AsLocal(w.rewardDate), GetDate::Now())
                           : nullptr;
        }
        // The prize of the winner's rank; a rank the table does not reach has none.
        std::string amount;
        // Ranks start at 1 and the list at 0, so rank 3 reads entry 2. With three prizes, ranks 0
        // and 4 both fail the test. The lower bound is checked before the cast, which would turn a
        // negative rank into a huge index.
        if (table && w.rank >= 1 && static_cast<size_t>(w.rank) <= table->WinnersPrize.size()) {
            const auto& text = table->WinnersPrize[static_cast<size_t>(w.rank) - 1].amountPerPerson;
            // Text that does not read as an amount is treated like no prize: the label is blank,
            // and so is the amount kept for a claim.
            if (contest::ReadAmount(text)) amount = text;
        }
        SetText(Child(row, "TypeOfRewardText"), amount.empty() ? "" : contest::Rupees(amount));
        // The player's own row feeds the claim form. The test for an empty id stops a winner
        // without an id from matching a player who is not known yet.
        if (!me.empty() && w.id == me) {
            userContactDetails.emailID = w.emailID;
            userContactDetails.phoneNumber = w.phoneNumber;
            userContactDetails.userId = w.id;
            userContactDetails.date = w.rewardDate;
            userContactDetails.rewardAmount = amount;
            auto* claim = ClaimBtn ? ClaimBtn->GetComponent<engine::Button>() : nullptr;
            // The status words are matched exactly, and clamed must keep this spelling because
            // SubmitClaim writes the same word. For any other status the claim panel stays hidden,
            // as set at the start of the method.
            if (w.status == "pending") {
                SetActive(ClaimButtonPanel, true);
                SetText(ClaimBtn, "CLAIM");
                if (claim) claim->SetInteractable(true);
            } else if (w.status == "clamed") {
                SetActive(ClaimButtonPanel, false);
                SetText(ClaimBtn, "CLAIMED");
                if (claim) claim->SetInteractable(false);
            }
        }
    }
}

// The picture records are dropped before the rows, because each was handed an image that belongs
// to a row.
void ContestRewardsUI::CloseWinners() {
    pictures_.clear();
    if (winnerTemplate) DestroyAllButFirst(winnerTemplate->transform()->parent()->gameObject());
    SetActive(WinnersListPopUp, false);
}

// Buttons are told apart by object name, so renaming one in the scene cuts it off from its action.
// The date buttons match no branch here and work through their own listeners.
void ContestRewardsUI::OnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    if (name == "CloseButton") {
        CloseWinners();
    } else if (name == "Back") {
        engine::Debug::Log("Back pressed");
        EventSync(std::make_shared<UIScreenEvent>(0, UIScreenEventType::Back));
    } else if (name == "ClaimBtn") {
        SetActive(userInfoPanel, true);
        SetActive(userDetailsSubmitPanel, true);
        SetActive(feedBackThankYouPanel, false);
        // Stored details fill the form only when present, so an empty value does not wipe what a
        // field already holds.
        if (!userContactDetails.phoneNumber.empty()) SetPhoneText(userContactDetails.phoneNumber);
        if (!userContactDetails.emailID.empty() && EmailIdIfText)
            EmailIdIfText->SetText(userContactDetails.emailID);
    } else if (name == "CloseUserContactDetails") {
        SetActive(userInfoPanel, false);
    } else if (name == "SubmitUserContactDetails") {
        const std::string email = EmailIdIfText ? EmailIdIfText->text() : std::string();
        const std::string phone = PhoneText();
        // The email needs at least 17 characters: 16 is refused. The phone must be exactly ten
        // ASCII digits, so a plus sign or a space fails. The length test also rules out the empty
        // string, which AllDigits would accept.
        if (CodePoints(email) > 16 && phone.size() == 10 && AllDigits(phone)) {
            std::weak_ptr<int> alive = token_;
            EventAsync(UIPopUP::UIPopUPEvent(
                "Are You Sure ?", "Email ID: " + email + "\nPhone Number: " + phone,
                [this, alive] {
                    // The confirmation may be answered after this screen is gone, so the token is
                    // tested before the screen is touched.
                    if (!alive.expired()) SubmitClaim();
                },
                nullptr));
        } else {
            EventAsync(UIPopUP::UIPopUPEvent(kInvalidTitle, kInvalidMessage, nullptr));
        }
    }
}

void ContestRewardsUI::SubmitClaim() {
    // Both fields are read again at confirmation, so the claim carries what they hold at that
    // moment.
    userContactDetails.emailID = EmailIdIfText ? EmailIdIfText->text() : std::string();
    userContactDetails.phoneNumber = PhoneText();
    // A kind outside 0 to 2 gives an empty type instead of reading past the array.
    const std::string type = RewardType >= 0 && RewardType < 3 ? kClaimTypes[RewardType] : "";
    // The date is sent as yyyy-MM-dd whatever datePattern the screen uses for its own texts.
    EventSync(std::make_shared<SubmitUserContactDetailsEvent>(
        userContactDetails.rewardAmount, userContactDetails.emailID, userContactDetails.phoneNumber,
        userContactDetails.userId, std::to_string(userContactDetails.contestId),
        contest::FormatUtc(userContactDetails.date, "yyyy-MM-dd"), type));
    SetActive(userDetailsSubmitPanel, false);
    SetActive(feedBackThankYouPanel, true);
    SetActive(ClaimButtonPanel, false);
    // Marks the win in the stored list without waiting for an answer, so opening the same date
    // again shows CLAIMED with the button disabled. The next rewards answer replaces this mark
    // with the status it brings.
    if (auto* winners = WinnersOf(RewardType, Date))
        for (auto& w : *winners)
            if (mydetails && w.id == mydetails->userid) {
                w.status = "clamed";
                break;
            }
}

}  // namespace cricket::Pavilo
