#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/type_name.h"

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
        static const EventType type{QualifiedTypeName<T>(), NextTypeIndex()};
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
            d.invoke_ = &CallableThunk;
            return d;
        }

        void operator()(T& e) const {
            if (invoke_ != nullptr) {
                invoke_(target_, callable_.get(), e);
            }
        }
        bool operator==(const EventDelegate& other) const {
            return target_ == other.target_ && method_ == other.method_;
        }
        bool IsValid() const { return invoke_ != nullptr; }

    private:
        friend class EventManager;
        using Invoke = void (*)(void* target, void* callable, GameEvent& e);

        template <auto Method, class C>
        static void MemberThunk(void* target, void*, GameEvent& e) {
            std::invoke(Method, static_cast<C*>(target), static_cast<T&>(e));
        }
        template <auto Function>
        static void FreeThunk(void*, void*, GameEvent& e) {
            Function(static_cast<T&>(e));
        }
        static void CallableThunk(void*, void* callable, GameEvent& e) {
            (*static_cast<std::function<void(T&)>*>(callable))(static_cast<T&>(e));
        }

        void* target_ = nullptr;
        const void* method_ = nullptr;
        Invoke invoke_ = nullptr;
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

    // The subscriptions of one listener, left together.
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
        std::vector<Subscription> items_;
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

    template <class T>
    void AddListener(const EventDelegate<T>& del) {
        static_assert(HasOwnIdentity<T>(), "event class lacks GAME_EVENT");
        AddWrapper(TypeOf<T>(), Wrapper{del.target_, del.method_, del.invoke_, del.callable_, 0});
    }
    template <class T>
    void RemoveListener(const EventDelegate<T>& del) {
        static_assert(HasOwnIdentity<T>(), "event class lacks GAME_EVENT");
        RemoveWrapper(TypeOf<T>(), del.target_, del.method_);
    }

    // Shorthands naming the method: bus.AddListener<&Settings::OnEvent>(this).
    template <auto Method, class C>
    void AddListener(C* target) {
        using T = typename MethodTraits<decltype(Method)>::Event;
        AddListener<T>(EventDelegate<T>::template Bind<Method>(target));
    }
    template <auto Method, class C>
    void RemoveListener(C* target) {
        using T = typename MethodTraits<decltype(Method)>::Event;
        RemoveListener<T>(EventDelegate<T>::template Bind<Method>(target));
    }

    // Joins the bus: `target`'s Method gets every event of the class Method takes, until the
    // returned subscription goes. bus.Subscribe<&Settings::OnEvent>(this).
    template <auto Method, class C>
    [[nodiscard]] Subscription Subscribe(C* target) {
        using T = typename MethodTraits<decltype(Method)>::Event;
        static_assert(HasOwnIdentity<T>(), "event class lacks GAME_EVENT");
        const auto d = EventDelegate<T>::template Bind<Method>(target);
        return Join(TypeOf<T>(), Wrapper{d.target_, d.method_, d.invoke_, nullptr, 0});
    }
    // Several methods of one target at once, joined in the order given.
    template <auto... Methods, class C>
    requires(sizeof...(Methods) > 1) [[nodiscard]] Subscriptions Subscribe(C* target) {
        Subscriptions all;
        ((all += Subscribe<Methods>(target)), ...);
        return all;
    }
    // A callable listener of events of class T.
    template <class T, class F>
    [[nodiscard]] Subscription Subscribe(F&& fn) {
        static_assert(HasOwnIdentity<T>(), "event class lacks GAME_EVENT");
        auto callable = std::make_shared<std::function<void(T&)>>(std::forward<F>(fn));
        const void* key = callable.get();
        return Join(TypeOf<T>(),
                    Wrapper{nullptr, key, &EventDelegate<T>::CallableThunk, std::move(callable), 0});
    }

    // Raises a request now and returns its answer, or nothing; warns when none or more than one
    // listener answered.
    template <class E>
    std::optional<typename E::AnswerType> Ask(E&& request) {
        using R = std::remove_cvref_t<E>;
        static_assert(HasOwnIdentity<R>(), "event class lacks GAME_EVENT");
        R& e = request;
        Deliver(static_cast<GameEvent&>(e));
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
        return list == nullptr ? 0 : list->items.size();
    }

    // Delivers `e` now to the listeners of its exact run-time class.
    template <class T>
    void TriggerEvent(T&& e) {
        using E = std::remove_cvref_t<T>;
        static_assert(std::is_same_v<E, GameEvent> || HasOwnIdentity<E>(), "event class lacks GAME_EVENT");
        Deliver(static_cast<GameEvent&>(e));
    }

    // Queues an event for the next drain; false (and dropped) when its class has no listener.
    bool QueueEvent(std::shared_ptr<GameEvent> evt);
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, std::shared_ptr<GameEvent>>) bool QueueEvent(T&& value) {
        using E = std::remove_cvref_t<T>;
        if constexpr (requires { typename E::element_type; }) {
            return QueueEvent(std::shared_ptr<GameEvent>(std::forward<T>(value)));
        } else {
            static_assert(HasOwnIdentity<E>(), "event class lacks GAME_EVENT");
            if (FindList(TypeOf<E>()) == nullptr) {
                return false;
            }
            return QueueEvent(std::shared_ptr<GameEvent>(std::make_shared<E>(std::forward<T>(value))));
        }
    }

    // Drains the queue (called once per frame by the scene root).
    void Update();
    // Empties the bus: every listener and every waiting event goes.
    void Release();

    std::size_t QueuedCount() const { return m_eventQueue.size() - queueHead; }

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

    struct Wrapper {
        void* target;
        const void* method;
        void (*invoke)(void*, void*, GameEvent&);
        std::shared_ptr<void> callable;
        std::uint64_t id;
    };

    // A listener list shared between the bus and deliveries in progress: a delivery walks the list
    // that stood when it began; a change during a delivery makes a new list (copy on write).
    struct ListenerList {
        int refs = 0;
        std::vector<Wrapper> items;
    };
    class ListRef {
    public:
        ListRef() = default;
        explicit ListRef(ListenerList* list) : list_(list) {
            if (list_ != nullptr) {
                ++list_->refs;
            }
        }
        ListRef(const ListRef& other) : ListRef(other.list_) {}
        ListRef(ListRef&& other) noexcept : list_(std::exchange(other.list_, nullptr)) {}
        ListRef& operator=(ListRef other) noexcept {
            std::swap(list_, other.list_);
            return *this;
        }
        ~ListRef() {
            if (list_ != nullptr && --list_->refs == 0) {
                std::default_delete<ListenerList>()(list_);
            }
        }
        ListenerList* get() const { return list_; }

    private:
        ListenerList* list_ = nullptr;
    };

    static std::size_t NextTypeIndex();

    ListenerList* FindList(const EventType& type) const {
        return type.index < delegates.size() ? delegates[type.index].get() : nullptr;
    }
    void AddWrapper(const EventType& type, Wrapper wrapper);
    void RemoveWrapper(const EventType& type, const void* target, const void* method);
    Subscription Join(const EventType& type, Wrapper wrapper);
    void Leave(std::size_t typeIndex, std::uint64_t id);
    [[gnu::cold]] static void WarnAnswers(const EventType& type, int answers);
    ListenerList& Writable(std::size_t index);
    void Deliver(GameEvent& e) {
        const EventType& type = e.GetEventType();
        ListenerList* list = FindList(type);
        if (list == nullptr) {
            WarnNoListeners(type);
            return;
        }
        const ListRef hold(list);
        for (const Wrapper& w : list->items) {
            w.invoke(w.target, w.callable.get(), e);
        }
    }
    [[gnu::cold]] static void WarnNoListeners(const EventType& type);

    std::vector<std::shared_ptr<GameEvent>> m_eventQueue;
    std::size_t queueHead = 0;
    int drainDepth = 0;
    std::vector<std::shared_ptr<GameEvent>> releasedDuringDrain;
    // Listeners per event class (by the class's index); an empty slot means no entry.
    std::vector<ListRef> delegates;

    std::uint64_t nextSubscriptionId = 1;
    // What subscriptions hold to find this bus; expires with it.
    std::shared_ptr<EventManager*> anchor = std::make_shared<EventManager*>(this);

    static inline bool isDestroyed = false;
    static inline bool isGone = false;
    static inline SceneClock sceneClock = nullptr;
};
