// Transform tweens driven by the frame.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// The two tweens differ in time mode, so stopping scaled time must freeze one and leave the other
// running.
TEST(TweenFrame, TransformTweensRunOnTheFrameInTheirTimeMode) {
    Application app;
    Transform* popup = GameObject::Create("Popup")->transform();
    Transform* marker = GameObject::Create("Marker")->transform();
    popup->SetLocalScale(Vector3(0, 0, 0));
    bool shown = false;
    // The setters return a plain reference; the running list is what keeps the tween alive after
    // this statement.
    Tween::Scale(popup, 1.0f, 0.5f)->SetEase(Ease::OutBack).SetUpdate(true).OnComplete([&] { shown = true; });
    Tween::Move(marker, Vector3(0, 0, 10), 1.0f)->SetEase(Ease::Linear);

    Time::SetTimeScale(0.0f);  // a paused game: only the unscaled pop-up animates
    // Seven steps make 0.35 of 0.5 s, so t = 0.7, where OutBack gives about 1.08.
    app.RunFrames(7, 0.05f);
    EXPECT_GT(popup->localScale().x, 1.0f);  // out-back overshoots before settling
    EXPECT_FLOAT_EQ(marker->position().z, 0.0f);
    app.RunFrames(3, 0.05f);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(popup->localScale().x, 1.0f);

    Time::SetTimeScale(1.0f);
    // Half of the one-second linear move, so z is half of 10.
    app.RunFrames(5, 0.1f);
    EXPECT_NEAR(marker->position().z, 5.0f, 1e-4);
    // The pop-up's tween has another target, so exactly one matches.
    EXPECT_EQ(Tween::Kill(marker), 1);
    app.RunFrames(5, 0.1f);
    EXPECT_NEAR(marker->position().z, 5.0f, 1e-4);
}

TEST(TweenFrame, DestroyedTargetIsLeftAlone) {
    Application app;
    GameObject* go = GameObject::Create("Ball");
    Tween::Rotate(go->transform(), Vector3(0, 90, 0), 1.0f);
    // Two steps let the tween start and capture its pose before the object goes.
    app.RunFrames(2, 0.1f);
    Object::Destroy(go);
    app.RunFrames(20, 0.1f);  // the tween runs out without touching the freed transform
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
