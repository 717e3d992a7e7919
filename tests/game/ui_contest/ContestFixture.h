#pragma once
// The menu fixture with the contest screens: a contest record answered as the contest mode
// would, Facebook's login state, the signed-in player, and records of what the screens ask of
// the online client.
#include <memory>
#include <string>
#include <vector>

#include "game/content/TimeUtils.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/contest/ContestCommon.h"
#include "game/ui/contest/ContestModule.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

namespace NE = GameEvents::NetworkEvents;

class ContestTest : public MenuTest {
protected:
    // 2026-03-10 12:00:00 UTC.
    static constexpr int64_t kNow = 1773144000;

    void SetUp() override {
        MenuTest::SetUp();
        RegisterContestUIClasses();
        record.reset();
        fbLoggedIn = fbLoginWorks = false;
        fbQueries = disconnects = detailRequests = voteCountRequests = quits = 0;
        websocketLogins.clear();
        votes.clear();
        gameRequests.clear();
        boardRequests.clear();
        rewardRequests.clear();
        claims.clear();
        lastPopups.clear();
        engine::Prefs::SetInt("FirstLaunch", 2);
        PastTheTutorial();
        me = std::make_shared<SocialUserDetails>();
        me->userid = "u-me";
        me->name = "Quill Marrow";
        me->url = "http://";
        Listen<GameEvents::InGameEvents::GetContestConstantsEvent>(
            [this](GameEvents::InGameEvents::GetContestConstantsEvent& e) {
                if (e.callBack && record) e.callBack(record);
            });
        Listen<PluginEvents::Social::Facebook::IsLoggedIn>(
            [this](PluginEvents::Social::Facebook::IsLoggedIn& e) {
                ++fbQueries;
                if (e.callback) e.callback(fbLoggedIn);
            });
        Listen<PluginEvents::Social::Facebook::Login>(
            [this](PluginEvents::Social::Facebook::Login& e) {
                if (e.callback) e.callback(fbLoginWorks);
            });
        Listen<GameEvents::MySocialDetailsEvent>([this](GameEvents::MySocialDetailsEvent& e) {
            if (e.callback) e.callback(me);
        });
        Listen<NE::CreateWebsocketEvent>(
            [this](NE::CreateWebsocketEvent& e) { websocketLogins.push_back(e.loginType); });
        Listen<NE::DisconnectWebsocketEvent>(
            [this](NE::DisconnectWebsocketEvent&) { ++disconnects; });
        Listen<NE::RequestForContestDetails>(
            [this](NE::RequestForContestDetails&) { ++detailRequests; });
        Listen<NE::RequestForMatchPredictionResults>(
            [this](NE::RequestForMatchPredictionResults&) { ++voteCountRequests; });
        Listen<NE::MatchPredictionEvent>(
            [this](NE::MatchPredictionEvent& e) { votes.push_back(e); });
        Listen<NE::SendGameRequest>([this](NE::SendGameRequest& e) { gameRequests.push_back(e); });
        Listen<NE::QuitMatchEvent>([this](NE::QuitMatchEvent&) { ++quits; });
        Listen<NE::GetContestLeaderboardsEvent>(
            [this](NE::GetContestLeaderboardsEvent& e) { boardRequests.push_back(e); });
        Listen<NE::RequestForContestRewards>(
            [this](NE::RequestForContestRewards& e) { rewardRequests.push_back(e.contestId); });
        Listen<NE::SubmitUserContactDetailsEvent>(
            [this](NE::SubmitUserContactDetailsEvent& e) { claims.push_back(e); });
        // The menu fixture listens to pop-ups already: these records need an owner of their own.
        EventManager::Instance().AddListener<GameEvents::UIPopUP::UIPopUPEvent>(
            EventManager::EventDelegate<GameEvents::UIPopUP::UIPopUPEvent>::Bind(
                &popupOwner_,
                [this](GameEvents::UIPopUP::UIPopUPEvent& e) { lastPopups.push_back(e); }));
    }

    // A contest that started an hour ago and ends in a day.
    void RunningContest(int id = 42) {
        record = std::make_shared<ContestConstants>();
        record->contestId = id;
        record->contestStartTime = kNow - 3600;
        record->contestEndTime = kNow + 86400;
        record->contestName = "Spring Cup";
        record->maxPlayers = "1000";
        record->actualPlayers = "12";
    }
    void ServerClock(int64_t seconds) {
        TimeUtils::Instance()->ApplyTime(static_cast<double>(seconds));
    }

    // Loads the menu and opens a contest screen in the contest mode.
    void Open(MenuScreenID id) {
        Frame();
        EventAsync(GameEvents::DataInitializationDoneEvent{});
        Frame();
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        ServerClock(kNow);
        EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
            {GameSettingType::GameMode, static_cast<int>(GameMode::ContestRealTime)}}));
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(30);
        screenObject = Utils::FindChildGameObject(ui->transform(), std::string(ToString(id)), true);
    }
    // A named object of the opened screen (other screens reuse names such as "CloseButton").
    engine::GameObject* Obj(const std::string& name) {
        if (screenObject)
            if (auto* go = Utils::FindChildGameObject(screenObject->transform(), name, true))
                return go;
        return Utils::FindChildGameObject(ui->transform(), name, true);
    }
    static engine::GameObject* Under(engine::GameObject* root, const std::string& name) {
        return Utils::FindChildGameObject(root->transform(), name, true);
    }
    static std::string TextOf(engine::GameObject* go) { return contest::TextOf(go); }
    std::string TextOf(const std::string& name) { return contest::TextOf(Obj(name)); }
    bool Shown(const std::string& name) {
        auto* go = Obj(name);
        return go && go->activeInHierarchy();
    }
    // Answers the last prompt with yes.
    void Yes() {
        ASSERT_FALSE(lastPopups.empty());
        auto e = lastPopups.back();
        ASSERT_TRUE(e.yesEvent) << e.title;
        e.yesEvent();
        Frame(2);
    }
    std::string TeamName(int team) {
        std::string n;
        EventAsync(
            GameEvents::Data::TeamInfo::GetTeamName(team, [&n](const std::string& v) { n = v; }));
        return n;
    }

    engine::GameObject* ui = nullptr;
    engine::GameObject* screenObject = nullptr;
    std::shared_ptr<ContestConstants> record;
    std::shared_ptr<SocialUserDetails> me;
    bool fbLoggedIn = false, fbLoginWorks = false;
    int fbQueries = 0, disconnects = 0, detailRequests = 0, voteCountRequests = 0, quits = 0;
    std::vector<LoginType> websocketLogins;
    std::vector<NE::MatchPredictionEvent> votes;
    std::vector<NE::SendGameRequest> gameRequests;
    std::vector<NE::GetContestLeaderboardsEvent> boardRequests;
    std::vector<std::string> rewardRequests;
    std::vector<NE::SubmitUserContactDetailsEvent> claims;
    std::vector<GameEvents::UIPopUP::UIPopUPEvent> lastPopups;
    int popupOwner_ = 0;
};

}  // namespace cricket::uitest
