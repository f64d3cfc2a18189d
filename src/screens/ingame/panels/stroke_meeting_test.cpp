// The batting screen and the batting system together: a tap on the classic panel and a swipe
// each become the stroke the batting system grades, and the meter shows that grade.
#include <gtest/gtest.h>

#include <vector>

#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/player_action_events.h"
#include "engine/ui/toggle.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/flow/flow_events.h"
#include "play/batting/batting_system.h"
#include "screens/ingame/panels/batting_meter.h"
#include "screens/ingame/panels/hud_test_fixture.h"

namespace hud_test {
namespace {

using GameConsts::ShotTiming;
using GameConsts::SwipeDirection;

// A play state fixed at BattingReady. The change to batting is ignored, so one stroke does not
// alter the state in which the next ball is met.
class PlayState : public GameLogic::IGamePlayState {
public:
    GameConsts::GamePlayStateType CurrentSubState() const override {
        return GameConsts::GamePlayStateType::BattingReady;
    }
    void ChangeSubStateToBatting() override {}
};

// A straight delivery's predicted path, one point a fixed step, arriving at the striker low.
GameEvents::BallPredictionDoneEvent StraightDelivery() {
    // Covers t 0.02 to 1.58, which takes z from -2.25 to 9.45. The height falls in a straight line
    // from 0.62 at the release to 0 at z 1.3, then rises by 0.1 for every 1.21 travelled. The
    // pitch of the ball comes at about 0.493 seconds, so point 24 (z 1.2) is the last marked as
    // flight and point 25 (z 1.35) the first after the bounce.
    std::vector<CricketBall::PredictionPoint> path;
    for (int i = 1; i < 80; ++i) {
        const float t = 0.02f * static_cast<float>(i);
        const float z = -2.4f + 7.5f * t;
        CricketBall::PredictionPoint p;
        p.position = engine::Vector3(0, z < 1.3f ? 0.62f * (1.3f - z) / 3.7f : 0.1f * (z - 1.3f) / 1.21f, z);
        p.time = t;
        p.isFlight = z < 1.3f;
        path.push_back(p);
    }
    GameEvents::BallPredictionDoneEvent e(GameConsts::BallState::Bowling,
                                          GameConsts::BallLengthType::GoodLength, path,
                                          static_cast<int>(path.size()), 0);
    e.ballHeight = GameConsts::BallHeightType::Low;
    return e;
}

class StrokeMeetingTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        EventManager& bus = EventManager::Instance();
        // These answers are in place before the HUD and the batting system are built, so a
        // question asked during their set-up gets a reply too.
        answers += bus.Subscribe<GameEvents::InGameEvents::IsUserTeamBattingEvent>(
            [](GameEvents::InGameEvents::IsUserTeamBattingEvent& e) { e.Answer(true); });
        answers += bus.Subscribe<GameEvents::BallStateEvent>([this](GameEvents::BallStateEvent& e) {
            // An event without a callback is not a question and is left untouched. The elapsed
            // time is read from the fixture at each call, so a test can change it between strokes.
            if (e.callback) {
                e.ballState = GameConsts::BallState::Bowling;
                e.timeElapsed = timeSinceRelease;
                e.callback(e);
            }
        });
        hud = LoadHud();
        batting = std::make_unique<GameLogic::BattingSystem>(play);
        Cricket::DataLayer::PlayerData striker;
        striker.BattingRating = 80;
        batting->SetBattingInfo(striker);
    }
    void TearDown() override {
        // The batting system goes first, while the bus and the answers it may use still exist.
        batting.reset();
        answers.Reset();
        HudTest::TearDown();
    }
    // The lit toggle of the meter, or none.
    const char* Lit() {
        // Looks in a fixed order and returns the first toggle that is on, so a second lit one
        // would go unnoticed.
        for (const char* t : {"EarlyToggle", "PerfectToggle", "LateToggle"}) {
            if (Child(hud, t)->GetComponent<engine::ui::Toggle>()->isOn()) {
                return t;
            }
        }
        return "";
    }
    // The meter has three toggles for more grades than that: GOOD counts as the early side and
    // LATE_BUT_GOOD as the late side. Other grades give an empty name, which matches Lit() when no
    // toggle is on.
    static const char* ToggleFor(ShotTiming t) {
        switch (t) {
            case ShotTiming::EARLY:
            case ShotTiming::GOOD:
                return "EarlyToggle";
            case ShotTiming::PERFECT:
                return "PerfectToggle";
            case ShotTiming::LATE:
            case ShotTiming::LATE_BUT_GOOD:
                return "LateToggle";
            default:
                return "";
        }
    }
    void NewBall() {
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        // The last ball's state is cleared before the new prediction is handed over, so each
        // stroke is graded against a fresh delivery.
        batting->Reset();
        batting->UpdateGrid(StraightDelivery());
    }

    // Declared before batting, which is built on it, so it is destroyed after it.
    PlayState play;
    std::unique_ptr<GameLogic::BattingSystem> batting;
    engine::GameObject* hud = nullptr;
    float timeSinceRelease = 0.9f;
    EventManager::Subscriptions answers;
};

TEST_F(StrokeMeetingTest, ATapAndASwipeEachGiveTheStrokeTheBattingSystemGrades) {
    Heard<GameEvents::BatsmanActionEvent> strokes;
    Heard<GameEvents::InGameEvents::BattingJoystickEvent> taps;
    // Times in seconds since the release, all before the bounce: at 0.1 the ball is at z -1.65, at
    // 0.25 at z -0.525. Swipes and taps alternate, so each way of playing also follows the other.
    const struct {
        const char* how;
        float timeSinceRelease;
    } balls[] = {{"swipe", 0.1f}, {"tap", 0.13f}, {"swipe", 0.2f}, {"tap", 0.25f}};
    for (const auto& b : balls) {
        SCOPED_TRACE(std::string(b.how) + " at " + std::to_string(b.timeSinceRelease));
        // Must be set before the stroke is played, because the BallStateEvent answer reads it
        // then.
        timeSinceRelease = b.timeSinceRelease;
        NewBall();
        strokes.events.clear();
        // Swipes go Up and taps UpRight, so a tap that ignored the panel's choice would be caught.
        SwipeDirection expected = SwipeDirection::Up;
        if (std::string(b.how) == "swipe") {
            batting->Process_UserInput_To_Bat(
                GameEvents::SwipeEvent(SwipeDirection::Up, engine::Vector2(0, 1),
                                       GameConsts::SwipeLength::Short),
                GameConsts::ShotType::GROUNDED, GameConsts::InputControlsType::Swipe);
        } else {
            // The classic panel: a direction chosen, then a tap, played as the per-ball switch plays it.
            Utils::EventAsync(GameEvents::InGameEvents::ClassicControlsEvent(true));
            // With classic controls on, a newly lit button also sends a joystick event of its own,
            // as a push. Clearing the list afterwards leaves only the event that the tap causes.
            Child(hud, "UpRight")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
            expected = SwipeDirection::UpRight;
            taps.events.clear();
            Utils::EventAsync(GameEvents::TAPEvent());
            ASSERT_EQ(taps.events.size(), 1u);
            const auto& tap = taps.events[0];
            // The tap's event is turned into a swipe by hand: its direction is kept and the z of
            // its drag vector is dropped.
            batting->Process_UserInput_To_Bat(
                GameEvents::SwipeEvent(tap.Swipe, engine::Vector2(tap.DragDirection.x, tap.DragDirection.y),
                                       GameConsts::SwipeLength::Short),
                GameConsts::ShotType::GROUNDED, GameConsts::InputControlsType::Tap);
        }
        ASSERT_EQ(strokes.events.size(), 1u);
        const GameEvents::BatsmanActionEvent& stroke = strokes.events[0];
        EXPECT_EQ(stroke.swipeDirection, expected);
        // A missed stroke with an unlit meter would also pass here, as empty against empty, which
        // is why MISS is ruled out separately below.
        EXPECT_STREQ(Lit(), ToggleFor(stroke.timing)) << GameConsts::EnumName(stroke.timing);
        // Timed within the windows: a grade the meter shows, with its handle.
        EXPECT_NE(stroke.timing, ShotTiming::MISS);
        EXPECT_TRUE(Child(hud, "MeterHandle")->activeSelf());
    }
}

}  // namespace
}  // namespace hud_test
