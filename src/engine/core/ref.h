#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace engine {

// Weak reference to an engine object: reads as null once the object is destroyed.
//
//   engine::Ref<Ball> ball = FindObjectOfType<Ball>();
//   if (ball) { ball->Reset(); }
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                              // NOLINT
    Ref(T* obj) : slot_(obj ? obj->slot() : nullptr) {  // NOLINT
        if (slot_) {
            slot_->Retain();
        }
    }
    Ref(const Ref& other) : slot_(other.slot_) {
        if (slot_) {
            slot_->Retain();
        }
    }
    Ref(Ref&& other) noexcept : slot_(other.slot_) { other.slot_ = nullptr; }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT
    ~Ref() {
        if (slot_) {
            slot_->Release();
        }
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(slot_, other.slot_);
        return *this;
    }

    // The object, or null once it has been destroyed.
    T* Get() const { return slot_ && slot_->object ? static_cast<T*>(slot_->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }
    // Points at the copy when the target was part of a hierarchy just instantiated.
    void Remap(const CloneMap& map) {
        if (T* target = Get()) {
            *this = Ref(map.Map(target));
        }
    }
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    detail::ObjectSlot* slot_ = nullptr;
};

}  // namespace engine
