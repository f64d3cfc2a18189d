#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/bus/type_name.h"

// Declares an event class's own identity. Every class derived from EventManager::GameEvent puts
// this in its body: the bus delivers by the exact run-time class, and a class without its own
// identity would otherwise be delivered as its base. Templates that take an event type check it.
#define GAME_EVENT(ClassName)                                        \
public:                                                              \
    using EventSelf = ClassName;                                     \
    static const ::EventManager::EventType& StaticEventType() {      \
        return ::EventManager::TypeOf<ClassName>();                  \
    }                                                                \
    const ::EventManager::EventType& GetEventType() const override { \
        return ::EventManager::TypeOf<ClassName>();                  \
    }                                                                \
                                                                     \
private:

// The single message bus of the process. Listeners register per event class; an event is
// delivered to the listeners of its exact run-time class in registration order, either at once
// (TriggerEvent) or at the next drain (QueueEvent, drained by Update once per frame).
class EventManager {
public:
    // Identity of one event class: its full qualified name and a dense index into the bus's table.
    struct EventType {
        std::string_view fullName;
        std::size_t index;
    };

    class GameEvent {
    public:
        GameEvent() = default;
        GameEvent(const GameEvent&) = default;
        GameEvent& operator=(const GameEvent&) = default;
        virtual ~GameEvent() = default;
        virtual const EventType& GetEventType() const = 0;
    };

    template <class T>
    static const EventType& TypeOf() {
        static const EventType type = RegisterType(QualifiedTypeName<T>());
        return type;
    }

    // True when T declares its own identity with GAME_EVENT.
    template <class T>
    static constexpr bool HasOwnIdentity() {
        if constexpr (requires { typename T::EventSelf; }) {
            return std::is_same_v<typename T::EventSelf, T>;
        } else {
            return false;
        }
    }

    // A listener: a target object and one of its methods (or a free function, or an owned callable
    // with an explicit identity). Two values naming the same target and method are the same
    // listener, so a freshly made value removes the one registered earlier.
    template <class T>
    class EventDelegate {
    public:
        template <auto Method, class C>
        static EventDelegate Bind(C* target) {
            EventDelegate d;
            d.target_ = const_cast<void*>(static_cast<const void*>(target));
            d.method_ = reinterpret_cast<const void*>(&MemberThunk<Method, C>);
            d.invoke_ = &MemberThunk<Method, C>;
            return d;
        }

        template <auto Function>
        static EventDelegate Free() {
            EventDelegate d;
            d.method_ = reinterpret_cast<const void*>(&FreeThunk<Function>);
            d.invoke_ = &FreeThunk<Function>;
            return d;
        }

        // A callable listener; `owner` and `key` are its identity for removal.
        static EventDelegate Callable(const void* owner, const void* key, std::function<void(T&)> fn) {
            EventDelegate d;
            d.target_ = const_cast<void*>(owner);
            d.method_ = key;
            d.callable_ = std::make_shared<std::function<void(T&)>>(std::move(fn));
            d.invoke_ = &CallableThunk<std::function<void(T&)>>;
            return d;
        }

        void operator()(T& e) const {
            if (invoke_ != nullptr) {
                void* slot = callable_ ? callable_.get() : target_;
                invoke_(&slot, e);
            }
        }
        bool operator==(const EventDelegate& other) const {
            return target_ == other.target_ && method_ == other.method_;
        }
        bool IsValid() const { return invoke_ != nullptr; }

    private:
        friend class EventManager;

        // Each is given the address of the listener's slot (see Wrapper): it holds the target or the
        // callable's address, or a small callable itself.
        static void* Held(void* slot) {
            void* held;
            std::memcpy(&held, slot, sizeof held);
            return held;
        }
        template <auto Method, class C>
        static void MemberThunk(void* slot, GameEvent& e) {
            C* target = static_cast<C*>(Held(slot));
            if constexpr (std::is_member_function_pointer_v<decltype(Method)>) {
                (target->*Method)(static_cast<T&>(e));
            } else {
                std::invoke(Method, target, static_cast<T&>(e));
            }
        }
        template <auto Function>
        static void FreeThunk(void*, GameEvent& e) {
            Function(static_cast<T&>(e));
        }
        template <class F>
        static void CallableThunk(void* slot, GameEvent& e) {
            (*static_cast<F*>(Held(slot)))(static_cast<T&>(e));
        }
        template <class F>
        static void InSlotThunk(void* slot, GameEvent& e) {
            (*std::launder(reinterpret_cast<const F*>(slot)))(static_cast<T&>(e));
        }

        void* target_ = nullptr;
        const void* method_ = nullptr;
        void (*invoke_)(void*, GameEvent&) = nullptr;
        std::shared_ptr<std::function<void(T&)>> callable_;
    };

    // A listener's place on the bus, owned by the listener: it leaves the bus when destroyed,
    // moved-over or Reset, so no destructor has to remember to unregister. Outliving the bus is
    // safe (it then does nothing).
    class Subscription {
    public:
        Subscription() = default;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        Subscription(Subscription&& other) noexcept
            : bus_(std::move(other.bus_)), typeIndex_(other.typeIndex_), id_(std::exchange(other.id_, 0)) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                bus_ = std::move(other.bus_);
                typeIndex_ = other.typeIndex_;
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        ~Subscription() { Reset(); }

        // Leaves the bus now.
        void Reset();
        // True while this subscription was made and not yet reset (the bus may have been
        // emptied by Release meanwhile).
        bool Active() const { return id_ != 0; }

    private:
        friend class EventManager;
        Subscription(std::weak_ptr<EventManager*> bus, std::size_t typeIndex, std::uint64_t id)
            : bus_(std::move(bus)), typeIndex_(typeIndex), id_(id) {}
        std::weak_ptr<EventManager*> bus_;
        std::size_t typeIndex_ = 0;
        std::uint64_t id_ = 0;
    };

    // The subscriptions of one listener, left together. The listener declares it after the members
    // its methods use, so it leaves the bus before they go.
    class Subscriptions {
    public:
        Subscriptions() = default;
        Subscriptions(Subscriptions&&) noexcept = default;
        Subscriptions& operator=(Subscriptions&&) noexcept = default;
        ~Subscriptions() { Reset(); }
        Subscriptions& operator+=(Subscription s) {
            items_.push_back(std::move(s));
            return *this;
        }
        Subscriptions& operator+=(Subscriptions other) {
            for (Subscription& s : other.items_) {
                items_.push_back(std::move(s));
            }
            other.items_.clear();
            return *this;
        }
        // Leaves the bus in the reverse of the order joined.
        void Reset() {
            while (!items_.empty()) {
                items_.pop_back();
            }
        }
        bool Empty() const { return items_.empty(); }
        std::size_t Size() const { return items_.size(); }

    private:
        friend class EventManager;
        std::vector<Subscription> items_;
    };

    // A member for a listener that gets copied (an engine component copied by Instantiate): the
    // copy starts on no bus and subscribes for itself, never sharing or taking the original's
    // places. EventManager::FreshOnCopy<EventManager::Subscription> onProfile;
    template <class S>
    class FreshOnCopy : public S {
    public:
        FreshOnCopy() = default;
        FreshOnCopy(const FreshOnCopy&) noexcept : S() {}
        FreshOnCopy& operator=(const FreshOnCopy&) noexcept { return *this; }
        FreshOnCopy(FreshOnCopy&&) noexcept = default;
        FreshOnCopy& operator=(FreshOnCopy&&) noexcept = default;
        ~FreshOnCopy() = default;
        FreshOnCopy& operator=(S s) noexcept {
            S::operator=(std::move(s));
            return *this;
        }
    };

    // A request that expects one answer: the listener that answers calls Answer while the request
    // is raised, and the asker reads it back from Ask. Two answers keep the first.
    template <class A>
    class Request : public GameEvent {
    public:
        using AnswerType = A;
        void Answer(A value) {
            if (answers_++ == 0) {
                answer_ = std::move(value);
            }
        }
        int AnswerCount() const { return answers_; }
        const std::optional<A>& GetAnswer() const { return answer_; }

    private:
        int answers_ = 0;
        std::optional<A> answer_;
    };

    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;
    ~EventManager();

    // The bus of the process, created on first access.
    static EventManager& Instance();
    // True once Release has run: a scene root has emptied the bus at least once. Not a sign that
    // the bus is gone; use IsAlive for that.
    static bool IsDestroyed() { return isDestroyed; }
    // False only after the process's bus itself was destroyed (static destruction at exit),
    // when listeners must no longer touch it.
    static bool IsAlive() { return !isGone; }

    // Joins the bus: `target`'s Method gets every event of the class Method takes, until the
    // returned subscription goes. bus.Subscribe<&Settings::OnEvent>(this).
    template <auto Method, class C>
    [[nodiscard]] Subscription Subscribe(C* target) {
        using T = typename MethodTraits<decltype(Method)>::Event;
        static_assert(HasOwnIdentity<T>(), "event class lacks GAME_EVENT");
        void* raw = const_cast<void*>(static_cast<const void*>(target));
        return Join(TypeOf<T>(), Wrapper(&EventDelegate<T>::template MemberThunk<Method, C>, raw, 0, raw,
                                         nullptr, nullptr));
    }
    // Several methods of one target at once, joined in the order given.
    template <auto... Methods, class C>
    requires(sizeof...(Methods) > 1) [[nodiscard]] Subscriptions Subscribe(C* target) {
        Subscriptions all;
        ((all += Subscribe<Methods>(target)), ...);
        return all;
    }
    // A callable listener of events of class T; the bus keeps the callable as it is (no
    // std::function in between), so it costs one call like a method. A small one that can be
    // copied as bytes and is called unchanged (a lambda taking a reference or two) lies in the
    // listener's slot itself.
    template <class T, class F>
    [[nodiscard]] Subscription Subscribe(F&& fn) {
        static_assert(HasOwnIdentity<T>(), "event class lacks GAME_EVENT");
        using Fn = std::decay_t<F>;
        static_assert(std::is_invocable_v<Fn&, T&>, "callable does not take the event");
        if constexpr (sizeof(Fn) <= Wrapper::kSlotSize && alignof(Fn) <= alignof(void*) &&
                      std::is_trivially_copyable_v<Fn> && std::is_invocable_v<const Fn&, T&>) {
            Wrapper w(&EventDelegate<T>::template InSlotThunk<Fn>, nullptr, 0, nullptr, nullptr, nullptr);
            ::new (static_cast<void*>(w.slot)) Fn(std::forward<F>(fn));
            return Join(TypeOf<T>(), std::move(w));
        } else {
            auto callable = std::make_shared<Fn>(std::forward<F>(fn));
            void* raw = callable.get();
            return Join(TypeOf<T>(), Wrapper(&EventDelegate<T>::template CallableThunk<Fn>, raw, 0, raw,
                                             nullptr, std::move(callable)));
        }
    }

    // Raises a request now and returns its answer, or nothing; warns when none or more than one
    // listener answered.
    template <class E>
    std::optional<typename E::AnswerType> Ask(E&& request) {
        using R = std::remove_cvref_t<E>;
        static_assert(HasOwnIdentity<R>(), "event class lacks GAME_EVENT");
        R& e = request;
        Deliver(static_cast<GameEvent&>(e));
        // A request nobody answers is a fault, listened to or not.
        if (e.AnswerCount() != 1) {
            WarnAnswers(R::StaticEventType(), e.AnswerCount());
        }
        return e.GetAnswer();
    }

    template <class T>
    bool HasListeners() const {
        return FindList(TypeOf<T>()) != nullptr;
    }
    template <class T>
    std::size_t ListenerCount() const {
        const ListenerList* list = FindList(TypeOf<T>());
        return list == nullptr ? 0 : list->size();
    }

    // Delivers `e` now to the listeners of its exact run-time class.
    template <class T>
    void TriggerEvent(T&& e) {
        using E = std::remove_cvref_t<T>;
        static_assert(std::is_same_v<E, GameEvent> || HasOwnIdentity<E>(), "event class lacks GAME_EVENT");
        Deliver(static_cast<GameEvent&>(e));
    }

    // Queues a kept record for the next drain (the bus shares it until it is delivered); false
    // (and dropped) when its class has no listener.
    bool QueueEvent(std::shared_ptr<GameEvent> evt);
    // Queues a copy of `value`, held in storage the bus reuses (no allocation per event once the
    // pool of its class has grown to the queue's usual depth).
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, std::shared_ptr<GameEvent>>) bool QueueEvent(T&& value) {
        using E = std::remove_cvref_t<T>;
        if constexpr (requires { typename E::element_type; }) {
            return QueueEvent(std::shared_ptr<GameEvent>(std::forward<T>(value)));
        } else {
            static_assert(HasOwnIdentity<E>(), "event class lacks GAME_EVENT");
            const EventType& type = TypeOf<E>();
            if (FindList(type) == nullptr) {
                return false;
            }
            if constexpr (alignof(E) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
                return QueueEvent(std::shared_ptr<GameEvent>(std::make_shared<E>(std::forward<T>(value))));
            } else {
                m_eventQueue.Push(Queued{
                    type.index,
                    std::allocate_shared<E>(PoolAllocator<E>(&PoolOf(type.index)), std::forward<T>(value))});
                return true;
            }
        }
    }

    // Queues a request that answers through a callback it carries, asked for the listener that
    // holds `asker`: when that listener has left the bus by the drain (`asker` reset, replaced or
    // destroyed), the request is dropped unasked, so the callback never reaches an object that
    // is gone. False (and dropped) when its class has no listener or `asker` is not on this bus.
    template <class T>
    bool QueueAsk(const Subscription& asker, T&& request) {
        std::shared_ptr<GameEvent> record;
        if constexpr (requires { typename std::remove_cvref_t<T>::element_type; }) {
            record = std::forward<T>(request);
        } else {
            using E = std::remove_cvref_t<T>;
            static_assert(HasOwnIdentity<E>(), "event class lacks GAME_EVENT");
            record = std::make_shared<E>(std::forward<T>(request));
        }
        if (record == nullptr || FindList(record->GetEventType()) == nullptr || !OnThisBus(asker)) {
            return false;
        }
        const std::size_t index = record->GetEventType().index;
        m_eventQueue.Push(Queued{index | kTiedAsk, std::make_shared<TiedAsk>(std::move(record), asker)});
        return true;
    }
    // Tied to the first of the listener's subscriptions.
    template <class T>
    bool QueueAsk(const Subscriptions& asker, T&& request) {
        return !asker.items_.empty() && QueueAsk(asker.items_.front(), std::forward<T>(request));
    }

    // Drains the queue (called once per frame by the scene root).
    void Update();
    // Empties the bus: every listener and every waiting event goes.
    void Release();
    // How many times the bus was emptied: a listener that must outlive that joins again when it
    // changes.
    std::uint64_t Releases() const { return releases_; }

    std::size_t QueuedCount() const { return m_eventQueue.Size(); }

    // Seconds since the current scene was loaded; the drain budget is measured against it.
    using SceneClock = float (*)();
    static void SetSceneClock(SceneClock clock) { sceneClock = clock; }

    bool LimitQueueProcesing = false;
    float QueueProcessTime = 0.2f;

private:
    template <class M>
    struct MethodTraits;
    template <class C, class E>
    struct MethodTraits<void (C::*)(E&)> {
        using Event = std::remove_const_t<E>;
    };
    template <class C, class E>
    struct MethodTraits<void (C::*)(E&) const> {
        using Event = std::remove_const_t<E>;
    };

    // One listener on a list: what a delivery needs first, then its identities. invoke is given
    // the address of `slot`, which holds the target object's address, a kept callable's address,
    // or a small callable itself (one step fewer to the code it calls).
    struct Wrapper {
        static constexpr std::size_t kSlotSize = 2 * sizeof(void*);
        Wrapper(void (*call)(void*, GameEvent&), void* target, std::uint64_t subscription, const void* who,
                const void* how, std::shared_ptr<void> kept)
            : invoke(call), id(subscription), identity(who), method(how), callable(std::move(kept)) {
            std::memcpy(slot, &target, sizeof target);
        }
        void Call(GameEvent& e) const { invoke(const_cast<unsigned char*>(slot), e); }

        void (*invoke)(void* slot, GameEvent& e);
        alignas(void*) unsigned char slot[kSlotSize] = {};
        std::uint64_t id;                // the subscription's id
        const void* identity;            // the target the listener was made for
        const void* method;              // the method it calls
        std::shared_ptr<void> callable;  // keeps a callable alive when it is not in the slot
    };

    // The listeners of one event class, in registration order. A delivery walks the list that
    // stood when it began: while any delivery runs, a change is made on a copy and the list that
    // may be walked is kept aside until a change finds no delivery running. A delivery only counts
    // one counter of the bus up and down; it never touches the list's memory or tidies up.
    using ListenerList = std::vector<Wrapper>;
    class Walk {
    public:
        explicit Walk(EventManager& bus) : bus_(bus) { ++bus.walkers; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (--bus_.walkers == 0) {
                bus_.leftDuringWalk.clear();
            }
        }

    private:
        EventManager& bus_;
    };

    // Reused blocks for the queued copies of one event class; all of one size.
    class Pool {
    public:
        Pool() = default;
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;
        ~Pool();
        void* Take(std::size_t size);
        // Never allocates: room for every block was made when it was first taken.
        void Give(void* block, std::size_t size) noexcept;

    private:
        std::size_t size_ = 0;
        std::size_t made_ = 0;
        std::vector<void*> free_;
    };

    // Hands out a pool's blocks to allocate_shared, so a queued copy and its count live in one
    // reused block.
    template <class U>
    struct PoolAllocator {
        using value_type = U;
        Pool* pool;
        explicit PoolAllocator(Pool* p) : pool(p) {}
        template <class V>
        PoolAllocator(const PoolAllocator<V>& other) : pool(other.pool) {}
        U* allocate(std::size_t n) { return static_cast<U*>(pool->Take(n * sizeof(U))); }
        void deallocate(U* p, std::size_t n) noexcept { pool->Give(p, n * sizeof(U)); }
        template <class V>
        bool operator==(const PoolAllocator<V>& other) const {
            return pool == other.pool;
        }
    };

    // A waiting event and its class's index, noted when it is queued so the drain routes it
    // without asking the record: a kept record shared with its raiser, or a copy in a pool.
    struct Queued {
        std::size_t typeIndex;  // with kTiedAsk set, the record is a TiedAsk
        std::shared_ptr<GameEvent> record;
    };
    static constexpr std::size_t kTiedAsk = std::size_t{1} << (sizeof(std::size_t) * 8 - 1);
    // A queued ask and the place on the bus of the subscription it is tied to; never delivered
    // as itself.
    struct TiedAsk final : GameEvent {
        TiedAsk(std::shared_ptr<GameEvent> r, const Subscription& asker)
            : request(std::move(r)), askerType(asker.typeIndex_), askerId(asker.id_) {}
        const EventType& GetEventType() const override { return request->GetEventType(); }
        std::shared_ptr<GameEvent> request;
        std::size_t askerType;
        std::uint64_t askerId;
    };
    bool OnThisBus(const Subscription& s) const {
        const auto bus = s.bus_.lock();
        return s.id_ != 0 && bus != nullptr && *bus == this;
    }
    // True while the subscription is still joined (it has not left, nor was the bus emptied).
    bool Joined(std::size_t typeIndex, std::uint64_t id) const;
    // Out of the drain's loop, which stays as tight as it was for everything else.
    [[gnu::cold, gnu::noinline]] void DeliverAsk(std::size_t typeIndex, const TiedAsk& ask);

    // First in, first out, in one reused buffer. A drain delivers the entries where they lie and
    // keeps the delivered ones (so every record lives through its delivery, whatever listeners do
    // meanwhile) until the outermost drain ends, when they all go in one pass; outside a drain the
    // buffer holds only waiting entries, from its front.
    class EventQueue {
    public:
        EventQueue() = default;
        EventQueue(const EventQueue&) = delete;
        EventQueue& operator=(const EventQueue&) = delete;
        ~EventQueue();
        std::size_t Size() const { return static_cast<std::size_t>(tail_ - head_); }
        void Push(Queued q) {
            if (tail_ == items_ + capacity_) {
                Grow();
            }
            ::new (static_cast<void*>(tail_)) Queued(std::move(q));
            ++tail_;
        }
        void BeginDrain() { ++draining_; }
        void EndDrain() noexcept {
            if (--draining_ == 0) {
                Settle();
            }
        }
        // The waiting entries, oldest first: [First, Last).
        Queued* First() const { return head_; }
        Queued* Last() const { return tail_; }
        // The first entry no longer waits (it is being delivered).
        void Advance() { ++head_; }
        // Ends every waiting event (those delivered go when their drain ends).
        void DropWaiting() noexcept;

    private:
        void Grow();
        void Settle() noexcept;
        Queued* items_ = nullptr;
        std::size_t capacity_ = 0;
        Queued* head_ = nullptr;
        Queued* tail_ = nullptr;
        int draining_ = 0;
    };

    // The next dense index, its class's name kept for the drain's warnings.
    static EventType RegisterType(std::string_view fullName);
    static std::string_view TypeName(std::size_t index);

    const ListenerList* FindList(const EventType& type) const {
        if (type.index >= slots || delegates[type.index].empty()) {
            return nullptr;
        }
        return &delegates[type.index];
    }
    Subscription Join(const EventType& type, Wrapper wrapper);
    void Leave(std::size_t typeIndex, std::uint64_t id);
    [[gnu::cold]] static void WarnAnswers(const EventType& type, int answers);
    ListenerList& Writable(std::size_t index);
    template <class Match>
    void EraseWhere(std::size_t index, Match matches);
    Pool& PoolOf(std::size_t index);
    template <bool Budget>
    void Drain(float start);
    void Deliver(GameEvent& e) {
        const Walk walk(*this);
        DeliverWalked(e.GetEventType(), e);
    }
    // Inside a Walk.
    void DeliverWalked(const EventType& type, GameEvent& e) {
        const ListenerList* list = FindList(type);
        if (list == nullptr) {
            NoteNoListeners(type.fullName);
            return;
        }
        // begin and end are taken once: a change during the walk leaves this buffer alone.
        for (const Wrapper& w : *list) {
            if (!leftDuringWalk.empty() && HasLeft(w.id)) [[unlikely]] {
                continue;
            }
            w.Call(e);
        }
    }
    // A queued event: its class had listeners when it was queued, so its slot exists (the table
    // never shrinks).
    void DeliverQueued(std::size_t typeIndex, GameEvent& e) {
        const ListenerList& list = delegates[typeIndex];
        if (list.empty()) [[unlikely]] {
            NoteNoListeners(TypeName(typeIndex));
            return;
        }
        for (const Wrapper& w : list) {
            if (!leftDuringWalk.empty() && HasLeft(w.id)) [[unlikely]] {
                continue;
            }
            w.Call(e);
        }
    }
    [[gnu::cold]] static void NoteNoListeners(std::string_view fullName);
    [[gnu::cold]] bool HasLeft(std::uint64_t id) const;

    // Blocks for queued copies, by event class; declared before what holds those copies.
    std::vector<std::unique_ptr<Pool>> pools;
    EventQueue m_eventQueue;
    // Listeners per event class (by the class's index); an empty list means no entry. Never
    // shrinks: Release empties the lists.
    std::vector<ListenerList> delegates;
    std::size_t slots = 0;  // delegates.size(), kept at hand for the look-up
    // Deliveries running now, and the lists they may still be walking that were replaced.
    int walkers = 0;
    std::vector<ListenerList> walkedLists;
    // Subscriptions that left while a delivery ran: the delivery still walks their old list but
    // must not call them (their listener may be gone).
    std::vector<std::uint64_t> leftDuringWalk;

    std::uint64_t nextSubscriptionId = 1;
    // What subscriptions hold to find this bus; expires with it.
    std::shared_ptr<EventManager*> anchor = std::make_shared<EventManager*>(this);

    std::uint64_t releases_ = 0;
    static inline bool isDestroyed = false;
    static inline bool isGone = false;
    static inline SceneClock sceneClock = nullptr;
};

// For a watcher that outlives scenes: due the first time and again after each emptying of the
// bus, when its subscriptions must be made anew.
class BusRejoin {
public:
    bool Due() {
        const EventManager& bus = EventManager::Instance();
        if (bus_ == &bus && at_ == bus.Releases()) {
            return false;
        }
        bus_ = &bus;
        at_ = bus.Releases();
        return true;
    }
    void Reset() { bus_ = nullptr; }

private:
    const EventManager* bus_ = nullptr;
    std::uint64_t at_ = 0;
};
