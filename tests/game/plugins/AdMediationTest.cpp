// Advert mediation over the platform's stand-in networks: the priority document to wrapper
// lists, the availability and show walks, the answers and display events, the mended faults
// (one answer per request, bounded video retries, no reward for a closed video, spent
// interstitials), bad documents and configurations, and the placement rules.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/base/EventManager.h"
#include "game/base/SettingsConsts.h"
#include "game/core/EventUtils.h"
#include "game/events/SettingsEvent.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/PluginProxies.h"
#include "game/plugins/ads/AdManager.h"
#include "game/plugins/ads/AdPlacements.h"
#include "game/plugins/ads/AdvertsRunner.h"
#include "platform/ads/StandInAds.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

using namespace GameEvents;
using platform::ads::AdKind;
using platform::ads::StandInAds;
using PluginManager::Ads::AdManager;

// A network whose three kinds load at once (or never) and end as given.
std::string Net(const std::string& name, bool loads, const std::string& videoOutcome = "rewarded",
                double loadSeconds = 0.0, double playSeconds = 1.0) {
    // The shared part is left without its closing brace, so that the banner can close it at once
    // while the other two kinds first add an outcome.
    const std::string kind = std::string(R"({"loads": )") + (loads ? "true" : "false") +
                             R"(, "loadSeconds": )" + std::to_string(loadSeconds) +
                             R"(, "playSeconds": )" + std::to_string(playSeconds);
    // The interstitial's outcome is fixed to "closed"; the videoOutcome argument reaches only the
    // video.
    return "\"" + name + "\": {\"banner\": " + kind + "}, \"interstitial\": " + kind +
           R"(, "outcome": "closed"}, "video": )" + kind + R"(, "outcome": ")" + videoOutcome +
           "\"}}";
}

class AdMediationTest : public testing::ProjectDataTest {
protected:
    void SetUp() override {
        ProjectDataTest::SetUp();
        StandInAds::Instance().Reset();
        AdManager::ResetForTests();
        Listen<AdDisplayEndedEvent>([this](AdDisplayEndedEvent& e) {
            ended.push_back(e.adNetworkName + "/" + ToString(e.adPlacementType) +
                            (e.IsVideoSuccessfullyShown ? "/true" : "/false"));
        });
        Listen<AdDisplayStartedEvent>([this](AdDisplayStartedEvent& e) {
            started.push_back(e.adNetworkName + "/" + ToString(e.adPlacementType));
        });
        Listen<AdClickedEvent>([this](AdClickedEvent& e) {
            clicked.push_back(e.adNetworkName + "/" + ToString(e.adPlacementType));
        });
    }
    void TearDown() override {
        AdManager::ResetForTests();
        StandInAds::Instance().Reset();
        // The listeners capture the fixture, so the bus must not keep them once the test is over.
        EventManager::Instance().Release();
        ProjectDataTest::TearDown();
    }
    template <class E>
    void Listen(std::function<void(E&)> fn) {
        // Every listener has the same owner address, also those added by the derived fixture
        // further down.
        EventManager::Instance().AddListener<E>(EventManager::EventDelegate<E>::Bind(&owner_, fn));
    }
    void Configure(const std::vector<std::string>& nets) {
        std::string text = R"({"networks": {)";
        // A comma goes before each entry except the first, so one network or several both give
        // valid JSON.
        for (size_t i = 0; i < nets.size(); ++i) text += (i ? ", " : "") + nets[i];
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(StandInAds::Instance().Configure(text + "}}"));
    }
    // Advances the stand-in and the manager by `seconds` in steps of `step`, draining the bus.
    void Run(double seconds, double step = 0.5) {
        // The small margin stops rounding from adding a turn: with steps such as 0.1 the sum can
        // end just below `seconds`. Run(1.5) with the default step makes three turns, at 0, 0.5
        // and 1.0.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            // The order matters: the networks move first, then the manager sees what they
            // reported, and then the bus delivers the events both have queued. Any other order
            // would delay results by a turn.
            StandInAds::Instance().Step(step);
            AdManager::Instance().Update(step);
            EventManager::Instance().Update();
        }
        // One more drain picks up events that were queued by listeners during the last turn.
        EventManager::Instance().Update();
    }
    AdManager& M() { return AdManager::Instance(); }
    // Counts requests, not finished loads, so it can be checked right after Init and also for a
    // network that never loads.
    int Loads(const char* net, AdKind k) { return StandInAds::Instance().loadRequests(net, k); }
    // Records every answer a callback gets.
    PluginManager::Ads::AdCallback Recorder(std::vector<bool>& into) {
        // The callback holds a reference, so the vector must outlive every answer still to come.
        return [&into](bool v) { into.push_back(v); };
    }

    std::vector<std::string> ended, started, clicked;
    int owner_ = 0;
};

TEST_F(AdMediationTest, PriorityDocumentBuildsOneWrapperPerNameAndAsksEachListingToLoad) {
    Configure({Net("admob", true), Net("inmobi", true)});
    // Names match whatever their case, so the three spellings of admob lead to one wrapper. The
    // list still keeps three entries, and nine listings in all end in two wrappers. A key that is
    // no known placement, such as "Other", does no harm.
    M().Init(R"({"Interstitial": ["admob", "inmobi"], "VideoAds": ["AdMob", "ADMOB", "admob"],
                 "Banner": ["chartboost", "InMobi", "unknown", "admob"], "Other": [1]})");
    auto* f = M().holder();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->allAdNetworks.size(), 2u);
    EXPECT_EQ(f->GetAdNetworksForInterstitial().size(), 2u);
    ASSERT_EQ(f->GetAdNetworksForVideo().size(), 3u);
    // Both entries are the same pointer, not two wrappers of one name.
    EXPECT_EQ(f->GetAdNetworksForVideo()[0], f->GetAdNetworksForVideo()[2]);
    EXPECT_EQ(f->GetAdNetworksForBanner().size(), 2u) << "unknown names are skipped";
    EXPECT_EQ(Loads("admob", AdKind::Interstitial), 1);
    // Loads are requested per listing and not per wrapper, hence three video requests for the one
    // admob wrapper.
    EXPECT_EQ(Loads("admob", AdKind::RewardedVideo), 3);
    EXPECT_EQ(Loads("inmobi", AdKind::Interstitial), 1);

    // A closed AdMob interstitial: one display-ended event, one answer.
    Run(1);
    std::vector<bool> answers;
    M().ShowInterstitial(Recorder(answers));
    // Both networks are loaded by now; admob plays because it comes first in the list.
    EXPECT_EQ(StandInAds::Instance().playing()->network, "admob");
    // An advert plays for one second here, so two seconds take it past its end.
    Run(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(ended, std::vector<std::string>{"AdMob/Interstitial/true"});
}

TEST_F(AdMediationTest, BadDocumentsGiveNoNetworkAndEveryRequestAnswersFalse) {
    Configure({Net("admob", true)});
    // In order: no document, broken JSON, an array at the top, a string where a list belongs, an
    // empty list, and a list whose only name gives no network.
    for (const char* doc : {"", "{garbage", "[1,2]", R"({"VideoAds": "admob"})",
                            R"({"VideoAds": []})", R"({"VideoAds": ["chartboost"]})"}) {
        AdManager::ResetForTests();
        // The empty text means that Init is never called, so a manager without any setup has to
        // answer as well.
        if (*doc) M().Init(doc);
        Run(1);
        std::vector<bool> a;
        // No Run follows these requests, so the three refusals must arrive within the calls
        // themselves.
        M().IsVideoAdAvailable(Recorder(a));
        M().ShowVideoAd(Recorder(a));
        M().ShowInterstitial(Recorder(a));
        // Banner requests have no callback; all that can be checked is that they leave no banner
        // and do not fail.
        M().ShowBanner();
        M().HideBanner();
        EXPECT_EQ(a, (std::vector<bool>{false, false, false})) << doc;
        EXPECT_FALSE(StandInAds::Instance().playing()) << doc;
        EXPECT_TRUE(StandInAds::Instance().banners().empty()) << doc;
    }
}

TEST_F(AdMediationTest, AvailabilityWalkAsksTheUnreadyOnesBeforeTheFirstReadyToLoad) {
    // admob never loads, inmobi needs one second and mobvista is ready at once, which gives the
    // walk one entry of each sort.
    Configure({Net("admob", false), Net("inmobi", true, "rewarded", 1.0), Net("mobvista", true)});
    M().Init(R"({"VideoAds": ["admob", "inmobi", "mobvista"]})");
    Run(1.5);  // inmobi and mobvista loaded; admob failed
    // Init has already requested loads, so the counts are taken here and only the difference made
    // by the walk is checked.
    const int admob = Loads("admob", AdKind::RewardedVideo);
    const int mobvista = Loads("mobvista", AdKind::RewardedVideo);
    std::vector<bool> a;
    M().IsVideoAdAvailable(Recorder(a));
    EXPECT_EQ(a, std::vector<bool>{true});
    // admob is not ready and is asked once more; the walk then stops at inmobi, and mobvista is
    // never reached.
    EXPECT_EQ(Loads("admob", AdKind::RewardedVideo), admob + 1);
    EXPECT_EQ(Loads("mobvista", AdKind::RewardedVideo), mobvista)
        << "after the ready one: untouched";

    M().ShowVideoAd(Recorder(a));
    // mobvista finished loading earlier, but the order of the list decides who plays.
    EXPECT_EQ(StandInAds::Instance().playing()->network, "inmobi");
}

TEST_F(AdMediationTest, AVideoIsAnsweredOnceAndOnlyAnEarnedRewardIsTrue) {
    struct Case {
        const char* network;
        const char* outcome;
        bool closeEarly;
        bool expected;
    };
    for (const Case c :
         {Case{"admob", "rewarded", false, true}, Case{"admob", "rewarded", true, false},
          Case{"admob", "failed", false, false}, Case{"inmobi", "rewarded", false, true},
          Case{"inmobi", "closed", false, false}, Case{"mobvista", "rewarded", false, true},
          Case{"mobvista", "closed", false, false}, Case{"zedo", "rewarded", false, true},
          Case{"zedo", "rewarded", true, false}}) {
        SCOPED_TRACE(std::string(c.network) + " " + c.outcome +
                     (c.closeEarly ? " closed early" : ""));
        // Each round needs a new manager, since the priority document names a different network.
        AdManager::ResetForTests();
        ended.clear();
        Configure({Net(c.network, true, c.outcome)});
        M().Init(std::string(R"({"VideoAds": [")") + c.network + "\"]}");
        // One turn is enough, because the load time is zero.
        Run(0.5);
        std::vector<bool> a;
        M().ShowVideoAd(Recorder(a));
        ASSERT_TRUE(StandInAds::Instance().playing());
        // Closing the video before its second is over takes the reward away, even though the
        // configured outcome is "rewarded".
        if (c.closeEarly) StandInAds::Instance().CloseNow();
        Run(3);
        EXPECT_EQ(a, std::vector<bool>{c.expected});
        // The display-ended event for a video goes with an earned reward; a closed or failed one
        // raises none.
        EXPECT_EQ(ended.size(), c.expected ? 1u : 0u);
        // A later failure of the same kind does not answer the old request again.
        StandInAds::Instance().Configure("{}");
        // The configuration is empty now, so a new load can only fail. The recorder given to
        // ShowVideoAd must have been dropped after its answer, or that failure would add a second
        // entry. The empty callback is valid here: the caller just gets no answer.
        M().IsVideoAdAvailable({});
        Run(3);
        EXPECT_EQ(a.size(), 1u);
    }
}

TEST_F(AdMediationTest, FailedVideoLoadsAreRetriedWithABackOffAndALimit) {
    Configure({Net("admob", false)});
    M().Init(R"({"VideoAds": ["admob"]})");
    // With quarter-second steps, 300 seconds leave room for all the growing waits to run out, so
    // the count below is final.
    Run(300, 0.25);
    const int loads = Loads("admob", AdKind::RewardedVideo);
    // One load comes from Init, and the rest are retries.
    EXPECT_EQ(loads, 1 + AdManager::kVideoRetryLimit);
    // A user who asks again starts the retries over.
    M().IsVideoAdAvailable({});
    Run(300, 0.25);
    // The request brings one load and the full number of retries again, so the total is twice that
    // of the first round.
    EXPECT_EQ(Loads("admob", AdKind::RewardedVideo), loads + 1 + AdManager::kVideoRetryLimit);
}

TEST_F(AdMediationTest, AShownInterstitialIsSpentUntilTheNextLoad) {
    // Loading takes two seconds and playing one, so there is a stretch after the close in which
    // the next advert is not ready yet.
    Configure({Net("admob", true, "rewarded", 2.0)});
    M().Init(R"({"Interstitial": ["admob"]})");
    Run(2);
    std::vector<bool> a;
    M().IsInterstitialAvailable(Recorder(a));
    M().ShowInterstitial(Recorder(a));
    // The advert is still playing, but it already counts as used up, so this answers false.
    M().IsInterstitialAvailable(Recorder(a));
    Run(1.0);  // closed: the manager asks for the next one
    M().IsInterstitialAvailable(Recorder(a));
    Run(2.0);
    M().IsInterstitialAvailable(Recorder(a));
    // The answers stand in order of arrival: available, then spent while playing, then the result
    // of the show once it closed, then still loading, then available again. The show was asked
    // second but is answered third.
    EXPECT_EQ(a, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(AdMediationTest, DisplayEventsOfOneFrameKeepTheirOwnValues) {
    Configure({Net("admob", true), Net("zedo", true)});
    M().Init(R"({"Interstitial": ["admob"], "VideoAds": ["zedo"]})");
    Run(1);
    // Both dismissals are queued before the bus is drained. If the two events shared one object,
    // both would arrive with the values of the second, Zedo/RewardVideo.
    M().OnAdDismissed(M().holder()->Find("admob"), AdPlacementTypes::Interstitial);
    M().OnAdDismissed(M().holder()->Find("zedo"), AdPlacementTypes::RewardVideo);
    EventManager::Instance().Update();
    EXPECT_EQ(ended,
              (std::vector<std::string>{"AdMob/Interstitial/true", "Zedo/RewardVideo/true"}));
    // Zedo reports its start and the clicks on a playing video.
    M().ShowVideoAd({});
    // The click has to come before the next Run, while the video is playing; Run then delivers the
    // start and the click together.
    StandInAds::Instance().Click();
    Run(1);
    EXPECT_EQ(started, std::vector<std::string>{"Zedo/RewardVideo"});
    EXPECT_EQ(clicked, std::vector<std::string>{"Zedo/RewardVideo"});
}

TEST_F(AdMediationTest, BannersShowOnEveryBannerNetworkAndHide) {
    Configure({Net("admob", true), Net("inmobi", true)});
    // zedo and engineads are listed as well, but the configuration gives them no banner, so just
    // two appear.
    M().Init(R"({"Banner": ["admob", "inmobi", "zedo", "engineads"]})");
    M().ShowBanner();
    Run(1);
    EXPECT_EQ(StandInAds::Instance().banners(), (std::vector<std::string>{"admob", "inmobi"}));
    M().HideBanner();
    EXPECT_TRUE(StandInAds::Instance().banners().empty());
    // InMobi re-creates its banner at the first show after a hide and loads it at the second.
    M().ShowBanner();
    Run(1);
    EXPECT_EQ(StandInAds::Instance().banners(), std::vector<std::string>{"admob"});
    M().ShowBanner();
    Run(1);
    // admob has now been shown twice in a row and is still listed once.
    EXPECT_EQ(StandInAds::Instance().banners().size(), 2u);
}

TEST_F(AdMediationTest, StandInConfigurationThatCannotBeReadLeavesNothingAvailable) {
    for (const char* text : {"", "{", "[]", R"({"networks": 3})"}) {
        // A readable configuration is loaded before each bad one, so the test also shows that a
        // failed Configure drops the old networks and does not keep them.
        ASSERT_TRUE(
            StandInAds::Instance().Configure(R"({"networks": {)" + Net("admob", true) + "}}"));
        EXPECT_FALSE(StandInAds::Instance().Configure(text)) << text;
        EXPECT_FALSE(StandInAds::Instance().anyAvailable()) << text;
    }
    // Bad values are skipped, the rest is read.
    ASSERT_TRUE(StandInAds::Instance().Configure(
        R"({"networks": {"admob": {"video": {"loads": true, "loadSeconds": 1e300,
             "outcome": "maybe"}}, "inmobi": 7}})"));
    // The load time and outcome are unusable and inmobi is not an object, yet "loads": true on
    // admob's video still counts.
    EXPECT_TRUE(StandInAds::Instance().anyAvailable());
    // The shipped configurations: none available by default, all four with --adverts local.
    EXPECT_TRUE(PluginManager::Ads::AdvertsRunner::Configure("none"));
    // "none" is a configuration that reads correctly and offers nothing, unlike the unreadable
    // texts above, for which Configure returns false.
    EXPECT_FALSE(StandInAds::Instance().anyAvailable());
    EXPECT_TRUE(PluginManager::Ads::AdvertsRunner::Configure("local"));
    EXPECT_TRUE(StandInAds::Instance().anyAvailable());
}

TEST_F(AdMediationTest, ProxyRoutesTheRequestEventsToTheManager) {
    Configure({Net("admob", true)});
    AdNetworkProxyController proxy;
    proxy.Init();
    // Init has already registered the listeners. If this call added a second set, each request
    // below would be handled twice and the list would hold more than two answers.
    proxy.RegisterAdNetworkEvents();  // twice: still one listener each
    EventAsync(PluginEvents::Ads::InitAdManager(R"({"VideoAds": ["admob"], "Banner": ["admob"]})"));
    Run(1);
    std::vector<bool> a;
    EventAsync(IsRewardVideoAdAvailableEvent(Recorder(a)));
    EventAsync(ShowRewardVideoAdsEvent(Recorder(a)));
    EventAsync(ShowBannerAdEvent{});
    Run(2);
    // The first answer is the availability; the second comes after the video has been watched to
    // its end.
    EXPECT_EQ(a, (std::vector<bool>{true, true}));
    EXPECT_EQ(StandInAds::Instance().shows("admob", AdKind::RewardedVideo), 1);
    EXPECT_EQ(StandInAds::Instance().banners().size(), 1u);
    proxy.DeInit();
    EventAsync(ShowRewardVideoAdsEvent(Recorder(a)));
    // The list keeps its two entries: once the listeners are gone the request gets no answer at
    // all, not even false.
    EXPECT_EQ(a.size(), 2u) << "no proxy: nobody answers";
}

// ---- placement rules ----

class AdPlacementsTest : public AdMediationTest {
protected:
    void SetUp() override {
        // The base fixture resets the singletons first, and the counters are then added to its
        // listeners. The manager is not initialised in these tests, so they count requests and no
        // advert plays.
        AdMediationTest::SetUp();
        Listen<ShowInterstisialAdsEvent>([this](ShowInterstisialAdsEvent&) { ++interstitials; });
        Listen<ShowBannerAdEvent>([this](ShowBannerAdEvent&) { ++bannerShows; });
        Listen<HideBannerAdEvent>([this](HideBannerAdEvent&) { ++bannerHides; });
        Listen<GameSettingsEvent>([this](GameSettingsEvent& e) {
            if (!e.IsGetEvent()) return;
            // Only the pair with the game mode key is filled in; other settings in the same
            // request keep their values.
            for (auto& p : *e.KeyPairs())
                if (p.key == GameSettingType::GameMode) p.val = mode;
            e.Callback()(*e.KeyPairs());
        });
    }
    int interstitials = 0, bannerShows = 0, bannerHides = 0, mode = 1;
};

TEST_F(AdPlacementsTest, MatchAsksForTheBannerAndForInterstitialsAfterEvenOvers) {
    struct Case {
        int mode;
        int autoSessionFrom;  // over after which the rest of the innings is simulated, or -1
        int expectedInterstitials;
    };
    // Overs 1..5 of two innings: counts 2 and 4 each innings, then the match end.
    for (const Case c : {Case{1, -1, 5}, Case{1, 3, 4}, Case{13, -1, 0}, Case{16, -1, 0}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        interstitials = bannerShows = 0;
        mode = c.mode;
        // The rules object is new in each round, so no count of overs carries over from the
        // previous case.
        Pavilo::AdPlacementsIngame rules;
        rules.Initialize();
        EventAsync(GameLoadingCompleted{});
        Run(0.5);
        // The banner is requested once in all four cases, also in modes 13 and 16, which get no
        // interstitial.
        EXPECT_EQ(bannerShows, 1);
        for (int innings = 0; innings < 2; ++innings) {
            for (int over = 1; over <= 5; ++over) {
                EventAsync(InGameEvents::OverCompletedEvent(false, over, false));
                // The automatic session starts after the event of its over, so that over still
                // counts as played. With 3 as the start, over 2 asks for an advert and over 4 does
                // not.
                if (innings == 0 && over == c.autoSessionFrom)
                    EventAsync(InGameEvents::AutoSession::StartAutoSessionEvent{});
            }
            // The session ends with the first innings, so the second is counted in full: 1 + 2 + 1
            // for the match end gives the expected 4.
            if (innings == 0 && c.autoSessionFrom >= 0)
                EventAsync(InGameEvents::AutoSession::OnAutoSessionCompleted{});
        }
        EventAsync(InGameEvents::MatchCompletedEvent{});
        Run(0.5);
        EXPECT_EQ(interstitials, c.expectedInterstitials);
        // Without the release, the rules of this round would still hear the events of the next.
        rules.Release();
    }
}

TEST_F(AdPlacementsTest, MenuHidesTheBannerAndAsksForAnInterstitialEveryFourthScreenEvent) {
    Pavilo::AdPlacementsMenu rules;
    rules.Initialize();
    Run(0.5);
    // Both hide requests come from starting the rules; no screen event has been raised yet.
    EXPECT_EQ(bannerHides, 2);
    std::vector<int> after;
    for (int i = 0; i < 9; ++i) {
        EventAsync(UIScreenEvent(1, static_cast<UIScreenEventType>(0)));
        Run(0.5);
        after.push_back(interstitials);
    }
    // The count rises at the fourth and the eighth event. The ninth changes nothing, so counting
    // starts again after each advert.
    EXPECT_EQ(after, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2}));
    rules.Release();
}

}  // namespace
}  // namespace cricket
