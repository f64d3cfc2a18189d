#pragma once

// With second.cpp, what the class-name check must refuse (Probe::Twice) and leave alone.
namespace Probe {

class Twice {
public:
    int a = 0;
};

template <class T>
struct Holder {
    T held;
};

}  // namespace Probe
