/*
 * Runs the main menu: a press is routed by the name of the button's object to a game-mode setting,
 * an advert, a sign-in or a message, and the total experience becomes the level, the bar and the
 * level-up window. Experience is read at Awake and again after each profile event. Two saved
 * values carry state between runs: the first-launch step and the highest level already announced.
 * Answers to events may come late, so callbacks that use this screen first check a weak pointer to
 * alive_.
 */
#include "game/ui/menu/MainMenuUI.h"

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/content/RewardInfo.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/core/Utils.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/PluginEvents.h"

namespace cricket {

using namespace GameEvents;

// The screen uses width as the whole span of the level: it is the divisor of the bar and the
// figure after the slash.
LevelProgress LevelProgressFromXP(int totalExperience) {
    LevelProgress p;
    p.level = CricketUtils::GetCurrentLevelFromTotalXP(totalExperience);
    p.xpInLevel = CricketUtils::GetCurrentXPFromTotalXp(totalExperience);
    p.width = CricketUtils::GetRequiredXPFromTotalXP(totalExperience);
    return p;
}

namespace Pavilo {

namespace {
// An empty name gives null, so an object without a configured name is treated as absent.
engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    if (!root || name.empty()) return nullptr;
    return Utils::FindChildGameObject(root->transform(), name, true);
}
// The object itself comes before its children, so the named node may be the widget or just its
// holder.
template <class C>
C* FirstBelow(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* c = go->GetComponent<C>()) return c;
    return go->GetComponentInChildren<C>(true);
}
}  // namespace

// Reads names, not objects; Awake looks the objects up, so the fields have to be read before it
// runs.
void MainMenuUI::ReadFields(const nlohmann::json& f) {
    MainMenu<MenuScreenID>::ReadFields(f);
    engine::FieldReader r(f, "MainMenuUI", engine::FieldReader::Style::Layout);
    r("firstLoginWindow", firstLoginWindowName)("quickPlayBG", quickPlayBGName);
    r("careerBG", careerBGName)("liveBG", liveBGName)("multiplayerBG", multiplayerBGName);
    r("Tournament", tournamentName)("feedbackURL", feedbackURL)("requiredEnergy", requiredEnergy);
}

void MainMenuUI::Awake() {
    MainMenu<MenuScreenID>::Awake();
    auto* go = gameObject();
    std::weak_ptr<int> alive = alive_;
    onEscape.push_back([this, alive] {
        if (!alive.expired()) onEscapeMethod();
    });
    firstLoginWindow = Find(go, firstLoginWindowName);
    quickPlayBG = Find(go, quickPlayBGName);
    careerBG = Find(go, careerBGName);
    liveBG = Find(go, liveBGName);
    multiplayerBG = Find(go, multiplayerBGName);
    Tournament = Find(go, tournamentName);
    // Hidden whatever the layout says; Start shows it on a first launch.
    if (firstLoginWindow) firstLoginWindow->SetActive(false);

    xp_TextObj = FirstBelow<engine::Text>(Find(go, "XP_txt"));
    lvl_TextObj = FirstBelow<engine::Text>(Find(go, "LVL_Txt"));
    lvl_ImgObj = FirstBelow<engine::Image>(Find(go, "LVL_BG"));
    if (!xp_TextObj) engine::Debug::LogError("Xp_Text OBJ not found... ");
    if (!lvl_TextObj) engine::Debug::LogError("Lvl_Text OBJ not found..");
    if (!lvl_ImgObj) engine::Debug::LogError("Lvl_IMG OBJ not found");

    subscriptions_.Add(EventManager::EventDelegate<UserProfileEvent>::Bind(
        this, [this, alive](UserProfileEvent& e) {
            if (!alive.expired()) OnUserProfileEventListener(e);
        }));
    // Comes after the look-ups, because the answer can arrive within this call and writes to the
    // texts found above.
    ReadExperience(false);
}

void MainMenuUI::OnEnable() {
    engine::UIBehaviour::OnEnable();
    GreyVideoOffer(Find(gameObject(), "VideoRewards"));
}

// The saved step goes from 0 to 1 on the first start, which shows the login window, and from 1 to
// 2 on a later one, which does not. At 2 nothing changes any more.
void MainMenuUI::Start() {
    MainMenu<MenuScreenID>::Start();
    const int first = engine::Prefs::GetInt(kFirstLaunchKey, 0);
    if (first == 0) {
        engine::Prefs::SetInt(kFirstLaunchKey, 1);
        if (firstLoginWindow && !firstLoginWindow->activeSelf()) firstLoginWindow->SetActive(true);
    } else if (first == 1) {
        engine::Prefs::SetInt(kFirstLaunchKey, 2);
    }
}

// Both paths end in OnExperienceReturnCallback. EventSync puts the request in the queue, while
// EventAsync delivers it at once.
void MainMenuUI::ReadExperience(bool queued) {
    std::weak_ptr<int> alive = alive_;
    auto read = std::make_shared<GetUserStatsEvent>();
    read->GetParamaters(
        [this, alive](GetUserStatsEvent::Pairs& pairs) {
            if (alive.expired()) return;
            for (auto& p : pairs) {
                if (p.key == UserStats::Experience) OnExperienceReturnCallback(p.val);
            }
        },
        {UserStats::Experience});
    if (queued)
        EventSync(read);
    else
        EventAsync(read);
}

void MainMenuUI::OnUserProfileEventListener(UserProfileEvent& e) {
    (void)e;
    // Queued: the profile may hear the same event after this screen.
    ReadExperience(true);
}

// With 150 points into a level of 600 the text reads "150/600" and the bar fills to 0.25. A width
// of zero gives an empty bar instead of a division by zero.
void MainMenuUI::OnExperienceReturnCallback(int totalExperience) {
    const LevelProgress p = LevelProgressFromXP(totalExperience);
    if (lvl_TextObj) lvl_TextObj->SetText(std::to_string(p.level));
    if (xp_TextObj)
        xp_TextObj->SetText(std::to_string(p.xpInLevel) + "/" + std::to_string(p.width));
    if (lvl_ImgObj)
        lvl_ImgObj->SetFillAmount(
            p.width > 0 ? static_cast<float>(p.xpInLevel) / static_cast<float>(p.width) : 0.0f);
    checkLevelUpPopUpRequired(p.level);
}

// Announces a level once: the saved value defaults to 1, so level 1 shows nothing. With 3 saved,
// level 5 opens the window with a 5, and later reads of level 5 return at the first line. The
// value is saved before the window is looked up, so the level counts as announced even if the
// layout has no window.
void MainMenuUI::checkLevelUpPopUpRequired(int level) {
    if (engine::Prefs::GetInt(kCurrentLevelKey, 1) >= level) return;
    engine::Prefs::SetInt(kCurrentLevelKey, level);
    auto* popUp = Find(gameObject(), "LevelPopUp");
    if (!popUp) return;
    popUp->SetActive(true);
    if (auto* t = FirstBelow<engine::Text>(Find(popUp, "LevelText")))
        t->SetText(std::to_string(level));
    if (auto* ok = FirstBelow<engine::Button>(Find(popUp, "OkBtn"))) {
        // A Ref instead of the raw pointer, so the listener does nothing once the window is
        // destroyed.
        engine::Ref<engine::GameObject> ref(popUp);
        ok->onClick.AddListener([ref] {
            if (auto* p = ref.get()) p->SetActive(false);
        });
    }
    std::string message;
    // The lambda fills a local that is tested right after, so the answer has to come within this
    // call. A room counts if its minimum is exactly the new level.
    EventAsync(
        NetworkEvents::GetRoomsInfo([&message, level](const std::vector<LobbyRoomData>& rooms) {
            // The first room is open to every level, as in the lobby.
            for (size_t i = 1; i < rooms.size(); ++i)
                if (rooms[i].minimumLevel == level) message = kRoomUnlockedText;
        }));
    auto* unlocked = Find(popUp, "UnlockedItemsText");
    if (message.empty() || !unlocked) return;
    unlocked->SetActive(true);
    if (auto* t = FirstBelow<engine::Text>(unlocked)) t->SetText(message);
}

// Null matches none of the existing backgrounds, so Highlight(nullptr) hides them all.
void MainMenuUI::Highlight(engine::GameObject* shown) {
    for (auto* g : {quickPlayBG, careerBG, liveBG, multiplayerBG})
        if (g) g->SetActive(g == shown);
}

// A negative overs leaves the Overs setting out of the write; zero would be written.
void MainMenuUI::WriteMode(GameMode mode, int overs) {
    GameSettingsEvent::Pairs pairs{{GameSettingType::GameMode, static_cast<int>(mode)}};
    if (overs >= 0) pairs.emplace_back(GameSettingType::Overs, overs);
    EventAsync(GameSettingsEvent(std::move(pairs)));
}

void MainMenuUI::OnClick(engine::Button* button) {
    MainMenu<MenuScreenID>::OnClick(button);
    if (!button) return;
    const std::string name = button->gameObject()->name;
    std::weak_ptr<int> alive = alive_;
    if (name == "QuickPlay") {
        WriteMode(GameMode::QuickPlay, 5);
    } else if (name == "QuickPlayWithEnergy") {
        engine::Ref<engine::Button> ref(button);
        // The energy check is queued and its answer decides what happens: a refusal offers a video
        // or the store, an approval stores the cost and then replays the press as a plain
        // QuickPlay. Screen and button may each be gone by then and are checked separately.
        EventSync(std::make_shared<CheckEnergyBeforeDelegateInvokeEvent>(
            requiredEnergy, [this, alive, ref](bool ok) {
                if (alive.expired()) return;
                if (!ok) {
                    ShowRewardVideoWithAlertPopUp(
                        Get_GainRewardByVideoOrGoToScreen(MenuScreenID::Store, 3));
                    return;
                }
                EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
                    {GameSettingType::CurrentMatchEnergyRequired, requiredEnergy}}));
                auto* b = ref.get();
                if (!b) return;
                const std::string old = b->gameObject()->name;
                // OnClick branches on the object's name, so the button is called QuickPlay for
                // this one nested call, which writes the mode and sets the highlight. The old name
                // is put back afterwards, or the next press would skip the energy check.
                b->gameObject()->name = "QuickPlay";
                OnClick(b);
                b->gameObject()->name = old;
                b->SetInteractable(false);
            }));
    } else if (name == "Exhibition") {
        WriteMode(GameMode::Exibition);
    } else if (name == "Career") {
        WriteMode(GameMode::CareerMode);
    } else if (name == "LiveMatchMaking") {
        WriteMode(GameMode::LiveChallenges);
    } else if (name == "TestMatch") {
        WriteMode(GameMode::TestMatch);
    } else if (name == "Multiplayer") {
        WriteMode(GameMode::RealTimeMultiplayer);
    } else if (name == "ContestRealTime") {
        WriteMode(GameMode::ContestRealTime);
    } else if (name == "Tournament") {
        WriteMode(GameMode::Tournament);
    } else if (name == "VideoRewards") {
        DisplayRewardVideoAndInvokeCallback request;
        request.action = [this, alive](bool ok) {
            if (!alive.expired()) onVideoAdAddCoins(ok);
        };
        ShowRewardVideoWithAlertPopUp(request);
    } else if (name == "Feedback") {
        // Only https links with a host reach the browser; others are refused with a log line.
        if (!engine::Application::OpenURL(feedbackURL)) {
            engine::Debug::LogWarning("Feedback link not opened: " + feedbackURL);
            // The player is told, not left with a button that does nothing.
            UIPopUP::UIPopUPEvent info("ALERT", "The feedback page could not be opened.", nullptr,
                                       false);
            EventAsync(info);
        }
    } else if (name == "GuestUser") {
        if (firstLoginWindow) firstLoginWindow->SetActive(false);
        // Leaves the step at 1, so the next start moves it to 2 without showing the window.
        engine::Prefs::SetInt(kFirstLaunchKey, 1);
    } else if (name == "FacebookLogin") {
        namespace FB = PluginEvents::Social::Facebook;
        // Two queued steps: first whether the player is already signed in, which just closes the
        // window, and if not, the login itself. The screen can go away between them, so each
        // answer checks again.
        auto query = std::make_shared<FB::IsLoggedIn>();
        query->callback = [this, alive](bool signedIn) {
            if (alive.expired()) return;
            if (signedIn) {
                if (firstLoginWindow) firstLoginWindow->SetActive(false);
                return;
            }
            EventSync(std::make_shared<FB::Login>([this, alive](bool ok) {
                if (alive.expired()) return;
                if (ok) {
                    if (firstLoginWindow) firstLoginWindow->SetActive(false);
                    return;
                }
                // The window stays for another try or the guest button; the player is told.
                EventAsync(UIPopUP::UIPopUPEvent("SIGN IN", kSignInFailedText, nullptr, false));
            }));
        };
        EventSync(query);
    }

    // QuickPlayWithEnergy matches none of these names and gets its highlight through the replayed
    // press. Buttons not named here leave the backgrounds as they are.
    if (name == "QuickPlay") Highlight(quickPlayBG);
    if (name == "Career") Highlight(careerBG);
    if (name == "LiveMatchMaking") Highlight(liveBG);
    if (name == "Multiplayer") Highlight(multiplayerBG);
    if (name == "Tournament") {
        Highlight(nullptr);
        if (Tournament) Tournament->SetActive(true);
    }
}

void MainMenuUI::onVideoAdAddCoins(bool success) {
    if (!success) return;
    auto g = Globals::Instance();
    auto data = std::make_shared<RewardValData>();
    // Without Globals a reward of 0 coins is still sent.
    data->Add(RewardType::SoftCurrency, g ? g->coinAddedByVideoAd : 0);
    EventAsync(UserProfileRewardEvent(data));
}

void MainMenuUI::onEscapeMethod() {
    // While the first-login window is visible, escape is ignored and no quit prompt opens over it.
    if (firstLoginWindow && firstLoginWindow->activeInHierarchy()) return;
    std::weak_ptr<int> alive = alive_;
    UIPopUP::UIPopUPEvent prompt(
        "Quit Game", "Are You Sure You Want To Quit?",
        [this, alive] {
            if (!alive.expired()) onQuitPopUpYesBtn();
        },
        nullptr);
    EventAsync(prompt);
}

void MainMenuUI::onQuitPopUpYesBtn() {
    // The game ends when the interstitial closes, or 3 s after the answer, whichever comes first.
    std::weak_ptr<int> alive = alive_;
    EventSync(std::make_shared<ShowInterstisialAdsEvent>([this, alive](bool shown) {
        if (!alive.expired()) onShowInterstitial(shown);
    }));
    // The advert request above is queued, so this timer is armed before the answer can cancel it.
    Invoke("ForceQuit", kForceQuitDelay, [this, alive] {
        if (!alive.expired()) ForceQuit();
    });
}

// Quits whether or not an advert was shown. The cancelled name must match the one given to Invoke,
// or the timer would stay armed and could call ForceQuit a second time.
void MainMenuUI::onShowInterstitial(bool success) {
    (void)success;
    CancelInvoke("ForceQuit");
    ForceQuit();
}

void MainMenuUI::ForceQuit() {
    engine::Debug::Log("QuitApplication");
    engine::Application::Quit();
}

}  // namespace Pavilo
}  // namespace cricket
