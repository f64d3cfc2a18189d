#include "foundation/event_manager.h"

#include <algorithm>
#include <string>

#include "engine/log/debug.h"

namespace {
std::size_t typeCounter = 0;
}

std::size_t EventManager::NextTypeIndex() {
    return typeCounter++;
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
        delegates.resize(index + 1);
    }
    ListRef& slot = delegates[index];
    if (slot.get() == nullptr) {
        slot = ListRef(std::make_unique<ListenerList>().release());
    } else if (slot.get()->refs > 1) {
        // A delivery is walking this list: leave it intact and continue on a copy.
        auto copy = std::make_unique<ListenerList>();
        copy->items = slot.get()->items;
        slot = ListRef(copy.release());
    }
    return *slot.get();
}

void EventManager::AddWrapper(const EventType& type, Wrapper wrapper) {
    if (ListenerList* list = FindList(type)) {
        for (const Wrapper& w : list->items) {
            if (w.target == wrapper.target && w.method == wrapper.method) {
                return;  // never registered twice
            }
        }
    }
    Writable(type.index).items.push_back(std::move(wrapper));
}

void EventManager::RemoveWrapper(const EventType& type, const void* target, const void* method) {
    ListenerList* list = FindList(type);
    if (list == nullptr) {
        return;
    }
    auto matches = [&](const Wrapper& w) { return w.target == target && w.method == method; };
    if (std::none_of(list->items.begin(), list->items.end(), matches)) {
        return;
    }
    ListenerList& writable = Writable(type.index);
    std::erase_if(writable.items, matches);
    if (writable.items.empty()) {
        delegates[type.index] = ListRef();
    }
}

EventManager::Subscription EventManager::Join(const EventType& type, Wrapper wrapper) {
    wrapper.id = nextSubscriptionId++;
    const std::uint64_t id = wrapper.id;
    Writable(type.index).items.push_back(std::move(wrapper));
    return Subscription(anchor, type.index, id);
}

void EventManager::Leave(std::size_t typeIndex, std::uint64_t id) {
    ListenerList* list = typeIndex < delegates.size() ? delegates[typeIndex].get() : nullptr;
    if (list == nullptr) {
        return;
    }
    auto matches = [id](const Wrapper& w) { return w.id == id; };
    if (std::none_of(list->items.begin(), list->items.end(), matches)) {
        return;  // already gone with a Release
    }
    ListenerList& writable = Writable(typeIndex);
    std::erase_if(writable.items, matches);
    if (writable.items.empty()) {
        delegates[typeIndex] = ListRef();
    }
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

void EventManager::WarnNoListeners(const EventType& type) {
    engine::Debug::LogWarning("Event: " + std::string(type.fullName) + " has no listeners");
}

bool EventManager::QueueEvent(std::shared_ptr<GameEvent> evt) {
    if (evt == nullptr || FindList(evt->GetEventType()) == nullptr) {
        return false;
    }
    m_eventQueue.push_back(std::move(evt));
    return true;
}

void EventManager::Update() {
    const float start = sceneClock != nullptr ? sceneClock() : 0.0f;
    ++drainDepth;
    while (queueHead < m_eventQueue.size()) {
        if (LimitQueueProcesing && sceneClock != nullptr && sceneClock() - start > QueueProcessTime) {
            break;
        }
        // The record stays owned by the queue while it is delivered; a listener may queue more
        // (the vector may move, the record does not) or Release the bus (which parks the records).
        GameEvent* evt = m_eventQueue[queueHead].get();
        ++queueHead;
        Deliver(*evt);
    }
    --drainDepth;
    if (drainDepth > 0) {
        return;  // the outer drain tidies up
    }
    if (queueHead >= m_eventQueue.size()) {
        m_eventQueue.clear();
        queueHead = 0;
    } else if (queueHead > 0) {
        m_eventQueue.erase(m_eventQueue.begin(),
                           m_eventQueue.begin() + static_cast<std::ptrdiff_t>(queueHead));
        queueHead = 0;
    }
    releasedDuringDrain.clear();
}

void EventManager::Release() {
    delegates.clear();
    if (drainDepth > 0) {
        // A record of the queue is being delivered right now: keep the records alive until the drain ends.
        for (auto& evt : m_eventQueue) {
            releasedDuringDrain.push_back(std::move(evt));
        }
    }
    m_eventQueue.clear();
    queueHead = 0;
    isDestroyed = true;
}
