/*
 * Tests how objects are found, copied and moved in a tree of GameObjects. The fixture builds the
 * same six-object tree for each test, gives each object a label equal to its name and turns one
 * branch off, so a search result can be compared as a list of names. The engine state behind it is
 * global, and a new Application starts it afresh. The tests read results back through the same
 * lookups and, where the engine refuses something, through the messages caught by the log sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

struct Tagged : Behaviour {
    std::string label;
    explicit Tagged(std::string l = {}) : label(std::move(l)) {}
};

// Holds a reference into its own hierarchy and one outside it, to check the rebinding on copy.
struct Linked : Behaviour {
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    int awakes = 0;
    void Awake() override { ++awakes; }
    // Remap swaps a reference whose target was copied for the copy of that target; a target
    // outside the copied tree is left alone, as the Instantiate test checks for a.
    void OnCloned(const CloneMap& map) override {
        inside.Remap(map);
        outside.Remap(map);
    }
};

struct NotCopyable : Behaviour {
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

class Hierarchy : public ::testing::Test {
protected:
    // root
    //   a (inactive)
    //     a1
    //   b
    //     b1
    //     b2
    void SetUp() override {
        root = GameObject::Create("root");
        a = GameObject::Create("a", root->transform());
        a1 = GameObject::Create("a1", a->transform());
        b = GameObject::Create("b", root->transform());
        b1 = GameObject::Create("b1", b->transform());
        b2 = GameObject::Create("b2", b->transform());
        for (GameObject* go : {root, a, a1, b, b1, b2}) {
            go->AddComponent<Tagged>(go->name());
        }
        // Switched off last, so the components on a and a1 were added while their objects were
        // active. Only a's own flag changes; a1 is inactive through its parent.
        a->SetActive(false);
    }
    static std::vector<std::string> Labels(const std::vector<Tagged*>& v) {
        std::vector<std::string> out;
        for (auto* t : v) {
            out.push_back(t->label);
        }
        return out;
    }

    CapturingLogSink sink;
    Application app;
    GameObject *root, *a, *a1, *b, *b1, *b2;
};

using Names = std::vector<std::string>;

TEST_F(Hierarchy, ComponentsInChildrenAreInPreOrderAndSkipInactiveUnlessAsked) {
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>()), (Names{"root", "b", "b1", "b2"}));
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>(true)),
              (Names{"root", "a", "a1", "b", "b1", "b2"}));
    // a is skipped although the search starts on it, because the inactive rule covers the start
    // object too.
    EXPECT_EQ(a->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Tagged>(true)->label, "a");
    EXPECT_EQ(b2->GetComponentInParent<Tagged>()->label, "b2");
    EXPECT_EQ(b2->GetComponentInParent<Transform>(), b2->transform());
    b2->AddComponent<Linked>();
    EXPECT_NE(b2->GetComponent<Linked>(), nullptr);
    EXPECT_EQ(root->GetComponentInParent<Linked>(), nullptr);
    EXPECT_EQ(b2->GetComponentInParent<Linked>(), b2->GetComponent<Linked>());
    EXPECT_EQ(a1->GetComponentInParent<Tagged>()->label, "root");  // inactive a1 and a skipped
    EXPECT_EQ(a1->GetComponentInParent<Tagged>(true)->label, "a1");
}

TEST_F(Hierarchy, FindChildIsSelfFirstThenDepthFirst) {
    GameObject* dup = GameObject::Create("b1", a1->transform());
    // Its own flag being true is not enough: the inactive a above it keeps dup out of the searches
    // that skip inactive objects.
    dup->SetActive(true);
    EXPECT_EQ(root->FindChild("root"), root);
    EXPECT_EQ(root->FindChild("b1"), b1);         // the copy under the inactive a is skipped
    EXPECT_EQ(root->FindChild("b1", true), dup);  // pre-order reaches a's subtree first
    EXPECT_EQ(root->FindChild("a1"), nullptr);
    EXPECT_EQ(root->FindChild("a1", true), a1);
    EXPECT_EQ(root->FindChild("zzz", true), nullptr);
}

TEST_F(Hierarchy, GlobalFindSeesActiveObjectsAndPaths) {
    EXPECT_EQ(GameObject::Find("b2"), b2);
    EXPECT_EQ(GameObject::Find("a1"), nullptr);
    EXPECT_EQ(GameObject::Find("root/b/b1"), b1);
    EXPECT_EQ(GameObject::Find("/root/b"), b);
    EXPECT_EQ(GameObject::Find("root/a/a1"), nullptr);
    b1->SetTag("Ball");
    EXPECT_EQ(GameObject::FindWithTag("Ball"), b1);
    // The active objects are root, b, b1 and b2; b1 now has the tag Ball, which leaves three. The
    // inactive a and a1 are not counted.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 3u);
    EXPECT_EQ(Object::FindObjectOfType<Tagged>()->label, "root");
    EXPECT_EQ(Object::FindObjectsOfType<Tagged>(true).size(), 6u);
}

TEST_F(Hierarchy, GlobalFindFollowsRenamesDestructionAndHierarchyOrder) {
    b2->SetName("renamed");
    EXPECT_EQ(GameObject::Find("b2"), nullptr);
    EXPECT_EQ(GameObject::Find("renamed"), b2);
    // Several of a name: the first in the walk of the hierarchy, whatever order they were made.
    GameObject* later = GameObject::Create("renamed");
    // The walk goes root, a, a1, b, b1, under, b2 and then later, so under wins although it was
    // made last. Turning it off hands the name to b2, and destroying b2 hands it to later.
    GameObject* under = GameObject::Create("renamed", b1->transform());
    EXPECT_EQ(GameObject::Find("renamed"), under);
    under->SetActive(false);
    EXPECT_EQ(GameObject::Find("renamed"), b2);
    Object::DestroyImmediate(b2);
    EXPECT_EQ(GameObject::Find("renamed"), later);
    later->SetName("gone");
    Object::DestroyImmediate(later);
    EXPECT_EQ(GameObject::Find("renamed"), nullptr);
    EXPECT_EQ(GameObject::Find("gone"), nullptr);
}

TEST_F(Hierarchy, FindObjectOfTypeSeesKeptAcrossLoadObjects) {
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Linked>();
    Object::DontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper->scene(), SceneRegistry::dontDestroyOnLoadScene());
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(Object::FindObjectOfType<Linked>(), keeper->GetComponent<Linked>());
    Object::DontDestroyOnLoad(b1);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "DontDestroyOnLoad only works for root GameObjects"));
}

TEST_F(Hierarchy, InstantiateMakesADeepCopyNamedCloneAndRebindsInnerReferences) {
    auto* link = b->AddComponent<Linked>();
    link->inside = b2;
    link->outside = a;
    b->GetComponent<Tagged>()->label = "changed";
    b1->SetActive(false);
    b->transform()->SetLocalPosition({1, 2, 3});

    GameObject* copy = Object::Instantiate(b);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "b(Clone)");
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(copy->transform()->position(), b->transform()->position());
    // A fatal check, because the GetChild results below are dereferenced and would be null past
    // the last child.
    ASSERT_EQ(copy->transform()->childCount(), 2);
    EXPECT_EQ(copy->transform()->GetChild(0)->name(), "b1");
    EXPECT_EQ(copy->transform()->GetChild(1)->name(), "b2");
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(copy->GetComponent<Tagged>()->label, "changed");
    auto* copiedLink = copy->GetComponent<Linked>();
    // b2 is the second child of b, so the copied link must point to the second child of the copy,
    // while a lies outside b's tree and stays the target.
    EXPECT_EQ(copiedLink->inside.Get(), copy->transform()->GetChild(1)->gameObject());
    EXPECT_EQ(copiedLink->outside.Get(), a);
    EXPECT_EQ(copiedLink->awakes, 2);  // fields are copied, then the copy wakes
    EXPECT_EQ(link->awakes, 1);

    // The copy is independent of its template.
    copy->GetComponent<Tagged>()->label = "copy";
    EXPECT_EQ(b->GetComponent<Tagged>()->label, "changed");
    Object::DestroyImmediate(b);
    // Needs true because the copied b1 is inactive; the three are the copy itself, b1 and b2,
    // still whole after the template is gone.
    EXPECT_EQ(copy->GetComponentsInChildren<Tagged>(true).size(), 3u);
}

TEST_F(Hierarchy, InstantiateUnderParentAtPoseAndFromAComponent) {
    root->transform()->SetPosition({10, 0, 0});
    b->transform()->SetLocalPosition({1, 0, 0});
    // Given only a parent, the copy keeps b's local values: (1, 0, 0) is now measured from a1. It
    // is inactive because a is.
    GameObject* local = Object::Instantiate(b, a1->transform());
    EXPECT_EQ(local->transform()->parent(), a1->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_FALSE(local->activeInHierarchy());

    GameObject* placed =
        Object::Instantiate(b, Vector3(0, 5, 0), Quaternion::Euler(0, 90, 0), root->transform());
    // The pose is in world space: with root at x = 10, world x 0 becomes local x -10. The turn of
    // 90 about y takes forward from +z to +x.
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 5, 0));
    EXPECT_EQ(placed->transform()->localPosition(), Vector3(-10, 5, 0));
    EXPECT_EQ(placed->transform()->forward(), Vector3::right);

    Tagged* t = Object::Instantiate(b1->GetComponent<Tagged>());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject()->name(), "b1(Clone)");
    EXPECT_EQ(t->label, "b1");
}

TEST_F(Hierarchy, ComponentsThatCannotBeCopiedAreLeftOutWithAnError) {
    b2->AddComponent<NotCopyable>();
    GameObject* copy = Object::Instantiate(b2);
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_NE(copy->GetComponent<Tagged>(), nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "cannot be copied"));
}

TEST_F(Hierarchy, TransformWorldAndLocalValues) {
    Transform* p = b->transform();
    Transform* c = b1->transform();
    p->SetPosition({1, 0, 0});
    p->SetRotation(Quaternion::Euler(0, 90, 0));
    p->SetLocalScale({2, 2, 2});
    c->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(c->position(), Vector3(3, 0, 0));  // forward of the parent is +x, scaled by 2
    EXPECT_EQ(c->forward(), Vector3::right);
    EXPECT_EQ(c->lossyScale(), Vector3(2, 2, 2));
    // Undoes the parent step by step: (3, 0, 0) minus (1, 0, 0) is 2 along x, turned back it is 2
    // along z, and divided by the scale it is 1.
    EXPECT_EQ(p->InverseTransformPoint(c->position()), Vector3(0, 0, 1));
    // A direction takes only the rotation; a vector takes rotation and scale, hence length 2;
    // neither takes the position.
    EXPECT_EQ(p->TransformDirection(Vector3::forward), Vector3::right);
    EXPECT_EQ(p->TransformVector(Vector3::forward), Vector3(2, 0, 0));

    // With true the world values stay, so the local scale has to become 2 once the scaled parent
    // is gone. With false, below, the local numbers stay and now mean a different world place.
    c->SetParent(nullptr, true);
    EXPECT_EQ(c->position(), Vector3(3, 0, 0));
    EXPECT_EQ(c->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(c->forward(), Vector3::right);
    c->SetParent(p, false);
    EXPECT_EQ(c->localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(c->GetSiblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(p->GetChild(5), nullptr);

    // A negative x scale mirrors.
    p->SetRotation(Quaternion::identity);
    p->SetPosition(Vector3::zero);
    p->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(p->TransformPoint({1, 0, 0}), Vector3(-1, 0, 0));

    // A transform cannot be parented under its own child.
    p->SetParent(c);
    EXPECT_EQ(p->parent(), root->transform());
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "cannot be parented"));
}

TEST_F(Hierarchy, LookAtRotateAroundAndReparentingActivation) {
    Transform* t = b->transform();
    t->SetPosition(Vector3::zero);
    t->LookAt(Vector3(0, 0, -5));
    EXPECT_EQ(t->forward(), Vector3::back);
    t->SetPosition({1, 0, 0});
    // A positive angle about up takes +z to +x and +x to -z, so (1, 0, 0) lands on (0, 0, -1).
    t->RotateAround(Vector3::zero, Vector3::up, 90);
    EXPECT_EQ(t->position(), Vector3(0, 0, -1));
    // Moving an active child under an inactive parent deactivates it.
    b->transform()->SetParent(a->transform());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_FALSE(b2->activeInHierarchy());
}

}  // namespace
}  // namespace engine
