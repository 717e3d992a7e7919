/*
 * Drives an energy readout with a countdown, a coin balance that counts towards its new value, and
 * an icon tinted by sign-in state. Each widget sends a request event and takes the answer in a
 * callback, which first checks a weak pointer to alive_ so that a late answer does not touch a
 * widget that is gone. Energy and coins also subscribe to profile events for changes that come
 * later. Between answers the energy countdown runs on local time, and a finished coin count reads
 * the balance again.
 */
#include "game/ui/menu/MenuWidgets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/base/EventManager.h"
#include "game/content/RewardInfo.h"
#include "game/content/TimeUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/core/Utils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/plugins/PluginEvents.h"

namespace cricket {

using namespace GameEvents;

namespace {
template <class C>
C* FirstAtOrBelow(engine::GameObject* go) {
    // Null in gives null out, so the result of a failed child search can be passed straight in.
    if (!go) return nullptr;
    if (auto* c = go->GetComponent<C>()) return c;
    return go->GetComponentInChildren<C>(true);
}
// Whole numbers in plain digits, other values in their shortest form.
std::string NumberText(double v) {
    // The 1e15 bound keeps huge values and infinity away from the integer cast, which is undefined
    // out of range. 5.0 gives "5" and 2.5 gives "2.5".
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

// ---- Energy --------------------------------------------------------------------------------

void EnergyDisplay::Awake() {
    engine::UIBehaviour::Awake();
    if (auto g = Globals::Instance()) {
        maxEnergyLimit = static_cast<float>(g->energyLimit);
        // Scaled by 60 to be in seconds like timeLeft: 10 becomes 600.
        maxEnergyRegenTime = g->energyRegenTime * 60.0f;
    }
    if (!energyValueText)
        energyValueText = FirstAtOrBelow<engine::Text>(
            Utils::FindChildGameObject(transform(), "EnergyValue", true));
    if (!countDownTime)
        countDownTime = FirstAtOrBelow<engine::Text>(
            Utils::FindChildGameObject(transform(), "CountDownTime", true));
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    std::weak_ptr<int> alive = alive_;
    subscriptions_.Add(EventManager::EventDelegate<UserProfileEvent>::Bind(
        this, [this, alive](UserProfileEvent& e) {
            if (!alive.expired()) OnProfileListener(e);
        }));
}

// Returns a reference to one function shared by all energy displays, so assigning to it replaces
// the time check for each of them. The default treats a missing TimeUtils as having no time yet.
std::function<bool()>& EnergyDisplay::ClockSource() {
    static std::function<bool()> source = [] {
        auto* t = TimeUtils::Existing();
        return t && t->isTimeReceived;
    };
    return source;
}

// The source is tested first because calling an empty std::function throws.
bool EnergyDisplay::ClockHasTime() { return ClockSource() && ClockSource()(); }

void EnergyDisplay::AskTimeToRegen() {
    std::weak_ptr<int> alive = alive_;
    EventAsync(Energy::GetTimeToRegen([this, alive](float e, double minutes) {
        if (!alive.expired()) OnEnergyValueReturned(e, minutes);
    }));
}

void EnergyDisplay::OnEnable() {
    AskTimeToRegen();
    // If the clock has no time yet, this stays false and Update asks once more when the time
    // arrives.
    isTimeReceived = ClockHasTime();
}

void EnergyDisplay::OnEnergyValueReturned(float energy, double minutesToNext) {
    FillEnergy(energy, false);
    // Full energy has no countdown. Otherwise minutes become seconds, 2.5 giving 150, and the next
    // line raises a negative result to 0.
    timeLeft = energy == maxEnergyLimit ? 0.0f : static_cast<float>(minutesToNext * 60.0);
    timeLeft = std::max(timeLeft, 0.0f);
    engine::Debug::Log("Starting Energy value is : " + NumberText(energy));
}

void EnergyDisplay::FillEnergy(float value, bool animate) {
    // The figure is held between 0 and the limit, then cut to a whole number: 7.9 of 10 shows
    // "7/10".
    value = std::clamp(value, 0.0f, maxEnergyLimit);
    if (energyValueText)
        energyValueText->SetText(std::to_string(static_cast<int>(value)) + "/" +
                                 NumberText(maxEnergyLimit));
    if (animate && animator) animator->SetTrigger("trigger");
}

// For 125.4 seconds, the division gives 2 minutes and the remainder 5 seconds, so the text is "02
// : 05". Below one second the result is empty, which tells Update to hide the countdown. There is
// no hours part: 3600 gives "60 : 00".
std::string EnergyDisplay::CountDownText(float secondsLeft) {
    const int minutes = static_cast<int>(std::floor(secondsLeft / 60.0f));
    const int seconds = static_cast<int>(std::fmod(secondsLeft, 60.0f));
    if (minutes == 0 && seconds == 0) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d : %02d", minutes, seconds);
    return buf;
}

void EnergyDisplay::Update() {
    if (!isTimeReceived && ClockHasTime()) {
        AskTimeToRegen();
        isTimeReceived = true;
    }
    // Unscaled time keeps the countdown running when game time is slowed or paused.
    timeLeft = std::max(0.0f, timeLeft - engine::Time::unscaledDeltaTime);
    if (!ClockHasTime()) return;
    // At or above one full regeneration period the display is left as it is. With a period of 600,
    // a value of 599 is the first whole second shown.
    if (!(timeLeft < maxEnergyRegenTime)) return;
    if (static_cast<int>(std::fmod(timeLeft, 60.0f)) == 59) engine::Debug::Log("Wait");
    const std::string text = CountDownText(timeLeft);
    // The text's parent is switched, so whatever sits beside the text appears and disappears with
    // it.
    auto* holder = countDownTime ? countDownTime->gameObject()->parentObject() : nullptr;
    if (text.empty()) {
        if (holder) holder->SetActive(false);
        return;
    }
    if (holder) holder->SetActive(true);
    if (countDownTime) countDownTime->SetText(text);
}

void EnergyDisplay::OnProfileListener(UserProfileEvent& e) {
    if (e.keyIndex != static_cast<int>(UserStats::Energy)) return;
    FillEnergy(static_cast<float>(e.value), true);
    // Reaching the limit ends the countdown. Any other value leaves timeLeft running from where it
    // was.
    if (static_cast<float>(e.value) == maxEnergyLimit)
        timeLeft = 0.0f;
    else
        engine::Debug::Log("DoNpthing");
    engine::Debug::Log("Increased energy value is :" + std::to_string(e.value));
}

// ---- Coins ---------------------------------------------------------------------------------

void CoinsTicker::ReadCoins(bool queued, bool finish) {
    // The finish flag marks the read that closes a count, whose answer is dropped if another count
    // has begun. Reads from OnEnable and Start do not set it.
    std::weak_ptr<int> alive = alive_;
    auto read = std::make_shared<GetUserStatsEvent>();
    read->GetParamaters(
        [this, alive, finish](GetUserStatsEvent::Pairs& pairs) {
            if (alive.expired()) return;
            for (auto& p : pairs)
                if (p.key == UserStats::Coins) {
                    if (finish && counting_) return;  // a newer count is still running
                    OnCoinsValueReturend(p.val);
                }
        },
        {UserStats::Coins});
    if (queued)
        EventSync(read);
    else
        EventAsync(read);
}

// On the first enable the text may not have been looked up yet. The answer is then ignored by the
// null check, which is why Start asks again once it has the text.
void CoinsTicker::OnEnable() { ReadCoins(false, false); }

void CoinsTicker::Start() {
    textElement =
        FirstAtOrBelow<engine::Text>(Utils::FindChildGameObject(transform(), "CoinsValue", true));
    std::weak_ptr<int> alive = alive_;
    subscriptions_.Add(EventManager::EventDelegate<UserProfileRewardEvent>::Bind(
        this, [this, alive](UserProfileRewardEvent& e) {
            if (!alive.expired()) OnUserProfileEvent(e);
        }));
    ReadCoins(false, false);
}

void CoinsTicker::OnCoinsValueReturend(int coins) {
    if (textElement) textElement->SetText(std::to_string(coins));
}

void CoinsTicker::OnUserProfileEvent(UserProfileRewardEvent& e) {
    if (!e.rewardData || !e.rewardData->Has(RewardType::SoftCurrency)) return;
    updateCoins(e.rewardData->Get(RewardType::SoftCurrency), false);
}

void CoinsTicker::updateCoins(int amount, bool replaceExistingValue) {
    if (!textElement) return;
    if (replaceExistingValue) {
        textElement->SetText(std::to_string(amount));
        return;
    }
    const std::string& shown = textElement->text();
    double c = 0;
    auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), c);
    // The whole text must parse as a whole number, or the count starts from 0: "1200" gives 1200,
    // but "1,200" stops at the comma and gives 0.
    if (ec != std::errc() || end != shown.data() + shown.size() || std::floor(c) != c) c = 0;
    if (gameObject()->activeInHierarchy()) {
        // The step is 2% of the amount per frame, but at least 1: 500 coins move by 10 over 50
        // frames, while 20 coins move by 1 over 20. The absolute value keeps it positive for a
        // deduction, since Count picks the direction.
        const float step = std::max(1.0f, std::fabs(static_cast<float>(amount) * 0.02f));
        TickValue(static_cast<float>(c), amount, textElement, step);
    } else {
        textElement->SetText(NumberText(c + amount));
    }
}

// From 100, a credit of 50 aims at 150. If 30 more arrive when 120 is shown, the new count starts
// at 120 and aims at 180.
void CoinsTicker::TickValue(float current, int amount, engine::Text* text, float step) {
    (void)text;
    // A count started while another runs aims at the other's total plus this amount, so no
    // credit is lost between them.
    targetValue = (counting_ ? targetValue : static_cast<int>(current)) + amount;
    StartCoroutine(Count(current, step));
}

engine::Routine CoinsTicker::Count(float current, float step) {
    // Taking a new id makes any older run leave its loop at its next check, so a single run goes
    // on writing the text.
    const int id = ++runId_;
    counting_ = true;
    float value = current;
    while (id == runId_) {
        const float target = static_cast<float>(targetValue);
        if (value == target) break;
        // The last step is cut to land exactly on the target, which the equality test above needs
        // to end the loop: 98 with a step of 10 and a target of 100 gives 100, not 108.
        value = value < target ? std::min(target, value + step) : std::max(target, value - step);
        if (textElement && textElement->gameObject()->activeInHierarchy())
            textElement->SetText(std::to_string(static_cast<long long>(std::floor(value))));
        co_await engine::NextFrame{};
    }
    // The older run leaves counting_ set, as it now belongs to the newer one. Clearing it would
    // make the next credit build on the shown figure instead of the pending target.
    if (id != runId_) co_return;  // a newer count took over
    counting_ = false;
    // The count ends on the profile's balance: the credit has been applied there by now.
    if (textElement) textElement->SetText(std::to_string(targetValue));
    ReadCoins(true, true);
}

// ---- Play Games icon -----------------------------------------------------------------------

namespace Presentation {

// Sign-in state is asked for at every enable, so a change made while the icon was hidden shows up
// when it returns.
void GPGSIconChecker::OnEnable() {
    if (!GPGSIcon)
        if (auto* go = Utils::FindChildGameObject(transform(), "GPGSIcon", true))
            GPGSIcon = go->GetComponentInChildren<engine::Image>(true);
    std::weak_ptr<int> alive = alive_;
    PluginEvents::Social::GPGS::IsLoggedIn query;
    query.callback = [this, alive](bool signedIn) {
        if (!alive.expired()) onLoggedInfo(signedIn);
    };
    EventAsync(query);
}

void GPGSIconChecker::onLoggedInfo(bool signedIn) {
    if (!GPGSIcon) {
        engine::Debug::Log(gameObject()->name +
                           " - GPGS Icon not found (or) image component is null");
        return;
    }
    // Channels are fractions of 255, so 180 becomes about 0.71. Signed in gives a yellow-green
    // tint, signed out a mid grey.
    GPGSIcon->SetColor(signedIn ? engine::Color{180 / 255.0f, 205 / 255.0f, 46 / 255.0f, 1.0f}
                                : engine::Color{109 / 255.0f, 109 / 255.0f, 109 / 255.0f, 1.0f});
}

}  // namespace Presentation
}  // namespace cricket
