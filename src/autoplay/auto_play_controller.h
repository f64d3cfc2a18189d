#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/match_pace.h"
#include "autoplay/match_report.h"
#include "autoplay/person_instructions.h"
#include "autoplay/screen_stand_ins.h"
#include "autoplay/stand_in_bowler.h"
#include "ball/records/cricket_ball.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/i_controller.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_state_types.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"

namespace GameEvents {
class FSMSubStateEvent;
class InGameStateEvent;
class PlayCutsceneEvent;
class GetCutsceneDurationEvent;
namespace InGameEvents {
class OnTeamSessionComplete;
class MatchCompletedEvent;
class RandomCutsceneUIEvent;
class MatchDataAfterBallCompleteEvent;
class OnTeamSessionStartedEvent;
class OverCompletedEvent;
class WicketFallEvent;
class InitiateReplayEvent;
}  // namespace InGameEvents
class BallPredictionDoneEvent;
class BowlingVelocityEvent;
class BallSpeed;
class MarkerPlacementEvent;
namespace Ball {
class BallReleaseEvent;
}
}  // namespace GameEvents

namespace GameLogic {

struct AutoPlaySettings {
    GameConsts::GameMode mode = GameConsts::GameMode::Exibition;
    // Take up the mode's saved running match instead of starting a new one.
    bool resume = false;
    int teamA = 1;
    int teamB = 2;
    // The two teams by name or short name (any case); empty: two teams chosen by the seed.
    std::vector<std::string> teamNames;
    // Overs an innings (a day's overs in a Test match).
    int overs = 5;
    // How long a cutscene lasts while nothing plays it (the umpire plays his decisions), and how
    // long a screen takes to answer.
    float cutsceneSeconds = 0.2f;
    float screenSeconds = 0.1f;
    bool quitWhenDone = true;
    // After the result: continue the scoreboard, claim the game over's coins and leave it for the
    // menu, collect the coin rewards, and stop only back at the main menu.
    bool throughEndScreens = false;
    // The menu's road and the end screens are the person's: the autoplay plays only the match,
    // from the match scene's loading to the result, and does not stop the game.
    bool menusByPerson = false;
    // The half of the user's side the person at the mouse and keyboard plays (strokes by swipes,
    // or marker, tap and swipe for the bowling), or both halves; the autoplay leaves it to him and
    // leaves the toss's calls to him.
    enum class PersonPlays { Nothing, Batting, Bowling, Both };
    PersonPlays person = PersonPlays::Nothing;
    bool PersonBats() const { return person == PersonPlays::Batting || person == PersonPlays::Both; }
    bool PersonBowls() const { return person == PersonPlays::Bowling || person == PersonPlays::Both; }
    // Seconds of game time the match flow may stay in one state before the run gives up.
    float stallSeconds = 120.0f;
    // With nobody playing, take a real match's time between balls and innings.
    bool realPace = true;
    // Press skip as each replay of the replay state starts, as a person who wants on with the
    // match does (the match is the same ball by ball either way).
    bool skipReplays = false;
    // Where the report's lines go; standard output when empty.
    std::function<void(const std::string&)> print;
};

// Plays a whole match with nobody at the controls: from the main menu it sets up the match and
// loads the match scene, then stands in for the player and for what the match flow waits on that
// the game does not have yet (the cutscene player and the match screens): it calls the toss, aims
// the bowling side's marker as the controls would, presses each screen's continue, and at the end
// prints the toss, the innings, the result and the scorecard, then quits the game. Every ball is
// bowled, flown, struck or missed, fielded and run by the match's own systems, computer against
// computer.
class AutoPlayController : public IController {
public:
    // One delivery as the ball flew it.
    struct FlownDelivery {
        engine::Vector3 release;
        engine::Vector3 target;
        float duration = 0;
        bool spinner = false;
        int spinSetting = 50;
        engine::Vector3 launchVelocity;
        // Where and when the ball's predicted path first came down; pitched false for a full toss.
        bool pitched = false;
        engine::Vector3 pitch;
        float pitchTime = 0;
        // The speed the ball reported; 0 when it reported none.
        float kmph = 0;
        // The ball controller launched it at the release (the ball was in flight right after).
        bool launchedAtRelease = false;
        // The user's team batted: the computer bowled it.
        bool userBatting = false;
    };

    explicit AutoPlayController(AutoPlaySettings settings);
    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    const MatchReport& Report() const { return report; }
    bool Finished() const { return finished; }
    // With throughEndScreens: the end screens were pressed through and the main menu is up.
    bool EndScreensDone() const { return endScreensDone; }
    // The match flow stopped moving before the result.
    bool Stalled() const { return stalled; }
    // The match's reward record did not reach the store, so the run did not do what it should.
    bool RewardRecordLost() const { return rewardRecordLost; }
    // The run was stopped before the result (an interrupt, a closed window): the match's state is
    // saved where it can be (the Test resumes), and the card so far is printed. Once.
    void Interrupt();
    // The report as it was printed; empty until the match is over.
    const std::string& PrintedReport() const { return printed; }
    // Every delivery the ball flew, in order.
    const std::vector<FlownDelivery>& Deliveries() const { return deliveries; }
    // The deliveries the bowler let go of.
    int Releases() const { return releases; }

private:
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnPlayCutscene(GameEvents::PlayCutsceneEvent& e);
    void OnCutsceneDuration(GameEvents::GetCutsceneDurationEvent& e);
    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void OnBetweenBallsScreen(GameEvents::InGameEvents::RandomCutsceneUIEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallPrediction(GameEvents::BallPredictionDoneEvent& e);
    void OnBowlingVelocity(GameEvents::BowlingVelocityEvent& e);
    void OnBallSpeed(GameEvents::BallSpeed& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnReplay(GameEvents::InGameEvents::InitiateReplayEvent& e);

    void StartMatchFromMenu();
    // Sets teamA and teamB from the names asked for, or by the seed; false (and reported) when
    // a name is not a team's.
    bool ChooseTeams();
    void GiveUp();
    // Places the bowling side's marker (the bowler then runs in and lets go).
    void PlaceMarker();
    // The bowler let go: the match ball flies the delivery.
    void Released(const engine::Vector3& releasePoint);
    // The flown delivery's launch, once the ball controller made it.
    void NoteLaunch();
    // The flown delivery is over (past the stumps, stopped, or out of time): its record.
    void EndDelivery();
    void After(double seconds, std::function<void()> action);
    // An action once every cricketer stands where the next ball needs him.
    void WhenFieldSettled(std::function<void()> action);
    // An action after a wait of the match's own (a walk back, an interval), which the stall
    // watchdog does not count against the flow.
    void AfterMatchTime(double seconds, std::function<void()> action);
    // Nobody plays and --brisk was not asked for: the walks back and intervals are waited out.
    bool TakesRealTime() const;
    // The match pace and the stand-in bowler, from content.
    void LoadContent();
    void Continue();
    // Presses a control of a shown screen (by the screen's and the control's object names).
    // `then` runs once the press is taken.
    void Press(std::string screen, std::string control, std::function<void()> then = nullptr,
               double giveUpAfter = 0);
    void PressWhenUsable(const std::string& screen, const std::string& control, double giveUpAt,
                         const std::function<void()>& then);
    // Quick play as the main menu's button sets it up: asked for it, with drawn teams and the
    // button's overs, a new match.
    bool QuickPlayByItsButton() const;
    // The end screens by their buttons, then the main menu.
    void PressThroughEndScreens();
    void WhenBackAtMainMenu(double giveUpAt);
    void Finish();
    // What one match kept, forgotten for the next one a person starts from the menu.
    void NextMatch();
    void Print(const std::string& text) const;

    AutoPlaySettings settings;
    MatchReport report;
    DueActions pending;
    std::function<void()> settled;
    // The game time before which the bowler is not sent in: the end of the walk back.
    double bowlNotBefore = 0;
    // The walks between balls are being fast-forwarded (brisk).
    bool fastForward = false;
    // Game seconds since the start: a double, since a Test runs to days of them.
    double clock = 0;
    // The coins of a match the game stopped before collecting, offered by the menu at the start:
    // collected (as a person would) before the match is started.
    bool collectingOffer = false;
    bool offerTried = false;
    bool matchRequested = false;
    bool finished = false;
    bool endScreensDone = false;
    bool stalled = false;
    bool rewardRecordLost = false;
    double lastStateChange = 0;
    GameConsts::InGameStateType lastState = GameConsts::InGameStateType::None;
    // The screen the next UI state shows between balls, or -1.
    int betweenBallsScreen = -1;
    std::string printed;
    std::vector<FlownDelivery> deliveries;
    // The delivery in the air, and when it left the hand.
    bool flying = false;
    double flightStart = 0;
    engine::Ref<CricketBall> flyingBall;
    bool bowlerIsSpinner = false;
    GameConsts::BattingStyle strikerHand = GameConsts::BattingStyle::None;
    bool userBatting = false;
    // The marker is placed and the bowler's release awaited; then the ball is in play until its
    // record completes it.
    bool awaitingRelease = false;
    // Where the autoplay bowls for the user's side: the pace and spin it chose, set when it sends
    // the bowler in.
    std::optional<GameEvents::InGameSettingsEvent::Pairs> standInPace;
    bool ballInPlay = false;
    int releases = 0;
    // When the ball in play was let go of, until its record completes it.
    std::optional<double> releasedAt;
    // Real time between balls and innings, when nobody plays: what went before the next ball.
    MatchPace pace;
    StandInBowler bowler;
    bool ballEnded = false;
    bool overEnded = false;
    bool wicketFell = false;
    EventManager::Subscriptions subscriptions;
    // The pace and swing taps of a person bowling, until the match HUD has its meters.
    std::unique_ptr<PersonInstructions> instructions;
    std::unique_ptr<PersonInstructions> bowlingInstructions;
};

}  // namespace GameLogic
