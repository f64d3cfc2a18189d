#include "foundation/bus/event_manager.h"

#include <algorithm>
#include <string>

#include "engine/log/debug.h"

namespace {
std::vector<std::string_view>& TypeNames() {
    static std::vector<std::string_view> names;
    return names;
}
}  // namespace

EventManager::EventType EventManager::RegisterType(std::string_view fullName) {
    std::vector<std::string_view>& names = TypeNames();
    names.push_back(fullName);
    return EventType{fullName, names.size() - 1};
}

std::string_view EventManager::TypeName(std::size_t index) {
    return TypeNames()[index];
}

EventManager::~EventManager() {
    isGone = true;
}

EventManager& EventManager::Instance() {
    // Created on first use and kept for the process; Release empties it but never discards it.
    static EventManager instance;
    return instance;
}

EventManager::ListenerList& EventManager::Writable(std::size_t index) {
    if (index >= delegates.size()) {
        delegates.resize(index + 1);  // moves the lists, never their buffers
        slots = delegates.size();
    }
    if (walkers == 0 && !walkedLists.empty()) {
        walkedLists.clear();  // no delivery runs: nothing walks them any more
    }
    ListenerList& slot = delegates[index];
    if (walkers > 0 && !slot.empty()) {
        // A delivery may be walking this list: keep its buffer aside and continue on a copy.
        ListenerList copy = slot;
        walkedLists.push_back(std::move(slot));
        slot = std::move(copy);
    }
    return slot;
}

template <class Match>
void EventManager::EraseWhere(std::size_t index, Match matches) {
    const ListenerList* list = index < slots ? &delegates[index] : nullptr;
    if (list == nullptr || std::none_of(list->begin(), list->end(), matches)) {
        return;  // not there (or already gone with a Release)
    }
    std::erase_if(Writable(index), matches);
}

EventManager::Subscription EventManager::Join(const EventType& type, Wrapper wrapper) {
    wrapper.id = nextSubscriptionId++;
    const std::uint64_t id = wrapper.id;
    Writable(type.index).push_back(std::move(wrapper));
    return Subscription(anchor, type.index, id);
}

void EventManager::Leave(std::size_t typeIndex, std::uint64_t id) {
    if (walkers > 0) {
        leftDuringWalk.push_back(id);
    }
    EraseWhere(typeIndex, [id](const Wrapper& w) { return w.id == id; });
}

void EventManager::Subscription::Reset() {
    if (id_ == 0) {
        return;
    }
    const std::uint64_t id = std::exchange(id_, 0);
    if (const auto bus = bus_.lock()) {
        (*bus)->Leave(typeIndex_, id);
    }
    bus_.reset();
}

void EventManager::WarnAnswers(const EventType& type, int answers) {
    engine::Debug::LogWarning("Event: " + std::string(type.fullName) + " was answered " +
                              std::to_string(answers) + " times, expected once");
}

void EventManager::DeliverAsk(std::size_t typeIndex, const TiedAsk& ask) {
    if (Joined(ask.askerType, ask.askerId)) {
        DeliverQueued(typeIndex, *ask.request);
    }
}

bool EventManager::Joined(std::size_t typeIndex, std::uint64_t id) const {
    if (typeIndex >= delegates.size() || HasLeft(id)) {
        return false;
    }
    const ListenerList& list = delegates[typeIndex];
    return std::any_of(list.begin(), list.end(), [id](const Wrapper& w) { return w.id == id; });
}

bool EventManager::HasLeft(std::uint64_t id) const {
    return std::find(leftDuringWalk.begin(), leftDuringWalk.end(), id) != leftDuringWalk.end();
}

void EventManager::NoteNoListeners(std::string_view fullName) {
    // Many events have no listener until the screens or sounds that hear them come; nothing for
    // a person to act on.
    engine::Debug::LogDebug("Event: " + std::string(fullName) + " has no listeners");
}

EventManager::Pool::~Pool() {
    for (void* block : free_) {
        ::operator delete(block);
    }
}

void* EventManager::Pool::Take(std::size_t size) {
    if (size_ == 0) {
        size_ = size;
    }
    if (size != size_) {
        return ::operator new(size);
    }
    if (!free_.empty()) {
        void* block = free_.back();
        free_.pop_back();
        return block;
    }
    if (free_.capacity() < made_ + 1) {
        free_.reserve(std::max<std::size_t>(16, 2 * (made_ + 1)));
    }
    void* block = ::operator new(size);
    ++made_;
    return block;
}

void EventManager::Pool::Give(void* block, std::size_t size) noexcept {
    if (size != size_) {
        ::operator delete(block);
        return;
    }
    free_.push_back(block);
}

EventManager::Pool& EventManager::PoolOf(std::size_t index) {
    if (index >= pools.size()) {
        pools.resize(index + 1);
    }
    if (!pools[index]) {
        pools[index] = std::make_unique<Pool>();
    }
    return *pools[index];
}

EventManager::EventQueue::~EventQueue() {
    std::destroy(items_, tail_);
    std::allocator<Queued>().deallocate(items_, capacity_);
}

void EventManager::EventQueue::DropWaiting() noexcept {
    std::destroy(head_, tail_);
    tail_ = head_;
    if (draining_ == 0) {
        Settle();
    }
}

void EventManager::EventQueue::Settle() noexcept {
    if (head_ == items_) {
        return;  // nothing delivered
    }
    std::destroy(items_, head_);
    // What a drain's budget left waiting moves down over the delivered ones.
    Queued* to = items_;
    for (Queued* from = head_; from != tail_; ++from, ++to) {
        ::new (static_cast<void*>(to)) Queued(std::move(*from));
        std::destroy_at(from);
    }
    head_ = items_;
    tail_ = to;
}

void EventManager::EventQueue::Grow() {
    const std::size_t capacity = std::max<std::size_t>(64, 2 * capacity_);
    Queued* items = std::allocator<Queued>().allocate(capacity);
    Queued* to = items;
    for (Queued* from = items_; from != tail_; ++from, ++to) {
        ::new (static_cast<void*>(to)) Queued(std::move(*from));
        std::destroy_at(from);
    }
    head_ = items + (head_ - items_);
    tail_ = to;
    std::allocator<Queued>().deallocate(items_, capacity_);
    items_ = items;
    capacity_ = capacity;
}

bool EventManager::QueueEvent(std::shared_ptr<GameEvent> evt) {
    if (evt == nullptr) {
        return false;
    }
    const EventType& type = evt->GetEventType();
    if (FindList(type) == nullptr) {
        return false;
    }
    m_eventQueue.Push(Queued{type.index, std::move(evt)});
    return true;
}

template <bool Budget>
void EventManager::Drain(float start) {
    // Each record stays owned by the queue until the outermost drain ends, so listeners may queue
    // more, drain (a nested Update goes on with the next one) or Release the bus (which ends only
    // what still waits) while one is delivered; the drain reads where the queue stands after each
    // delivery.
    while (m_eventQueue.First() != m_eventQueue.Last()) {
        if constexpr (Budget) {
            if (sceneClock() - start > QueueProcessTime) {
                return;
            }
        }
        Queued* next = m_eventQueue.First();
        const std::size_t typeIndex = next->typeIndex;
        GameEvent& evt = *next->record;
        m_eventQueue.Advance();
        if (typeIndex & kTiedAsk) [[unlikely]] {
            DeliverAsk(typeIndex & ~kTiedAsk, static_cast<const TiedAsk&>(evt));
            continue;
        }
        DeliverQueued(typeIndex, evt);
    }
}

void EventManager::Update() {
    const float start = sceneClock != nullptr ? sceneClock() : 0.0f;
    // Ends the drain even when a listener throws.
    struct Draining {
        EventQueue& queue;
        explicit Draining(EventQueue& q) : queue(q) { queue.BeginDrain(); }
        ~Draining() { queue.EndDrain(); }
    };
    const Draining drain(m_eventQueue);
    const Walk walk(*this);
    if (LimitQueueProcesing && sceneClock != nullptr) {
        Drain<true>(start);
    } else {
        Drain<false>(start);
    }
}

void EventManager::Release() {
    for (ListenerList& list : delegates) {
        if (walkers > 0 && !list.empty()) {
            walkedLists.push_back(std::move(list));  // a delivery may be walking it: it finishes on it
        }
        list = ListenerList();
    }
    m_eventQueue.DropWaiting();
    ++releases_;
    isDestroyed = true;
}
