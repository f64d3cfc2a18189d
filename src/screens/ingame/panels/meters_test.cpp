/*
 * Checks the batting meters at two levels: the pure functions for handle place and ground colour
 * on tables of values, and the live components inside the real HUD layout. The live tests raise
 * the same bus events as a match, step frames of 0.02 s and then read the state of the widgets.
 * Most checks follow an event with no frame between, so they count on the handlers having run by
 * the time EventAsync returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/bat_meter_events.h"
#include "ball/records/mechanics_events.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "screens/ingame/panels/bat_meter.h"
#include "screens/ingame/panels/batting_meter.h"
#include "screens/ingame/panels/hud_test_fixture.h"
#include "screens/ingame/panels/timing_meter.h"

namespace hud_test {
namespace {

using GameConsts::ShotTiming;

// Each grade that has a segment is tried at both ends of its stroke band. Neighbours must agree
// where they meet: EARLY and GOOD at 0.9, GOOD and PERFECT at 0.61, LATE_BUT_GOOD and LATE at
// 0.28. The two halves of PERFECT meet at 0.57, and the grades without a segment give 0.
TEST(SliderDiffValue, PlacesEachGradeWithinItsSegment) {
    const struct {
        ShotTiming grade;
        float stroke;
        float timeDiff;
        float value;
    } cases[] = {
        {ShotTiming::EARLY, 0.35f, 0.3f, 1.0f},
        {ShotTiming::EARLY, 0.65f, 0.3f, 0.9f},
        {ShotTiming::GOOD, 0.65f, 0.2f, 0.9f},
        {ShotTiming::GOOD, 0.85f, 0.2f, 0.61f},
        {ShotTiming::PERFECT, 0.85f, 0.05f, 0.61f},
        {ShotTiming::PERFECT, 1.0f, 0.05f, 0.57f},
        {ShotTiming::PERFECT, 0.85f, -0.05f, 0.53f},
        {ShotTiming::PERFECT, 1.0f, -0.05f, 0.57f},
        {ShotTiming::LATE_BUT_GOOD, 0.65f, -0.2f, 0.28f},
        {ShotTiming::LATE_BUT_GOOD, 0.85f, -0.2f, 0.53f},
        {ShotTiming::LATE, 0.35f, -0.4f, 0.0f},
        {ShotTiming::LATE, 0.65f, -0.4f, 0.28f},
        {ShotTiming::MISS, 0.9f, 0.0f, 0.0f},
        {ShotTiming::POWER_SHOT, 0.9f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(BattingMeter::SliderDiffValue(c.stroke, c.timeDiff, c.grade), c.value, 1e-5f)
            << GameConsts::EnumName(c.grade) << " stroke " << c.stroke;
    }
}

// The odd names pin down the matching: "GRO_1" is only the start of several codes, "(Clone)"
// strips to nothing, and the space in "GRO_03 (Clone)" survives the stripping, so none of them is
// light.
TEST(BatMeterGround, TextColourFollowsTheGroundsPresetCodeWhateverItsCopySuffix) {
    const struct {
        const char* name;
        bool light;
    } cases[] = {{"GRO_02(Clone)", true}, {"GRO_02", true},         {"GRO_16(Clone)(Clone)", true},
                 {"GRO_10(Clone)", true}, {"GRO_04(Clone)", false}, {"GRO_01", false},
                 {"GRO_1", false},        {"(Clone)", false},       {"GRO_03 (Clone)", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(BatMeter::IsLightGround(c.name), c.light) << c.name;
    }
}

// Holds the widgets that several tests share. The pointers belong to the engine made in SetUp and
// must not be used after TearDown.
class MetersTest : public HudTest {
protected:
    void SetUp() override {
        // Must come first: it creates the engine and registers the components that LoadHud needs
        // to build the layout.
        HudTest::SetUp();
        hud = LoadHud();
        meter = Child(hud, "BattingMeter")->GetComponent<BattingMeter>();
        // A fatal failure here keeps the test body from running with a null meter.
        ASSERT_NE(meter, nullptr);
        slider = Child(hud, "MeterRange")->GetComponent<engine::ui::Slider>();
        handle = Child(hud, "MeterHandle");
        timing = Child(hud, "TimingMeter");
    }
    bool On(const char* toggle) { return Child(hud, toggle)->GetComponent<engine::ui::Toggle>()->isOn(); }
    static void Grade(ShotTiming grade, float diff, float stroke) {
        GameEvents::TimingEvent e;
        // OnTiming ignores an event that is not enabled, whatever its grade.
        e.enable = true;
        e.shotTiming = grade;
        e.timeDiff = diff;
        e.stroke = stroke;
        Utils::EventAsync(e);
    }
    static void Marker() {
        GameEvents::MarkerPlacementEvent e;
        Utils::EventAsync(e);
    }
    static void StateChange() {
        Utils::EventAsync(GameEvents::InGameStateEvent(GameConsts::InGameStateType::GamePlay, nullptr,
                                                       GameConsts::StateOperation::Exit));
    }
    bool MeterShown() { return Child(hud, "Meter")->activeSelf(); }

    engine::GameObject* hud = nullptr;
    BattingMeter* meter = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::GameObject* handle = nullptr;
    engine::GameObject* timing = nullptr;
};

// Works out the expected weights from the difficulty table itself, so a change of the windows does
// not break the test.
TEST_F(MetersTest, SegmentsHaveTheProportionsOfTheBattingWindows) {
    // The mode has to be the one the fixture answers settings requests with, or the meter is sized
    // from other windows.
    const Globals::GameDifficultyValues w =
        Globals::Instance()->GetGameDifficultyValues(GameConsts::GameMode::QuickPlay);
    // Late first, as in segmentWeights; the two outer gaps are the fixed 0.1 that Awake adds
    // around the windows.
    const float gaps[5] = {0.1f, w.batHitTiming1, w.batHitTiming2 - w.batHitTiming1,
                           w.batHitTiming3 - w.batHitTiming2, 0.1f};
    float smallest = 1000;
    for (float g : gaps) {
        smallest = std::min(smallest, g);
    }
    const char* segments[] = {"Image01", "Image02", "Image03", "Image04", "Image05"};
    // Gives the layout a frame to turn the weights into widths before they are read.
    Frames(1);
    float width[5];
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(Child(hud, segments[k])->GetComponent<engine::ui::LayoutElement>()->flexibleWidth,
                    gaps[k] / smallest, 1e-4f)
            << segments[k];
        width[k] = Child(hud, segments[k])->GetComponent<engine::ui::RectTransform>()->rect().width;
    }
    // Laid out on screen in the same proportions.
    for (int k = 1; k < 5; ++k) {
        // Compared as ratios to the first segment, so the meter's overall width does not matter.
        EXPECT_NEAR(width[k] / width[0], gaps[k] / gaps[0], 0.02f) << segments[k];
    }
}

// Covers the five grades that have a segment. No frame runs between the cases, so the hide timer
// plays no part.
TEST_F(MetersTest, EachGradeLightsItsToggleAndPlacesTheHandle) {
    const struct {
        ShotTiming grade;
        float diff;
        float stroke;
        const char* lit;
    } cases[] = {{ShotTiming::EARLY, 0.4f, 0.5f, "EarlyToggle"},
                 {ShotTiming::GOOD, 0.2f, 0.75f, "EarlyToggle"},
                 {ShotTiming::PERFECT, -0.02f, 1.0f, "PerfectToggle"},
                 {ShotTiming::LATE_BUT_GOOD, -0.15f, 0.75f, "LateToggle"},
                 {ShotTiming::LATE, -0.5f, 0.5f, "LateToggle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(GameConsts::EnumName(c.grade));
        // Clears the toggles and hides the handle, so nothing seen after the grade is left from
        // the case before.
        Marker();
        EXPECT_FALSE(handle->activeSelf());
        Grade(c.grade, c.diff, c.stroke);
        EXPECT_TRUE(MeterShown());
        EXPECT_TRUE(handle->activeSelf());
        for (const char* t : {"EarlyToggle", "PerfectToggle", "LateToggle"}) {
            EXPECT_EQ(On(t), std::string(t) == c.lit) << t;
        }
        EXPECT_EQ(engine::ui::FindChild(Child(hud, c.lit), "Text")->GetComponent<engine::ui::Text>()->color(),
                  engine::Color::white);
        // Compares with the function itself, whose numbers have their own test; for EARLY at
        // stroke 0.5 it is 1 - 0.5 * 0.1 = 0.95.
        EXPECT_NEAR(slider->value(), BattingMeter::SliderDiffValue(c.stroke, c.diff, c.grade), 1e-5f);
    }
}

TEST_F(MetersTest, MissAndPowerShotLeaveTheMeterAsAtTheMarkerAndAGradeHidesAfterTwoSeconds) {
    Marker();
    // Neither grade passes the filter in OnTiming, so no toggle, handle or timer may change.
    Grade(ShotTiming::MISS, 0, 0);
    Grade(ShotTiming::POWER_SHOT, 0, 0);
    EXPECT_TRUE(MeterShown());
    EXPECT_FALSE(handle->activeSelf());
    EXPECT_FALSE(On("EarlyToggle") || On("PerfectToggle") || On("LateToggle"));

    Grade(ShotTiming::PERFECT, 0.01f, 0.9f);
    Frames(95);  // 1.9 s
    EXPECT_TRUE(MeterShown());
    // Brings the time since the grade to 2.1 s, past the default showTime of 2 s.
    Frames(10);
    EXPECT_FALSE(MeterShown());

    // Shows the meter again first, so the hiding seen next is the state event's doing and not the
    // timer's.
    Marker();
    StateChange();
    EXPECT_FALSE(MeterShown()) << "any change of match state hides it";
}

TEST_F(MetersTest, TimingMarkerRunsUpToTheDifferenceInAZoneSizedBySkill) {
    EXPECT_FALSE(timing->activeSelf()) << "hidden until a grade";
    Utils::EventAsync(GameEvents::InGameEvents::SkillUpdateEvent(GameConsts::CricketerType::Batsman, 75));
    Utils::EventAsync(GameEvents::InGameEvents::SkillUpdateEvent(GameConsts::CricketerType::Bowler, 20));
    EXPECT_FLOAT_EQ(Child(hud, "Perfect_IMG")->transform()->localScale().y, 0.375f);

    engine::Transform* marker = Child(hud, "Marker")->transform();
    // 42 is neither the target nor the place a run starts from, so finding it unchanged proves
    // that no run began.
    marker->SetLocalPosition(engine::Vector3(0, 42, 0));
    Grade(ShotTiming::LATE, -1.0f, 0.0f);
    Frames(3);
    EXPECT_TRUE(timing->activeSelf());
    EXPECT_FLOAT_EQ(marker->localPosition().y, 42) << "a target of -100 leaves the marker where it was";

    // A difference of 0.5 sets a target of 50, and the marker starts at -100 at once, before any
    // frame has run.
    Grade(ShotTiming::EARLY, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(marker->localPosition().y, -100);
    // The way from -100 to 50 takes 1.5 s, or 75 frames at 2 units each, so after 100 frames the
    // marker has long come to rest, at about 48.
    Frames(100);
    // The marker stops at the last step below the target (100 units a second, 0.02 s frames).
    EXPECT_LT(marker->localPosition().y, 50);
    EXPECT_GT(marker->localPosition().y, 47.9f);
    Frames(10);
    EXPECT_FALSE(timing->activeSelf()) << "hidden 2 s after the grade";
}

TEST_F(MetersTest, BarFillsFromReleaseAndReportsOncePerDelivery) {
    // The fill is static and outlives a test, so it is emptied by hand here.
    BatmeterBar::Floatz = 0;
    engine::GameObject* left = Child(hud, "Late_Meter_Left");
    // Enabling the side lets its bar subscribe to the ball's events before the marker, release and
    // swipes are raised.
    left->SetActive(true);
    Utils::EventAsync(GameEvents::BowlingDistance(0.8f));
    Frames(1);
    engine::GameObject* bar = Child(hud, "Late_Meter_LeftBar");
    Heard<GameEvents::ShotTimingTrigger> reports;
    const auto swipe = [] {
        Utils::EventAsync(
            GameEvents::SwipeEvent(GameConsts::SwipeDirection::Up, {0, 1}, GameConsts::SwipeLength::Short));
    };
    Marker();
    swipe();
    EXPECT_TRUE(reports.events.empty()) << "a swipe before the release reports nothing";
    Utils::EventAsync(GameEvents::Ball::BallReleaseEvent());
    // 25 frames of 0.02 s at 0.8 a second give 0.4; the tolerance of 0.02 below leaves room for
    // one step of 0.016 more or less.
    Frames(25);  // 0.5 s at 0.8 a second
    swipe();
    // The first swipe stopped the bar, so this one must add no second report.
    swipe();
    ASSERT_EQ(reports.events.size(), 1u);
    EXPECT_NEAR(reports.events[0].ShotTiming, 0.4f, 0.02f);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().z, reports.events[0].ShotTiming);

    // Left filling, the bar stops at or just past full.
    Marker();
    Utils::EventAsync(GameEvents::Ball::BallReleaseEvent());
    // Four seconds would fill the bar more than three times over, so the bounds below show that it
    // stops. The upper one is 1 plus a single step, 1.016.
    Frames(200);
    EXPECT_GE(BatmeterBar::Floatz, 1.0f);
    EXPECT_LT(BatmeterBar::Floatz, 1.0f + 0.8f * 0.02f + 1e-5f);

    // Hiding the side disables the bar under it, and OnDisable resets the shared fill.
    left->SetActive(false);
    EXPECT_FLOAT_EQ(BatmeterBar::Floatz, 0) << "a hidden bar empties";
}

// The last case repeats the first runner position with the user not batting, so only the batting
// flag can account for both meters staying hidden.
TEST_F(MetersTest, SideMeterShowsAwayFromTheNonStrikerWhileTheUserBats) {
    // BatMeter looks the non-striker up by this exact name at each marker.
    engine::GameObject* runner = engine::GameObject::Create("Runner");
    engine::GameObject* left = Child(hud, "Late_Meter_Left");
    engine::GameObject* right = Child(hud, "LateMeter_Right");
    GameEvents::InGameEvents::OnTeamSessionStartedEvent innings;
    const struct {
        bool userBats;
        float runnerX;
        bool leftShown;
        bool rightShown;
    } cases[] = {{true, -0.3f, false, true}, {true, 0.3f, true, false}, {false, -0.3f, false, false}};
    for (const auto& c : cases) {
        innings.isUserTeamBatting = c.userBats;
        Utils::EventAsync(innings);
        runner->transform()->SetPosition(engine::Vector3(c.runnerX, 0, -2.6f));
        Marker();
        EXPECT_EQ(left->activeSelf(), c.leftShown) << c.runnerX;
        EXPECT_EQ(right->activeSelf(), c.rightShown) << c.runnerX;
        // The hit also prepares the next case: a marker only switches a meter on, so one left
        // showing would spoil the next check.
        GameEvents::BatHitEvent hit;
        Utils::EventAsync(hit);
        EXPECT_FALSE(left->activeSelf() || right->activeSelf()) << "the bat contact hides both";
    }
}

}  // namespace
}  // namespace hud_test
