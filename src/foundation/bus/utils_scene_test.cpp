/*
 * Checks the search order and inactive handling of FindChildGameObject on a small tree with two
 * objects named Target, then the reuse of a component by GetOrAddComponent.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "foundation/bus/utils.h"

namespace {

struct Marker : engine::Behaviour {};

TEST(UtilsScene, FindChildGameObjectIsDepthFirstAndSkipsInactiveUnlessAsked) {
    engine::Application app;
    auto* root = engine::GameObject::Create("Root");
    auto* a = engine::GameObject::Create("A", root->transform());
    auto* deep = engine::GameObject::Create("Target", a->transform());
    auto* b = engine::GameObject::Create("Target", root->transform());
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "Root", false), root);
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "Target", false), deep);
    // Only A is switched off, yet the Target below it is passed over too, which leaves the one
    // directly under the root.
    a->SetActive(false);
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "Target", false), b);
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "Target", true), deep);
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "Missing", true), nullptr);
    auto* added = Utils::GetOrAddComponent<Marker>(b->transform());
    ASSERT_NE(added, nullptr);
    // The second call must find the component added by the first, not add another.
    EXPECT_EQ(Utils::GetOrAddComponent<Marker>(b->transform()), added);
}

}  // namespace
