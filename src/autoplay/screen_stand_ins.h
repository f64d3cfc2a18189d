#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/i_controller.h"
#include "match/core/match_state_types.h"
#include "match/core/match_types.h"

namespace GameEvents {
class InGameStateEvent;
class FSMSubStateEvent;
class PlayCutsceneEvent;
class GetCutsceneDurationEvent;
namespace InGameEvents {
class RandomCutsceneUIEvent;
class MatchCompletedEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameLogic {

// What the match waits on that the game has no screen or player for yet, answered as they
// would answer it. The autoplay answers the same way for its own match.
namespace StandIn {

// A state whose screen is not in the game yet: what its screen would send, and whether it stands
// for a cutscene (an intro) rather than a screen's continue.
struct Answer {
    bool cutscene = false;
    std::function<void()> send;
};
std::optional<Answer> ForState(GameConsts::InGameStateType state);

// A between-balls card's continue: play on, or for the match-stopped card end the rain break and
// the innings. Nothing for a step that shows no card.
std::function<void()> ForBetweenBallsCard(int screen);
// The between-balls step's screen, or -1 when it shows none.
int BetweenBallsScreen(const GameEvents::InGameEvents::RandomCutsceneUIEvent& e);

// The umpire's signals are played in the scene itself; every other cutscene waits for the
// cutscene player.
bool PlayedInTheScene(GameConsts::CutSceneType type);

// The result step of the UI state, which the end screens take over.
inline constexpr int kResultStep = 1;

// Any answer to the UI state's waiting step: its continue.
void Continue();

}  // namespace StandIn

// Actions due at later game times, run in the order they were asked for once their time comes.
class DueActions {
public:
    void At(double due, std::function<void()> action) { pending.push_back({due, std::move(action)}); }
    // Runs what is due by `now`; an action may ask for more.
    void RunDue(double now);

private:
    struct Pending {
        double due = 0;
        std::function<void()> action;
    };
    std::vector<Pending> pending;
};

// In the person's match (no autoplay): ends each cutscene nobody plays and answers the states
// whose screens are not in the layout, at once, so that the match goes on from the intro to the
// result as the person plays the toss, the HUD and the end screens. A state's answer retires
// when its screen is in the layout.
class MatchStandIns : public IController {
public:
    // Game seconds: a cutscene nobody plays, a screen's continue, and the innings break.
    static constexpr double kCutsceneSeconds = 0.2;
    static constexpr double kScreenSeconds = 0.1;
    static constexpr double kInningsBreakSeconds = 3.0;

    void Initialize() override { RegisterEvents(); }
    void Update() override;
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subscriptions.Reset(); }

private:
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnPlayCutscene(GameEvents::PlayCutsceneEvent& e);
    void OnCutsceneDuration(GameEvents::GetCutsceneDurationEvent& e);
    void OnBetweenBallsScreen(GameEvents::InGameEvents::RandomCutsceneUIEvent& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void After(double seconds, std::function<void()> action);

    double clock = 0;
    DueActions pending;
    int betweenBallsScreen = -1;
    bool matchCompleted = false;
    EventManager::Subscriptions subscriptions;
};

}  // namespace GameLogic
