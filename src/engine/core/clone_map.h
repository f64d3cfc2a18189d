#pragma once

#include <unordered_map>

namespace engine {

class Object;

// Original-to-copy map of one Instantiate call, handed to Component::OnCloned so copies can
// rebind references that pointed into the original hierarchy.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    // The copy of original, or null when original was not part of the copied hierarchy.
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    // The copy when original was copied, else original itself (references outside stay).
    template <class T>
    T* Map(T* original) const {
        Object* copy = Find(original);
        return copy ? static_cast<T*>(copy) : original;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
