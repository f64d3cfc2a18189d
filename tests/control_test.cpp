// The person at the mouse plays, in a real window (Xvfb), with real X input events (XTest, through
// xdotool): as `--control bat` starts the game he bats an over while the computer bowls, every
// swipe reaching the batting as its stroke and the balls struck the scoring; as `--control bowl`
// starts it he bowls an over, dragging the marker and stopping the pace and swing meters with Space.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/play_control_types.h"
#include "ball/records/player_action_events.h"
#include "cricketers/batsman.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/input_events.h"
#include "foundation/content/globals.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/team_session_info.h"
#include "play/ball/ball_controller.h"
#include "play/batting/batting_system.h"
#include "play/batting/shot_grid.h"
#include "replay_skip.h"
#include "screens/ingame/hud/bowling_controls_ui.h"
#include "screens/ingame/panels/batting_meter.h"
#include "toss_hand.h"
#include "x_input.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// How much faster than real time the parts of the match the person does not play go: the
// toss and the bowler's side of a ball, the rest of a ball he struck, and the other side's
// innings. The match decides every ball at its fixed step at any of these.
constexpr float kFast = 8.0f;
constexpr float kAfterHisStroke = 16.0f;
constexpr float kOtherSidesInnings = 40.0f;

using game_tests::WindowNamed;
using game_tests::Xdotool;

// The instructions the window shows the person, as their widget holds them (empty when hidden).
std::string Instructions() {
    engine::GameObject* go = engine::GameObject::Find("PersonInstructionsText");
    auto* text = go != nullptr ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string();
}

// The person's hand on the mouse: X events sent to the window, and the game's input as the game
// sees it (the left button is the first finger).
class MouseHand {
public:
    explicit MouseHand(std::string id) : window(std::move(id)) {}
    bool failed = false;

protected:
    static bool Pressed() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }
    static engine::Vector2 Where() {
        if (engine::Input::touchCount() > 0) {
            return engine::Input::GetTouch(0).position;
        }
        const engine::Vector3 m = engine::Input::mousePosition();
        return {m.x, m.y};
    }
    void Send(const std::string& args) {
        if (std::system(("xdotool " + args).c_str()) != 0) {
            failed = true;
            ADD_FAILURE() << "xdotool " << args;
        }
    }

    // Each X event is sent once the game has seen the one before it.
    enum class Step { Idle, Pressed, Moved, Released };
    void Next(Step s) {
        step = s;
        framesInStep = 0;
    }
    // True, and a failure, when the game has not seen the last event in two seconds of frames.
    bool Stalled(const std::string& what) {
        if (step == Step::Idle || ++framesInStep <= 120) {
            return false;
        }
        failed = true;
        ADD_FAILURE() << "the game did not see the X event of " << what << "step " << static_cast<int>(step);
        return true;
    }

    std::string window;
    Step step = Step::Idle;
    int framesInStep = 0;
    float startY = 0;
};

// The swipe's direction in window pixels (y down), one of the eight the game tells apart.
struct Stroke {
    GameConsts::SwipeDirection direction;
    int dx;
    int dy;
};
constexpr int kSwipe = 100;
const std::vector<Stroke> kUp = {{GameConsts::SwipeDirection::Up, 0, -kSwipe}};
const std::vector<Stroke> kEveryWay = {{GameConsts::SwipeDirection::Up, 0, -kSwipe},
                                       {GameConsts::SwipeDirection::Right, kSwipe, 0},
                                       {GameConsts::SwipeDirection::DownLeft, -kSwipe, kSwipe},
                                       {GameConsts::SwipeDirection::Left, -kSwipe, 0},
                                       {GameConsts::SwipeDirection::UpRight, kSwipe, -kSwipe},
                                       {GameConsts::SwipeDirection::DownRight, kSwipe, kSwipe},
                                       {GameConsts::SwipeDirection::Upleft, -kSwipe, -kSwipe},
                                       {GameConsts::SwipeDirection::Down, 0, kSwipe}};

// Short swipes (under a tenth of the window's width), each a push along the ground.
constexpr int kPush = 40;
const std::vector<Stroke> kPushes = {{GameConsts::SwipeDirection::Up, 0, -kPush},
                                     {GameConsts::SwipeDirection::Right, kPush, 0},
                                     {GameConsts::SwipeDirection::Left, -kPush, 0},
                                     {GameConsts::SwipeDirection::UpRight, kPush, -kPush},
                                     {GameConsts::SwipeDirection::Upleft, -kPush, -kPush},
                                     {GameConsts::SwipeDirection::DownRight, kPush, kPush},
                                     {GameConsts::SwipeDirection::DownLeft, -kPush, kPush}};

// Where the swipe ends, in seconds before the ball reaches the bat.
enum class Timing { Perfect, Early, Late, PastTheEarlyWindow };

// Swipes on the right of the window (off every widget) timed against a delivery's path: the
// swipe ends `Timing` before the ball reaches the bat, one X event at a time, each seen by the
// game's input before the next is sent. The directions go round the list ball by ball.
class Person : public MouseHand {
public:
    Person(std::string id, Timing t = Timing::Perfect, std::vector<Stroke> ways = kUp,
           bool readsTheLine = false)
        : MouseHand(std::move(id)), timing(t), strokes_(std::move(ways)), reads(readsTheLine) {}

    void Listen() {
        using P = Person;
        listening = EventManager::Instance()
                        .Subscribe<&P::OnSession, &P::OnRelease, &P::OnPrediction, &P::OnAction, &P::OnBatHit,
                                   &P::OnCompleted, &P::OnSessionComplete, &P::OnSwipe, &P::OnTiming,
                                   &P::OnShotTiming, &P::OnCollision, &P::OnEdge, &P::OnNote>(this);
    }

    void Frame() {
        if (failed || !userBatting) {
            return;
        }
        if (Stalled("")) {
            return;
        }
        ReadTheNote();
        TakePictures();
        const Stroke& way = strokes_[next % strokes_.size()];
        switch (step) {
            case Step::Idle:
                if (predicted && engine::Time::time() - releaseTime >= swipeAt) {
                    Send("mousemove --window " + window + " " + std::to_string(FromX()) + " " +
                         std::to_string(FromY()) + " mousedown 1");
                    predicted = false;
                    Next(Step::Pressed);
                }
                break;
            case Step::Pressed:
                // The window hands the left button to the game as the first finger.
                if (Pressed()) {
                    start = Where();
                    Send("mousemove --window " + window + " " + std::to_string(FromX() + way.dx) + " " +
                         std::to_string(FromY() + way.dy));
                    Next(Step::Moved);
                }
                break;
            case Step::Moved:
                if ((Where() - start).magnitude() >
                    static_cast<float>(std::max(std::abs(way.dx), std::abs(way.dy))) / 2) {
                    played.push_back(way.direction);
                    swipedThisBall = true;
                    Send("mouseup 1");
                    Next(Step::Released);
                }
                break;
            case Step::Released:
                if (!Pressed()) {
                    engine::Time::SetTimeScale(kAfterHisStroke);
                    ++swipes;
                    ++next;
                    Next(Step::Idle);
                }
                break;
        }
    }

    const Timing timing;
    int swipes = 0;
    int deliveries = 0;
    int strokes = 0;
    int strokesAsSwiped = 0;
    // Swipes the ball beat to him: it struck his pads or body before his stroke was played.
    int beatenToHisSwipe = 0;
    bool swipedThisBall = false;
    bool strokedThisBall = false;
    bool struckBeforeHisStroke = false;
    int upStrokes = 0;
    int batHits = 0;
    int ballsCompleted = 0;
    int runsOffTheBat = 0;
    int fours = 0;
    int singles = 0;
    int dots = 0;
    int wickets = 0;
    int gameSwipes = 0;
    // What the batting system told the HUD of his strokes and the balls coming to him, and the
    // texts the HUD's note then showed in the window, each once a ball (from its release).
    std::map<GameEvents::BattingNote, int> notesHeard;
    std::map<std::string, int> notesShown;
    // Balls released with the note saying what the marker means.
    int toldOfTheMarkerAtRelease = 0;
    int struckRecords = 0;
    int perfect = 0;
    // The side meter's fill at each of his swipes, as heard on the bus, and the strokes whose
    // launch the ball controller worked out from that same fill.
    int timingsHeard = 0;
    int hitsLaunchedByHisTiming = 0;
    bool toldOnTheFirstBall = false;
    int toldLater = 0;
    bool inningsOver = false;
    // He batted second and passed the other side's total, which ends his innings early.
    bool chaseWon = false;
    int otherSidesTotal = -1;
    // Where each ball struck went: the bowler's end is towards -z.
    std::vector<std::pair<GameConsts::SwipeDirection, engine::Vector3>> launches;
    // The same launches by the way his swipe went on the screen.
    std::vector<std::pair<GameConsts::SwipeDirection, engine::Vector3>> launchesAsSwiped;
    // At each release to him, the camera's place and the way it looked.
    std::vector<std::pair<engine::Vector3, engine::Vector3>> viewsAtRelease;

private:
    // On the right of whatever window he plays in.
    static int FromX() { return engine::Screen::width() * 3 / 4; }
    static int FromY() { return engine::Screen::height() * 9 / 20; }
    // The mouse's three events and the frame that hands the swipe to the play take about this long.
    static constexpr float kGesture = 0.06f;

    // With CONTROL_TEST_PICTURES naming a folder: the first ball's instructions, and a ball
    // struck away half a second after the stroke.
    void TakePictures() {
        const char* dir = std::getenv("CONTROL_TEST_PICTURES");
        if (dir == nullptr) {
            return;
        }
        TakeNotePicture(dir);
        if (!picturedInstructions && deliveries == 1 && !Instructions().empty() &&
            engine::Time::time() - releaseTime > 0.15f) {
            picturedInstructions =
                engine::render::SaveScreenshot(std::string(dir) + "/batting-instructions.png");
        }
        if (!picturedStroke && batHits > 1 && engine::Time::time() - hitAt > 0.6f) {
            picturedStroke = engine::render::SaveScreenshot(std::string(dir) + "/batting-stroke.png");
        }
    }
    bool picturedInstructions = false;
    bool picturedStroke = false;
    float hitAt = 0;

    // The batting meter's note as the window draws it: shown, and its text.
    static std::string NoteShown() {
        engine::GameObject* meter = engine::GameObject::Find("BattingMeter");
        engine::GameObject* note = meter != nullptr ? engine::ui::FindChild(meter, "Note", true) : nullptr;
        if (note == nullptr || !note->activeInHierarchy()) {
            return {};
        }
        engine::GameObject* label = engine::ui::FindChild(note, "Text", true);
        auto* text = label != nullptr ? label->GetComponent<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string();
    }
    void ReadTheNote() {
        const std::string shown = NoteShown();
        if (shown.empty() || !shownThisBall.insert(shown).second) {
            return;
        }
        ++notesShown[shown];
        // With CONTROL_TEST_PICTURES naming a folder: the first note on why a stroke missed, at
        // this window's size.
        const char* dir = std::getenv("CONTROL_TEST_PICTURES");
        if (dir == nullptr || picturedMiss || !shown.starts_with("MISSED")) {
            return;
        }
        // Named by the reason: "MISSED: TOO EARLY" is batting-missed-too-early-1280x720.png.
        std::string name;
        for (char ch : shown) {
            if (std::isalpha(static_cast<unsigned char>(ch))) {
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            } else if (ch == ' ' && !name.empty() && name.back() != '-') {
                name += '-';
            }
        }
        pictureDue = 20;
        pictureName = std::string(dir) + "/batting-" + name + "-" + WindowSize() + ".png";
        picturedMiss = true;
    }
    static std::string WindowSize() {
        return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
    }
    void TakeNotePicture(const char* dir) {
        // Some frames after it showed, so the window has drawn it.
        if (pictureDue > 0 && --pictureDue == 0) {
            engine::render::SaveScreenshot(pictureName);
        }
        // The second ball (the first has the instructions over it) on its way, the marker explained.
        if (!picturedRing && deliveries == 2 && engine::Time::time() - releaseTime > 0.15f &&
            NoteShown() == BattingMeter::NoteText(GameEvents::BattingNote::PitchMarker)) {
            picturedRing =
                engine::render::SaveScreenshot(std::string(dir) + "/batting-marker-" + WindowSize() + ".png");
        }
    }
    std::set<std::string> shownThisBall;
    bool picturedMiss = false;
    bool picturedRing = false;
    int pictureDue = 0;
    std::string pictureName;

    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
        userBatting = e.isUserTeamBatting;
        if (!userBatting) {
            engine::Time::SetTimeScale(kOtherSidesInnings);
        }
    }
    void OnSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e) {
        const int total = e.battingTeam ? e.battingTeam->totalRunsScored() : 0;
        if (userBatting) {
            inningsOver = true;
            chaseWon = otherSidesTotal >= 0 && total > otherSidesTotal;
        } else {
            otherSidesTotal = total;
        }
        userBatting = false;
    }
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        // The person's part of a ball is from the release to his swipe: that plays at the real
        // pace, the rest faster (the run-up, the chase, the next ball's set-up, and the whole of
        // the other side's innings when he fields first).
        predicted = false;
        if (!userBatting) {
            return;
        }
        engine::Time::SetTimeScale(1.0f);
        releaseTime = engine::Time::time();
        ++deliveries;
        swipedThisBall = strokedThisBall = struckBeforeHisStroke = false;
        toldOfTheMarkerAtRelease +=
            NoteShown() == BattingMeter::NoteText(GameEvents::BattingNote::PitchMarker);
        shownThisBall.clear();
        if (const engine::Camera* camera = engine::Camera::main()) {
            viewsAtRelease.emplace_back(camera->transform()->position(), camera->transform()->forward());
        }
        const bool told = Instructions().find("Swipe as the ball arrives") != std::string::npos;
        toldOnTheFirstBall = toldOnTheFirstBall || (deliveries == 1 && told);
        toldLater += deliveries > 1 && told;
    }
    // The seconds before the ball reaches the bat the swipe should end, by the game's own
    // windows (the batting meter's): the middle of the perfect one, past the early one, or
    // inside the stroke's own swing.
    float Lead() const {
        Globals::GameDifficultyValues w;
        if (const Globals* g = Globals::Instance()) {
            w = g->GetGameDifficultyValues(GameConsts::GameMode::QuickPlay);
        }
        switch (timing) {
            case Timing::Perfect:
                return 0.5f * (w.batHitTiming1 + w.batHitTiming2);
            case Timing::Early:
                return w.batHitTiming3 + 0.05f;
            case Timing::Late:
                return 0.5f * w.batHitTiming1;
            case Timing::PastTheEarlyWindow:
                return w.batHitTiming3 + 0.2f;
        }
        return 0;
    }
    void OnPrediction(GameEvents::BallPredictionDoneEvent& e) {
        // The balls bowled to the other side (when he lost the toss and fields first) are not his.
        if (e.ballState != GameConsts::BallState::Bowling || step != Step::Idle || !userBatting) {
            return;
        }
        // The ball reaches the bat about where it crosses z 2.2, in front of the striker.
        for (int i = 0; i < e.maxIndex && i < static_cast<int>(e.pathInfo.size()); ++i) {
            if (e.pathInfo[static_cast<size_t>(i)].position.z >= 2.2f) {
                swipeAt = e.pathInfo[static_cast<size_t>(i)].time - Lead() - kGesture;
                predicted = true;
                break;
            }
        }
        if (predicted && reads) {
            ChooseAStrokeForTheLine(e);
        }
    }
    // As a batsman reads the ball's line: the next stroke of the round whose shot box the ball
    // passes through, as the computer's batsman chooses his.
    void ChooseAStrokeForTheLine(const GameEvents::BallPredictionDoneEvent& e) {
        const GameLogic::GridManager* loaded = GameLogic::GridManager::Loaded();
        const auto* striker = engine::Object::FindObjectOfType<Batsman>();
        if (loaded == nullptr || striker == nullptr) {
            return;
        }
        const bool lefty = striker->Style == GameConsts::BattingStyle::LeftHand;
        for (size_t k = 0; k < strokes_.size(); ++k) {
            GameLogic::GridManager grid = *loaded;
            grid.ResetClosestPoints();
            grid.UpdateBatsman(striker->transform()->position(), striker->Style);
            grid.CheckForHit(e);
            const GameConsts::SwipeDirection dir = strokes_[(next + k) % strokes_.size()].direction;
            bool frontFoot = false;
            const GameLogic::GridProperty* box = grid.GetBoxByDirection(
                lefty ? GameLogic::BattingSystem::FlipSwipeInput(dir) : dir, swipeAt + kGesture, e.ballHeight,
                GameConsts::ShotType::GROUNDED, frontFoot);
            if (box != nullptr && box->length < grid.lengthMax) {
                next += k;
                return;
            }
        }
    }
    void OnAction(GameEvents::BatsmanActionEvent& e) {
        if (userBatting) {
            ++strokes;
            strokedThisBall = true;
            upStrokes += e.swipeDirection == GameConsts::SwipeDirection::Up;
            strokesAsSwiped += swipedThisBall && e.swipeDirection == played.back();
        }
    }
    void OnTiming(GameEvents::TimingEvent& e) {
        perfect += userBatting && e.shotTiming == GameConsts::ShotTiming::PERFECT;
    }
    void OnShotTiming(GameEvents::ShotTimingTrigger& e) {
        if (userBatting) {
            ++timingsHeard;
            lastTiming = e.ShotTiming;
        }
    }
    void OnNote(GameEvents::BattingNoteEvent& e) {
        if (userBatting) {
            ++notesHeard[e.note];
        }
    }
    // An edge goes where the edge sends it, not the way he swiped.
    void OnEdge(GameEvents::EdgeCatchEvent&) { edged = userBatting; }
    void OnBatHit(GameEvents::BatHitEvent& e) {
        if (userBatting) {
            ++batHits;
            for (const auto& c : GameManager::Instance()->SceneControllers()) {
                if (const auto* owner = dynamic_cast<const ControlLayer::BallController*>(c.get())) {
                    hitsLaunchedByHisTiming += lastTiming > 0 && owner->ShotTimingTrigger == lastTiming;
                }
            }
            hitAt = engine::Time::time();
            hitDirection = e.direction;
            hitSwiped = played.empty() ? GameConsts::SwipeDirection::None : played.back();
            awaitingLaunch = true;
        }
    }
    void OnCompleted(GameEvents::Ball::BallCompleted& e) {
        // The other side's last stroke stays on the record of his first ball if he misses it: the
        // launch to compare with is the last ball's, whoever batted.
        const BallData::BatHitBallInfo previous = lastHit;
        lastHit = e.Balldata().batHitBallInfo;
        if (userBatting) {
            ++ballsCompleted;
            runsOffTheBat += e.Balldata().scoreInfo.playerScored;
            fours += e.Balldata().scoreInfo.playerScored == 4;
            singles += e.Balldata().scoreInfo.playerScored == 1;
            dots += e.Balldata().scoreInfo.TotalScore() == 0;
            wickets += IsWicket(e.Balldata().wicketInfo->wicketType);
            beatenToHisSwipe += swipedThisBall && !strokedThisBall && struckBeforeHisStroke;
            // The rules keep the last stroke's launch on the ball's record: a new one is a ball
            // the scoring got as struck.
            const BallData::BatHitBallInfo& hit = e.Balldata().batHitBallInfo;
            if (hit.velocity.sqrMagnitude() > 0 &&
                ((hit.velocity - previous.velocity).sqrMagnitude() > 0 ||
                 (hit.initialPosition - previous.initialPosition).sqrMagnitude() > 0)) {
                ++struckRecords;
                if (awaitingLaunch && !edged) {
                    launches.emplace_back(hitDirection, hit.velocity);
                    launchesAsSwiped.emplace_back(hitSwiped, hit.velocity);
                }
            }
            awaitingLaunch = false;
            edged = false;
        }
    }
    void OnSwipe(GameEvents::SwipeEvent& e) {
        gameSwipes += userBatting && e.swipeDirection != GameConsts::SwipeDirection::None;
    }
    // The ball on his pads or body before his bat came down: a swipe too late for it.
    void OnCollision(GameEvents::BallCollisionEvent& e) {
        struckBeforeHisStroke =
            struckBeforeHisStroke || (userBatting && !strokedThisBall && e.colliderObject != nullptr &&
                                      e.colliderObject->name().starts_with("Striker"));
    }

    std::vector<Stroke> strokes_;
    const bool reads;
    size_t next = 0;
    std::vector<GameConsts::SwipeDirection> played;
    engine::Vector2 start;
    bool userBatting = false;
    bool predicted = false;
    bool awaitingLaunch = false;
    bool edged = false;
    GameConsts::SwipeDirection hitDirection = GameConsts::SwipeDirection::None;
    GameConsts::SwipeDirection hitSwiped = GameConsts::SwipeDirection::None;
    float releaseTime = 0;
    float swipeAt = 0;
    float lastTiming = 0;
    BallData::BatHitBallInfo lastHit;
    EventManager::Subscriptions listening;
};

// A button of the HUD as the person sees it: drawn and usable.
engine::ui::Button* UsableButton(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (go == nullptr || !go->activeInHierarchy()) {
        return nullptr;
    }
    auto* button = go->GetComponent<engine::ui::Button>();
    return button != nullptr && button->IsInteractable() ? button : nullptr;
}

// He bats as `Person` does; the first time a stroke goes into the field and "RUN" shows, he
// clicks it, then clicks cancel as soon as it shows and can be pressed, each a real X click on
// the button's middle, and watches the batsmen turn back.
class PersonCancellingARun : public Person {
public:
    PersonCancellingARun(std::string id) : Person(std::move(id), Timing::Perfect, kEveryWay, true) {}

    void Listen() {
        Person::Listen();
        using P = PersonCancellingARun;
        running = EventManager::Instance()
                      .Subscribe<&P::OnStartRun, &P::OnRunComplete, &P::OnBallDone, &P::OnBoundary>(this);
    }

    void Frame() {
        if (failed) {
            return;
        }
        switch (stage) {
            case Stage::Batting:
                if (engine::ui::Button* run = UsableButton("RUN")) {
                    // His part of the ball again: at the real pace, where cancel is open for under a second.
                    engine::Time::SetTimeScale(1.0f);
                    for (const char* name : {"Batsman", "Runner"}) {
                        engine::GameObject* go = engine::GameObject::Find(name);
                        startZ.push_back(go != nullptr ? go->transform()->position().z : 0.0f);
                    }
                    Click(*run, "RUN");
                    stage = Stage::Running;
                    framesInStage = 0;
                    return;
                }
                Person::Frame();
                return;
            case Stage::Running:
                if (runsStarted > 0) {
                    if (engine::ui::Button* cancel = UsableButton("CancelBtn")) {
                        Click(*cancel, "CancelBtn");
                        stage = Stage::Cancelling;
                        framesInStage = 0;
                        return;
                    }
                }
                break;
            case Stage::Cancelling:
                if (runCompleteHeard) {
                    engine::Time::SetTimeScale(kAfterHisStroke);
                    stage = Stage::Done;
                    return;
                }
                break;
            case Stage::Done:
                Person::Frame();
                return;
        }
        if (++framesInStage > 600) {
            failed = true;
            ADD_FAILURE() << "stuck at stage " << static_cast<int>(stage) << " (runs started " << runsStarted
                          << ", cancels " << cancels << ")";
        }
    }

    int runsStarted = 0;
    int cancels = 0;
    bool runCompleteHeard = false;
    bool runCountedComplete = true;
    // Where the striker and the non-striker stood as he clicked "RUN", and as the run turned back ended.
    std::vector<float> startZ, endZ;
    int runsOffTheCancelledBall = -1;
    // Runs of that ball the batsmen had completed before the one he turned back: those stand.
    int runsBeforeTheCancel = 0;
    bool boundaryOffTheCancelledBall = false;

private:
    enum class Stage { Batting, Running, Cancelling, Done };

    void Click(const engine::ui::Button& button, const char* what) {
        std::array<engine::Vector3, 4> corners;
        button.gameObject()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
        const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
        const int y = kHeight - static_cast<int>((corners[0].y + corners[2].y) / 2);
        Send("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
        std::printf("clicked %s at %d, %d\n", what, x, y);
    }
    void OnStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e) {
        if (stage == Stage::Running && !e.isCancelRun) {
            ++runsStarted;
        } else if (stage == Stage::Cancelling && e.isCancelRun) {
            ++cancels;
        }
    }
    void OnRunComplete(GameEvents::InGameEvents::BatsmanRunCompleteEvent& e) {
        if (stage == Stage::Batting || stage == Stage::Running) {
            runsBeforeTheCancel += e.isRunCompleted ? 1 : 0;
        }
        if (stage != Stage::Cancelling || cancels == 0 || runCompleteHeard) {
            return;
        }
        runCompleteHeard = true;
        runCountedComplete = e.isRunCompleted;
        for (const char* name : {"Batsman", "Runner"}) {
            engine::GameObject* go = engine::GameObject::Find(name);
            endZ.push_back(go != nullptr ? go->transform()->position().z : 0.0f);
        }
    }
    void OnBoundary(GameEvents::InGameEvents::BallCrossedBoundary&) {
        boundaryOffTheCancelledBall = boundaryOffTheCancelledBall || stage == Stage::Cancelling ||
                                      (stage == Stage::Done && runsOffTheCancelledBall < 0);
    }
    void OnBallDone(GameEvents::Ball::BallCompleted& e) {
        if (stage == Stage::Batting) {
            runsBeforeTheCancel = 0;
        }
        if ((stage == Stage::Cancelling || stage == Stage::Done) && runsOffTheCancelledBall < 0) {
            runsOffTheCancelledBall = e.Balldata().scoreInfo.playerScored;
            stage = Stage::Done;
        }
    }

    Stage stage = Stage::Batting;
    int framesInStage = 0;
    EventManager::Subscriptions running;
};

// Bowls as a person would: in the marker's sub-state a drag on the pitch moves the marker and
// its end places it; then a tap high on the screen sets the pace and a tap in its middle the
// swing, which sends the bowler in. One X event at a time, each seen by the game's input before
// the next.
class PersonBowling : public MouseHand {
public:
    using MouseHand::MouseHand;

    void Listen() {
        using P = PersonBowling;
        listening = EventManager::Instance()
                        .Subscribe<&P::OnSession, &P::OnSessionComplete, &P::OnSubState, &P::OnMarker,
                                   &P::OnSettings, &P::OnRelease, &P::OnCompleted>(this);
    }

    void Frame() {
        if (failed || !userBowling) {
            return;
        }
        if (Stalled("gesture " + std::to_string(static_cast<int>(gesture)) + ", ")) {
            return;
        }
        switch (step) {
            case Step::Idle:
                if (pending != Gesture::None) {
                    if (pending == Gesture::Drag) {
                        LookBeforeTheDrag();
                    }
                    gesture = pending;
                    if (gesture != Gesture::Drag) {
                        // Space stops the meter the window draws running; where it stood is the
                        // setting he chose, give or take one frame's travel.
                        auto* panel = engine::Object::FindObjectOfType<Presentation::BowlingControlsUI>();
                        const char* meter = gesture == Gesture::Pace ? "speedCtrl" : "swingCtrl";
                        engine::GameObject* drawn = engine::GameObject::Find(meter);
                        if (panel == nullptr || drawn == nullptr || !drawn->activeInHierarchy() ||
                            ++meterFrames < 20) {
                            break;
                        }
                        meterFrames = 0;
                        ++prompts;
                        // With CONTROL_TEST_PICTURES naming a folder: each meter running, as he sees it.
                        if (const char* dir = std::getenv("CONTROL_TEST_PICTURES"); dir != nullptr) {
                            engine::render::SaveScreenshot(std::string(dir) + "/bowling-" + meter + ".png");
                        }
                        pending = Gesture::None;
                        pressedAt = gesture == Gesture::Pace ? panel->speedValue() : -1.0f;
                        travel = panel->meterRate() * engine::Time::deltaTime() *
                                 2.0f;  // the press's frame and the read's
                        Send("key --window " + window + " space");
                        Next(Step::Released);
                        break;
                    }
                    pending = Gesture::None;
                    const Point from = gesture == Gesture::Pace    ? Point{kWidth * 3 / 4, kHeight / 5}
                                       : gesture == Gesture::Swing ? Point{kWidth * 11 / 20, kHeight / 5}
                                                                   : Point{kWidth / 2, kHeight * 3 / 4};
                    Send("mousemove --window " + window + " " + std::to_string(from.x) + " " +
                         std::to_string(from.y) + " mousedown 1");
                    Next(Step::Pressed);
                }
                break;
            case Step::Pressed:
                if (Pressed()) {
                    startY = Where().y;
                    if (gesture != Gesture::Drag) {
                        Send("mouseup 1");
                        Next(Step::Released);
                    } else {
                        Send("mousemove --window " + window + " " + std::to_string(kWidth / 2) + " " +
                             std::to_string(kHeight * 2 / 3));
                        Next(Step::Moved);
                    }
                }
                break;
            case Step::Moved:
                if (Where().y > startY + 10) {
                    Send("mouseup 1");
                    Next(Step::Released);
                }
                break;
            case Step::Released:
                if (!Pressed()) {
                    ++gestures[static_cast<int>(gesture)];
                    Next(Step::Idle);
                }
                break;
        }
    }

    enum class Gesture { None, Drag, Pace, Swing };
    int gestures[4] = {};
    // Balls whose marker the window drew, yellow where the ball will pitch, before the drag; and
    // whose first the instructions went with.
    int markersSeenBeforeTheDrag = 0;
    int toldHowToBowl = 0;
    bool pictured = false;
    int deliveries = 0;
    int markersPlaced = 0;
    int pacesSet = 0;
    int swingsSet = 0;
    int prompts = 0;
    int meterFrames = 0;
    float pressedAt = -1.0f;
    float travel = 0;
    float worstPace = 0;
    int ballsCompleted = 0;
    bool inningsOver = false;

private:
    struct Point {
        int x;
        int y;
    };
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
        userBowling = !e.isUserTeamBatting;
        if (!userBowling) {
            engine::Time::SetTimeScale(kOtherSidesInnings);
        }
    }
    void OnSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete&) {
        inningsOver = inningsOver || userBowling;
        userBowling = false;
    }
    void OnSubState(GameEvents::FSMSubStateEvent& e) {
        if (!userBowling || e.mainState != static_cast<int>(GameConsts::InGameStateType::GamePlay)) {
            return;
        }
        using S = GameConsts::GamePlayStateType;
        if (e.subState == static_cast<int>(S::MarkerPlacement)) {
            // The person's part of a ball, from the marker to the bowler's run, at the real pace.
            engine::Time::SetTimeScale(1.0f);
            pending = Gesture::Drag;
        } else if (e.subState == static_cast<int>(S::TapToContinue)) {
            pending = Gesture::Pace;
        } else if (e.subState == static_cast<int>(S::SwingDirection)) {
            pending = Gesture::Swing;
        } else if (e.subState == static_cast<int>(S::BowlerRun)) {
            // His part is done: the run-up and the rest of the ball go at kFast times the pace.
            engine::Time::SetTimeScale(kFast);
        }
    }
    void OnMarker(GameEvents::MarkerPlacementEvent& e) { markersPlaced += userBowling && !e.dragStart; }
    // Before the drag the marker's disc is drawn where the ball will pitch: shown, on the pitch,
    // inside the window. (From the broadcast view the umpire at the bowler's end may stand in
    // front of it.)
    void LookBeforeTheDrag() {
        toldHowToBowl += Instructions().find("Drag the yellow marker") != std::string::npos;
        engine::GameObject* disc = engine::GameObject::Find("PitchMarkerView");
        engine::Camera* camera = engine::Camera::main();
        if (disc == nullptr || camera == nullptr) {
            return;
        }
        const engine::Vector3 p = disc->transform()->position();
        const engine::Vector3 at = camera->WorldToScreenPoint(p);
        const bool onThePitch = std::fabs(p.x) < 0.5f && p.z > -3.0f && p.z < 3.5f;
        markersSeenBeforeTheDrag +=
            onThePitch && at.z > 0 && at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight;
        if (const char* dir = std::getenv("CONTROL_TEST_PICTURES"); dir != nullptr && !pictured) {
            pictured =
                engine::render::SaveScreenshot(std::string(dir) + "/bowling-marker-before-the-drag.png");
        }
    }
    void OnSettings(GameEvents::InGameSettingsEvent& e) {
        if (!userBowling) {
            return;
        }
        for (const auto& pair : e.KeyPairs) {
            // The pace is where the meter stood when he pressed Space.
            if (pair.key == GameConsts::InGameSettingType::BowlingSpeed && pressedAt >= 0) {
                const float off = std::fabs(static_cast<float>(pair.val) / 100.0f - pressedAt);
                pacesSet += off <= travel + 0.01f;
                worstPace = std::max(worstPace, off);
            }
            swingsSet +=
                pair.key == GameConsts::InGameSettingType::BowlingSpin && pair.val >= 0 && pair.val <= 100;
        }
    }
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) { deliveries += userBowling; }
    void OnCompleted(GameEvents::Ball::BallCompleted&) { ballsCompleted += userBowling; }

    bool userBowling = false;
    Gesture pending = Gesture::None;
    Gesture gesture = Gesture::None;
    EventManager::Subscriptions listening;
};

// A person who watches from the batter's end chooses that view at the toss.
template <class PersonT>
constexpr bool FromTheBattersEnd() {
    if constexpr (requires { PersonT::kFromTheBattersEnd; }) {
        return PersonT::kFromTheBattersEnd;
    }
    return false;
}

// Starts the game as `--control` starts it, in a window of its own under the display, and plays
// until the person's innings (first or second, as the toss falls) is over; then `check` reads
// what the person saw.
template <class PersonT, class... Args>
void PlayTheInnings(cricket::Options::Control control, std::uint32_t seed, int overs,
                    const std::function<void(const PersonT&)>& check, Args... args) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
    ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
    const fs::path dataDir = fs::temp_directory_path() / ("cricket-control-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    EventManager::Instance().Release();
    const std::string title = "control-test-" + std::to_string(::getpid());
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(seed);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.title = title;
        window.width = kWidth;
        window.height = kHeight;
        // For pictures of the batting at another size: CONTROL_TEST_WINDOW=1280x720.
        if (const char* size = std::getenv("CONTROL_TEST_WINDOW")) {
            int w = 0;
            int h = 0;
            if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w >= 320 && h >= 240 && w <= 3840 && h <= 2160) {
                window.width = w;
                window.height = h;
            }
        }
        window.vsync = false;
        window.audio = false;
        ASSERT_EQ(engine::render::StartWindowIfPossible(window), engine::render::WindowMode::Window);
        cricket::Options options;
        options.control = control;
        options.autoplay = true;
        options.ballByBall = true;
        options.overs = overs;
        ASSERT_TRUE(cricket::StartGame(options));
        app.RunFrames(2, 1.0f / 60.0f);
        const std::string id = WindowNamed(title);
        ASSERT_FALSE(id.empty()) << "the window is not on the display";
        PersonT person(id, args...);
        // He plays the toss on its screen, and chooses his own half when he wins it.
        game_tests::TossHand toss(id, control == cricket::Options::Control::Bat,
                                  FromTheBattersEnd<PersonT>());
        // And he skips the replays, as he would to get on with his innings.
        game_tests::ReplaySkipper skipper;
        const int listen =
            engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [&person, &skipper] {
                person.Listen();
                skipper.Listen();
            });
        const int act =
            engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [&person, &toss, &skipper] {
                toss.Frame();
                person.Frame();
                skipper.Frame();
            });
        // He looks at the window while the ball comes to him (or his bowling), played at the real
        // pace; the rest goes faster and undrawn. What is checked is read from the game's objects,
        // so of the real-pace frames one in four is drawn. Every frame is drawn when pictures are
        // asked for.
        const bool pictures = std::getenv("CONTROL_TEST_PICTURES") != nullptr;
        long realPaceFrames = 0;
        const int drawing = engine::Application::AddFrameCallback(
            engine::FramePhase::Render,
            [pictures, &realPaceFrames] {
                const bool realPace = engine::Time::timeScale() <= 1.0f;
                realPaceFrames += realPace;
                engine::render::SetDrawing(pictures || (realPace && realPaceFrames % 4 == 0));
            },
            -100000);
        engine::Time::SetTimeScale(kFast);
        app.RunUntil([&] { return person.inningsOver || person.failed; }, 900.0f * static_cast<float>(overs),
                     1.0f / 60.0f);
        engine::Time::SetTimeScale(1.0f);
        engine::Application::RemoveFrameCallback(listen);
        engine::Application::RemoveFrameCallback(act);
        engine::Application::RemoveFrameCallback(drawing);
        engine::render::SetDrawing(true);
        engine::render::StopWindow();
        cricket::StopGame();
        std::printf("replays skipped %d\n", skipper.skips);
        EXPECT_TRUE(person.inningsOver) << "the person's innings did not end";
        EXPECT_FALSE(person.failed);
        EXPECT_FALSE(toss.failed);
        check(person);
    }
    EventManager::Instance().Release();
    fs::remove_all(dataDir);
}

TEST(Control, ThePersonBatsAnOverWithRealMouseSwipesAndTheStrokesReachTheScoring) {
    PlayTheInnings<Person>(cricket::Options::Control::Bat, 8, 1, [](const Person& person) {
        std::printf(
            "deliveries %d, X swipes %d, game swipes %d, strokes %d (up %d), bat hits %d, balls %d, "
            "struck in the records %d, runs off the bat %d\n",
            person.deliveries, person.swipes, person.gameSwipes, person.strokes, person.upStrokes,
            person.batHits, person.ballsCompleted, person.struckRecords, person.runsOffTheBat);
        ASSERT_GE(person.deliveries, 6) << "an over";
        // Every delivery was swiped at, every X gesture became the game's swipe, and every swipe
        // was played as the stroke it was.
        EXPECT_EQ(person.swipes, person.deliveries);
        EXPECT_EQ(person.gameSwipes, person.swipes);
        EXPECT_EQ(person.strokes, person.swipes);
        EXPECT_EQ(person.upStrokes, person.strokes);
        EXPECT_GE(person.ballsCompleted, person.deliveries);
        EXPECT_GT(person.batHits, 0) << "no stroke met the ball";
        // Each swipe's timing on the side meter reached the bus once, and every stroke that met
        // the ball was launched by the ball controller from that same timing.
        EXPECT_EQ(person.timingsHeard, person.swipes);
        EXPECT_EQ(person.hitsLaunchedByHisTiming, person.batHits);
        // The window said how to bat as his first ball came, and only then.
        EXPECT_TRUE(person.toldOnTheFirstBall);
        EXPECT_EQ(person.toldLater, 0);
        // Each ball struck reached the scoring as struck (runs come with the batsmen's running).
        EXPECT_EQ(person.struckRecords, person.batHits);
    });
}

// He chose the view from the batter's end at the toss: the camera looks down the pitch from
// behind the striker, and he swipes the way he sees the ball go. Straight up the screen is back
// past the bowler; to the right of the screen is the side the camera has on its right, -x.
class PersonFromTheBattersEnd : public Person {
public:
    static constexpr bool kFromTheBattersEnd = true;
    explicit PersonFromTheBattersEnd(std::string id)
        : Person(std::move(id), Timing::Perfect,
                 {{GameConsts::SwipeDirection::Up, 0, -kSwipe},
                  {GameConsts::SwipeDirection::Right, kSwipe, 0},
                  {GameConsts::SwipeDirection::UpRight, kSwipe, -kSwipe}},
                 true) {}
};

TEST(Control, FromTheBattersEndTheBallGoesTheWayThePersonSwipesOnTheScreen) {
    PlayTheInnings<PersonFromTheBattersEnd>(
        cricket::Options::Control::Bat, 5, 2, [](const PersonFromTheBattersEnd& person) {
            ASSERT_FALSE(person.viewsAtRelease.empty());
            for (const auto& [at, looking] : person.viewsAtRelease) {
                // Behind the striker's stumps (z 2.945), looking up the pitch to the bowler.
                EXPECT_GT(at.z, 2.945f) << at.x << " " << at.y << " " << at.z;
                EXPECT_LT(looking.z, -0.9f) << looking.x << " " << looking.y << " " << looking.z;
            }
            std::printf("from the batter's end: %zu launches of %d strokes\n", person.launchesAsSwiped.size(),
                        person.strokes);
            int up = 0;
            int right = 0;
            for (const auto& [swiped, velocity] : person.launchesAsSwiped) {
                using D = GameConsts::SwipeDirection;
                SCOPED_TRACE(std::string(GameConsts::EnumName(swiped)) + " launched at " +
                             std::to_string(velocity.x) + ", " + std::to_string(velocity.z));
                if (swiped == D::Up || swiped == D::UpRight) {
                    EXPECT_LT(velocity.z, 0.0f) << "up the screen is in front of the wicket";
                    ++up;
                }
                if (swiped == D::Right || swiped == D::UpRight) {
                    EXPECT_LT(velocity.x, 0.0f) << "to the right of the screen";
                    ++right;
                }
            }
            EXPECT_GT(up, 0);
            EXPECT_GT(right, 0);
        });
}

// What a person's innings came to.
struct Innings {
    int balls = 0;
    int runs = 0;
    int wickets = 0;
    bool chaseWon = false;
    int perfect = 0;
    int swipes = 0;
};
Innings Bat(std::uint32_t seed, int overs, Timing timing, const char* what) {
    // He reads the line well; only his timing differs.
    const bool readsTheLine = true;
    Innings got;
    PlayTheInnings<Person>(
        cricket::Options::Control::Bat, seed, overs,
        [&](const Person& person) {
            std::printf(
                "%s, seed %u: deliveries %d, swipes %d, strokes %d (as swiped %d, beaten to the swipe %d), "
                "graded perfect %d, "
                "bat hits %d, balls %d, runs off the bat %d, wickets %d, chase won %d\n",
                what, seed, person.deliveries, person.swipes, person.strokes, person.strokesAsSwiped,
                person.beatenToHisSwipe, person.perfect, person.batHits, person.ballsCompleted,
                person.runsOffTheBat, person.wickets, person.chaseWon);
            EXPECT_EQ(person.gameSwipes, person.swipes);
            EXPECT_EQ(person.strokes + person.beatenToHisSwipe, person.swipes)
                << "a swipe goes unplayed only when the ball struck him first";
            EXPECT_EQ(person.strokesAsSwiped, person.strokes) << "every stroke played the way its swipe went";
            if (timing == Timing::Perfect) {
                // The moment the test aims at (the ball crossing z 2.2) is the one the game grades
                // perfect; held over all the seeds, since a short or a full ball meets the bat a
                // little off that line.
                got.perfect = person.perfect;
                got.swipes = person.swipes;
            } else {
                EXPECT_EQ(person.perfect, 0);
            }
            for (const auto& [direction, velocity] : person.launches) {
                if (direction == GameConsts::SwipeDirection::Up) {
                    // The straight drive goes back past the bowler, towards -z.
                    EXPECT_LT(velocity.z, -std::fabs(velocity.x)) << velocity.x << " " << velocity.z;
                }
            }
            got.balls = person.ballsCompleted;
            got.runs = person.runsOffTheBat;
            got.wickets = person.wickets;
            got.chaseWon = person.chaseWon;
        },
        timing, kEveryWay, readsTheLine);
    return got;
}

// Swipes timed in the batting meter's perfect band, round every direction, score as the
// computer's strokes do: two overs on each of a few seeds make at least a run a ball.
TEST(Control, WellTimedSwipesInEveryDirectionScoreARunABall) {
    Innings all;
    for (std::uint32_t seed : {3u, 5u, 11u}) {
        const Innings one = Bat(seed, 2, Timing::Perfect, "perfect");
        // Two overs, unless he was all out or passed the other side's total first.
        EXPECT_GE(one.balls, one.wickets >= 10 || one.chaseWon ? 1 : 12) << "two overs";
        all.balls += one.balls;
        all.runs += one.runs;
        all.wickets += one.wickets;
        all.perfect += one.perfect;
        all.swipes += one.swipes;
    }
    std::printf("perfect: %d runs off %d balls, %d wickets\n", all.runs, all.balls, all.wickets);
    EXPECT_GE(all.runs, all.balls) << "a run a ball";
    EXPECT_GE(all.perfect * 10, all.swipes * 9) << "graded perfect as aimed";
}

// A swipe too early (past the early window) or too late (inside the stroke's own swing) is
// punished: fewer runs a ball than the well-timed innings of the same seed, or wickets lost.
// One seed a test, so that each stays short.
class BadlyTimedSwipes : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(BadlyTimedSwipes, ScoreLessOrLoseWicketsThanTheWellTimedOver) {
    const std::uint32_t seed = GetParam();
    const Innings good = Bat(seed, 1, Timing::Perfect, "perfect");
    for (Timing bad : {Timing::Early, Timing::Late}) {
        const Innings worse = Bat(seed, 1, bad, bad == Timing::Early ? "early" : "late");
        ASSERT_GT(worse.balls, 0);
        EXPECT_TRUE(worse.runs * good.balls < good.runs * worse.balls || worse.wickets > good.wickets)
            << worse.runs << " off " << worse.balls << " against " << good.runs << " off " << good.balls;
    }
}

INSTANTIATE_TEST_SUITE_P(Control, BadlyTimedSwipes, ::testing::Values(8u, 11u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "seed" + std::to_string(info.param);
                         });

// A person learns from what the HUD says: as each ball comes, what the marker on the pitch
// means, and after a stroke that cannot meet the ball, why. He swipes far too early, or on time
// but round every direction without reading the line; each reason the batting gives is drawn
// in the window on the ball it was given, and the one his fault earns is among them.
TEST(Control, TheHudSaysWhatTheMarkerMeansAndWhyAStrokeMissed) {
    using GameEvents::BattingNote;
    struct Case {
        const char* what;
        Timing timing;
        BattingNote earned;
        const char* shown;
    };
    const Case cases[] = {
        {"far too early", Timing::PastTheEarlyWindow, BattingNote::TooEarly, "MISSED: TOO EARLY"},
        {"on time, any way", Timing::Perfect, BattingNote::WrongLine, "MISSED: WRONG STROKE FOR THE LINE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first seed from 5 on which he faces a whole over (a chase won inside it ends it).
        bool wholeOver = false;
        for (int seed = 5; seed < 12 && !wholeOver; ++seed) {
            PlayTheInnings<Person>(
                cricket::Options::Control::Bat, seed, 1,
                [&](const Person& person) {
                    auto heard = [&](BattingNote n) {
                        const auto it = person.notesHeard.find(n);
                        return it == person.notesHeard.end() ? 0 : it->second;
                    };
                    auto shown = [&](const std::string& text) {
                        const auto it = person.notesShown.find(text);
                        return it == person.notesShown.end() ? 0 : it->second;
                    };
                    std::printf(
                        "%s: deliveries %d, bat hits %d, runs %d, fours %d, dots %d; told: ring %d, early "
                        "%d, "
                        "late %d, line %d, beaten %d\n",
                        c.what, person.deliveries, person.batHits, person.runsOffTheBat, person.fours,
                        person.dots, person.toldOfTheMarkerAtRelease, heard(BattingNote::TooEarly),
                        heard(BattingNote::TooLate), heard(BattingNote::WrongLine),
                        heard(BattingNote::Beaten));
                    if (person.deliveries < 6) {
                        return;
                    }
                    wholeOver = true;
                    EXPECT_EQ(person.toldOfTheMarkerAtRelease, person.deliveries)
                        << "the marker is explained as each ball comes";
                    EXPECT_GT(heard(c.earned), 0) << "his fault is named";
                    for (BattingNote n : {BattingNote::TooEarly, BattingNote::TooLate, BattingNote::WrongLine,
                                          BattingNote::Beaten}) {
                        EXPECT_EQ(shown(BattingMeter::NoteText(n)), heard(n))
                            << "each reason given is drawn: " << BattingMeter::NoteText(n);
                    }
                    EXPECT_EQ(shown(c.shown), heard(c.earned));
                },
                c.timing, kEveryWay, c.earned != BattingNote::WrongLine);
        }
        EXPECT_TRUE(wholeOver) << "no seed from 5 to 11 gave him a whole over";
    }
}

// He pushes: short swipes along the ground, on time, each a stroke that suits the line. The ball
// goes softly into the ring and the batsmen take the single a real pair takes off a push; a push
// is no boundary.
TEST(Control, AWellTimedPushAlongTheGroundScoresASingle) {
    PlayTheInnings<Person>(
        cricket::Options::Control::Bat, 3, 2,
        [](const Person& person) {
            std::printf(
                "pushes: deliveries %d, swipes %d, strokes %d, bat hits %d, runs %d, singles %d, fours %d, "
                "dots %d, wickets %d\n",
                person.deliveries, person.swipes, person.strokes, person.batHits, person.runsOffTheBat,
                person.singles, person.fours, person.dots, person.wickets);
            ASSERT_GE(person.deliveries, 6);
            EXPECT_GT(person.batHits, person.deliveries / 2) << "pushes that suit the line meet the ball";
            EXPECT_GT(person.singles, 0) << "a push is run for a single";
            EXPECT_EQ(person.fours, 0) << "no push runs to the boundary";
        },
        Timing::Perfect, kPushes, true);
}

// He clicks "RUN" after a stroke into the field and cancels it as soon as he may: the batsmen
// set off, turn back to the ends they left, and the run he cancelled is not scored.
TEST(Control, ThePersonStartsARunWithRealClicksAndCancelsItAndTheBatsmenGoBack) {
    PlayTheInnings<PersonCancellingARun>(
        cricket::Options::Control::Bat, 5, 1, [](const PersonCancellingARun& person) {
            std::printf(
                "runs started %d, cancels %d, run counted complete %d, runs off the ball %d, "
                "completed before it %d\n",
                person.runsStarted, person.cancels, person.runCountedComplete, person.runsOffTheCancelledBall,
                person.runsBeforeTheCancel);
            ASSERT_EQ(person.runsStarted, 1) << "his click on RUN started a run";
            ASSERT_EQ(person.cancels, 1) << "his click on cancel turned it back";
            EXPECT_FALSE(person.runCountedComplete);
            ASSERT_EQ(person.startZ.size(), 2u);
            ASSERT_EQ(person.endZ.size(), 2u);
            for (std::size_t i = 0; i < 2; ++i) {
                // Each is back at the end he left (the ends are at z of about +-2.9), not at the other one.
                EXPECT_GT(person.startZ[i] * person.endZ[i], 0.0f)
                    << i << ": " << person.startZ[i] << " -> " << person.endZ[i];
                EXPECT_GT(std::fabs(person.endZ[i]), 1.5f) << i;
            }
            if (!person.boundaryOffTheCancelledBall) {
                EXPECT_EQ(person.runsOffTheCancelledBall, person.runsBeforeTheCancel)
                    << "the run he cancelled is not scored";
            }
        });
}

TEST(Control, ThePersonBowlsAnOverDraggingTheMarkerAndStoppingThePaceAndSwingMetersWithSpace) {
    using G = PersonBowling::Gesture;
    PlayTheInnings<PersonBowling>(cricket::Options::Control::Bowl, 5, 1, [](const PersonBowling& person) {
        std::printf(
            "deliveries %d, drags %d, pace taps %d, swing taps %d, markers placed %d, paces %d, "
            "swings %d, meters %d, balls %d, worst pace off %.3f\n",
            person.deliveries, person.gestures[static_cast<int>(G::Drag)],
            person.gestures[static_cast<int>(G::Pace)], person.gestures[static_cast<int>(G::Swing)],
            person.markersPlaced, person.pacesSet, person.swingsSet, person.prompts, person.ballsCompleted,
            static_cast<double>(person.worstPace));
        ASSERT_GE(person.deliveries, 6) << "an over";
        // Every delivery was the person's: his drag placed its marker, his taps set its pace and
        // swing and sent the bowler in, and the window told him which tap was awaited.
        EXPECT_GE(person.gestures[static_cast<int>(G::Drag)], person.deliveries);
        EXPECT_GE(person.markersPlaced, person.deliveries);
        EXPECT_GE(person.gestures[static_cast<int>(G::Pace)], person.deliveries);
        EXPECT_GE(person.gestures[static_cast<int>(G::Swing)], person.deliveries);
        EXPECT_GE(person.pacesSet, person.deliveries);
        EXPECT_GE(person.swingsSet, person.deliveries);
        EXPECT_GE(person.prompts, person.deliveries);
        EXPECT_GE(person.ballsCompleted, person.deliveries);
        // Before every drag the marker was drawn where the ball will pitch, and the window said
        // how to bowl before the first.
        EXPECT_GE(person.markersSeenBeforeTheDrag, person.deliveries);
        EXPECT_EQ(person.toldHowToBowl, 1);
    });
}

}  // namespace
