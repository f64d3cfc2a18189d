// The match as the window shows it, through the real start-up with a real window (Xvfb): a
// seeded ball-by-ball match is stopped mid-delivery and its picture checked where the broadcast
// camera projects the ball, the striker and the stumps, and for the sides' kits; the score line
// follows the scoring and the ends change with the overs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ball/records/cricket_ball.h"
#include "builders/character_base_rig.h"
#include "builders/jersey_composition.h"
#include "cricketers/runner.h"
#include "data/records/data_events.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "match/core/in_game_events.h"
#include "match/scoring/session_events.h"
#include "match/umpiring/game_rules.h"
#include "presentation/match_view.h"
#include "screen_box.h"
#include "toss_hand.h"
#include "window_picture.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using game_tests::Picture;

// The pixels one object covers: the picture with it, against the same frame drawn again with it
// hidden (time stands still in between).
struct Coverage {
    engine::Vector2 centre;
    float minX = 0, maxX = 0;  // the drawn extent across
    int pixels = 0;
    std::vector<std::array<uint8_t, 3>> colours;
};

Coverage CoverageOf(const Picture& with, const Picture& without) {
    Coverage c;
    float sx = 0, sy = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const uint8_t* a = with.At(x, y);
            const uint8_t* b = without.At(x, y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24) {
                c.minX = c.pixels == 0 ? static_cast<float>(x) : std::min(c.minX, static_cast<float>(x));
                c.maxX = std::max(c.maxX, static_cast<float>(x));
                sx += static_cast<float>(x);
                sy += static_cast<float>(y);
                ++c.pixels;
                c.colours.push_back({a[0], a[1], a[2]});
            }
        }
    }
    if (c.pixels > 0) {
        c.centre = engine::Vector2(sx / static_cast<float>(c.pixels), sy / static_cast<float>(c.pixels));
    }
    return c;
}

// A drawn colour is one of the kit's when it is the kit's colour under some light.
bool KitColour(const std::array<uint8_t, 3>& p, const Presentation::Jersey::KitColours& kit) {
    for (const engine::Color& c : {kit.shirt, kit.pant, kit.pattern1, kit.pattern2}) {
        const float cc = c.r * c.r + c.g * c.g + c.b * c.b;
        const float pr = p[0] / 255.0f, pg = p[1] / 255.0f, pb = p[2] / 255.0f;
        if (cc < 1e-4f) {
            if (pr + pg + pb < 0.25f) {
                return true;
            }
            continue;
        }
        const float k = (pr * c.r + pg * c.g + pb * c.b) / cc;
        if (k > 0.35f && k < 1.6f && std::abs(pr - k * c.r) < 0.07f && std::abs(pg - k * c.g) < 0.07f &&
            std::abs(pb - k * c.b) < 0.07f) {
            return true;
        }
    }
    return false;
}

float KitShare(const Coverage& c, const Presentation::Jersey::KitColours& kit) {
    int n = 0;
    for (const auto& p : c.colours) {
        n += KitColour(p, kit);
    }
    return c.pixels > 0 ? static_cast<float>(n) / static_cast<float>(c.pixels) : 0.0f;
}

// The centre of an object's drawn parts as the camera projects it.
Vector3 ProjectedCentre(engine::Camera& camera, engine::GameObject& object) {
    bool any = false;
    engine::Bounds all;
    for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>()) {
        if (r->isActiveAndEnabled()) {
            if (!any) {
                all = r->bounds();
                any = true;
            } else {
                all.Encapsulate(r->bounds());
            }
        }
    }
    return camera.WorldToScreenPoint(any ? all.center : object.transform()->position());
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        cricket::Options options;
        options.autoplay = true;
        options.ballByBall = true;
        options.overs = Overs();
        Start(kWidth, kHeight, false, options);
    }
    virtual int Overs() const { return 2; }
    virtual std::uint32_t Seed() const { return 5; }
    // The game as the executable starts it, in a window of this size (off-screen for a size the
    // test display cannot hold).
    void Start(int width, int height, bool offscreen, const cricket::Options& options) {
        dataDir = fs::temp_directory_path() / ("cricket-screen-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(Seed());
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.title = "screen test";
        window.width = width;
        window.height = height;
        window.vsync = false;
        window.audio = false;
        window.offscreen = offscreen;
        ASSERT_EQ(engine::render::StartWindowIfPossible(window),
                  offscreen ? engine::render::WindowMode::Offscreen : engine::render::WindowMode::Window)
            << "a display (Xvfb) is required";
        ASSERT_TRUE(cricket::StartGame(options));
        // The person at the controls plays the toss and picks his scheme on their screens.
        if (options.control != cricket::Options::Control::None) {
            toss =
                std::make_unique<game_tests::TossHand>("", options.control == cricket::Options::Control::Bat);
            tossFrames = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd,
                                                               [this] { toss->Frame(); });
        }
    }
    void TearDown() override {
        if (toss != nullptr) {
            engine::Application::RemoveFrameCallback(tossFrames);
            EXPECT_FALSE(toss->failed);
        }
        engine::render::StopWindow();
        cricket::StopGame();
        app.reset();
        EventManager::Instance().Release();
        fs::remove_all(dataDir);
    }
    void Keep(const char* name) {
        if (const char* dir = std::getenv("CRICKET_RENDER_PICTURES")) {
            engine::render::SaveScreenshot((fs::path(dir) / name).string());
        }
    }

    Picture Draw() {
        picturing = true;
        app->RunFrames(1, 1.0f / 60.0f);
        picturing = false;
        Picture p;
        EXPECT_TRUE(engine::render::ReadPixels(p.rgba, p.width, p.height));
        return p;
    }
    static engine::GameObject* RigOf(const char* actor) {
        engine::GameObject* go = engine::GameObject::Find(actor);
        return go != nullptr ? go->FindChild("charRoot", true) : nullptr;
    }
    static float Turn(engine::GameObject* rig, const char* part) {
        engine::Transform* t = rig->transform()->Find(part);
        return t != nullptr ? engine::Quaternion::Angle(t->localRotation(), engine::Quaternion::identity)
                            : 0.0f;
    }
    void ExpectPosedAtTheRelease() {
        engine::GameObject* striker = RigOf("Batsman");
        engine::GameObject* bowler = RigOf("Bowler");
        engine::Camera* camera = engine::Camera::main();
        ASSERT_TRUE(striker && bowler && camera);
        EXPECT_GT(Turn(striker, "Pants/Waist"), 45.0f) << "the striker stands side-on";
        const char* arm = Turn(bowler, "Hand/ArmR") >= Turn(bowler, "Hand/ArmL") ? "Hand/ArmR" : "Hand/ArmL";
        EXPECT_GT(Turn(bowler, arm), 120.0f) << "the bowling arm is over the top";
        // The bowler's umpire stands between him and the camera: he steps out of the picture.
        const float timeScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
        engine::GameObject* umpire = RigOf("Umpire");
        if (umpire != nullptr) {
            umpire->SetActive(false);
        }
        engine::GameObject* drawnArm = bowler->transform()->Find(arm)->gameObject();
        const Vector3 at = ProjectedCentre(*camera, *drawnArm);
        const Picture with = Draw();
        Keep("screen_release.png");
        drawnArm->SetActive(false);
        const Coverage drawn = CoverageOf(with, Draw());
        drawnArm->SetActive(true);
        if (umpire != nullptr) {
            umpire->SetActive(true);
        }
        engine::Time::SetTimeScale(timeScale);
        EXPECT_GE(drawn.pixels, 30) << "the bowling arm is in the picture";
        EXPECT_LT((drawn.centre - engine::Vector2(at.x, at.y)).magnitude(), 4.0f)
            << "the bowling arm drawn at " << drawn.centre.x << "," << drawn.centre.y << ", projected at "
            << at.x << "," << at.y;
    }

    std::unique_ptr<engine::Application> app;
    fs::path dataDir;
    std::unique_ptr<game_tests::TossHand> toss;
    int tossFrames = -1;
    // Drawing the frame a picture is read from.
    bool picturing = false;
};

// Three overs of seed 2, which have a boundary and a wicket with balls after them (seed 1's first
// innings has none).
// Its pictures are a few moments of three overs: only their frames are drawn.
class ThreeOverScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        drawingHook = engine::Application::AddFrameCallback(
            engine::FramePhase::Render, [this] { engine::render::SetDrawing(picturing); }, -100000);
    }
    void TearDown() override {
        engine::Application::RemoveFrameCallback(drawingHook);
        engine::render::SetDrawing(true);
        ScreenTest::TearDown();
    }
    int Overs() const override { return 3; }
    std::uint32_t Seed() const override { return 2; }
    int drawingHook = -1;
};

// Mid-delivery: the ball, the striker and both wickets are drawn where the camera projects them
// (each found by drawing the frame again without it), the ball at least 3 pixels across in the
// broadcast view and round from a close view; the striker wears the batting side's kit and the
// bowler the fielding side's; the stadium's many parts cost few draw calls.
TEST_F(ScreenTest, MidDeliveryTheBallBatsmanAndStumpsAreDrawnWhereTheCameraProjectsThem) {
    std::optional<Presentation::Jersey::KitColours> battingKit, bowlingKit;
    EventManager::Subscription innings;
    ASSERT_TRUE(
        app->RunUntil([] { return engine::GameObject::Find("World") != nullptr; }, 30.0f, 1.0f / 60.0f));
    // The match scene's bus, which the scene change emptied.
    innings = EventManager::Instance().Subscribe<GameEvents::InGameEvents::OnTeamSessionStartedEvent>(
        [&](GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
            battingKit = Presentation::Jersey::ReadKitColours(
                Presentation::Jersey::ReadKitValues(e.battingTeamVisualData.visualPreset));
            bowlingKit = Presentation::Jersey::ReadKitColours(
                Presentation::Jersey::ReadKitValues(e.bowlingTeamVisualData.visualPreset));
        });
    CricketBall* ball = nullptr;
    auto midDelivery = [&] {
        ball = engine::Object::FindObjectOfType<CricketBall>();
        engine::GameObject* body = engine::GameObject::Find("BallView");
        if (!ball || !body || ball->CurrentBallState() != GameConsts::BallState::Bowling) {
            return false;
        }
        // Half-way down the pitch, in the air.
        const Vector3 at = body->transform()->position();
        return at.z > -0.8f && at.z < 0.8f && at.y > 0.05f;
    };
    // At the release the figures stand as their clips pose them: the striker side-on in his
    // stance, the bowler's arm over the top of his action and drawn where its pose puts it.
    auto released = [&] {
        ball = engine::Object::FindObjectOfType<CricketBall>();
        return ball != nullptr && ball->CurrentBallState() == GameConsts::BallState::Bowling;
    };
    ASSERT_TRUE(app->RunUntil(released, 120.0f, 1.0f / 60.0f)) << "no ball was bowled";
    ExpectPosedAtTheRelease();
    ASSERT_TRUE(app->RunUntil(midDelivery, 5.0f, 1.0f / 60.0f)) << "the delivery did not reach mid-pitch";
    ASSERT_TRUE(battingKit && bowlingKit) << "no innings started";
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::Camera>().size(), 1u) << "one camera";
    const engine::render::FrameStats stats = engine::render::lastFrameStats();
    // Time stands still while the same frame is drawn without one object after another.
    const float timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    app->RunFrames(1, 1.0f / 60.0f);
    Picture pic;
    ASSERT_TRUE(engine::render::ReadPixels(pic.rgba, pic.width, pic.height));
    ASSERT_EQ(pic.width, kWidth);
    ASSERT_EQ(pic.height, kHeight);
    Keep("delivery-in-flight.png");  // the README's picture
    auto without = [&](engine::GameObject* hidden) {
        hidden->SetActive(false);
        const Picture p = Draw();
        hidden->SetActive(true);
        return CoverageOf(pic, p);
    };
    auto expectAt = [](const Coverage& c, const Vector3& projected, const char* what) {
        EXPECT_LT((c.centre - engine::Vector2(projected.x, projected.y)).magnitude(), 4.0f)
            << what << " drawn at " << c.centre.x << "," << c.centre.y << ", projected at " << projected.x
            << "," << projected.y;
    };

    engine::GameObject* body = engine::GameObject::Find("BallView");
    const Vector3 ballAt = camera->WorldToScreenPoint(body->transform()->position());
    const Coverage ballDrawn = without(body);
    EXPECT_GE(ballDrawn.pixels, 7) << "the ball is at least 3 pixels across";
    expectAt(ballDrawn, ballAt, "ball");

    // The umpire stands in front of the bowler's wicket as the camera sees it, and the striker in
    // front of part of his own: they step out of the picture for the wickets.
    std::vector<engine::GameObject*> inFront;
    for (const char* name : {"Umpire", "Batsman", "Keeper"}) {
        if (engine::GameObject* go = engine::GameObject::Find(name)) {
            if (engine::GameObject* rig = go->FindChild("charRoot", true);
                rig != nullptr && rig->activeSelf()) {
                inFront.push_back(rig);
            }
        }
    }
    Picture noUmpire;
    if (!inFront.empty()) {
        for (engine::GameObject* rig : inFront) {
            rig->SetActive(false);
        }
        app->RunFrames(1, 1.0f / 60.0f);
        ASSERT_TRUE(engine::render::ReadPixels(noUmpire.rgba, noUmpire.width, noUmpire.height));
    } else {
        noUmpire = pic;
    }
    for (const char* wicket : {"BatsmanWicket", "BowlerWicket"}) {
        engine::GameObject* w = engine::GameObject::Find(wicket);
        ASSERT_NE(w, nullptr);
        const Vector3 at = ProjectedCentre(*camera, *w);
        w->SetActive(false);
        app->RunFrames(1, 1.0f / 60.0f);
        Picture p;
        ASSERT_TRUE(engine::render::ReadPixels(p.rgba, p.width, p.height));
        w->SetActive(true);
        const Coverage drawn = CoverageOf(noUmpire, p);
        EXPECT_GE(drawn.pixels, 20) << wicket;
        EXPECT_LT(std::abs(drawn.centre.x - at.x), 4.0f)
            << wicket << " drawn at x " << drawn.centre.x << ", projected " << at.x;
    }
    for (engine::GameObject* rig : inFront) {
        rig->SetActive(true);
    }

    struct Actor {
        const char* name;
        const Presentation::Jersey::KitColours& kit;
    };
    for (const Actor& actor : {Actor{"Batsman", *battingKit}, Actor{"Bowler", *bowlingKit}}) {
        engine::GameObject* go = engine::GameObject::Find(actor.name);
        ASSERT_NE(go, nullptr) << actor.name;
        engine::GameObject* rig = go->FindChild("charRoot", true);
        ASSERT_NE(rig, nullptr) << actor.name << " is dressed";
        const Vector3 at = ProjectedCentre(*camera, *rig);
        if (at.z <= 0 || at.x < 0 || at.x >= kWidth || at.y < 0 || at.y >= kHeight) {
            ADD_FAILURE() << actor.name << " is out of the picture at " << at.x << "," << at.y;
            continue;
        }
        const Coverage drawn = without(rig);
        EXPECT_GE(drawn.pixels, 100) << actor.name;
        // A posed figure is not even about its middle (a bat held out to one side): the middle of
        // its drawn extent is held to the middle of its parts' bounds.
        const float middle = 0.5f * (drawn.minX + drawn.maxX);
        EXPECT_LT(std::abs(middle - at.x), 4.0f)
            << actor.name << " drawn at x " << middle << ", projected " << at.x;
        EXPECT_GT(KitShare(drawn, actor.kit), 0.3f) << actor.name << " wears his side's kit";
    }

    // From a close view down the same line, the ball is a round body (the broadcast camera's
    // shots, which would place the camera again, held off for it).
    auto* shots = camera->gameObject()->GetComponent<engine::Animator>();
    if (shots != nullptr) {
        shots->SetEnabled(false);
    }
    const float fov = camera->fieldOfView;
    const engine::Quaternion aim = camera->transform()->rotation();
    camera->fieldOfView = 1.0f;
    camera->transform()->LookAt(body->transform()->position());
    // Up close the trail runs into the ball and would pull its drawn centre along the path.
    std::vector<engine::TrailRenderer*> trails;
    for (engine::TrailRenderer* trail : engine::Object::FindObjectsOfType<engine::TrailRenderer>()) {
        if (trail->enabled()) {
            trail->SetEnabled(false);
            trails.push_back(trail);
        }
    }
    app->RunFrames(1, 1.0f / 60.0f);
    ASSERT_TRUE(engine::render::ReadPixels(pic.rgba, pic.width, pic.height));
    Keep("screen_ball_close.png");
    const Coverage close = without(body);
    const Vector3 closeAt = camera->WorldToScreenPoint(body->transform()->position());
    const float across = 2.0f * std::sqrt(static_cast<float>(close.pixels) / engine::Mathf::PI);
    // Up close the ball is tens of pixels across and its lit side may match what lies behind it,
    // so its drawn centre is held to a share of its size; the broadcast view holds it to 4 px.
    EXPECT_LT((close.centre - engine::Vector2(closeAt.x, closeAt.y)).magnitude(),
              std::max(4.0f, 0.15f * across))
        << "ball, close drawn at " << close.centre.x << "," << close.centre.y << ", projected at "
        << closeAt.x << "," << closeAt.y << ", " << across << " px across";
    const float distance = (body->transform()->position() - camera->transform()->position()).magnitude();
    const float expected =
        Presentation::Metres(0.0713f) / distance * (kHeight * 0.5f) / std::tan(0.5f * engine::Mathf::Deg2Rad);
    EXPECT_NEAR(across, expected, expected * 0.15f) << "the ball's real size";
    for (engine::TrailRenderer* trail : trails) {
        trail->SetEnabled(true);
    }
    camera->fieldOfView = fov;
    if (shots != nullptr) {
        shots->SetEnabled(true);
    }
    camera->transform()->SetRotation(aim);
    engine::Time::SetTimeScale(timeScale);
    EXPECT_LE(stats.drawCalls * 4, stats.objectsDrawn)
        << "parts of one shape share a call: " << stats.drawCalls << " calls for " << stats.objectsDrawn;
}

// The score line says what the scoring says, and the scenery turns round with each over.
TEST_F(ScreenTest, ScoreLineFollowsTheScoringAndTheEndsChangeWithTheOver) {
    engine::GameObject* line = nullptr;
    // Everything here plays at twenty times its speed, the toss and the first ball included: the
    // match decides everything at its fixed step, and fewer frames are drawn.
    struct Fast {
        float was = engine::Time::timeScale();
        Fast() { engine::Time::SetTimeScale(20.0f); }
        ~Fast() { engine::Time::SetTimeScale(was); }
    } fast;
    const bool firstBall = app->RunUntil(
        [&] {
            line = engine::GameObject::Find("ScoreLine");
            return line != nullptr && line->FindChild("Text")->GetComponent<engine::ui::Text>()->text().find(
                                          "Over 0.1") != std::string::npos;
        },
        30.0f, 1.0f / 12.0f);
    ASSERT_TRUE(firstBall);
    auto* text = line->FindChild("Text")->GetComponent<engine::ui::Text>();
    EXPECT_NE(text->text().find("Last ball: "), std::string::npos) << text->text();
    engine::Transform* stadium = engine::GameObject::Find("Stadium")->transform();
    const float firstOver = stadium->eulerAngles().y;
    // The rest of the over, walks back and change of ends included. A replay gives back normal
    // speed when it ends: the pace is set again each frame.
    const bool nextOver = app->RunUntil(
        [&] {
            engine::Time::SetTimeScale(20.0f);
            return text->text().find("Over 1.1") != std::string::npos;
        },
        30.0f, 1.0f / 12.0f);
    ASSERT_TRUE(nextOver) << text->text();
    EXPECT_NEAR(std::abs(stadium->eulerAngles().y - firstOver), 180.0f, 0.5f) << "the ends change";
}

// A Test of three overs a day, one a session: after lunch its scoring counts the session's overs
// from nought, and the score line goes on with the innings' and names no limit, as a Test
// scoreboard does.
class TestMatchScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        cricket::Options options;
        options.autoplay = true;
        options.ballByBall = true;
        options.brisk = true;
        options.skipReplays = true;
        options.mode = cricket::Options::Mode::Test;
        options.overs = 3;
        Start(kWidth, kHeight, false, options);
    }
};

TEST_F(TestMatchScreenTest, AfterABreakTheScoreLineGoesOnWithTheInningsOvers) {
    engine::ui::Text* text = nullptr;
    const auto shows = [&](const char* overs) {
        engine::Time::SetTimeScale(20.0f);
        if (text == nullptr) {
            engine::GameObject* line = engine::GameObject::Find("ScoreLine");
            text = line != nullptr ? line->FindChild("Text")->GetComponent<engine::ui::Text>() : nullptr;
        }
        return text != nullptr && text->text().find(overs) != std::string::npos;
    };
    const float was = engine::Time::timeScale();
    ASSERT_TRUE(app->RunUntil([&] { return shows("Over 0.1"); }, 60.0f, 1.0f / 12.0f));
    EXPECT_EQ(text->text().find(" of "), std::string::npos) << text->text();
    ASSERT_TRUE(app->RunUntil([&] { return shows("Over 1.1"); }, 120.0f, 1.0f / 12.0f)) << text->text();
    EXPECT_EQ(text->text().find(" of "), std::string::npos) << text->text();
    Keep("screen_test_after_lunch.png");
    engine::Time::SetTimeScale(was);
}

// The thirteen on the field (the umpire apart), by their objects' names.
constexpr std::array<const char*, 13> kCricketers{"Bowler",   "Batsman",  "Keeper",   "Runner",   "Fielder1",
                                                  "Fielder2", "Fielder3", "Fielder4", "Fielder5", "Fielder6",
                                                  "Fielder7", "Fielder8", "Fielder9"};

// After a boundary or a wicket, until the next ball is bowled, every cricketer stays on the field
// and gets to his place for the next ball by walking there: in the broadcast picture (the replay
// between shows where they were) each one the camera sees is drawn where he stands, and step by
// step nobody moves faster than a run.
TEST_F(ThreeOverScreenTest, BetweenBallsAfterABoundaryOrAWicketTheFieldStaysPeopledAndWalksBack) {
    engine::GameObject* line = nullptr;
    auto eventful = [&] {
        line = engine::GameObject::Find("ScoreLine");
        if (line == nullptr) {
            return false;
        }
        const std::string& text = line->FindChild("Text")->GetComponent<engine::ui::Text>()->text();
        return text.find("FOUR") != std::string::npos || text.find("SIX") != std::string::npos ||
               text.find("OUT") != std::string::npos;
    };
    // The match decides everything at its fixed step: it plays quickly up to the ball.
    engine::Time::SetTimeScale(20.0f);
    ASSERT_TRUE(app->RunUntil(eventful, 60.0f, 1.0f / 12.0f)) << "no boundary or wicket in the match";
    const std::string after = line->FindChild("Text")->GetComponent<engine::ui::Text>()->text();
    SCOPED_TRACE(after);
    for (const char* control : {"BattingMeter", "TapDirectionPanel"}) {
        const engine::GameObject* go = engine::GameObject::Find(control);
        EXPECT_TRUE(go == nullptr || !go->activeInHierarchy()) << control << " shown while nobody bats";
    }
    struct Seen {
        engine::Transform* t = nullptr;
        Vector3 last;
        float walked = 0, fastest = 0;
        bool offField = false;
        // A batter's actor: the player he is.
        const Runner* batter = nullptr;
        int player = -1;
    };
    std::array<Seen, kCricketers.size()> seen;
    for (std::size_t i = 0; i < kCricketers.size(); ++i) {
        engine::GameObject* go = engine::GameObject::Find(kCricketers[i]);
        ASSERT_NE(go, nullptr) << kCricketers[i];
        seen[i].t = go->transform();
        seen[i].last = seen[i].t->position();
        seen[i].batter = go->GetComponent<Runner>();
        seen[i].player = seen[i].batter != nullptr ? seen[i].batter->PlayerID() : -1;
    }
    CricketBall* ball = engine::Object::FindObjectOfType<CricketBall>();
    ASSERT_NE(ball, nullptr);
    // The field ends at the boards behind the rope: a fielder who chases a ball to the rope is
    // still on it.
    const auto* rules = engine::Object::FindObjectOfType<GameRules>();
    ASSERT_NE(rules, nullptr);
    const float boards = rules->GetGroundData().adBannerRadius;
    int steps = 0;
    // Every step of game time until the next delivery leaves the hand.
    const int watch = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [&] {
        ++steps;
        // The batters are followed as the players they are: a strike change hands each batting
        // actor the other's player where he stands.
        std::array<Seen, kCricketers.size()> before = seen;
        for (Seen& one : seen) {
            if (one.batter == nullptr || one.batter->PlayerID() == one.player) {
                continue;
            }
            one.player = one.batter->PlayerID();
            for (const Seen& other : before) {
                if (other.batter != nullptr && other.batter != one.batter && other.player == one.player) {
                    one.last = other.last;
                }
            }
        }
        for (Seen& one : seen) {
            const Vector3 at = one.t->position();
            const float moved = (at - one.last).magnitude();
            one.walked += moved;
            one.fastest = std::max(one.fastest, moved);
            one.offField |= std::abs(at.y) > 0.5f || engine::Vector2(at.x, at.z).magnitude() > boards;
            one.last = at;
        }
    });
    auto bowled = [&] { return ball->CurrentBallState() == GameConsts::BallState::Bowling; };
    // A boundary's or a wicket's replay films the recorded poses with the replay camera, not the
    // field as it stands, and fades out white: the field is looked at in the broadcast picture,
    // the fade gone.
    auto broadcast = [] {
        engine::Camera* c = engine::Camera::main();
        return c != nullptr && c->gameObject()->name() != "ThirdPersonCamera" &&
               engine::GameObject::Find("FadeInOut") == nullptr;
    };
    // Looked at twice, each time with the game standing still: a second after the ball, and ten
    // seconds on (and past the replay), while the field is on its way back.
    float waited = 0;
    for (const float wait : {1.0f, 9.0f}) {
        engine::Time::SetTimeScale(1.0f);
        const float from = engine::Time::time();
        app->RunUntil([&] { return engine::Time::time() - from >= wait && broadcast(); }, 60.0f,
                      1.0f / 12.0f);
        waited += engine::Time::time() - from;
        ASSERT_TRUE(broadcast()) << "the replay or its fade never ended";
        ASSERT_FALSE(bowled()) << "the next ball came within " << waited << " s";
        engine::Time::SetTimeScale(0.0f);
        engine::Camera* camera = engine::Camera::main();
        const Picture with = Draw();
        Keep(wait < 2.0f ? "field-after-the-ball.png" : "field-between-balls.png");
        std::vector<engine::GameObject*> rigs;
        std::vector<Vector3> at;
        for (const char* name : kCricketers) {
            engine::GameObject* rig = RigOf(name);
            ASSERT_NE(rig, nullptr) << name << " is dressed";
            at.push_back(ProjectedCentre(*camera, *rig));
            rigs.push_back(rig);
        }
        for (engine::GameObject* rig : rigs) {
            rig->SetActive(false);
        }
        const Picture without = Draw();
        for (engine::GameObject* rig : rigs) {
            rig->SetActive(true);
        }
        int inView = 0;
        for (std::size_t i = 0; i < rigs.size(); ++i) {
            const Vector3& p = at[i];
            if (p.z <= 0 || p.x < 8 || p.x >= with.width - 8 || p.y < 8 || p.y >= with.height - 8) {
                continue;  // behind the camera or beyond the picture's edge
            }
            ++inView;
            auto differs = [&](const uint8_t* a) {
                const uint8_t* b =
                    without.At(static_cast<int>(a - with.rgba.data()) / 4 % with.width,
                               with.height - 1 - static_cast<int>(a - with.rgba.data()) / 4 / with.width);
                return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24;
            };
            EXPECT_GE(with.Centroid(p, 10, differs).second, 12)
                << kCricketers[i] << " is not drawn where he stands, " << wait << " s after the ball";
        }
        EXPECT_GE(inView, 5) << "the close field is in the broadcast view";
        if (wait < 2.0f) {
            // The two sides read as two colours: the strong colours of a batsman's figure against
            // a fielder's, as drawn, differ by a CIE colour distance of 30 or more.
            auto kitColour = [&](const char* name) {
                engine::GameObject* rig = RigOf(name);
                rig->SetActive(false);
                const Picture without = Draw();
                rig->SetActive(true);
                const Coverage c = CoverageOf(with, without);
                // The shirt: the drawn figure's upper half (his trousers are the lower).
                std::vector<std::array<uint8_t, 3>> shirt;
                for (int y = static_cast<int>(c.centre.y); y < with.height; ++y) {
                    for (int x = static_cast<int>(c.minX); x <= static_cast<int>(c.maxX); ++x) {
                        const uint8_t* a = with.At(x, y);
                        const uint8_t* o = without.At(x, y);
                        if (std::abs(a[0] - o[0]) + std::abs(a[1] - o[1]) + std::abs(a[2] - o[2]) > 24) {
                            shirt.push_back({a[0], a[1], a[2]});
                        }
                    }
                }
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (const auto& px : shirt) {
                    const int hi = std::max({px[0], px[1], px[2]});
                    const int lo = std::min({px[0], px[1], px[2]});
                    if (hi > 60 && hi - lo > 0.35f * hi) {  // a kit colour, not the white pads or the shade
                        r += px[0];
                        g += px[1];
                        b += px[2];
                        ++n;
                    }
                }
                EXPECT_GT(n, 30) << name;
                const float k = n > 0 ? 1.0f / (255.0f * static_cast<float>(n)) : 0.0f;
                return engine::Color(r * k, g * k, b * k);
            };
            const engine::Color batting = kitColour("Runner");
            const engine::Color fielding = kitColour("Bowler");
            EXPECT_GE(Presentation::Jersey::ColourDistance(batting, fielding), 30.0f)
                << "the batting side " << batting.r << "," << batting.g << "," << batting.b
                << " and the fielding side " << fielding.r << "," << fielding.g << "," << fielding.b;
        }
    }
    engine::Time::SetTimeScale(20.0f);
    EXPECT_TRUE(app->RunUntil(bowled, 60.0f, 1.0f / 12.0f)) << "the next ball was never bowled";
    engine::Application::RemoveFrameCallback(watch);
    engine::Time::SetTimeScale(1.0f);
    ASSERT_GT(steps, 100);
    float walkedMost = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FALSE(seen[i].offField) << kCricketers[i] << " left the field between balls";
        // A sprint is 0.16 units a step; anything faster was set down, not moved.
        EXPECT_LT(seen[i].fastest, 0.1f) << kCricketers[i] << " was set down between balls";
        walkedMost = std::max(walkedMost, seen[i].walked);
    }
    EXPECT_GT(walkedMost, 1.0f) << "nobody walked back to his place";
}

// After a wicket the batter out walks off to the rope, dressed as he was, while the next batter
// walks in from it: both are seen walking at once, step by step, and the figure going off is
// drawn where he is.
TEST_F(ThreeOverScreenTest, AfterAWicketTheBatterOutWalksOffAsTheNextWalksIn) {
    engine::GameObject* leaving = nullptr;
    // His figure stands where he stood from the ball's end until the decision sends him off.
    std::optional<Vector3> stood;
    auto walkingOff = [&leaving, &stood] {
        leaving = engine::GameObject::Find("LeavingBatter");
        if (leaving == nullptr) {
            stood.reset();
            return false;
        }
        if (!stood) {
            stood = leaving->transform()->position();
        }
        return (leaving->transform()->position() - *stood).magnitude() > 0.001f;
    };
    engine::Time::SetTimeScale(20.0f);
    // Seed 2's wicket falls at 2.3 overs.
    ASSERT_TRUE(app->RunUntil(walkingOff, 600.0f, 1.0f / 12.0f)) << "no batter out walked off";
    engine::Time::SetTimeScale(1.0f);
    ASSERT_NE(leaving->FindChild("charRoot", true), nullptr) << "dressed as he was";
    struct Seen {
        engine::Transform* t = nullptr;
        Vector3 last;
        float walked = 0, fastest = 0;
    };
    std::array<Seen, 3> seen;
    seen[0].t = leaving->transform();
    seen[1].t = engine::GameObject::Find("Batsman")->transform();
    seen[2].t = engine::GameObject::Find("Runner")->transform();
    for (Seen& one : seen) {
        one.last = one.t->position();
    }
    const int watch = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [&] {
        for (Seen& one : seen) {
            const Vector3 at = one.t->position();
            one.walked += (at - one.last).magnitude();
            one.fastest = std::max(one.fastest, (at - one.last).magnitude());
            one.last = at;
        }
    });
    // Until the next batter is on his way in.
    const bool bothWalking =
        app->RunUntil([&] { return std::max(seen[1].walked, seen[2].walked) > 1.0f; }, 60.0f, 1.0f / 12.0f);
    engine::Application::RemoveFrameCallback(watch);
    ASSERT_TRUE(bothWalking) << "the next batter never walked in";
    ASSERT_EQ(engine::GameObject::Find("LeavingBatter"), leaving) << "the batter out is still walking off";
    // The next batter walks in in his own look, the batter out off in his.
    {
        engine::Transform* coming = seen[1].walked > seen[2].walked ? seen[1].t : seen[2].t;
        const auto* batter = coming->gameObject()->GetComponent<Runner>();
        const auto* worn = coming->gameObject()->GetComponentInChildren<Presentation::CharacterBaseRig>(true);
        const auto* kept = leaving->GetComponentInChildren<Presentation::CharacterBaseRig>(true);
        ASSERT_TRUE(batter != nullptr && worn != nullptr && kept != nullptr);
        std::optional<std::vector<std::string>> own;
        Utils::EventAsync(GameEvents::Data::PlayerVisualInfo::GetPlayerVisualData(
            batter->PlayerID(), [&own](const Cricket::DataLayer::CharacterVisualData* v) {
                if (v != nullptr) {
                    own = v->visualPreset.partIDs;
                }
            }));
        ASSERT_TRUE(own.has_value()) << "player " << batter->PlayerID() << " has a look";
        EXPECT_EQ(worn->appliedCharPreset.partIDs, *own) << "the next batter in his own look";
        EXPECT_NE(kept->appliedCharPreset.partIDs, *own) << "the batter out keeps his";
    }
    EXPECT_GT(seen[0].walked, 1.0f) << "the batter out walks";
    for (const Seen& one : seen) {
        // A walk is under 0.01 units a step (0.16 a sprint); faster was set down, not moved.
        EXPECT_LT(one.fastest, 0.02f) << one.t->gameObject()->name() << " was set down";
    }
    engine::Time::SetTimeScale(0.0f);
    engine::GameObject* rig = leaving->FindChild("charRoot", true);
    const Vector3 at = ProjectedCentre(*engine::Camera::main(), *rig);
    const Picture with = Draw();
    Keep("batter-walking-off.png");
    rig->SetActive(false);
    const Coverage drawn = CoverageOf(with, Draw());
    rig->SetActive(true);
    engine::Time::SetTimeScale(1.0f);
    if (at.z > 0 && at.x > 8 && at.x < with.width - 8 && at.y > 8 && at.y < with.height - 8) {
        EXPECT_GE(drawn.pixels, 12) << "the batter walking off is drawn";
        EXPECT_LT((drawn.centre - engine::Vector2(at.x, at.y)).magnitude(), 6.0f) << "where he is";
    }
    // A picture of the two as they pass, once the next batter is well on his way.
    if (std::getenv("CRICKET_RENDER_PICTURES") != nullptr) {
        const Vector3 gate =
            seen[1].t->position().x > seen[2].t->position().x ? seen[1].t->position() : seen[2].t->position();
        engine::Transform* coming = seen[1].t->position().x > seen[2].t->position().x ? seen[1].t : seen[2].t;
        app->RunUntil(
            [&] {
                return (coming->position() - gate).magnitude() > 5.0f ||
                       engine::GameObject::Find("LeavingBatter") == nullptr;
            },
            60.0f, 1.0f / 12.0f);
        engine::Time::SetTimeScale(0.0f);
        Draw();
        Keep("batters-crossing.png");
        engine::Time::SetTimeScale(1.0f);
        // And the two at the crease once the new batter is in, he in his own look.
        app->RunUntil([&] { return std::abs(coming->position().x) < 0.6f; }, 60.0f, 1.0f / 12.0f);
        app->RunFrames(30, 1.0f / 60.0f);
        engine::Time::SetTimeScale(0.0f);
        Draw();
        Keep("batters-at-the-crease.png");
        engine::Time::SetTimeScale(1.0f);
    }
}

struct WindowSize {
    int width, height;
};

// The match HUD of a person batting, in a window of each size.
class HudScreenTest : public ScreenTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        cricket::Options options;
        options.autoplay = true;
        options.ballByBall = true;
        options.overs = 2;
        options.control = cricket::Options::Control::Bat;
        // The replays of the other side's innings are skipped, as the waiting person would.
        options.skipReplays = true;
        Start(GetParam().width, GetParam().height, true, options);
    }
};

using game_tests::Box;
using game_tests::ScreenBox;

// Each control of the batting screen is drawn while the person bats, inside the screen and in its
// margins: none covers the striker, the bowler or either wicket; it is sized for the window (its
// design size times the window's height over 720), and every text stands on its dark plate.
TEST_P(HudScreenTest, TheBattingHudStaysInTheMarginsAndScalesWithTheWindow) {
    const WindowSize size = GetParam();
    const float scale = static_cast<float>(size.height) / 720.0f;
    std::array<engine::GameObject*, 3> labels{};
    auto hudUp = [&labels] {
        const char* names[] = {"Batsman_Skill_UI", "Runner_Skill_UI", "Bowler_Skill_UI"};
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i] = engine::GameObject::Find(names[i]);
            if (labels[i] == nullptr || !labels[i]->activeInHierarchy()) {
                return false;
            }
        }
        engine::GameObject* meter = engine::GameObject::Find("BattingMeter");
        if (meter == nullptr || !meter->activeInHierarchy()) {
            return false;
        }
        // The white flash of the cut into the innings is over: the plates are seen as they are.
        if (engine::GameObject* flash = engine::GameObject::Find("FadeInOut")) {
            auto* cover = flash->GetComponent<engine::ui::Image>();
            if (cover != nullptr && cover->color().a > 0.0f) {
                return false;
            }
        }
        // The game stands still from here: the labels stay up for the picture.
        engine::Time::SetTimeScale(0.0f);
        return true;
    };
    engine::Time::SetTimeScale(20.0f);
    ASSERT_TRUE(app->RunUntil(hudUp, 120.0f, 1.0f / 12.0f)) << "the person never came in to bat";
    engine::Time::SetTimeScale(0.0f);
    const Picture pic = Draw();
    ASSERT_EQ(pic.width, size.width);
    ASSERT_EQ(pic.height, size.height);
    Keep(("hud-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png").c_str());
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    std::vector<std::pair<const char*, Box>> field;
    for (const char* name : {"Batsman", "Bowler"}) {
        if (engine::GameObject* rig = RigOf(name)) {
            field.emplace_back(name, ScreenBox(*camera, *rig));
        }
    }
    for (const char* name : {"BatsmanWicket", "BowlerWicket"}) {
        if (engine::GameObject* w = engine::GameObject::Find(name)) {
            field.emplace_back(name, ScreenBox(*camera, *w));
        }
    }
    ASSERT_EQ(field.size(), 4u);
    struct Control {
        engine::GameObject* go;
        float designHeight;
        bool plate;
    };
    std::vector<std::pair<std::string, Control>> controls;
    for (const auto& [name, height, plate] :
         {std::tuple{"BattingMeter", 100.0f, false}, std::tuple{"TimingMeter", 200.0f, false},
          std::tuple{"TapDirectionPanel", 196.0f, false}, std::tuple{"ScoreLine", 40.0f, true}}) {
        // The timing meter shows itself only as a ball comes: its place is checked all the same.
        engine::GameObject* hud = engine::GameObject::Find("InGameUI");
        engine::GameObject* go = engine::GameObject::Find(name);
        if (go == nullptr && hud != nullptr) {
            go = engine::ui::FindChild(hud, name, true);
        }
        controls.push_back({name, {go, height, plate}});
    }
    for (engine::GameObject* go : labels) {
        // The labels come and go with the ball's steps: their plates are looked at when drawn.
        controls.push_back(
            {go->name(), {engine::ui::FindChild(go, "Label", true), 30.0f, go->activeInHierarchy()}});
    }
    for (const auto& [name, c] : controls) {
        SCOPED_TRACE(name);
        ASSERT_NE(c.go, nullptr);
        auto* rect = c.go->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        std::array<Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        Box box;
        for (const Vector3& p : corners) {
            box.Add(p.x, p.y);
        }
        EXPECT_GE(box.x0, -0.5f);
        EXPECT_GE(box.y0, -0.5f);
        EXPECT_LE(box.x1, static_cast<float>(size.width) + 0.5f);
        EXPECT_LE(box.y1, static_cast<float>(size.height) + 0.5f);
        EXPECT_NEAR(box.y1 - box.y0, c.designHeight * scale, 1.5f) << "scaled with the window";
        for (const auto& [what, b] : field) {
            EXPECT_FALSE(box.Overlaps(b)) << "covers the " << what << " (" << b.x0 << ".." << b.x1 << " x "
                                          << b.y0 << ".." << b.y1 << ")";
        }
        if (c.plate) {
            const uint8_t* p =
                pic.At(static_cast<int>(box.x0 + 2.0f), static_cast<int>(0.5f * (box.y0 + box.y1)));
            EXPECT_LT(p[0] + p[1] + p[2], 3 * 70) << "no dark plate under the text";
        }
    }
    // The text is drawn big enough to read, however small the window: the score line's letters
    // (light on its plate) stand at least 9 pixels tall, foot to top.
    engine::GameObject* scoreLine = engine::GameObject::Find("ScoreLine");
    ASSERT_NE(scoreLine, nullptr);
    std::array<Vector3, 4> corners;
    scoreLine->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
    // Inside the plate's edges, the rows that cross the letters' strokes.
    int lowest = size.height, highest = -1;
    for (int y = static_cast<int>(corners[0].y) + 2; y < static_cast<int>(corners[2].y) - 2; ++y) {
        int lit = 0;
        for (int x = static_cast<int>(corners[0].x) + 2; x < static_cast<int>(corners[2].x) - 2; ++x) {
            const uint8_t* p = pic.At(x, y);
            lit += p[0] + p[1] + p[2] > 3 * 150;
        }
        if (lit >= 2) {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    EXPECT_GE(highest - lowest + 1, 9) << "the score line's letters are too small to read";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudScreenTest,
                         ::testing::Values(WindowSize{640, 360}, WindowSize{1280, 720},
                                           WindowSize{1920, 1080}, WindowSize{1280, 300}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
