#include "autoplay/auto_play_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "autoplay/screen_stand_ins.h"
#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_flight_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/bat_meter_events.h"
#include "ball/records/cricket_utils.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/play_control_types.h"
#include "ball/records/player_action_events.h"
#include "cricketers/cricketer_events.h"
#include "cricketers/umpire_signal_player.h"
#include "data/records/data_events.h"
#include "data/records/profile_events.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_table.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/game_manager.h"
#include "foundation/game_settings.h"
#include "foundation/scene_handler.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_events.h"
#include "match/core/match_state_types.h"
#include "match/core/match_types.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_play_game_state.h"
#include "match/flow/game_state.h"
#include "match/scoring/match_result.h"
#include "match/scoring/scorecard.h"
#include "match/scoring/session_events.h"
#include "match/scoring/session_manager.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/team_session_info.h"
#include "match/scoring/test_match_controller.h"
#include "match/scoring/test_match_manager.h"
#include "match/states/ball_interval_states.h"
#include "match/states/interval_states.h"
#include "match/states/state_events.h"
#include "match/states/toss_game_state.h"
#include "play/ball/swing_setting.h"

namespace GameLogic {

namespace IGE = GameEvents::InGameEvents;
using GameConsts::InGameStateType;
using GameEvents::UI::InGame::UIInGameEvent;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A flown delivery ends past the keeper's stand or after this long in the air.
constexpr float kDeliveryEndZ = 3.6f;
constexpr float kDeliverySeconds = 4.0f;
// How much faster than the wall clock the walks between balls go in a brisk match.
constexpr float kBriskWalkScale = 5.0f;
// Game seconds after the release by which any ball has been completed.
constexpr float kBallLimitSeconds = 30.0f;
// How long a screen may take to take a press (its opening animation, a click's short lock).
constexpr double kPressSeconds = 10.0;

// The overs the main menu's quick play sets.
constexpr int kQuickPlayButtonOvers = 2;
// Game seconds the end screens and the way back to the menu may take (a scene load among them).
constexpr double kEndScreensSeconds = 120.0;
// The field layouts the computer's captain chooses among.
constexpr int kFieldLayouts = 10;

}  // namespace

AutoPlayController::AutoPlayController(AutoPlaySettings s) : settings(std::move(s)) {}

void AutoPlayController::Initialize() {
    RegisterEvents();
}

void AutoPlayController::Release() {
    UnRegisterEvents();
    instructions.reset();
    bowlingInstructions.reset();
}

void AutoPlayController::RegisterEvents() {
    {
        // The scheme the user's side bowls by in this run, never stored: the taps, which the
        // person at the mouse plays with the HUD's meters and the autoplay, standing in, with the
        // marker, the pace and the tap that sends the bowler in once the field is set. The person's
        // own stored choice stays his.
        const auto scheme = GameConsts::InputControlsType::Tap;
        GameEvents::GameSettingsEvent e(GameEvents::GameSettingsEvent::Pairs{
            {GameConsts::GameSettingType::BowlingControl, static_cast<int>(scheme)}});
        e.storeIt = false;
        Utils::EventSync(e);
    }
    // One plate for each half the person plays.
    const auto listen = [](std::unique_ptr<PersonInstructions>& plate, bool wanted, bool batting) {
        if (!wanted) {
            return;
        }
        if (plate) {
            plate->Listen();
        } else {
            plate = std::make_unique<PersonInstructions>(batting);
        }
    };
    listen(instructions, settings.PersonBats(), true);
    listen(bowlingInstructions, settings.PersonBowls(), false);
    // Called again after every scene load: the new places replace the old ones.
    subscriptions =
        EventManager::Instance()
            .Subscribe<&AutoPlayController::OnInGameState, &AutoPlayController::OnSubState,
                       &AutoPlayController::OnPlayCutscene, &AutoPlayController::OnCutsceneDuration,
                       &AutoPlayController::OnTeamSessionComplete, &AutoPlayController::OnMatchCompleted,
                       &AutoPlayController::OnBetweenBallsScreen, &AutoPlayController::OnMatchData,
                       &AutoPlayController::OnTeamSessionStarted, &AutoPlayController::OnBallPrediction,
                       &AutoPlayController::OnBowlingVelocity, &AutoPlayController::OnBallSpeed,
                       &AutoPlayController::OnBallRelease, &AutoPlayController::OnMarkerPlacement,
                       &AutoPlayController::OnOverCompleted, &AutoPlayController::OnWicketFall,
                       &AutoPlayController::OnReplay>(this);
    // Nobody is at the controls: the computer plays both sides, and no innings is the user's;
    // with a person at the controls the user's side is his.
    const bool computerOnly = settings.person == AutoPlaySettings::PersonPlays::Nothing;
    subscriptions += EventManager::Instance().Subscribe<GameEvents::MatchRecordNotStored>(
        [this](GameEvents::MatchRecordNotStored&) { rewardRecordLost = true; });
    subscriptions += EventManager::Instance().Subscribe<IGE::IsComputerOnlyMatchEvent>(
        [computerOnly](IGE::IsComputerOnlyMatchEvent& e) { e.Answer(computerOnly); });
    subscriptions += EventManager::Instance().Subscribe<IGE::IsPersonsHalfEvent>(
        [bats = settings.PersonBats(), bowls = settings.PersonBowls()](IGE::IsPersonsHalfEvent& e) {
            e.Answer(e.batting ? bats : bowls);
        });
}

void AutoPlayController::UnRegisterEvents() {
    subscriptions.Reset();
}

void AutoPlayController::Update() {
    if (settings.menusByPerson && finished &&
        engine::Object::FindObjectOfType<CricketSceneHandler>() == nullptr) {
        // He left the match for the menu, from which he may start another: it is played too.
        NextMatch();
    }
    if (!matchRequested) {
        StartMatchFromMenu();
    }
    clock += engine::Time::deltaTime();
    pending.RunDue(clock);
    if (settled) {
        EventManager& bus = EventManager::Instance();
        const bool there = !bus.HasListeners<GameEvents::FieldSettledEvent>() ||
                           bus.Ask(GameEvents::FieldSettledEvent()).value_or(true);
        if (there) {
            if (fastForward && engine::Time::timeScale() == kBriskWalkScale) {
                engine::Time::SetTimeScale(1.0f);
            }
            fastForward = false;
            std::function<void()> action = std::move(settled);
            settled = nullptr;
            action();
        } else {
            // The walks are the match's own time, not a stalled flow. Brisk, they are
            // fast-forwarded: nothing is decided while the ball is dead.
            lastStateChange = clock;
            if (!TakesRealTime() && !fastForward && engine::Time::timeScale() == 1.0f) {
                engine::Time::SetTimeScale(kBriskWalkScale);
                fastForward = true;
            }
        }
    }
    if (flying) {
        const CricketBall* ball = flyingBall.Get();
        // Past the keeper's stand, at rest, or (whatever happened) after four seconds.
        if (ball == nullptr || ball->CurrentBallState() != GameConsts::BallState::Bowling ||
            ball->transform()->position().z > kDeliveryEndZ || clock - flightStart > kDeliverySeconds) {
            EndDelivery();
        }
    }
    if (releasedAt && clock - *releasedAt > kBallLimitSeconds) {
        // Whatever hangs, the umpire calls the ball dead and the match goes on.
        releasedAt.reset();
        engine::Debug::LogWarning("AutoPlay : the ball was not completed; it is called dead");
        Utils::EventAsync(IGE::ForceEndBallWithDelayEvent(0));
    }
    if (matchRequested && !finished && clock - lastStateChange > settings.stallSeconds) {
        engine::Debug::LogError("AutoPlay : the match stopped moving in state " +
                                std::string(GameConsts::EnumName(lastState)) + "; giving up");
        GiveUp();
    }
}

void AutoPlayController::NextMatch() {
    matchRequested = false;
    finished = false;
    stalled = false;
    endScreensDone = false;
    report = MatchReport{};
    printed.clear();
    pending = DueActions{};
    settled = nullptr;
    fastForward = false;
    bowlNotBefore = 0;
    lastState = GameConsts::InGameStateType::None;
    betweenBallsScreen = -1;
    deliveries.clear();
    flying = false;
    flyingBall = {};
    awaitingRelease = false;
    ballInPlay = false;
    releasedAt.reset();
    ballEnded = overEnded = wicketFell = false;
}

void AutoPlayController::GiveUp() {
    stalled = true;
    finished = true;
    if (settings.quitWhenDone) {
        engine::Application::Quit();
    }
}

bool AutoPlayController::ChooseTeams() {
    namespace TI = GameEvents::Data::TeamInfo;
    std::vector<int> indexes;
    // The seed draws from the international sides; a side named by hand may be any of them.
    const auto type =
        settings.teamNames.empty() ? GameConsts::TeamType::International : GameConsts::TeamType::All;
    Utils::EventAsync(TI::GetTeamIndexesOfTeamType(type, [&indexes](const std::vector<int>* list) {
        if (list != nullptr) {
            indexes = *list;
        }
    }));
    struct Team {
        int index;
        std::string name;
        std::string shortName;
    };
    std::vector<Team> teams;
    for (int index : indexes) {
        if (index <= 0) {
            continue;  // the scoring takes index 0 for no team
        }
        Team team{index, {}, {}};
        Utils::EventAsync(TI::GetTeamName(index, [&team](const std::string& n) { team.name = n; }));
        Utils::EventAsync(TI::GetTeamShortName(index, [&team](const std::string& n) { team.shortName = n; }));
        teams.push_back(std::move(team));
    }
    if (teams.size() < 2) {
        engine::Debug::LogError("AutoPlay : fewer than two teams to play");
        return false;
    }
    if (settings.teamNames.empty()) {
        const int first = engine::Random::Range(0, static_cast<int>(teams.size()));
        int second = engine::Random::Range(0, static_cast<int>(teams.size()) - 1);
        if (second >= first) {
            ++second;
        }
        settings.teamA = teams[static_cast<std::size_t>(first)].index;
        settings.teamB = teams[static_cast<std::size_t>(second)].index;
        return true;
    }
    int* slots[2] = {&settings.teamA, &settings.teamB};
    for (std::size_t i = 0; i < 2 && i < settings.teamNames.size(); ++i) {
        const std::string wanted = Lower(settings.teamNames[i]);
        auto found = std::find_if(teams.begin(), teams.end(), [&wanted](const Team& t) {
            return Lower(t.name) == wanted || Lower(t.shortName) == wanted;
        });
        if (found == teams.end()) {
            std::string list;
            for (const Team& t : teams) {
                list += "\n  " + t.name + " (" + t.shortName + ")";
            }
            engine::Debug::LogError("AutoPlay : no team is called \"" + settings.teamNames[i] +
                                    "\"; the teams are:" + list);
            return false;
        }
        *slots[i] = found->index;
    }
    if (settings.teamA == settings.teamB) {
        engine::Debug::LogError("AutoPlay : a team cannot play itself");
        return false;
    }
    return true;
}

bool AutoPlayController::QuickPlayByItsButton() const {
    return settings.mode == GameConsts::GameMode::QuickPlay && settings.teamNames.empty() &&
           !settings.resume && settings.overs == kQuickPlayButtonOvers;
}

void AutoPlayController::StartMatchFromMenu() {
    if (settings.menusByPerson) {
        // The person takes the road; the match is the autoplay's once its scene is there.
        if (engine::Object::FindObjectOfType<CricketSceneHandler>() != nullptr) {
            matchRequested = true;
            lastStateChange = clock;
            LoadContent();
        }
        return;
    }
    auto* menu = engine::Object::FindObjectOfType<MenuSceneHandler>();
    if (menu == nullptr || !menu->IsInitialised() || collectingOffer) {
        return;
    }
    if (engine::GameObject* offer = engine::GameObject::Find("CoinRewards");
        !offerTried && offer != nullptr && offer->activeInHierarchy()) {
        collectingOffer = offerTried = true;
        engine::Debug::Log("AutoPlay : collecting the coins the menu offers");
        Press(
            "CoinRewards", "NextScreen", [this] { collectingOffer = false; }, kEndScreensSeconds);
        // A screen that never takes the press (warned) holds the match up no longer.
        After(kEndScreensSeconds + settings.screenSeconds, [this] { collectingOffer = false; });
        return;
    }
    matchRequested = true;
    lastStateChange = clock;
    LoadContent();
    if (QuickPlayByItsButton()) {
        // The main menu's own button: it draws the teams, keeps quick play's stadium and loads
        // the match.
        engine::Debug::Log("AutoPlay : QuickPlay from the main menu");
        Press("MainMenu", "QuickPlay");
        return;
    }
    if (!ChooseTeams()) {
        GiveUp();
        return;
    }
    using GameConsts::GameSettingType;
    GameEvents::GameSettingsEvent::Pairs pairs = {
        {GameSettingType::GameMode, static_cast<int>(settings.mode)},
        {GameSettingType::TeamA, settings.teamA},
        {GameSettingType::TeamB, settings.teamB},
        {GameSettingType::Overs, settings.overs},
        {GameSettingType::IsSavedSession, settings.resume ? 1 : 0},
    };
    Utils::EventAsync(GameEvents::GameSettingsEvent(std::move(pairs)));
    engine::Debug::Log("AutoPlay : " + std::string(GameConsts::EnumName(settings.mode)) + ", team " +
                       std::to_string(settings.teamA) + " against team " + std::to_string(settings.teamB) +
                       ", " + std::to_string(settings.overs) + " overs");
    Utils::EventAsync(GameEvents::LoadSceneEvent(GameConstsConfig::Get().consts.Game, true));
}

// One delivery: the user's marker where the bowling controls would place it (the computer places
// its own); the bowler runs in on it and lets go (Released), and the rules decide the ball.
void AutoPlayController::PlaceMarker() {
    FlownDelivery d;
    d.spinner = bowlerIsSpinner;
    // To a line around the stumps and a length the bowler can bowl, now and then a line that
    // strays. Drawn one by one, so that a seed gives the same delivery on every compiler.
    const StandInBowler::Range& length = d.spinner ? bowler.spinLength : bowler.paceLength;
    d.target.z = engine::Random::Range(length.min, length.max);
    const StandInBowler::Range line = bowler.LineFor(strikerHand);
    d.target.x = engine::Random::Range(line.min, line.max);
    d.spinSetting = engine::Random::Range(0, 101);
    const bool test = settings.mode == GameConsts::GameMode::TestMatch;
    const float legSide = bowler.LegSideChance(test);
    if (legSide > 0.0f && engine::Random::value() < legSide) {
        const StandInBowler::Range legs = bowler.LegSideFor(strikerHand);
        d.target.x = engine::Random::Range(legs.min, legs.max);
    }
    const float stray = bowler.StrayChance(test);
    if (stray > 0.0f && engine::Random::value() < stray) {
        const float side = engine::Random::value() < 0.5f ? -1.0f : 1.0f;
        d.target.x = side * engine::Random::Range(bowler.strayLine.min, bowler.strayLine.max);
    }
    d.userBatting = userBatting;
    deliveries.push_back(d);
    // As the controls would: the spin setting and the pace chosen when the user bowls (the share
    // of the bowler's range of speeds).
    if (!userBatting && !settings.PersonBowls()) {
        Utils::EventAsync(GameEvents::SpeedMultiplierEvent(engine::Random::Range(0.0f, 1.0f)));
    }
    if (userBatting) {
        // The computer bowls: its bowling system places the marker (OnMarkerPlacement keeps it).
        return;
    }
    if (settings.PersonBowls()) {
        // The person drags the marker, chooses the pace and taps the bowler in.
        return;
    }
    GameEvents::MarkerPlacementEvent marker;
    marker.markerPosition = d.target;
    marker.dragStart = false;
    Utils::EventAsync(marker);
    // The swipe's speed; one long enough oversteps the crease.
    const bool overstep = bowler.overstepChance > 0.0f && engine::Random::value() < bowler.overstepChance;
    const StandInBowler::Range& speed = overstep ? bowler.overstepSpeed : bowler.swipeSpeed;
    const int swipeSpeed = static_cast<int>(std::lround(engine::Random::Range(speed.min, speed.max)));
    // Set as the controls would set them, when the bowler is sent in: under the taps the pace
    // moves the ball on from the tap step.
    standInPace =
        GameEvents::InGameSettingsEvent::Pairs{{GameConsts::InGameSettingType::BowlingSpin, d.spinSetting},
                                               {GameConsts::InGameSettingType::BowlingSpeed, swipeSpeed}};
    // And the field, as the computer's captain sets his: one of the ten layouts, ball by ball, so
    // that this side too has its slips and gully some of the time.
    // In a power play, as his: one of its two layouts with two out.
    EventManager& bus = EventManager::Instance();
    const bool powerPlay =
        bus.HasListeners<IGE::IsPowerPlayEvent>() && bus.Ask(IGE::IsPowerPlayEvent()).value_or(false);
    Utils::EventAsync(GameEvents::FieldPresetChangeEvent(
        powerPlay ? (engine::Random::Range(0, 2) == 0 ? 3 : 4) : engine::Random::Range(0, kFieldLayouts),
        true));
}

void AutoPlayController::Released(const engine::Vector3& releasePoint) {
    // The match ball lives the whole match: found once, not by a walk over every object each ball.
    CricketBall* ball = flyingBall ? flyingBall.Get() : engine::Object::FindObjectOfType<CricketBall>();
    if (ball == nullptr || deliveries.empty()) {
        engine::Debug::LogError("AutoPlay : the bowler let go with no match ball to fly");
        return;
    }
    // The ball controller launches the delivery from the release point towards the marker, in
    // this same delivery of the release: its prediction and speed are the flight's.
    deliveries.back().release = releasePoint;
    flying = true;
    flightStart = clock;
    flyingBall = ball;
    // The controller may have launched it already in this delivery of the release, or does so
    // next, and predicts its path then (OnBallPrediction).
    NoteLaunch();
}

void AutoPlayController::EndDelivery() {
    flying = false;
    BallData::ReleaseBallInfo release;
    if (!deliveries.empty()) {
        const FlownDelivery& d = deliveries.back();
        release.initialPosition = d.release;
        release.velocity = d.launchVelocity;
    }
    if (CricketBall* ball = flyingBall.Get()) {
        release.swing = ball->SwingDirection();
        release.currentSwingAngle = ball->currentSwingAngle;
    }
    ballInPlay = false;
}

void AutoPlayController::WhenFieldSettled(std::function<void()> action) {
    settled = std::move(action);
}

void AutoPlayController::After(double seconds, std::function<void()> action) {
    pending.At(clock + seconds, std::move(action));
}

bool AutoPlayController::TakesRealTime() const {
    return settings.realPace && settings.person == AutoPlaySettings::PersonPlays::Nothing;
}

void AutoPlayController::AfterMatchTime(double seconds, std::function<void()> action) {
    lastStateChange = std::max(lastStateChange, clock + seconds);
    After(seconds, std::move(action));
}

void AutoPlayController::LoadContent() {
    LoadContentTable("AutoPlay", "match pace", pace);
    LoadContentTable("AutoPlay", "stand-in bowler", bowler);
}

// A button (or toggle) of a shown screen, pressed once the screen takes presses, as a person would;
// a screen that never takes it is reported.
void AutoPlayController::Press(std::string screen, std::string control, std::function<void()> then,
                               double giveUpAfter) {
    const double limit = giveUpAfter > 0 ? giveUpAfter : kPressSeconds;
    After(settings.screenSeconds,
          [this, screen = std::move(screen), control = std::move(control), then = std::move(then), limit] {
              PressWhenUsable(screen, control, clock + limit, then);
          });
}

void AutoPlayController::PressWhenUsable(const std::string& screen, const std::string& control,
                                         double giveUpAt, const std::function<void()>& then) {
    engine::GameObject* shown = engine::GameObject::Find(screen);
    engine::GameObject* go = shown != nullptr ? engine::ui::FindChild(shown, control, false) : nullptr;
    if (auto* toggle = go != nullptr ? go->GetComponent<engine::ui::Toggle>() : nullptr) {
        toggle->SetIsOn(true);
        if (then) {
            then();
        }
        return;
    }
    if (auto* button = go != nullptr ? go->GetComponent<engine::ui::Button>() : nullptr;
        button && button->Click()) {
        if (then) {
            then();
        }
        return;
    }
    if (clock >= giveUpAt) {
        // A control the screen stopped showing was not wanted any more (a timer decided first).
        if (go == nullptr) {
            engine::Debug::Log("AutoPlay : " + screen + " moved on before " + control + " was pressed");
        } else {
            engine::Debug::LogWarning("AutoPlay : the screen " + screen + " never took the press of " +
                                      control);
        }
        return;
    }
    After(0, [this, screen, control, giveUpAt, then] { PressWhenUsable(screen, control, giveUpAt, then); });
}

// The screen's continue: the waiting state takes any answer.
void AutoPlayController::Continue() {
    After(settings.screenSeconds, StandIn::Continue);
}

void AutoPlayController::OnReplay(IGE::InitiateReplayEvent&) {
    if (settings.skipReplays && lastState == InGameStateType::Replay && !finished) {
        // What the skip button raises, a screen's answer after the replay shows.
        After(settings.screenSeconds, [] { Utils::EventSync(GameEvents::SkipCutsceneEvent(false, true)); });
    }
}

void AutoPlayController::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.operation != GameConsts::StateOperation::Enter || finished) {
        return;
    }
    lastState = e.stateType;
    lastStateChange = clock;
    if (auto answer = StandIn::ForState(e.stateType)) {
        After(answer->cutscene ? settings.cutsceneSeconds : settings.screenSeconds, std::move(answer->send));
        return;
    }
    switch (e.stateType) {
        case InGameStateType::Toss:
            // The toss screen's opening starts the toss; its buttons are pressed step by step.
            break;
        case InGameStateType::BattingControlSelection:
            // The person at the controls picks his scheme himself.
            if (settings.person == AutoPlaySettings::PersonPlays::Nothing) {
                Press("BattingControlSelection", "ControlsClassicToggle");
                Press("BattingControlSelection", "Next");
            }
            break;
        case InGameStateType::GamePlay:
            // The bowler bowls it (the play state's marker step, below).
            break;
        case InGameStateType::UI:
            // A between-balls card's continue, or for the match-stopped card the end of the innings.
            if (auto card = StandIn::ForBetweenBallsCard(betweenBallsScreen)) {
                betweenBallsScreen = -1;
                After(settings.screenSeconds, std::move(card));
            }
            break;
        case InGameStateType::SessionCompleteUI: {
            // The innings summary's continue; with nobody playing, after the interval.
            double wait = settings.screenSeconds;
            if (TakesRealTime()) {
                wait = settings.mode == GameConsts::GameMode::TestMatch ? pace.testInningsIntervalSeconds
                                                                        : pace.limitedInningsIntervalSeconds;
            }
            AfterMatchTime(wait, [this] {
                if (!report.completed) {
                    Utils::EventSync(IGE::StartNextSession());
                }
            });
            break;
        }
        default:
            break;
    }
}

void AutoPlayController::OnSubState(GameEvents::FSMSubStateEvent& e) {
    if (finished) {
        return;
    }
    const auto state = static_cast<InGameStateType>(e.mainState);
    using GameConsts::GamePlayStateType;
    // A ball the flow started again before its release is aimed again.
    if (state == InGameStateType::GamePlay && !ballInPlay &&
        e.subState == static_cast<int>(GamePlayStateType::MarkerPlacement)) {
        awaitingRelease = true;
        // With nobody playing, the match takes a real match's time between its balls; a person
        // at the controls sets his own.
        // The marker and the field are set at once, so that the fielders walk to the captain's
        // field during the wait; the bowler is sent in once it is over (below).
        bowlNotBefore = clock;
        if (ballEnded && TakesRealTime()) {
            const float wait = pace.SecondsBeforeBall({bowlerIsSpinner, overEnded, wicketFell});
            ballEnded = overEnded = wicketFell = false;
            bowlNotBefore = clock + wait;
            lastStateChange = std::max(lastStateChange, bowlNotBefore);
        }
        After(settings.screenSeconds, [this] { PlaceMarker(); });
        return;
    }
    if (state == InGameStateType::GamePlay && awaitingRelease &&
        e.subState == static_cast<int>(GamePlayStateType::TapToContinue)) {
        if (settings.PersonBowls()) {
            return;  // the person taps
        }
        // The user's tap that sends the bowler in (the bowling controls would pass it on), once
        // every cricketer has walked to his place.
        WhenFieldSettled([this] {
            AfterMatchTime(std::max(0.0, bowlNotBefore - clock) + settings.screenSeconds, [this] {
                if (standInPace) {
                    Utils::EventAsync(GameEvents::InGameSettingsEvent(std::move(*standInPace)));
                    standInPace.reset();
                }
                engine::GameObject* flow = engine::GameObject::Find("GameStatesController");
                auto* graph = flow != nullptr ? flow->GetComponent<engine::Animator>() : nullptr;
                for (GamePlayGameState* play : graph != nullptr ? graph->GetBehaviours<GamePlayGameState>()
                                                                : std::vector<GamePlayGameState*>{}) {
                    play->ChangeSubStateToBowlerRun();
                }
            });
        });
        return;
    }
    if (state == InGameStateType::Toss) {
        // The person at the controls makes the toss's calls on its screen himself.
        if (settings.person != AutoPlaySettings::PersonPlays::Nothing) {
            return;
        }
        using Step = TossGameState::TossAnimState;
        if (e.subState == static_cast<int>(Step::HeadOrTail)) {
            Press("TossScreen", engine::Random::value() < 0.5f ? "Heads" : "Tails");
        } else if (e.subState == static_cast<int>(Step::WonOrLoose)) {
            bool userWon = false;
            for (const auto& pair : e.keyPairs) {
                if (pair.key == 1 && pair.value.type() == typeid(bool)) {
                    userWon = std::any_cast<bool>(pair.value);
                }
            }
            if (userWon) {
                Press("TossScreen", engine::Random::value() < 0.5f ? "Batting" : "Bowling");
            } else {
                Press("TossScreen", "Continue");
            }
        }
    } else if (state == InGameStateType::UI && e.subState > 0) {
        if (e.subState == StandIn::kResultStep) {
            After(settings.screenSeconds, [this] { Finish(); });
        } else {
            Continue();
        }
    }
}

void AutoPlayController::OnBallRelease(GameEvents::Ball::BallReleaseEvent& e) {
    if (!awaitingRelease || finished) {
        return;
    }
    awaitingRelease = false;
    ballInPlay = true;
    releasedAt = clock;
    ++releases;
    Released(e.preFixedPosition);
}

// The umpire's decisions are signalled by the umpire himself when the scene has him.
void AutoPlayController::OnPlayCutscene(GameEvents::PlayCutsceneEvent& e) {
    const GameConsts::CutSceneType type = e.cutsceneType;
    if (StandIn::PlayedInTheScene(type)) {
        return;
    }
    After(settings.cutsceneSeconds, [type] { Utils::EventSync(GameEvents::CutsceneEndedEvent(type)); });
}

void AutoPlayController::OnCutsceneDuration(GameEvents::GetCutsceneDurationEvent& e) {
    if (e.callback && !StandIn::PlayedInTheScene(e.cutsceneType)) {
        e.callback(settings.cutsceneSeconds * 1000.0f);
    }
}

void AutoPlayController::OnBetweenBallsScreen(IGE::RandomCutsceneUIEvent& e) {
    betweenBallsScreen = StandIn::BetweenBallsScreen(e);
}

void AutoPlayController::OnMatchData(IGE::MatchDataAfterBallCompleteEvent& e) {
    releasedAt.reset();
    ballEnded = true;
    if (e.matchData && e.matchData->activeBowlerInfo) {
        bowlerIsSpinner =
            CricketUtils::IsSpinner(e.matchData->activeBowlerInfo->playerData.GetBowlingStyle());
    }
    // The striker of the next ball, as the players are dressed from the same record.
    if (e.matchData && e.matchData->activeBatsmanInfo) {
        strikerHand = e.matchData->activeBatsmanInfo->playerData.GetBattingStyle();
    }
}

void AutoPlayController::OnTeamSessionStarted(IGE::OnTeamSessionStartedEvent& e) {
    userBatting = e.isUserTeamBatting;
    // The scoring's toss: the call of this match's toss, or the one its save kept.
    if (!report.tossKnown) {
        const GameLogic::SessionManager* m = IGE::GetSessionManagerEvent::AskNow();
        if (m != nullptr && m->toss) {
            report.tossKnown = true;
            report.userWonToss = m->toss->userWon;
            report.userBatsFirst = m->toss->userBatsFirst;
            // Both sides by name: a match stopped before the chase has only one on its card.
            const int user = m->TeamA;
            const int opponent = m->TeamB;
            namespace TI = GameEvents::Data::TeamInfo;
            Utils::EventAsync(TI::GetTeamName(user, [this](const std::string& n) { report.userTeam = n; }));
            Utils::EventAsync(
                TI::GetTeamName(opponent, [this](const std::string& n) { report.opponentTeam = n; }));
        }
    }
    OnMatchData(e);
    // The innings' first ball follows the interval, not a walk back.
    ballEnded = overEnded = wicketFell = false;
}

void AutoPlayController::OnOverCompleted(IGE::OverCompletedEvent&) {
    overEnded = true;
}

void AutoPlayController::OnWicketFall(IGE::WicketFallEvent& e) {
    if (e.wicketType != GameConsts::WicketType::None) {
        wicketFell = true;
    }
}

void AutoPlayController::NoteLaunch() {
    const CricketBall* ball = flyingBall.Get();
    if (deliveries.empty() || ball == nullptr || deliveries.back().launchedAtRelease ||
        ball->CurrentBallState() != GameConsts::BallState::Bowling) {
        return;
    }
    // Read at the launch itself, before any step of flight.
    deliveries.back().launchedAtRelease = true;
    deliveries.back().launchVelocity = ball->CurrentVelocity();
    deliveries.back().duration = ball->BowlingDuration();
}

void AutoPlayController::OnBallPrediction(GameEvents::BallPredictionDoneEvent& e) {
    if (!flying || deliveries.empty() || e.ballState != GameConsts::BallState::Bowling) {
        return;
    }
    NoteLaunch();
    FlownDelivery& d = deliveries.back();
    const int valid = std::min(e.maxIndex, static_cast<int>(e.pathInfo.size()));
    for (int i = 0; i < valid; ++i) {
        const CricketBall::PredictionPoint& p = e.pathInfo[static_cast<std::size_t>(i)];
        if (!p.isFlight) {
            d.pitched = true;
            d.pitch = p.position;
            d.pitchTime = p.time;
            break;
        }
    }
}

void AutoPlayController::OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e) {
    // The last placement before the release is where the delivery is aimed.
    if (awaitingRelease && !flying && !deliveries.empty() && !e.dragStart) {
        deliveries.back().target = e.markerPosition;
    }
}

void AutoPlayController::OnBallSpeed(GameEvents::BallSpeed& e) {
    // The computer's delivery: its flight time.
    if (flying && !deliveries.empty()) {
        deliveries.back().duration = e.BallSpeedF;
    }
}

void AutoPlayController::OnBowlingVelocity(GameEvents::BowlingVelocityEvent& e) {
    if (flying && !deliveries.empty()) {
        deliveries.back().kmph = e.kmph;
    }
}

void AutoPlayController::OnTeamSessionComplete(IGE::OnTeamSessionComplete& e) {
    if (!e.battingTeam || !e.bowlingTeam) {
        return;
    }
    const std::string line = InningsCard::Of(*e.battingTeam, *e.bowlingTeam).TotalText();
    if (settings.mode != GameConsts::GameMode::TestMatch) {
        Print("End of innings: " + line);
        return;
    }
    // A Test match reports each run of play with its day and break, once the Test's own
    // bookkeeping of the run is done.
    After(0.0f, [this, line] {
        const TestMatchManager* test = TestMatchManager::Instance();
        if (test == nullptr) {
            Print(line);
            return;
        }
        using Break = TestMatchData::InningsBreakType;
        // An innings that ends inside a session is followed by the next at once: no break.
        const char* at = test->SessionGoesOn()                            ? ""
                         : test->inningsBreakType == Break::LunchBreak    ? ", lunch"
                         : test->inningsBreakType == Break::TeaBreak      ? ", tea"
                         : test->inningsBreakType == Break::StumpsCallOff ? ", stumps"
                                                                          : "";
        Print("Day " + std::to_string(static_cast<int>(test->currentDay) + 1) + at + ": " + line);
    });
}

void AutoPlayController::OnMatchCompleted(IGE::MatchCompletedEvent& e) {
    if (report.completed) {
        return;
    }
    report.completed = true;
    const auto* result = dynamic_cast<const CricketMatchCompleted*>(e.matchCompletedData.get());
    if (result == nullptr) {
        return;
    }
    // The scoring's own card and result of the match.
    report.result = result->result;
    report.card = result->scorecard;
}

void AutoPlayController::Finish() {
    if (finished) {
        return;
    }
    finished = true;
    printed = FormatReport(report);
    Print(printed);
    if (settings.menusByPerson) {
        return;
    }
    if (settings.throughEndScreens) {
        PressThroughEndScreens();
        return;
    }
    if (settings.quitWhenDone) {
        engine::Application::Quit();
    }
}

void AutoPlayController::PressThroughEndScreens() {
    const double giveUpAt = clock + kEndScreensSeconds;
    Press("ScoreBoard", "Continue", [this, giveUpAt] {
        Press("GameOver", "Claim", [this, giveUpAt] {
            Press("GameOver", "MainMenu", [this, giveUpAt] {
                // The menu opens on the coin rewards; their collect leads to the main menu.
                Press(
                    "CoinRewards", "NextScreen", [this, giveUpAt] { WhenBackAtMainMenu(giveUpAt); },
                    kEndScreensSeconds);
            });
        });
    });
}

void AutoPlayController::WhenBackAtMainMenu(double giveUpAt) {
    engine::GameObject* menu = engine::GameObject::Find("MainMenu");
    auto* group = menu != nullptr ? menu->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    const bool there = engine::Object::FindObjectOfType<MenuSceneHandler>() != nullptr && group != nullptr &&
                       menu->activeInHierarchy() && group->interactable();
    if (!there && clock < giveUpAt) {
        After(0, [this, giveUpAt] { WhenBackAtMainMenu(giveUpAt); });
        return;
    }
    if (there) {
        endScreensDone = true;
        engine::Debug::Log("AutoPlay : back at the main menu");
    } else {
        engine::Debug::LogError("AutoPlay : the end screens did not lead back to the main menu");
    }
    if (settings.quitWhenDone) {
        engine::Application::Quit();
    }
}

void AutoPlayController::Interrupt() {
    if (finished) {
        return;
    }
    finished = true;
    report.interrupted = true;
    // The Test saves itself at each break already; this keeps the overs since (a limited-overs
    // match is not resumed, so there is nothing of it to keep).
    const GameLogic::SessionManager* live = IGE::GetSessionManagerEvent::AskNow();
    if (GameManager* shell = GameManager::Instance()) {
        for (const auto& c : shell->SceneControllers()) {
            if (auto* test = dynamic_cast<ControlLayer::TestMatchController*>(c.get())) {
                test->SaveUnfinished();
            }
        }
    }
    const TestMatchManager* test = TestMatchManager::Instance();
    if (test != nullptr && settings.mode == GameConsts::GameMode::TestMatch) {
        report.card = test->GetScorecard();
    } else if (live != nullptr) {
        report.card = live->GetScorecard();
    }
    if (live != nullptr && live->GetBattingTeamInfo() && live->GetBowlingTeamInfo()) {
        InningsCard card = InningsCard::Of(*live->GetBattingTeamInfo(), *live->GetBowlingTeamInfo());
        // The innings under way: the Test's next, or the one its side already has on the card.
        std::size_t number = report.card.innings.size();
        if (test != nullptr && settings.mode == GameConsts::GameMode::TestMatch) {
            number = test->currentInningsCount;
        } else {
            for (std::size_t i = 0; i < report.card.innings.size(); ++i) {
                if (report.card.innings[i].teamIndex == card.teamIndex) {
                    number = i;
                }
            }
        }
        if (number < TestMatchManager::maxInningCount) {
            report.card.Put(number, std::move(card));
        }
    }
    printed = FormatReport(report);
    Print(printed);
}

void AutoPlayController::Print(const std::string& text) const {
    if (settings.print) {
        settings.print(text);
        return;
    }
    std::fputs(text.c_str(), stdout);
    if (text.empty() || text.back() != '\n') {
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
}

}  // namespace GameLogic
