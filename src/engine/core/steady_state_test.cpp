// The frame loop allocates nothing once the game is in a steady state. Counting replaces the
// global allocator, which the sanitizers own in their builds, so the check runs only without them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

#if defined(__SANITIZE_ADDRESS__)
#define CRICKET_COUNT_ALLOCATIONS 0
#else
#define CRICKET_COUNT_ALLOCATIONS 1
#endif

#if CRICKET_COUNT_ALLOCATIONS
// The replacement pair below is malloc/free based on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
bool counting = false;
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (counting) {
        ++allocations;
    }
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace engine {
namespace {

#if CRICKET_COUNT_ALLOCATIONS
struct Busy : Behaviour {
    int n = 0;
    void FixedUpdate() override { ++n; }
    void Update() override { ++n; }
    void LateUpdate() override { ++n; }
};

Routine Loop(int& ticks) {
    for (;;) {
        co_await NextFrame();
        co_await WaitForSeconds(0.01f);
        ++ticks;
    }
}
#endif

TEST(SteadyState, FramesAllocateNothing) {
#if CRICKET_COUNT_ALLOCATIONS
    Application app;
    int ticks = 0;
    for (int i = 0; i < 100; ++i) {
        auto* b = GameObject::Create("busy")->AddComponent<Busy>();
        if (i % 10 == 0) {
            b->StartCoroutine(Loop(ticks));
            b->InvokeRepeating([&ticks] { ++ticks; }, 0.0f, 0.05f);
        }
    }
    int id = Application::AddFrameCallback(FramePhase::Animation, [&ticks] { ++ticks; });
    app.RunFrames(5, 0.02f);
    counting = true;
    allocations = 0;
    app.RunFrames(50, 0.02f);
    counting = false;
    Application::RemoveFrameCallback(id);
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(ticks, 50);
#else
    GTEST_SKIP() << "allocator owned by the sanitizer";
#endif
}

}  // namespace
}  // namespace engine
