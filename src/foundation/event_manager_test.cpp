/*
 * Checks the event bus by what its listeners see: recorders append tagged entries to one shared
 * vector, a capturing sink holds the log lines, and the tests compare both with the expected
 * sequence. Events reach listeners by two paths, at once through TriggerEvent or later through
 * QueueEvent followed by Update. Most of the checks concern what happens when listeners join,
 * leave, raise or release during a delivery. Fixture tests get a bus of their own, while the test
 * of the shared instance has to empty it again before it ends.
 */
#include "foundation/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/debug.h"

namespace TestEvents {

class BaseEvent : public EventManager::GameEvent {
    GAME_EVENT(BaseEvent)
public:
    int value = 0;
};

// Inherits from BaseEvent yet carries its own GAME_EVENT line, so the bus sees a separate event
// type and BaseEvent listeners do not hear it.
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
// Shares its short name with TestEvents::OtherEvent, so only the namespace part of the full name
// tells the two apart.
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
    // Borrowed, and dereferenced without a null check, so the vector must exist for as long as the
    // recorder can be called.
    std::vector<std::string>* log;
    // Optional hook for acting on the bus from inside a delivery; OnBase is the one handler that
    // runs it.
    std::function<void()> onCall;

    // Logs before running the hook, so this listener's entry precedes whatever the hook causes.
    void OnBase(BaseEvent&) {
        log->push_back(name);
        if (onCall) {
            onCall();
        }
    }
    // A recorder named Y that hears value 3 writes "Y:3", which shows both who was called and with
    // which event.
    void OnOther(OtherEvent& e) { log->push_back(name + ":" + std::to_string(e.value)); }
    void OnInner(TestEvents::Inner::OtherEvent&) { log->push_back(name + ":inner"); }
};

class EventManagerTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so listeners and queued events do not
    // carry over.
    EventManager bus;
    std::vector<std::string> log;
    engine::CapturingLogSink logs;
    // The empty third initialiser leaves onCall unset, so a recorder just logs until a test gives
    // it a hook.
    Recorder x{"X", &log, {}};
    Recorder y{"Y", &log, {}};
    Recorder z{"Z", &log, {}};
};

TEST_F(EventManagerTest, FullNameIsQualifiedClassName) {
    EXPECT_EQ(EventManager::TypeOf<BaseEvent>().fullName, "TestEvents::BaseEvent");
    EXPECT_EQ(EventManager::TypeOf<TestEvents::Inner::OtherEvent>().fullName,
              "TestEvents::Inner::OtherEvent");
    DerivedEvent d;
    // The static type is now GameEvent, so the expected name can come only from the object's own
    // class.
    const EventManager::GameEvent& asBase = d;
    EXPECT_EQ(asBase.GetEventType().fullName, "TestEvents::DerivedEvent");
}

TEST_F(EventManagerTest, DeliversByExactRunTimeClassOnly) {
    bus.AddListener<&Recorder::OnBase>(&x);
    bus.AddListener<&Recorder::OnOther>(&y);
    DerivedEvent derived;
    bus.TriggerEvent(derived);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Event: TestEvents::DerivedEvent has no listeners"));

    // Raised through a base reference, the run-time class still decides.
    BaseEvent base;
    EventManager::GameEvent& asGameEvent = base;
    bus.TriggerEvent(asGameEvent);
    EXPECT_EQ(log, (std::vector<std::string>{"X"}));
}

TEST_F(EventManagerTest, SameNamedClassesInOtherNamespacesAreDistinct) {
    bus.AddListener<&Recorder::OnInner>(&x);
    bus.TriggerEvent(OtherEvent(3));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(logs.Contains("Event: TestEvents::OtherEvent has no listeners"));
    bus.TriggerEvent(TestEvents::Inner::OtherEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X:inner"}));
}

TEST_F(EventManagerTest, DuplicateRegistrationIsIgnoredAndFreshValueRemoves) {
    bus.AddListener<&Recorder::OnBase>(&x);
    // Builds by hand the same object and method pair as the line before; the single log entry
    // below shows that the second add changed nothing.
    bus.AddListener(EventManager::EventDelegate<BaseEvent>::Bind<&Recorder::OnBase>(&x));
    BaseEvent e;
    bus.TriggerEvent(e);
    EXPECT_EQ(log.size(), 1u);

    // A newly made value for the same object and method is the same listener.
    bus.RemoveListener(EventManager::EventDelegate<BaseEvent>::Bind<&Recorder::OnBase>(&x));
    EXPECT_FALSE(bus.HasListeners<BaseEvent>());
    bus.TriggerEvent(e);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(logs.Contains("Event: TestEvents::BaseEvent has no listeners"));

    // Removing what is not registered is silent.
    logs.Clear();
    bus.RemoveListener<&Recorder::OnBase>(&y);
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(EventManagerTest, SameMethodOnAnotherObjectIsAnotherListener) {
    bus.AddListener<&Recorder::OnBase>(&x);
    bus.AddListener<&Recorder::OnBase>(&y);
    bus.RemoveListener<&Recorder::OnBase>(&x);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"Y"}));
}

TEST_F(EventManagerTest, RegistrationOrderAndReAddGoesLast) {
    bus.AddListener<&Recorder::OnBase>(&x);
    bus.AddListener<&Recorder::OnBase>(&y);
    bus.AddListener<&Recorder::OnBase>(&z);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y", "Z"}));
    log.clear();
    // Leaving and joining again costs y its old place: X, Y, Z becomes X, Z, Y.
    bus.RemoveListener<&Recorder::OnBase>(&y);
    bus.AddListener<&Recorder::OnBase>(&y);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Z", "Y"}));
}

TEST_F(EventManagerTest, CallableListenersHaveExplicitIdentity) {
    int calls = 0;
    int key = 0;
    // Each call makes a new closure, and closures cannot be compared, so the pair of this and &key
    // serves as the listener's identity.
    auto make = [&] {
        return EventManager::EventDelegate<OtherEvent>::Callable(this, &key,
                                                                 [&](OtherEvent& e) { calls += e.value; });
    };
    bus.AddListener(make());
    bus.AddListener(make());
    bus.TriggerEvent(OtherEvent(5));
    // One delivery of 5; had both adds been kept, the sum would be 10.
    EXPECT_EQ(calls, 5);
    bus.RemoveListener(make());
    EXPECT_FALSE(bus.HasListeners<OtherEvent>());
}

TEST_F(EventManagerTest, ListenerAddedDuringDeliveryMissesThatEvent) {
    x.onCall = [&] { bus.AddListener<&Recorder::OnBase>(&y); };
    bus.AddListener<&Recorder::OnBase>(&x);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X"}));
    log.clear();
    x.onCall = nullptr;
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y"}));
}

TEST_F(EventManagerTest, ListenerRemovedDuringDeliveryStillGetsIt) {
    // Removing later listeners (and oneself) while the list is walked neither skips nor crashes.
    x.onCall = [&] {
        bus.RemoveListener<&Recorder::OnBase>(&x);
        bus.RemoveListener<&Recorder::OnBase>(&z);
    };
    bus.AddListener<&Recorder::OnBase>(&x);
    bus.AddListener<&Recorder::OnBase>(&y);
    bus.AddListener<&Recorder::OnBase>(&z);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y", "Z"}));
    log.clear();
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"Y"}));
}

TEST_F(EventManagerTest, ReleaseDuringDeliveryFinishesTheWalk) {
    // Empties the bus in the middle of a delivery; Y is still called, and the listener list is
    // found empty afterwards.
    x.onCall = [&] { bus.Release(); };
    bus.AddListener<&Recorder::OnBase>(&x);
    bus.AddListener<&Recorder::OnBase>(&y);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y"}));
    EXPECT_FALSE(bus.HasListeners<BaseEvent>());
}

TEST_F(EventManagerTest, ImmediateRaiseInsideListenerIsDepthFirst) {
    // The nested raise completes before the outer one goes on, so Z:1 lands between X and Y.
    x.onCall = [&] { bus.TriggerEvent(OtherEvent(1)); };
    bus.AddListener<&Recorder::OnBase>(&x);
    bus.AddListener<&Recorder::OnBase>(&y);
    bus.AddListener<&Recorder::OnOther>(&z);
    bus.TriggerEvent(BaseEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Z:1", "Y"}));
}

TEST_F(EventManagerTest, QueueWithoutListenerIsDroppedForGood) {
    EXPECT_FALSE(bus.QueueEvent(OtherEvent(1)));
    // An empty pointer is refused with false, just like an event nobody listens for.
    EXPECT_FALSE(bus.QueueEvent(std::shared_ptr<EventManager::GameEvent>()));
    // Joining after the refusal does not bring the event back, because it was not stored.
    bus.AddListener<&Recorder::OnOther>(&x);
    bus.Update();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(logs.Lines().empty());  // no warning for a dropped queue entry
}

TEST_F(EventManagerTest, DrainDeliversInOrderIncludingEventsQueuedDuringIt) {
    // Update delivers Y:1, then X, whose hook queues value 2; the same Update call goes on to
    // deliver that as Y:2.
    x.onCall = [&] { bus.QueueEvent(OtherEvent(2)); };
    bus.AddListener<&Recorder::OnBase>(&x);
    bus.AddListener<&Recorder::OnOther>(&y);
    EXPECT_TRUE(bus.QueueEvent(OtherEvent(1)));
    EXPECT_TRUE(bus.QueueEvent(BaseEvent()));
    EXPECT_TRUE(log.empty());
    bus.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"Y:1", "X", "Y:2"}));
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

TEST_F(EventManagerTest, KeptRecordIsDeliveredAsItStandsAtTheDrain) {
    bus.AddListener<&Recorder::OnOther>(&x);
    auto kept = std::make_shared<OtherEvent>(1);
    bus.QueueEvent(kept);
    // The queue shares the record instead of copying it, so a change made before Update reaches
    // the listener.
    kept->value = 9;
    bus.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"X:9"}));
}

TEST_F(EventManagerTest, QueuedEventWhoseListenersWentWarnsAtDrain) {
    bus.AddListener<&Recorder::OnOther>(&x);
    bus.QueueEvent(OtherEvent(1));
    // The listener existed when the event was queued, so it was accepted; the lack of listeners
    // comes to light at delivery, with a warning.
    bus.RemoveListener<&Recorder::OnOther>(&x);
    bus.Update();
    EXPECT_TRUE(logs.Contains("Event: TestEvents::OtherEvent has no listeners"));
}

TEST(EventManagerInstance, ReleaseKeepsTheSameEmptyBus) {
    std::vector<std::string> log;
    Recorder r{"R", &log, {}};
    EventManager& bus = EventManager::Instance();
    bus.AddListener<&Recorder::OnOther>(&r);
    bus.QueueEvent(OtherEvent(4));
    bus.Release();
    EXPECT_TRUE(EventManager::IsDestroyed());
    // IsDestroyed reports true after Release, yet Instance still returns the same object, so
    // references held earlier stay usable.
    EXPECT_EQ(&EventManager::Instance(), &bus);
    EXPECT_FALSE(bus.HasListeners<OtherEvent>());
    EXPECT_EQ(bus.QueuedCount(), 0u);
    // Registering and raising work as before.
    bus.AddListener<&Recorder::OnOther>(&r);
    bus.Update();
    EXPECT_TRUE(log.empty());
    bus.TriggerEvent(OtherEvent(5));
    EXPECT_EQ(log, (std::vector<std::string>{"R:5"}));
    // The shared bus outlives this test while r is a local, so its registration must go before r
    // does.
    bus.Release();
}

}  // namespace

namespace TestEvents {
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
        // The registration passes to moved: sx turns inactive, and X still hears the next event
        // once.
        EventManager::Subscription moved = std::move(sx);
        EXPECT_FALSE(sx.Active());
        bus.TriggerEvent(BaseEvent{});
        moved = EventManager::Subscription();  // a move-assign over a live one leaves the bus
        bus.TriggerEvent(BaseEvent{});
    }
    EXPECT_EQ(log, (std::vector<std::string>{"X", "Y", "Y:3", "X", "Y", "Y"}));
    EXPECT_FALSE(bus.HasListeners<BaseEvent>());
    EXPECT_FALSE(bus.HasListeners<OtherEvent>());
}

TEST_F(EventManagerTest, SubscriptionsKeepOrderAndSkipThoseJoiningMidDelivery) {
    EventManager::Subscriptions subs;
    subs += bus.Subscribe<&Recorder::OnBase>(&x);
    // Keeps the hook from subscribing z again when x hears the second event.
    bool joined = false;
    x.onCall = [&] {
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
    // Declared outside the block so that it outlives the bus it was made from.
    EventManager::Subscription kept;
    {
        EventManager local;
        kept = local.Subscribe<&Recorder::OnBase>(&x);
        EventManager::Subscription released = bus.Subscribe<&Recorder::OnBase>(&y);
        bus.Release();
        // Release has already dropped the listener, so this reset has nothing left to remove.
        released.Reset();
        EXPECT_FALSE(bus.HasListeners<BaseEvent>());
    }
    kept.Reset();  // its bus is gone
    EXPECT_FALSE(kept.Active());
}

TEST_F(EventManagerTest, AskReturnsTheOneAnswerAndWarnsOtherwise) {
    using TestEvents::Question;
    EXPECT_EQ(bus.Ask(Question{}), std::nullopt);
    EventManager::Subscription first = bus.Subscribe<Question>([](Question& q) { q.Answer(7); });
    EXPECT_EQ(bus.Ask(Question{}), 7);
    // Taken after the earlier calls, so the comparison below counts just the warning caused by two
    // answers.
    const std::size_t warningsBefore = logs.Count(engine::LogLevel::Warning);
    EventManager::Subscription second = bus.Subscribe<Question>([](Question& q) { q.Answer(8); });
    // With answers 7 and 8 the first one stands, in subscription order.
    EXPECT_EQ(bus.Ask(Question{}), 7);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), warningsBefore + 1);
}

}  // namespace
