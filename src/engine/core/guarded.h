#pragma once

#include <exception>

namespace engine {

class Object;

namespace detail {

// Logs an exception thrown out of game code at the engine boundary: "<callback> threw[ on
// '<object>']: <what>" at error level.
void LogCallbackException(const char* what, const char* callback, const Object* where);

// Runs game code where an exception must not unwind into the engine: whatever it throws is logged
// as above and goes no further. False when it threw.
template <class Fn>
bool Guarded(const char* callback, const Object* where, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        LogCallbackException(e.what(), callback, where);
    } catch (...) {
        LogCallbackException("unknown exception", callback, where);
    }
    return false;
}

}  // namespace detail
}  // namespace engine
