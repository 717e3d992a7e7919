/*
 * Pins down the delivery rules of the event bus: order, nesting, queueing, changes made while an
 * event is under way, and failing listeners. Rules that fit a short script are rows of a table,
 * run on an emptied bus with three probes, and the whole journal is compared. Separate tests cover
 * events kept by shared pointer, subscription lists that end with their owner, and once-only
 * listeners. TriggerEvent delivers before it returns, while QueueEvent holds the event until
 * Update drains the queue.
 */
#include <algorithm>
#include <stdexcept>

#include "BusFixture.h"
#include "game/base/EventSubscriptions.h"

namespace cricket::bustest {
namespace {

struct DeliveryCase {
    const char* name;
    // Sets up listeners among the probes "p", "q", "r" and raises events.
    std::function<void(EventManager&, Probe& p, Probe& q, Probe& r)> act;
    Journal expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const DeliveryCase& c, std::ostream* os) { *os << c.name; }

EvA A(int v) {
    EvA e;
    e.value = v;
    return e;
}

const DeliveryCase kDelivery[] = {
    {"duplicate_subscription_heard_once_and_removed_by_one_remove",
     [](EventManager& bus, Probe& p, Probe&, Probe&) {
         bus.AddListener(&p, &Probe::OnA);
         // The second subscription is ignored, which is why the event is heard once and a single
         // removal leaves the class without listeners.
         bus.AddListener(&p, &Probe::OnA);
         bus.TriggerEvent(A(1));
         bus.RemoveListener(&p, &Probe::OnA);
         EXPECT_FALSE(bus.HasListener(&p, &Probe::OnA));
         EXPECT_FALSE(bus.HasListeners<EvA>());
     },
     {"p:A=1"}},
    {"derived_event_reaches_only_its_own_class",
     [](EventManager& bus, Probe& p, Probe& q, Probe&) {
         bus.AddListener(&p, &Probe::OnA);
         bus.AddListener(&q, &Probe::OnB);
         // Listeners are looked up by the exact event class. EvB derives from EvA, yet p,
         // subscribed to EvA, hears nothing of it.
         bus.TriggerEvent(EvB{});
         bus.TriggerEvent(A(2));
     },
     {"q:B", "p:A=2"}},
    {"subscribed_during_delivery_hears_the_next_event_only",
     [](EventManager& bus, Probe& p, Probe& q, Probe&) {
         // The chain is fixed when the event is raised, so q misses A(1). The hook runs again for
         // A(2) and its repeated subscription has no effect.
         p.hook = [&] { bus.AddListener(&q, &Probe::OnA); };
         bus.AddListener(&p, &Probe::OnA);
         bus.TriggerEvent(A(1));
         bus.TriggerEvent(A(2));
     },
     {"p:A=1", "p:A=2", "q:A=2"}},
    {"removed_later_in_chain_still_hears_the_current_event",
     [](EventManager& bus, Probe& p, Probe& q, Probe&) {
         // The same fixed chain seen from the other side: q is removed while A(1) is being
         // delivered, still hears it, and misses A(2).
         p.hook = [&] { bus.RemoveListener(&q, &Probe::OnA); };
         bus.AddListener(&p, &Probe::OnA);
         bus.AddListener(&q, &Probe::OnA);
         bus.TriggerEvent(A(1));
         bus.TriggerEvent(A(2));
     },
     {"p:A=1", "q:A=1", "p:A=2"}},
    {"nested_raise_completes_before_the_next_listener",
     [](EventManager& bus, Probe& p, Probe& q, Probe& r) {
         p.hook = [&] { bus.TriggerEvent(EvC{}); };
         bus.AddListener(&p, &Probe::OnA);
         bus.AddListener(&q, &Probe::OnA);
         bus.AddListener(&r, &Probe::OnC);
         bus.TriggerEvent(A(1));
     },
     {"p:A=1", "r:C", "q:A=1"}},
    {"queued_during_drain_delivered_in_the_same_drain",
     [](EventManager& bus, Probe& p, Probe& q, Probe& r) {
         // The new event joins the end of the queue, behind the EvB already waiting, so C comes
         // last but still within this Update.
         p.hook = [&] { bus.QueueEvent(EvC{}); };
         bus.AddListener(&p, &Probe::OnA);
         bus.AddListener(&q, &Probe::OnB);
         bus.AddListener(&r, &Probe::OnC);
         bus.QueueEvent(A(1));
         bus.QueueEvent(EvB{});
         bus.Update();
         EXPECT_EQ(bus.queuedCount(), 0u);
     },
     {"p:A=1", "q:B", "r:C"}},
    {"queued_without_listener_never_delivered",
     [](EventManager& bus, Probe& p, Probe&, Probe&) {
         // With no listener for the class the event is refused and false returned. Subscribing
         // afterwards does not bring it back.
         EXPECT_FALSE(bus.QueueEvent(A(1)));
         bus.AddListener(&p, &Probe::OnA);
         bus.Update();
         EXPECT_TRUE(bus.QueueEvent(A(2)));
         bus.Update();
     },
     {"p:A=2"}},
    {"class_losing_its_listeners_before_the_drain_is_discarded",
     [](EventManager& bus, Probe& p, Probe&, Probe&) {
         bus.AddListener(&p, &Probe::OnA);
         EXPECT_TRUE(bus.QueueEvent(A(1)));
         bus.RemoveListener(&p, &Probe::OnA);
         // This drain finds no listener for A(1) and discards it, so the later subscription and
         // second drain deliver nothing.
         bus.Update();
         bus.AddListener(&p, &Probe::OnA);
         bus.Update();
     },
     {}},
    {"release_drops_listeners_and_queued_events",
     [](EventManager& bus, Probe& p, Probe&, Probe&) {
         bus.AddListener(&p, &Probe::OnA);
         EXPECT_TRUE(bus.QueueEvent(A(1)));
         // Release empties the bus but does not replace the object, so references to it stay
         // usable.
         EventManager* before = &EventManager::Instance();
         bus.Release();
         EXPECT_EQ(before, &EventManager::Instance());
         EXPECT_FALSE(bus.QueueEvent(A(2)));
         bus.AddListener(&p, &Probe::OnA);
         bus.Update();
         EXPECT_TRUE(bus.QueueEvent(A(3)));
         bus.Update();
     },
     {"p:A=3"}},
    {"release_inside_a_drain_stops_it",
     [](EventManager& bus, Probe& p, Probe&, Probe&) {
         // The hook runs during A(1) and empties the queue, so A(2) is gone before the drain gets
         // to it.
         p.hook = [&] { bus.Release(); };
         bus.AddListener(&p, &Probe::OnA);
         bus.QueueEvent(A(1));
         bus.QueueEvent(A(2));
         bus.Update();
     },
     {"p:A=1"}},
    {"free_functions_and_bound_callables_are_listeners_too",
     [](EventManager& bus, Probe& p, Probe&, Probe&) {
         // A plain function pointer cannot capture, so the journal is reached through a static,
         // set again when the row runs.
         static Journal* j = nullptr;
         j = p.journal;
         EventManager::EventDelegate<EvC> free(+[](EvC&) { j->push_back("free:C"); });
         bus.AddListener(free);
         bus.AddListener(free);
         int token = 0;
         auto bound = EventManager::EventDelegate<EvC>::Bind(
             &token, [&p](EvC&) { p.journal->push_back("bound:C"); });
         bus.AddListener(bound);
         // A bound listener is identified by its token and not by its callable. This one counts as
         // a duplicate of the one before, and the removal below finds that one although it passes
         // a different lambda.
         bus.AddListener(EventManager::EventDelegate<EvC>::Bind(&token, [](EvC&) {}));
         bus.TriggerEvent(EvC{});
         bus.RemoveListener(free);
         bus.RemoveListener(EventManager::EventDelegate<EvC>::Bind(&token, [](EvC&) {}));
         EXPECT_FALSE(bus.HasListeners<EvC>());
     },
     {"free:C", "bound:C"}},
};

class Delivery : public BusTest, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(Delivery, DeliversInOrder) {
    Probe& p = MakeProbe("p");
    Probe& q = MakeProbe("q");
    Probe& r = MakeProbe("r");
    GetParam().act(bus(), p, q, r);
    EXPECT_EQ(journal, GetParam().expected);
}
// Row names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EventManager, Delivery, ::testing::ValuesIn(kDelivery),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusTest, NoListenersWarningNamesTheClassAndListenerThatLeftKeepsDeliveryWhole) {
    Probe& p = MakeProbe("p");
    Probe& q = MakeProbe("q");
    // The only listener unsubscribes itself; the delivery ends normally.
    p.hook = [&] { bus().RemoveListener(&p, &Probe::OnC); };
    bus().AddListener(&p, &Probe::OnC);
    bus().TriggerEvent(EvC{});
    EXPECT_FALSE(bus().HasListeners<EvC>());
    // The warning depends on the listeners present when the event is raised. This raise began with
    // one, so its leaving during delivery causes no warning; the next raise finds none.
    EXPECT_FALSE(log.Contains("has no listeners"));
    bus().TriggerEvent(EvC{});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Event: bustest.EvC has no listeners"));
    EXPECT_EQ(journal, (Journal{"p:C"}));
    (void)q;
}

TEST_F(BusTest, RequestAnsweredInsideTheRaiseOrAtTheDrain) {
    Probe& p = MakeProbe("p");
    bus().AddListener(&p, &Probe::OnRequest);
    int answer = 0;
    Request now;
    now.callback = [&](int v) { answer = v; };
    // EventAsync delivers inside the call, whereas EventSync queues until the drain. Go by this
    // behaviour and not by the names.
    EventAsync(now);
    EXPECT_EQ(answer, 42);

    answer = 0;
    auto later = std::make_shared<Request>();
    later->callback = [&](int v) { answer = v; };
    EventSync(later);
    EXPECT_EQ(answer, 0);
    bus().Update();
    EXPECT_EQ(answer, 42);
}

TEST_F(BusTest, KeptEventQueuedTwiceIsHeardWithTheValuesItHoldsAtTheDrain) {
    Probe& p = MakeProbe("p");
    bus().AddListener(&p, &Probe::OnA);
    auto kept = std::make_shared<EvA>();
    kept->value = 1;
    EventSync(kept);
    kept->value = 2;
    // The queue holds the pointer and not a copy. Both entries refer to one object, so the drain
    // reads 3 twice and the values 1 and 2 are never heard.
    EventSync(kept);
    kept->value = 3;
    bus().Update();
    EXPECT_EQ(journal, (Journal{"p:A=3", "p:A=3"}));
}

TEST_F(BusTest, ListenerDestroyedAfterReleaseIsNeverCalled) {
    auto gone = std::make_unique<Probe>(Probe{"gone", &journal, {}});
    bus().AddListener(gone.get(), &Probe::OnA);
    bus().QueueEvent(A(1));
    bus().Release();  // the scene ends without the listener unsubscribing
    gone.reset();
    // Had Release kept the listener, this raise would call through a pointer to a destroyed probe.
    bus().TriggerEvent(A(2));
    bus().Update();
    EXPECT_TRUE(journal.empty());
}

// An owner with a subscription list: going away removes exactly what it added.
struct Subscriber : Probe {
    // A member of the derived class is destroyed before the base, so the probe's name and journal
    // still exist while its listeners are being removed.
    EventSubscriptions subscriptions;
};

TEST_F(BusTest, SubscriptionListRemovesItsOwnListenersOnly) {
    Probe& other = MakeProbe("other");
    bus().AddListener(&other, &Probe::OnA);
    auto owner = std::make_unique<Subscriber>();
    owner->name = "owner";
    owner->journal = &journal;
    // Add subscribes on the bus and also notes the subscription in the list, which is how the list
    // later knows what to remove.
    owner->subscriptions.Add(owner.get(), &Probe::OnA);
    owner->subscriptions.Add(owner.get(), &Probe::OnC);
    bus().TriggerEvent(A(1));
    owner.reset();
    bus().TriggerEvent(A(2));
    bus().TriggerEvent(EvC{});
    EXPECT_EQ(journal, (Journal{"other:A=1", "owner:A=1", "other:A=2"}));
    EXPECT_FALSE(bus().HasListeners<EvC>());

    // Cleared by hand, after the bus already dropped everything, and used again.
    Subscriber again;
    again.name = "again";
    again.journal = &journal;
    again.subscriptions.Add(&again, &Probe::OnC);
    bus().Release();
    // Clearing has to cope with entries the bus no longer knows, and must leave the list ready for
    // use again.
    again.subscriptions.Clear();
    EXPECT_TRUE(again.subscriptions.empty());
    again.subscriptions.Add(&again, &Probe::OnC);
    bus().TriggerEvent(EvC{});
    EXPECT_EQ(journal.back(), "again:C");

    // A copied owner (a component cloned from a template) starts with no listeners, and going
    // away leaves the original's in place; so does assigning over a list.
    {
        Subscriber copy = again;
        EXPECT_TRUE(copy.subscriptions.empty());
        copy.subscriptions = again.subscriptions;
        EXPECT_TRUE(copy.subscriptions.empty());
    }
    bus().TriggerEvent(EvC{});
    EXPECT_EQ(journal.back(), "again:C");
    // One entry from before the copy was made and one from after it was destroyed: the original
    // stayed subscribed, and only once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "again:C"), 2);
}

// Components are copied when a live object is instantiated: the copy holds no subscription of
// the original, and neither going nor an assignment takes the original's listeners away.
TEST_F(BusTest, CopiedSubscriptionListStartsEmpty) {
    Subscriber original;
    original.name = "original";
    original.journal = &journal;
    original.subscriptions.Add(&original, &Probe::OnA);
    {
        Subscriber copy(original);
        EXPECT_TRUE(copy.subscriptions.empty());
        copy.subscriptions.Add(&copy, &Probe::OnC);
        Subscriber assigned;
        assigned.subscriptions = original.subscriptions;
        EXPECT_TRUE(assigned.subscriptions.empty());
        // Assignment does not replace the target's subscriptions with the source's: the original
        // keeps its own OnA. The copy's OnC ends with this block, so the EvC raised afterwards is
        // heard by nobody.
        original.subscriptions = copy.subscriptions;
        EXPECT_FALSE(original.subscriptions.empty());
    }
    bus().TriggerEvent(A(3));
    bus().TriggerEvent(EvC{});
    EXPECT_EQ(journal, (Journal{"original:A=3"}));
}

TEST_F(BusTest, FailingListenerIsLoggedAndTheOthersStillRun) {
    Probe& p = MakeProbe("p");
    Probe& q = MakeProbe("q");
    // The probe writes its entry before the hook throws, so p:A=1 is in the journal although the
    // listener failed.
    p.hook = [] { throw std::runtime_error("boom"); };
    bus().AddListener(&p, &Probe::OnA);
    bus().AddListener(&q, &Probe::OnA);
    EXPECT_NO_THROW(bus().TriggerEvent(A(1)));
    EXPECT_EQ(journal, (Journal{"p:A=1", "q:A=1"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(BusTest, OnceListenerEndsAfterItsFirstDelivery) {
    Probe& p = MakeProbe("p");
    Probe& q = MakeProbe("q");
    // The once-listener raises its own class again: the nested delivery must not reach it twice.
    p.hook = [&] {
        // The journal has one entry only during p's first delivery, so the nested event is raised
        // once and cannot recurse.
        if (journal.size() == 1) bus().TriggerEvent(A(9));
    };
    bus().AddListenerOnce(&p, &Probe::OnA);
    bus().AddListenerOnce(&p, &Probe::OnA);  // refused as a duplicate
    bus().AddListener(&q, &Probe::OnA);
    bus().TriggerEvent(A(1));
    EXPECT_FALSE(bus().HasListener(&p, &Probe::OnA));
    bus().TriggerEvent(A(2));
    // During A(1), p writes first and raises A(9). Its subscription is already spent, so only q
    // hears 9; then q gets the outer 1, and A(2) reaches q alone.
    EXPECT_EQ(journal, (Journal{"p:A=1", "q:A=9", "q:A=1", "q:A=2"}));
    // Subscribing again makes a fresh once-only subscription.
    bus().AddListenerOnce(&p, &Probe::OnA);
    p.hook = nullptr;
    bus().TriggerEvent(A(3));
    bus().TriggerEvent(A(4));
    // Four entries so far, two for A(3) from p and q, and one for A(4) from q, make 7.
    EXPECT_EQ(journal.size(), 7u);
}

TEST_F(BusTest, ManyClassesKeepTheirOwnChains) {
    // Enough classes to grow the lookup table several times.
    Probe& p = MakeProbe("p");
    bus().AddListener(&p, &Probe::OnA);
    bus().AddListener(&p, &Probe::OnB);
    bus().AddListener(&p, &Probe::OnC);
    std::vector<std::unique_ptr<int>> tokens;
    // The lambda is a template, so each N has its own Local type and therefore its own event
    // class.
    auto add = [&]<int N>(std::integral_constant<int, N>) {
        struct Local : EventManager::GameEvent {};
        // Allocated separately so that a token's address, which identifies its listener, does not
        // move when the vector grows.
        tokens.push_back(std::make_unique<int>(N));
        bus().AddListener(
            EventManager::EventDelegate<Local>::Bind(tokens.back().get(), [](Local&) {}));
    };
    // Called on the spot with the sequence 0 to 79, it unfolds into 80 calls of add.
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (add(std::integral_constant<int, I>{}), ...);
    }
    (std::make_integer_sequence<int, 80>{});
    bus().TriggerEvent(A(1));
    bus().TriggerEvent(EvB{});
    bus().TriggerEvent(EvC{});
    EXPECT_EQ(journal, (Journal{"p:A=1", "p:B", "p:C"}));
}

}  // namespace
}  // namespace cricket::bustest
