/*
 * Drives an event bus through subscribing, triggering, queueing, draining and asking, and checks
 * who heard what, in which order, and what was logged. Listeners are mostly Recorder methods that
 * append a tag to one shared log, so a single list of strings shows both the receivers and their
 * order. The object returned by Subscribe ties a listener to the bus, so tests hold it in a local
 * for as long as the listener should hear events. TriggerEvent delivers at once, while queued
 * events and asks wait for Update. Hooks run inside listeners change the bus in the middle of a
 * delivery.
 */
#include "foundation/bus/event_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/debug.h"

namespace TestEvents {

class BaseEvent : public EventManager::GameEvent {
    GAME_EVENT(BaseEvent)
public:
    int value = 0;
};

// Adds no data to BaseEvent; it exists so a test can show that a BaseEvent listener is not called
// for a subclass.
class DerivedEvent : public BaseEvent {
    GAME_EVENT(DerivedEvent)
};

class OtherEvent : public EventManager::GameEvent {
    GAME_EVENT(OtherEvent)
public:
    explicit OtherEvent(int v = 0) : value(v) {}
    int value;
};

namespace Inner {
// Shares its short name with the class above, so telling the two apart takes the namespace.
class OtherEvent : public EventManager::GameEvent {
    GAME_EVENT(OtherEvent)
};
}  // namespace Inner

}  // namespace TestEvents

namespace {

using TestEvents::BaseEvent;
using TestEvents::DerivedEvent;
using TestEvents::OtherEvent;

// Records every call it gets, tagged with its name, into a shared log.
struct Recorder {
    std::string name;
    // Not owned: the vector must outlive the recorder, because each listener method writes through
    // this pointer.
    std::vector<std::string>* log;
    // Optional hook with which a test acts on the bus from inside a delivery.
    std::function<void()> onCall;

    void OnBase(BaseEvent&) {
        // The name goes in before the hook runs, so whatever the hook triggers shows up after it:
        // X raising an event that Z hears gives "X", then "Z:1".
        log->push_back(name);
        // Calling an empty std::function throws std::bad_function_call, and most recorders have no
        // hook.
        if (onCall) {
            onCall();
        }
    }
    void OnOther(OtherEvent& e) { log->push_back(name + ":" + std::to_string(e.value)); }
    void OnInner(TestEvents::Inner::OtherEvent&) { log->push_back(name + ":inner"); }
};

class EventManagerTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last in the fixture. Subscriptions held as locals of a test
    // body end earlier still, while the bus and the recorders they refer to exist.
    EventManager bus;
    std::vector<std::string> log;
    engine::CapturingLogSink logs;
    Recorder x{"X", &log, {}};
    Recorder y{"Y", &log, {}};
    Recorder z{"Z", &log, {}};
};

TEST_F(EventManagerTest, FullNameIsQualifiedClassName) {
    EXPECT_EQ(EventManager::TypeOf<BaseEvent>().fullName, "TestEvents::BaseEvent");
    EXPECT_EQ(EventManager::TypeOf<TestEvents::Inner::OtherEvent>().fullName,
              "TestEvents::Inner::OtherEvent");
    DerivedEvent d;
    // Reading the type through the base reference must still give the name of the object's real
    // class.
    const EventManager::GameEvent& asBase = d;
    EXPECT_EQ(asBase.GetEventType().fullName, "TestEvents::DerivedEvent");
}

TEST_F(EventManagerTest, DeliversByExactRunTimeClassOnly) {
    EventManager::Subscriptions subs;
    subs += bus.Subscribe<&Recorder::OnBase>(&x);
    subs += bus.Subscribe<&Recorder::OnOther>(&y);
    // A DerivedEvent is a BaseEvent in C++, yet X, which listens for BaseEvent, must stay silent:
    // delivery does not climb the class hierarchy.
    DerivedEvent derived;
    bus.TriggerEvent(derived);
    EXPECT_TRUE(log.empty());
    // An event nobody hears yet is a debug line, not a warning.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Debug, "Event: TestEvents::DerivedEvent has no listeners"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 0u);

    // Raised through a base reference, the run-time class still decides.
    BaseEvent base;
    EventManager::GameEvent& asGameEvent = base;
    bus.TriggerEvent(asGameEvent);
    EXPECT_EQ(log, (std::vector<std::string>{"X"}));
}

TEST_F(EventManagerTest, SameNamedClassesInOtherNamespacesAreDistinct) {
    const EventManager::Subscription s = bus.Subscribe<&Recorder::OnInner>(&x);
    // X listens for the Inner class, so the outer OtherEvent finds no listener. A lookup by short
    // name alone would log "X:inner" here.
    bus.TriggerEvent(OtherEvent(3));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(logs.Contains("Event: TestEvents::OtherEvent has no listeners"));
    bus.TriggerEvent(TestEvents::Inner::OtherEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X:inner"}));
}

TEST_F(EventManagerTest, SubscribingAgainOverTheSameSubscriptionKeepsOneListener) {
    // A listener that subscribes again (after every scene load) is not doubled.
    EventManager::Subscription s = bus.Subscribe<&Recorder::OnBase>(&x);
    // The right side joins first, then the assignment ends the subscription s held before. The
    // count therefore settles at 1, not 2.
    s = bus.Subscribe<&Recorder::OnBase>(&x);
    BaseEvent e;
    bus.TriggerEvent(e);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(bus.ListenerCount<BaseEvent>(), 1u);

    // One reset then leaves no listener.
    s.Reset();
    EXPECT_FALSE(bus.HasListeners<BaseEvent>());
    bus.TriggerEvent(e);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(logs.Contains("Event: TestEvents::BaseEvent has no listeners"));

    // Leaving again, or leaving with a subscription that never joined, is silent.
    logs.Clear();
    s.Reset();
    EventManager::Subscription().Reset();
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(EventManagerTest, SameMethodOnAnotherObjectIsAnotherListener) {
    // Both subscriptions share method and event type; the object pointer is what separates them.
    // Ending sx must leave y's listener in place.
    EventManager::Subscription sx = bus.Subscribe<&Recorder::OnBase>(&x);
    const EventManager::Subscription sy = bus.Subscribe<&Recorder::OnBase>(&y);
    sx.Reset();
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"Y"}));
}

TEST_F(EventManagerTest, RegistrationOrderAndReAddGoesLast) {
    const EventManager::Subscription sx = bus.Subscribe<&Recorder::OnBase>(&x);
    EventManager::Subscription sy = bus.Subscribe<&Recorder::OnBase>(&y);
    const EventManager::Subscription sz = bus.Subscribe<&Recorder::OnBase>(&z);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y", "Z"}));
    log.clear();
    // Leaving gives up the place in the list, so joining again puts Y behind Z and the order turns
    // from X, Y, Z into X, Z, Y.
    sy.Reset();
    sy = bus.Subscribe<&Recorder::OnBase>(&y);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Z", "Y"}));
}

TEST_F(EventManagerTest, CallableListenerLeavesWithItsSubscription) {
    int calls = 0;
    auto add = [&](OtherEvent& e) { calls += e.value; };
    EventManager::Subscription s = bus.Subscribe<OtherEvent>(add);
    // A callable has no object and method to be recognised by, so it is the replaced subscription
    // that removes the first copy. One event of value 5 then gives 5; two live copies would give
    // 10.
    s = bus.Subscribe<OtherEvent>(add);
    bus.TriggerEvent(OtherEvent(5));
    EXPECT_EQ(calls, 5);
    s.Reset();
    EXPECT_FALSE(bus.HasListeners<OtherEvent>());
}

// A small callable lies in the listener's slot, a large or self-changing one is kept aside: both
// must survive the list being copied under a delivery and keep their own state.
TEST_F(EventManagerTest, CallablesOfEverySizeSurviveTheListBeingCopied) {
    int small = 0;
    // Captured by value below, this string makes the closure larger and gives it a copy that must
    // run string's own copy constructor; copying its raw bytes would not do.
    const std::string tag(40, 'x');
    std::vector<std::string> seen;
    EventManager::Subscriptions subs;
    subs += bus.Subscribe<OtherEvent>([&small](OtherEvent& e) { small += e.value; });
    subs += bus.Subscribe<OtherEvent>([&seen, tag](OtherEvent&) { seen.push_back(tag); });
    // The counter lives inside the closure. It must read 1 on the triggered event and 2 on the
    // queued one; a list copy that duplicated the closure's state could show 1 twice. The check on
    // calls == 1 also stops the listener from queueing without end.
    subs += bus.Subscribe<OtherEvent>([this, &seen, calls = 0](OtherEvent&) mutable {
        seen.push_back(std::to_string(++calls));
        if (calls == 1) {
            bus.QueueEvent(OtherEvent(0));
        }
    });
    // Joining during a delivery copies the list being walked.
    subs += bus.Subscribe<BaseEvent>([&](BaseEvent&) { subs += bus.Subscribe<&Recorder::OnOther>(&x); });
    bus.TriggerEvent(BaseEvent());
    bus.TriggerEvent(OtherEvent(2));
    bus.Update();
    EXPECT_EQ(small, 2);
    // The triggered event adds the tag and "1", the drained one adds the tag and "2". The
    // BaseEvent before them adds nothing here, since it just brings in x.
    EXPECT_EQ(seen, (std::vector<std::string>{tag, "1", tag, "2"}));
    EXPECT_EQ(log, (std::vector<std::string>{"X:2", "X:0"}));
}

TEST_F(EventManagerTest, ListenerAddedDuringDeliveryMissesThatEvent) {
    EventManager::Subscriptions late;
    // The new subscription goes into a variable outside the hook; held inside it, it would end as
    // the hook returns and y would not hear the second event either.
    x.onCall = [&] { late += bus.Subscribe<&Recorder::OnBase>(&y); };
    const EventManager::Subscription sx = bus.Subscribe<&Recorder::OnBase>(&x);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X"}));
    log.clear();
    // Without this the second delivery would add y once more.
    x.onCall = nullptr;
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y"}));
}

TEST_F(EventManagerTest, ListenerRemovedDuringDeliveryIsNotCalledAgain) {
    // Removing later listeners (and oneself) while the list is walked skips them from then on:
    // their objects may already be gone. The others still get the event.
    EventManager::Subscription sx = bus.Subscribe<&Recorder::OnBase>(&x);
    const EventManager::Subscription sy = bus.Subscribe<&Recorder::OnBase>(&y);
    EventManager::Subscription sz = bus.Subscribe<&Recorder::OnBase>(&z);
    // X is already running when it leaves, so its own entry stays in the log. Z is dropped before
    // its turn, and Y, which lies between them, is still reached.
    x.onCall = [&] {
        sx.Reset();
        sz.Reset();
    };
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y"}));
    log.clear();
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"Y"}));
}

TEST_F(EventManagerTest, ListenerDestroyedByAnEarlierOneDuringDeliveryIsNotCalled) {
    // An owner replaces a per-innings object while the innings start is delivered, immediate or
    // queued: the old object is gone before its turn.
    auto doomed = std::make_unique<Recorder>(Recorder{"D", &log, {}});
    EventManager::Subscription sd;
    x.onCall = [&] {
        // The subscription ends before the object dies, so the bus is not left holding a pointer
        // to a destroyed recorder.
        sd.Reset();
        doomed.reset();
    };
    const EventManager::Subscription sx = bus.Subscribe<&Recorder::OnBase>(&x);
    sd = bus.Subscribe<&Recorder::OnBase>(doomed.get());
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X"}));

    log.clear();
    doomed = std::make_unique<Recorder>(Recorder{"D", &log, {}});
    sd = bus.Subscribe<&Recorder::OnBase>(doomed.get());
    // The same hook now runs from a drain instead of a direct trigger, and the outcome must match:
    // X alone.
    bus.QueueEvent(BaseEvent());
    bus.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"X"}));
}

TEST_F(EventManagerTest, ReleaseDuringDeliveryFinishesTheWalk) {
    // Release differs from resetting a subscription: the delivery under way still reaches Y,
    // although the bus has no listeners once it ends. Objects must therefore stay alive until the
    // walk is over.
    x.onCall = [&] { bus.Release(); };
    const EventManager::Subscriptions subs = [&] {
        EventManager::Subscriptions all;
        all += bus.Subscribe<&Recorder::OnBase>(&x);
        all += bus.Subscribe<&Recorder::OnBase>(&y);
        return all;
    }();
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y"}));
    EXPECT_FALSE(bus.HasListeners<BaseEvent>());
}

TEST_F(EventManagerTest, ImmediateRaiseInsideListenerIsDepthFirst) {
    // The inner event is delivered in full before TriggerEvent returns to X, so Z is logged
    // between X and Y.
    x.onCall = [&] { bus.TriggerEvent(OtherEvent(1)); };
    EventManager::Subscriptions subs;
    subs += bus.Subscribe<&Recorder::OnBase>(&x);
    subs += bus.Subscribe<&Recorder::OnBase>(&y);
    subs += bus.Subscribe<&Recorder::OnOther>(&z);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Z:1", "Y"}));
}

TEST_F(EventManagerTest, QueueWithoutListenerIsDroppedForGood) {
    // With no listener at this moment the event is refused, and the one who joins below does not
    // get it later. An empty pointer is refused in the same way.
    EXPECT_FALSE(bus.QueueEvent(OtherEvent(1)));
    EXPECT_FALSE(bus.QueueEvent(std::shared_ptr<EventManager::GameEvent>()));
    const EventManager::Subscription s = bus.Subscribe<&Recorder::OnOther>(&x);
    bus.Update();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(logs.Lines().empty());  // no warning for a dropped queue entry
}

TEST_F(EventManagerTest, DrainDeliversInOrderIncludingEventsQueuedDuringIt) {
    // OtherEvent(2) enters the queue while BaseEvent is being drained, and the same Update still
    // delivers it: Y:1, X, Y:2.
    x.onCall = [&] { bus.QueueEvent(OtherEvent(2)); };
    EventManager::Subscriptions subs;
    subs += bus.Subscribe<&Recorder::OnBase>(&x);
    subs += bus.Subscribe<&Recorder::OnOther>(&y);
    EXPECT_TRUE(bus.QueueEvent(OtherEvent(1)));
    EXPECT_TRUE(bus.QueueEvent(BaseEvent()));
    EXPECT_TRUE(log.empty());
    bus.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"Y:1", "X", "Y:2"}));
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

TEST_F(EventManagerTest, KeptRecordIsDeliveredAsItStandsAtTheDrain) {
    const EventManager::Subscription s = bus.Subscribe<&Recorder::OnOther>(&x);
    auto kept = std::make_shared<OtherEvent>(1);
    // A record passed by shared pointer is not copied, so the change from 1 to 9 made before the
    // drain is what the listener sees.
    bus.QueueEvent(kept);
    kept->value = 9;
    bus.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"X:9"}));
}

// A request answered at the next drain through a callback it carries reaches its asker only
// while the asker is still on the bus; in order with everything else queued.
TEST_F(EventManagerTest, AQueuedAskIsDroppedOnceItsAskerHasLeftTheBus) {
    const EventManager::Subscription answerer = bus.Subscribe<&Recorder::OnOther>(&x);
    enum class Asker { Stays, GainsMore, Resets, Replaced, Destroyed, Released };
    // Released has to come last: Release also takes the answerer off the bus, so no case could run
    // after it.
    for (Asker what : {Asker::Stays, Asker::GainsMore, Asker::Resets, Asker::Replaced, Asker::Destroyed,
                       Asker::Released}) {
        SCOPED_TRACE(static_cast<int>(what));
        log.clear();
        // Held by pointer so that the Destroyed case can end its life before the drain.
        auto asker = std::make_unique<EventManager::Subscriptions>();
        *asker += bus.Subscribe<&Recorder::OnBase>(&y);
        // Plain events 1 and 4 surround asks 2 and 3. This shows both that the asks keep their
        // place in the queue and that dropping them leaves the neighbours alone.
        bus.QueueEvent(OtherEvent(1));
        EXPECT_TRUE(bus.QueueAsk(*asker, OtherEvent(2)));
        EXPECT_TRUE(bus.QueueAsk(*asker, std::make_shared<OtherEvent>(3)));
        bus.QueueEvent(OtherEvent(4));
        switch (what) {
            case Asker::Stays:
                break;
            case Asker::GainsMore:
                *asker += bus.Subscribe<&Recorder::OnInner>(&y);
                break;
            case Asker::Resets:
                asker->Reset();
                break;
            case Asker::Replaced:
                *asker = bus.Subscribe<&Recorder::OnBase, &Recorder::OnInner>(&y);
                break;
            case Asker::Destroyed:
                asker.reset();
                break;
            case Asker::Released:
                bus.Release();
                break;
        }
        bus.Update();
        if (what == Asker::Released) {
            EXPECT_TRUE(log.empty());
            break;
        }
        const std::vector<std::string> all{"X:1", "X:2", "X:3", "X:4"};
        const std::vector<std::string> withoutTheAsks{"X:1", "X:4"};
        // The conditional operator binds more loosely than || and ==, so the full list is expected
        // for Stays and GainsMore, the short one for the others.
        EXPECT_EQ(log, what == Asker::Stays || what == Asker::GainsMore ? all : withoutTheAsks);
        EXPECT_EQ(bus.QueuedCount(), 0u);
    }
    // Nobody to ask, or an asker on no bus: refused at once.
    EventManager::Subscriptions none;
    EXPECT_FALSE(bus.QueueAsk(none, OtherEvent(5)));
    EventManager::Subscription one = bus.Subscribe<&Recorder::OnOther>(&y);
    // Here the asker is active, but no one listens for BaseEvent, so the ask has no one to go to.
    EXPECT_FALSE(bus.QueueAsk(one, BaseEvent()));
}

// One subscription is asker enough: the ask goes while it stays joined, not once it left.
TEST_F(EventManagerTest, AQueuedAskTiedToOneSubscription) {
    const EventManager::Subscription answerer = bus.Subscribe<&Recorder::OnOther>(&x);
    EventManager::Subscription asker = bus.Subscribe<&Recorder::OnBase>(&y);
    EXPECT_TRUE(bus.QueueAsk(asker, OtherEvent(1)));
    bus.Update();
    EXPECT_TRUE(bus.QueueAsk(asker, OtherEvent(2)));
    // Ask 2 was queued under asker before the move. It must still be delivered, so the tie follows
    // the membership and not the variable that held it.
    EventManager::Subscription moved = std::move(asker);
    EXPECT_TRUE(bus.QueueAsk(moved, OtherEvent(3)));
    bus.Update();
    EXPECT_TRUE(bus.QueueAsk(moved, OtherEvent(4)));
    moved.Reset();
    bus.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"X:1", "X:2", "X:3"}));
}

TEST_F(EventManagerTest, QueuedEventWhoseListenersWentWarnsAtDrain) {
    EventManager::Subscription s = bus.Subscribe<&Recorder::OnOther>(&x);
    bus.QueueEvent(OtherEvent(1));
    // The event was accepted while x listened. With x gone, the drain logs the missing listener,
    // unlike an event refused at queueing, which logs nothing.
    s.Reset();
    bus.Update();
    EXPECT_TRUE(logs.Contains("Event: TestEvents::OtherEvent has no listeners"));
}

// The queue keeps copies in reused storage and delivers where they lie: a listener that queues
// enough to make the queue grow mid-drain, drains again itself, or empties the bus must see every
// event delivered once, in order, and the one in its hands still intact.
TEST_F(EventManagerTest, QueueSurvivesGrowthNestedDrainsAndReleaseMidDrain) {
    std::vector<int> seen;
    // Selects which disturbance the one listener causes: 0 grows the queue, 1 drains from inside a
    // drain, 2 releases the bus. Phase 2 goes last because Release removes this listener too.
    int phase = 0;
    EventManager::Subscription s;
    s = bus.Subscribe<OtherEvent>([&](OtherEvent& e) {
        seen.push_back(e.value);
        if (phase == 0 && e.value == 0) {
            for (int i = 1; i <= 300; ++i) {
                bus.QueueEvent(OtherEvent(i));  // far past the first buffer
            }
        }
        if (phase == 1 && e.value == 1) {
            bus.Update();  // the nested drain takes the rest
        }
        if (phase == 2 && e.value == 1) {
            bus.Release();  // drops 2 and 3; the copy being delivered stays readable
            EXPECT_EQ(e.value, 1);
        }
    });
    bus.QueueEvent(OtherEvent(0));
    bus.Update();
    // ASSERT stops the test on a wrong size; the loop below reads up to index 300 and would run
    // past a shorter vector. The 301 are event 0 plus the 300 it queued.
    ASSERT_EQ(seen.size(), 301u);
    for (int i = 0; i <= 300; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    }

    phase = 1;
    seen.clear();
    for (int i = 1; i <= 3; ++i) {
        bus.QueueEvent(OtherEvent(i));
    }
    // While 1 is being delivered, the nested Update takes 2 and 3, and the outer drain then finds
    // nothing left to repeat.
    bus.Update();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    phase = 2;
    seen.clear();
    for (int i = 1; i <= 3; ++i) {
        bus.QueueEvent(OtherEvent(i));
    }
    bus.Update();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

TEST_F(EventManagerTest, ListenerThatThrowsLeavesTheRestForTheNextDrain) {
    EventManager::Subscription s = bus.Subscribe<OtherEvent>([&](OtherEvent& e) {
        log.push_back(std::to_string(e.value));
        if (e.value == 1) {
            throw std::runtime_error("listener failed");
        }
    });
    for (int i = 1; i <= 3; ++i) {
        bus.QueueEvent(OtherEvent(i));
    }
    EXPECT_THROW(bus.Update(), std::runtime_error);
    // The event whose listener threw is already off the queue and is not retried; 2 and 3 remain.
    EXPECT_EQ(bus.QueuedCount(), 2u);
    // Neither the drain nor the delivery is left marked as running: a change copies no list and
    // the next drain goes on.
    const EventManager::Subscription late = bus.Subscribe<&Recorder::OnOther>(&x);
    bus.Update();
    // Event 1 predates the second listener, so it has no "X:1". From event 2 on both hear it, in
    // the order they joined.
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "X:2", "3", "X:3"}));
}

// At namespace scope so that the clock lambda can read it without a capture.
float fakeSceneTime = 0.0f;

TEST_F(EventManagerTest, DrainBudgetLeavesTheRestForTheNextFrame) {
    fakeSceneTime = 0.0f;
    EventManager::SetSceneClock([] { return fakeSceneTime; });
    bus.LimitQueueProcesing = true;
    bus.QueueProcessTime = 0.2f;
    // The budget is compared after a delivery, so the event that crosses it still completes: 0.15
    // is under 0.2 and the drain goes on, 0.30 is over and it stops with two left.
    const EventManager::Subscription s = bus.Subscribe<OtherEvent>([&](OtherEvent& e) {
        log.push_back(std::to_string(e.value));
        fakeSceneTime += 0.15f;  // each delivery takes 0.15 s of scene time
    });
    for (int i = 1; i <= 4; ++i) {
        bus.QueueEvent(OtherEvent(i));
    }
    bus.Update();  // 1 (0.15 s), 2 (0.30 s), then over budget
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(bus.QueuedCount(), 2u);
    // Queued behind the leftovers 3 and 4, which use up the next budget, so 5 waits for the third
    // Update.
    bus.QueueEvent(OtherEvent(5));
    bus.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3", "4"}));
    bus.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // The clock is set through a static call and is not tied to this test's bus, so it is taken
    // away again before other tests run.
    EventManager::SetSceneClock(nullptr);
}

TEST(EventManagerInstance, ReleaseKeepsTheSameEmptyBus) {
    std::vector<std::string> log;
    Recorder r{"R", &log, {}};
    EventManager& bus = EventManager::Instance();
    EventManager::Subscription s = bus.Subscribe<&Recorder::OnOther>(&r);
    bus.QueueEvent(OtherEvent(4));
    bus.Release();
    // Reports true after Release although the object lives on at the same address and can be used
    // again.
    EXPECT_TRUE(EventManager::IsDestroyed());
    EXPECT_EQ(&EventManager::Instance(), &bus);
    EXPECT_FALSE(bus.HasListeners<OtherEvent>());
    EXPECT_EQ(bus.QueuedCount(), 0u);
    // Subscribing and raising work as before.
    s = bus.Subscribe<&Recorder::OnOther>(&r);
    // Event 4 was dropped by Release, so the new listener must not receive it.
    bus.Update();
    EXPECT_TRUE(log.empty());
    bus.TriggerEvent(OtherEvent(5));
    EXPECT_EQ(log, (std::vector<std::string>{"R:5"}));
    // The instance is shared by the whole process, so it is left empty for whatever uses it next.
    bus.Release();
}

}  // namespace

namespace TestEvents {
// A request whose answer is an int, so Ask returns an optional int. The unnamed namespace is
// closed before it because reopening TestEvents inside would create a different, nested namespace.
class Question : public EventManager::Request<int> {
    GAME_EVENT(Question)
};
}  // namespace TestEvents

namespace {

TEST_F(EventManagerTest, SubscriptionLeavesTheBusWhenItGoesOrMoves) {
    {
        EventManager::Subscription sx = bus.Subscribe<&Recorder::OnBase>(&x);
        EventManager::Subscriptions both = bus.Subscribe<&Recorder::OnBase, &Recorder::OnOther>(&y);
        bus.TriggerEvent(BaseEvent{});
        bus.TriggerEvent(OtherEvent{3});
        // The moved subscription keeps its place, so X is still called ahead of Y.
        EventManager::Subscription moved = std::move(sx);
        EXPECT_FALSE(sx.Active());
        bus.TriggerEvent(BaseEvent{});
        moved = EventManager::Subscription();  // a move-assign over a live one leaves the bus
        bus.TriggerEvent(BaseEvent{});
    }
    // First event: X, Y; then Y:3; after the move X, Y again; after the assignment Y alone.
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y", "Y:3", "X", "Y", "Y"}));
    EXPECT_FALSE(bus.HasListeners<BaseEvent>());
    EXPECT_FALSE(bus.HasListeners<OtherEvent>());
}

TEST_F(EventManagerTest, SubscriptionsKeepOrderAndSkipThoseJoiningMidDelivery) {
    EventManager::Subscriptions subs;
    subs += bus.Subscribe<&Recorder::OnBase>(&x);
    bool joined = false;
    x.onCall = [&] {
        // Lets z join once; without the flag every BaseEvent would add another z.
        if (!joined) {
            joined = true;
            subs += bus.Subscribe<&Recorder::OnBase>(&z);
        }
    };
    subs += bus.Subscribe<BaseEvent>([&](BaseEvent&) { log.push_back("fn"); });
    bus.TriggerEvent(BaseEvent{});
    EXPECT_EQ(log, (std::vector<std::string>{"X", "fn"}));
    log.clear();
    bus.QueueEvent(BaseEvent{});
    bus.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"X", "fn", "Z"}));
}

TEST_F(EventManagerTest, SubscriptionOutlivingReleaseOrItsBusIsHarmless) {
    // Declared outside the block so that it outlives the local bus it will belong to.
    EventManager::Subscription kept;
    {
        EventManager local;
        kept = local.Subscribe<&Recorder::OnBase>(&x);
        EventManager::Subscription released = bus.Subscribe<&Recorder::OnBase>(&y);
        bus.Release();
        released.Reset();
        EXPECT_FALSE(bus.HasListeners<BaseEvent>());
    }
    kept.Reset();  // its bus is gone
    EXPECT_FALSE(kept.Active());
}

// A copied component must neither take nor end its original's place on the bus.
TEST_F(EventManagerTest, CopyOfAFreshOnCopyMemberStartsOffTheBus) {
    EventManager::FreshOnCopy<EventManager::Subscription> original;
    original = bus.Subscribe<&Recorder::OnBase>(&x);
    {
        const EventManager::FreshOnCopy<EventManager::Subscription> copy = original;
        EXPECT_FALSE(copy.Active());
        EventManager::FreshOnCopy<EventManager::Subscription> assigned;
        assigned = original;
        EXPECT_FALSE(assigned.Active());
    }
    // Both copies are destroyed by now. X must still be heard, which shows that their end did not
    // touch the original's listener.
    bus.TriggerEvent(BaseEvent{});
    EXPECT_EQ(log, (std::vector<std::string>{"X"}));
    EXPECT_EQ(bus.ListenerCount<BaseEvent>(), 1u);
}

TEST_F(EventManagerTest, AskReturnsTheOneAnswerAndWarnsOtherwise) {
    using TestEvents::Question;
    const std::size_t atStart = logs.Count(engine::LogLevel::Warning);
    EXPECT_EQ(bus.Ask(Question{}), std::nullopt);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), atStart + 1) << "nobody listening: one warning";
    {
        // This listener hears the question but gives no answer, which counts as a warning too. The
        // block ends its subscription so that it is gone before the answering ones join.
        EventManager::Subscription silent = bus.Subscribe<Question>([](Question&) {});
        EXPECT_EQ(bus.Ask(Question{}), std::nullopt);
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "was answered 0 times"));
    }
    EventManager::Subscription first = bus.Subscribe<Question>([](Question& q) { q.Answer(7); });
    EXPECT_EQ(bus.Ask(Question{}), 7);
    const std::size_t warningsBefore = logs.Count(engine::LogLevel::Warning);
    EventManager::Subscription second = bus.Subscribe<Question>([](Question& q) { q.Answer(8); });
    // With two answers the first one, from the listener that joined first, is returned, and the
    // extra answer costs one warning.
    EXPECT_EQ(bus.Ask(Question{}), 7);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), warningsBefore + 1);
}

}  // namespace
