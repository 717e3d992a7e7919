// Menu widgets on small canvases with the real profile: energy display and its countdown,
// the coin counter, room card and series countdown, the marquee.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITestDriver.h"
#include "game/content/RewardInfo.h"
#include "game/core/Utils.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/menu/CardWidgets.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/ScrollWidgets.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

// Checks the menu widgets by building small node trees by hand, feeding them values or events,
// stepping frames and reading back texts, positions and flags. The fixture first brings up the
// application and the menu UI, then adds a bare canvas of its own for each test to hang nodes on.
// It also swaps the energy display's clock source for a flag that a test can turn off, and puts
// the old source back at the end. Tests that need a fixed date replace the series clock themselves
// and restore it in the same way.
class MenuWidgetsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Frame();                      // the application controllers start first
        LoadUI("UI Prefabs/MenuUI");  // its controller has the profile start
        Frame(5);
        canvas = engine::GameObject::Create("Canvas");
        canvas->UseTransform<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // The clock source is shared by all energy displays, so the old one is kept for TearDown.
        // The replacement captures this fixture and must not outlive it.
        savedClock = EnergyDisplay::ClockSource();
        EnergyDisplay::ClockSource() = [this] { return clockHasTime; };
    }
    void TearDown() override {
        // Restored before the base teardown, so nothing that runs there or in a later test calls a
        // lambda holding a dead fixture.
        EnergyDisplay::ClockSource() = savedClock;
        MenuTest::TearDown();
    }
    // The plain transform is replaced by a RectTransform before parenting, since size and anchored
    // position exist only on that type. Passing false to SetParent keeps the local values instead
    // of the world placement.
    engine::GameObject* Node(engine::GameObject* parent, const std::string& name,
                             engine::Vector2 size = {100, 40}) {
        auto* go = engine::GameObject::Create(name);
        auto* rt = go->UseTransform<engine::RectTransform>();
        rt->SetParent(parent->transform(), false);
        rt->SetSizeDelta(size);
        return go;
    }
    // Each text sits on a child node of its own. Widgets are not handed these labels, so the names
    // and parents used in a test are part of what it checks.
    engine::Text* Label(engine::GameObject* parent, const std::string& name) {
        return Node(parent, name)->AddComponent<engine::Text>();
    }
    engine::GameObject* canvas = nullptr;
    bool clockHasTime = true;
    std::function<bool()> savedClock;
};

TEST(EnergyCountDown, MinutesAndSecondsOfTheTimeLeft) {
    // Minutes and whole seconds, with the fraction cut off: 249 is 4 * 60 + 9, and 59.9 gives 59,
    // not 60. Below one second the text is empty. Minutes do not roll over into hours, so 3600
    // reads 60 : 00.
    const std::pair<float, const char*> table[] = {{210.0f, "03 : 30"}, {249.0f, "04 : 09"},
                                                   {59.9f, "00 : 59"},  {0.5f, ""},
                                                   {0.0f, ""},          {3600.0f, "60 : 00"}};
    for (auto [seconds, text] : table) EXPECT_EQ(EnergyDisplay::CountDownText(seconds), text);
}

TEST_F(MenuWidgetsTest, EnergyDisplayShowsTheEnergyAndCountsDownToTheNextPoint) {
    auto* go = Node(canvas, "EnergyDisplay");
    auto* value = Label(go, "EnergyValue");
    auto* holder = Node(go, "CountDown");
    auto* count = Label(holder, "CountDownTime");
    holder->SetActive(false);
    // Added after its labels, so the children are already in place when the component looks for
    // them.
    auto* d = go->AddComponent<EnergyDisplay>();
    d->maxEnergyLimit = 5;
    d->maxEnergyRegenTime = 600;

    d->OnEnergyValueReturned(5, 0);
    Frame();
    EXPECT_EQ(value->text(), "5/5");
    EXPECT_FALSE(holder->activeSelf()) << "full energy: no countdown";

    // The second value is in minutes: 3.5 is 210 seconds. The number changes within the call,
    // while the countdown is checked after a frame, when slightly less than 210 seconds remain and
    // the cut-off shows 03 : 29.
    d->OnEnergyValueReturned(4, 3.5);
    EXPECT_EQ(value->text(), "4/5");
    Frame();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(count->text(), "03 : 29");
    // Unscaled time: a paused game still counts.
    engine::Time::timeScale = 0;
    // The division is cut to a whole number, so one frame is added to cover the full minute. With
    // a step of 1/60 s that is about 3600 frames, leaving just under 150 seconds, which reads 02 :
    // 29.
    const int frames = static_cast<int>(60.0f / engine::Time::unscaledDeltaTime) + 1;
    Frame(frames);
    EXPECT_EQ(count->text(), "02 : 29");
    // The time scale is global, so it has to go back to 1 before the rest of the test and the
    // tests after it.
    engine::Time::timeScale = 1;

    // A countdown that ends below the cap hides itself; a new point updates only the number.
    d->timeLeft = 0.01f;
    // Two frames are enough to use up a hundredth of a second. Energy is still 4 of 5 here, so it
    // is the expired time that hides the holder, not a full bar.
    Frame(2);
    EXPECT_FALSE(holder->activeSelf());
    // The stored stat is set before the event goes out, so both agree on 5 whichever of them the
    // display reads.
    SetStat(UserStats::Energy, 5);
    EventAsync(UserProfileEvent(static_cast<int>(UserStats::Energy), 5, true));
    EXPECT_EQ(value->text(), "5/5");
    EXPECT_EQ(d->timeLeft, 0.0f);
    // The value 3 differs from the 5 on display, so a handler that skipped the key check would
    // show 3/5.
    EventAsync(UserProfileEvent(static_cast<int>(UserStats::Coins), 3, true));
    EXPECT_EQ(value->text(), "5/5") << "other keys are ignored";
}

TEST_F(MenuWidgetsTest, EnergyCountdownWaitsForTheServerClock) {
    // Only this display asks: the menu's title bars carry displays of their own.
    for (auto* other : engine::FindObjectsOfType<EnergyDisplay>(true))
        other->gameObject()->SetActive(false);
    // Turned off before the display exists, so its very first request already happens without a
    // server time.
    clockHasTime = false;
    int asked = 0;
    // Answers within the request itself: 3 points and 2 minutes to the next one. The counter tells
    // how often the display asked.
    Listen<Energy::GetTimeToRegen>([&](Energy::GetTimeToRegen& e) {
        ++asked;
        e.callback(3, 2.0);
    });
    auto* go = Node(canvas, "EnergyDisplay");
    auto* value = Label(go, "EnergyValue");
    auto* holder = Node(go, "CountDown");
    auto* count = Label(holder, "CountDownTime");
    holder->SetActive(false);
    // Kept inactive while the component is added and its limits are set, so that the display first
    // comes alive with 5 and 600 in place.
    go->SetActive(false);
    auto* d = go->AddComponent<EnergyDisplay>();
    d->maxEnergyLimit = 5;
    d->maxEnergyRegenTime = 600;
    go->SetActive(true);
    Frame(3);
    // Three frames without a clock bring one request, not one per frame. The energy number from
    // the answer is shown, but its 2 minutes are not counted down.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(value->text(), "3/5");
    EXPECT_FALSE(holder->activeSelf());
    clockHasTime = true;
    Frame();
    EXPECT_EQ(asked, 2) << "asked again once the clock has its time";
    EXPECT_TRUE(holder->activeSelf());
    // The second answer restarts from 2 minutes, or 120 seconds. One frame later just under that
    // is left, hence 01 : 59.
    EXPECT_EQ(count->text(), "01 : 59");
}

TEST_F(MenuWidgetsTest, CoinCounterCountsCreditsAndEndsOnTheBalance) {
    // The balance is set before the ticker is added, because the ticker takes its starting number
    // from the profile.
    SetStat(UserStats::Coins, 1000);
    auto* go = Node(canvas, "Coins");
    auto* value = Label(go, "CoinsValue");
    auto* ticker = go->AddComponent<CoinsTicker>();
    Frame();
    ASSERT_EQ(value->text(), "1000");

    // Sends a credit as a reward event, the way the ticker hears of new coins. The first counting
    // step is visible as soon as the call returns; the later ones come with the frames.
    auto credit = [](int amount) {
        auto data = std::make_shared<RewardValData>();
        data->Add(RewardType::SoftCurrency, amount);
        EventAsync(UserProfileRewardEvent(data));
    };
    credit(1);
    EXPECT_EQ(value->text(), "1001") << "one coin counts in one step";
    Frame();

    credit(-200);  // 4 per frame
    EXPECT_EQ(value->text(), "997");
    Frame();
    EXPECT_EQ(value->text(), "993");
    // From 1001 down to 801 is 200 coins, or 50 steps of 4. Two are done by now, so 60 frames
    // cover the other 48 with room to spare.
    Frame(60);
    EXPECT_EQ(value->text(), "801");
    EXPECT_FALSE(ticker->IsCounting());

    // Two counts overlap: the total takes both credits.
    credit(500);
    Frame(10);
    // Sent after 10 frames, while the 500 is still being counted. The end value is 801 + 500 + 300
    // = 1601; a second count that dropped the rest of the first would end lower.
    credit(300);
    Frame(120);
    EXPECT_EQ(value->text(), "1601");
    EXPECT_EQ(Stat(UserStats::Coins), 1601);

    // While hidden the new total is set at once.
    go->SetActive(false);
    // Called directly and checked without a frame, since a hidden widget gets no updates to count
    // with: 1601 + 50 = 1651.
    ticker->updateCoins(50, false);
    EXPECT_EQ(value->text(), "1651");
}

TEST(SeriesCountDown, StateByTimeLeft) {
    // Plain second counts, with the series open for ten days. Each case gives the time left, and
    // the current time is worked out as end minus that.
    const std::time_t start = 1'000'000, day = 86400;
    const std::time_t end = start + 10 * day;
    struct Case {
        std::time_t left;  // end - now
        const char* text;
        bool interactable;
    } cases[] = {
        {5 * day + 2 * 3600, "Expires in 05 days ", true},
        {2 * day, "Expires in 02 days ", true},
        // Between one and two days the day is still shown.
        {day + 23 * 3600, "Expires in 01 days ", true},
        {day, "Expires in 01 days ", true},
        {23 * 3600, "23:00:00", true},
        {3 * 3600 + 5 * 60, "03:05:00", true},
        {0, "00:00:00", true},
        {-1, "Event Ended", false},
    };
    // From one full day upwards only whole days are shown, so 5 days and 2 hours reads 05 days.
    // Below that the text is hours, minutes and seconds. The end second itself still counts as
    // open; one second later the series has ended and the button is off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        auto s = DateCountDown::StateAt(end - c.left, start, end);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.interactable, c.interactable);
    }
    auto early = DateCountDown::StateAt(start - 1, start, end);
    EXPECT_EQ(early.text, "Coming Soon");
    EXPECT_FALSE(early.interactable);

    EXPECT_FALSE(DateCountDown::ParseLocal("not a date"));
    // The whole text must parse: a valid date followed by anything else is refused rather than cut
    // short.
    EXPECT_FALSE(DateCountDown::ParseLocal("2026-12-27 10:00:00 junk"));
    auto a = DateCountDown::ParseLocal("2026-12-27 10:00:00");
    // A T between date and time is accepted as well as a space, and missing seconds count as zero,
    // so both texts give the same moment.
    auto b = DateCountDown::ParseLocal("2026-12-27T10:00");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
}

// The main menu's games-service icon, tinted by the sign-in state each time it is shown.
TEST_F(MenuWidgetsTest, GamesServiceIconFollowsTheSignIn) {
    bool signedIn = false;
    int asked = 0;
    // Answers with the current value of signedIn at the time of the request, so changing the
    // variable changes the next answer.
    Listen<PluginEvents::Social::GPGS::IsLoggedIn>([&](PluginEvents::Social::GPGS::IsLoggedIn& e) {
        ++asked;
        e.callback(signedIn);
    });
    auto* holder = engine::UITestDriver::Find("GPGSIconHolder", true);
    ASSERT_NE(holder, nullptr) << "placed in the main menu's title bar";
    auto* icon = Utils::FindChildGameObject(holder->transform(), "GPGSIcon", true)
                     ->GetComponent<engine::Image>();
    const engine::Color on{180 / 255.0f, 205 / 255.0f, 46 / 255.0f, 1},
        off{109 / 255.0f, 109 / 255.0f, 109 / 255.0f, 1};
    for (bool state : {true, false, true}) {
        SCOPED_TRACE(state);
        signedIn = state;
        // Switched off first so that the second call is a real change to active; setting an
        // already active object active would trigger nothing. The request and the tint both happen
        // inside that call, as no frame runs before the check.
        holder->SetActive(false);
        holder->SetActive(true);
        EXPECT_EQ(icon->color(), state ? on : off);
    }
    // One request for each of the three times the holder was shown. The third state returns to
    // signed in, so a tint that could only change once would fail.
    EXPECT_EQ(asked, 3);

    // Without an icon the answer says so.
    auto* bare = Node(canvas, "BareChecker");
    // Inactive while the component is added, so the check runs only after the log capture has
    // begun. The message carries the object's own name.
    bare->SetActive(false);
    bare->AddComponent<Presentation::GPGSIconChecker>();
    engine::LogCapture log;
    bare->SetActive(true);
    EXPECT_TRUE(log.Contains("BareChecker - GPGS Icon not found (or) image component is null"));
}

TEST_F(MenuWidgetsTest, SeriesCardRefreshesEverySecond) {
    std::time_t now = 5000;
    auto saved = DateCountDown::Clock();
    // The clock is shared and the lambda refers to a local variable, so the saved one must be back
    // before this test returns.
    DateCountDown::Clock() = [&] { return now; };
    auto* card = Node(canvas, "Series");
    card->AddComponent<engine::Image>();
    auto* button = card->AddComponent<engine::Button>();
    auto* timer = Node(card, "ExpireTimer");
    auto* text = Label(timer, "Text");
    // The countdown sits on the timer node, while the button it switches on and off belongs to the
    // card above it.
    auto* cd = timer->AddComponent<DateCountDown>();
    cd->startingDate = 0;
    cd->endingDate = 5002;
    // Called directly to get a text without waiting for the refresh: 5002 - 5000 leaves 2 seconds.
    cd->CalculateDateDiff();
    EXPECT_EQ(text->text(), "00:00:02");
    EXPECT_TRUE(button->interactable());
    now = 5003;
    // Enough frames for a little over one second, so the widget's own refresh has to come round
    // once. Frames do not move the replaced clock; only the new value of now, one second past the
    // end, changes the result.
    Frame(static_cast<int>(1.0f / engine::Time::deltaTime) + 2);
    EXPECT_EQ(text->text(), "Event Ended");
    EXPECT_FALSE(button->interactable());
    DateCountDown::Clock() = saved;
}

// A series dated by times of day alone runs every day: it counts down to its end today and,
// past midnight, starts over on the new day instead of ending.
TEST_F(MenuWidgetsTest, DailySeriesCountsDownToTheEndOfEachDay) {
    // Expected moments go through the same local parsing as the widget's, so the results do not
    // depend on the machine's time zone. It dereferences the result at once and is only for texts
    // known to parse.
    const auto at = [](const char* text) { return *DateCountDown::ParseLocal(text); };
    std::time_t now = at("2026-12-29 21:30:00");
    auto saved = DateCountDown::Clock();
    DateCountDown::Clock() = [&] { return now; };

    struct Case {
        const char* text;
        const char* expected;  // local date and time, or null for none
    } cases[] = {
        {"23:59:59", "2026-12-29 23:59:59"},
        {"18:00", "2026-12-29 18:00:00"},
        {"2026-12-31 23:59:59", "2026-12-31 23:59:59"},  // a full date keeps its day
        {"25:00:00", nullptr},
        {"23:59:59 junk", nullptr},
    };
    // A time of day is placed on the day of now, even when it has already passed: 18:00 at 21:30
    // stays on the 29th and does not move to the 30th. An hour of 25 and trailing text give no
    // result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = DateCountDown::ParseLocalOn(c.text, now);
        if (c.expected) {
            ASSERT_TRUE(t);
            EXPECT_EQ(*t, at(c.expected));
        } else {
            EXPECT_FALSE(t);
        }
    }

    auto* card = Node(canvas, "Series");
    card->AddComponent<engine::Image>();
    auto* button = card->AddComponent<engine::Button>();
    auto* timer = Node(card, "ExpireTimer");
    auto* text = Label(timer, "Text");
    auto* cd = timer->AddComponent<DateCountDown>();
    // Bounds given as times only. At 21:30:00 the way to 23:59:59 is 2 hours, 29 minutes and 59
    // seconds.
    cd->SetData("00:00:00", "23:59:59");
    cd->CalculateDateDiff();
    EXPECT_EQ(text->text(), "02:29:59");
    EXPECT_TRUE(button->interactable());
    now = at("2026-12-30 00:00:01");
    // SetData is not called again, so the bounds have to be placed on the current day at each
    // calculation. Fixed at SetData, they would still mean the 29th and the series would be over.
    cd->CalculateDateDiff();
    EXPECT_EQ(text->text(), "23:59:58") << "the next day's chase, not Event Ended";
    EXPECT_TRUE(button->interactable());

    // An evening series is not open yet in the morning, and opens on the day.
    cd->SetData("18:00:00", "23:59:59");
    now = at("2026-12-30 09:00:00");
    cd->CalculateDateDiff();
    EXPECT_EQ(text->text(), "Coming Soon");
    EXPECT_FALSE(button->interactable());
    now = at("2026-12-30 18:00:00");
    // The opening second already counts as open: at exactly 18:00:00 the button works and 5:59:59
    // is left.
    cd->CalculateDateDiff();
    EXPECT_EQ(text->text(), "05:59:59");
    EXPECT_TRUE(button->interactable());
    DateCountDown::Clock() = saved;
}

TEST_F(MenuWidgetsTest, RoomCardShowsItsDefaults) {
    auto* card = Node(canvas, "Room");
    // The overs text lies one level deeper, in a Text node under Overs, while the other labels are
    // direct children of the card.
    auto* overs = Label(Node(card, "Overs"), "Text");
    auto* coins = Label(card, "CoinsValue");
    auto* fee = Label(card, "EntryFee");
    auto* online = Label(card, "OnlinePlayers");
    auto* room = card->AddComponent<Presentation::RoomInfo>();
    // No field of the room is set, so after its first frame the labels show the component's own
    // default values.
    Frame();
    EXPECT_EQ(overs->text(), "3 OVERS MATCH");
    EXPECT_EQ(coins->text(), "200 COINS");
    EXPECT_EQ(fee->text(), "ENTRY FEE : 100 COINS");
    room->SetPlayerOnline(42);
    EXPECT_EQ(online->text(), "PLAYERS ONLINE : 42");
}

TEST_F(MenuWidgetsTest, MarqueeSpacesItsElementsAndWrapsThem) {
    auto* strip = Node(canvas, "Strip", {300, 40});
    // Inactive until the items and the gap are set, because the layout is done when the strip
    // becomes active.
    strip->SetActive(false);
    std::vector<engine::RectTransform*> items;
    for (const char* n : {"A", "B", "C"})
        items.push_back(
            dynamic_cast<engine::RectTransform*>(Node(strip, n, {100, 40})->transform()));
    auto* w = strip->AddComponent<AutoScrollWidget>();
    w->gapBetweenItems = 20;
    strip->SetActive(true);
    // Each start is the previous one plus width and gap: 100 + 20 gives 0, 120 and 240.
    EXPECT_FLOAT_EQ(items[0]->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(items[1]->anchoredPosition().x, 120);
    EXPECT_FLOAT_EQ(items[2]->anchoredPosition().x, 240);
    // Sixty frames move the first item by 120, so 2 units per frame. At exactly -120 it is one
    // whole slot out to the left and still not moved back; the wrap comes on the next frame.
    Frame(60);
    EXPECT_FLOAT_EQ(items[0]->anchoredPosition().x, -120);
    Frame();
    EXPECT_FLOAT_EQ(items[0]->anchoredPosition().x, 240) << "re-enters at the last element's start";

    auto* empty = Node(canvas, "Empty", {300, 40});
    empty->SetActive(false);
    auto* still = empty->AddComponent<AutoScrollWidget>();
    empty->SetActive(true);
    // A strip without children has nothing to move, so scrolling stays off.
    EXPECT_FALSE(still->_canScroll);
}

TEST_F(MenuWidgetsTest, ListHotZoneScrollsOnlyWhileACardIsDragged) {
    auto* list = Node(canvas, "SquadList", {300, 400});
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    auto* barGo = Node(list, "Scrollbar", {20, 400});
    auto* bar = barGo->AddComponent<engine::Scrollbar>();
    bar->SetValueWithoutNotify(0.5f);
    auto* card = Node(canvas, "MovableCard");
    // The card being active is what stands for a drag in progress, so the first pointer entry
    // below must not start anything.
    card->SetActive(false);
    auto* zone = Node(list, "TopZone")->AddComponent<AutoSmoothScroll>();
    zone->topSide = true;
    zone->currentScrollBar = bar;
    zone->_movablePrefab = card;
    engine::PointerEventData e;

    zone->OnPointerEnter(e);
    Frame(10);
    EXPECT_FALSE(zone->canScroll);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f) << "no card dragged: nothing moves";

    card->SetActive(true);
    // The pointer has to enter again, since the card is looked at on entry. Vertical scrolling of
    // the list is then allowed until the pointer leaves.
    zone->OnPointerEnter(e);
    EXPECT_TRUE(scroll->vertical);
    Frame(10);
    EXPECT_GT(bar->value(), 0.5f) << "eases toward the top";
    zone->OnPointerExit(e);
    EXPECT_FALSE(scroll->vertical);
    // Leaving stops the easing where it is: the bar keeps its value over further frames and does
    // not return to 0.5.
    const float held = bar->value();
    Frame(5);
    EXPECT_FLOAT_EQ(bar->value(), held);
}

// The reel rises by itself at its speed, goes back to y = 0 on request and takes no drag.
TEST_F(MenuWidgetsTest, SelfScrollingListRisesByItselfAndRefusesTheHand) {
    // Needed for simulated pointer input to hit anything on this canvas; the image on each list
    // gives the ray something to hit.
    canvas->AddComponent<engine::GraphicRaycaster>();
    canvas->GetComponent<engine::Canvas>()->SetSortingOrder(100);  // above the menu
    auto makeList = [&](const std::string& name, float x) {
        auto* list = Node(canvas, name, {300, 200});
        dynamic_cast<engine::RectTransform*>(list->transform())->SetAnchoredPosition({x, 0});
        list->AddComponent<engine::Image>();
        auto* scroll = list->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->vertical = true;
        // Without limits or inertia the content stays where it was put, so a measured change comes
        // from the reel or the drag and not from springing back or gliding on.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        auto* content = Node(list, "Content", {300, 900});
        scroll->SetContent(dynamic_cast<engine::RectTransform*>(content->transform()));
        return list;
    };
    // The control for the drag check at the end. At 300 wide, centres at -320 and 320 keep the two
    // lists from overlapping.
    auto* plain = makeList("PlainList", -320.0f);
    auto* list = makeList("Reel", 320.0f);
    auto* reel = list->AddComponent<InfinitScroll>();
    reel->scrollSpeed = 120.0f;
    Frame();
    ASSERT_NE(reel->contentRecttransform, nullptr) << "the scroll view's content, taken at start";
    auto* content = reel->contentRecttransform;

    const engine::Vector3 still = content->position();
    Frame(10);
    EXPECT_EQ(content->position().y, still.y) << "nothing moves until it is told to";
    reel->startScrolling = true;
    float expected = still.y;
    for (int i = 0; i < 30; ++i) {
        Frame();
        // Summed frame by frame with the smoothed step instead of a fixed total. At 1/60 s, 30
        // frames make 60 units, well above the 40 asked for below.
        expected += 120.0f * engine::Time::smoothDeltaTime;
    }
    EXPECT_NEAR(content->position().y, expected, 0.5f);
    EXPECT_GT(content->position().y, still.y + 40.0f);
    // x and z are moved off their old values first, so a reset that touched more than y would
    // show.
    content->SetPosition({content->position().x + 7.0f, content->position().y, 3.0f});
    const engine::Vector3 before = content->position();
    reel->ResetContentPos();
    EXPECT_FLOAT_EQ(content->position().y, 0.0f);
    EXPECT_FLOAT_EQ(content->position().x, before.x);
    EXPECT_FLOAT_EQ(content->position().z, before.z);

    // A drag moves a plain list but not the reel.
    reel->startScrolling = false;
    auto dragged = [](engine::GameObject* go) {
        auto* c = go->GetComponent<engine::ScrollRect>()->content();
        const float y = c->anchoredPosition().y;
        const engine::Vector2 from = engine::UITestDriver::ScreenCenter(go);
        engine::UITestDriver::Drag(from, from + engine::Vector2(0, 80), 8);
        return c->anchoredPosition().y - y;
    };
    // Checked first, because the zero for the reel means something only if the same drag does move
    // an ordinary list.
    EXPECT_GT(std::fabs(dragged(plain)), 20.0f) << "the drag reaches the lists";
    EXPECT_FLOAT_EQ(dragged(list), 0.0f);
}

// Pointer hits are taken from the images, the texts or both below it, inactive ones included.
TEST_F(MenuWidgetsTest, RaycastRemoverStopsHitsOnWhatItIsSetFor) {
    struct Case {
        bool image, text;
    };
    for (const Case c :
         {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "image " << c.image << ", text " << c.text);
        auto* row = Node(canvas, "Row", {400, 80});
        row->AddComponent<engine::Image>();
        Node(row, "Badge")->AddComponent<engine::Image>();
        Label(row, "Caption");
        auto* hidden = Node(row, "Hidden");
        hidden->AddComponent<engine::Image>();
        Label(hidden, "HiddenCaption");
        Node(hidden, "HiddenIcon")->AddComponent<engine::Image>();
        hidden->SetActive(false);
        auto* remover = row->AddComponent<RemoveRaycastTarget_UI>();
        remover->image = c.image;
        remover->text = c.text;
        engine::LogCapture log;
        remover->RemoveRaycast();
        // Walks inactive children too. A kind that is not selected must keep its raycast target
        // on, so the last case, with neither set, expects no change at all.
        for (auto* i : row->GetComponentsInChildren<engine::Image>(true))
            EXPECT_EQ(i->raycastTarget, !c.image) << i->gameObject()->name;
        for (auto* t : row->GetComponentsInChildren<engine::Text>(true))
            EXPECT_EQ(t->raycastTarget, !c.text) << t->gameObject()->name;
        // Four images are the row, Badge, Hidden and HiddenIcon; two texts are Caption and
        // HiddenCaption. The capture is new for each case, and the count of all Found lines shows
        // that nothing is logged for a kind not selected.
        EXPECT_EQ(log.Count("Found Images...4"), c.image ? 1 : 0);
        EXPECT_EQ(log.Count("Found Text Objects...2"), c.text ? 1 : 0);
        EXPECT_EQ(log.Count("Found "), (c.image ? 1 : 0) + (c.text ? 1 : 0));
        engine::Destroy(row);
        Frame();
    }
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// The profile widgets hear the profile while they live and leave the bus when they go.
TEST_F(MenuWidgetsTest, ProfileWidgetsLeaveTheBusWhenDestroyed) {
    auto* energyGo = Node(canvas, "EnergyDisplay");
    Label(energyGo, "EnergyValue");
    auto* energy = energyGo->AddComponent<EnergyDisplay>();
    auto* coinsGo = Node(canvas, "Coins");
    Label(coinsGo, "CoinsValue");
    auto* coins = coinsGo->AddComponent<CoinsTicker>();
    Frame();
    auto& bus = EventManager::Instance();
    // Asks whether an owner listens for profile events and for reward events, in that order. The
    // lambdas bound here were never registered, so a match rests on the owner's address.
    auto hears = [&bus](const void* owner) {
        return std::pair{bus.HasListener(EventManager::EventDelegate<UserProfileEvent>::Bind(
                             owner, [](UserProfileEvent&) {})),
                         bus.HasListener(EventManager::EventDelegate<UserProfileRewardEvent>::Bind(
                             owner, [](UserProfileRewardEvent&) {}))};
    };
    EXPECT_EQ(hears(energy), std::pair(true, false));
    EXPECT_EQ(hears(coins), std::pair(false, true));
    engine::Destroy(energyGo);
    engine::Destroy(coinsGo);
    // Destruction is carried out by the time this frame ends. After it the two pointers serve only
    // as addresses to look up and must not be dereferenced.
    Frame();
    EXPECT_EQ(hears(energy), std::pair(false, false));
    EXPECT_EQ(hears(coins), std::pair(false, false));
    SetStat(UserStats::Energy, 3);
    auto data = std::make_shared<RewardValData>();
    data->Add(RewardType::SoftCurrency, 10);
    // A credit is sent once more with both widgets gone. No value is compared; the event and the
    // following frame just have to run through without reaching them.
    EventAsync(UserProfileRewardEvent(data));
    Frame();
}

}  // namespace cricket::uitest
