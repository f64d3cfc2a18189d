#include "engine/core/callback_scope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// A callback handed out by an owner, kept by a loader that may answer after the owner is gone.
struct Owner {
    std::string heard;
    engine::CallbackScope callbacks;
    std::function<void(const std::string&)> Hand() {
        return callbacks.Bind([this](const std::string& text) { heard += text; });
    }
};

TEST(CallbackScope, ABoundCallbackRunsWhileItsScopeLivesAndNeverAfter) {
    std::function<void(const std::string&)> kept;
    engine::CallbackScope::Watch watch;
    {
        auto owner = std::make_unique<Owner>();
        kept = owner->Hand();
        watch = owner->callbacks.Watching();
        kept("a");
        kept("b");
        EXPECT_EQ(owner->heard, "ab");
        EXPECT_TRUE(watch.Alive());
    }
    // The owner is gone: the loader's late answer must not reach it.
    kept("late");
    EXPECT_FALSE(watch.Alive());
    EXPECT_FALSE(engine::CallbackScope::Watch().Alive()) << "a watch of no scope sees nothing alive";
}

TEST(CallbackScope, ClosingEndsTheCallbacksHandedOutSoFarButNotLaterOnes) {
    Owner owner;
    auto early = owner.Hand();
    const auto watch = owner.callbacks.Watching();
    owner.callbacks.Close();
    early("x");
    EXPECT_EQ(owner.heard, "");
    EXPECT_FALSE(watch.Alive());
    owner.Hand()("y");
    EXPECT_EQ(owner.heard, "y");
}

TEST(CallbackScope, ACopiedOwnerHasAScopeOfItsOwn) {
    std::optional<Owner> original(std::in_place);
    auto fromOriginal = original->Hand();
    Owner copy = *original;
    auto fromCopy = copy.Hand();
    original.reset();
    fromOriginal("o");
    fromCopy("c");
    EXPECT_EQ(copy.heard, "c") << "the original's callbacks died with it and never reached the copy";

    Owner assigned;
    auto fromAssigned = assigned.Hand();
    assigned = copy;
    fromAssigned("kept");
    EXPECT_EQ(assigned.heard, "ckept") << "assignment keeps the target's own scope";
}

}  // namespace
