#pragma once

#include <memory>
#include <string>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/scoring/session_events.h"
#include "match/scoring/test_match_manager.h"

namespace GameEvents::InGameEvents {
class SessionManagerInitDone;
class SetBattingTeam;
class OnTeamSessionComplete;
class StartNextSession;
class DeclareCurrentInnings;
class ImposeFollowOnDecisionEvent;
class TestMatchInfoEvent;
class SaveGameState;
class OverCompletedEvent;
class MatchDataAfterBallCompleteEvent;
class IsPressingToDeclareEvent;
}  // namespace GameEvents::InGameEvents

namespace ControlLayer {

// The scene's Test-match controller: makes the manager from the game settings, feeds it the
// match events, starts every run and keeps the match saved between runs.
class TestMatchController : public IController {
public:
    static constexpr const char* savedSessionPlayerPref = "TestMacthSaveData";

    TestMatchController() = default;
    TestMatchController(const TestMatchController&) = delete;
    TestMatchController& operator=(const TestMatchController&) = delete;

    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    GameLogic::TestMatchManager* Manager() const { return testMatchManager.get(); }

    // Whether a saved match is there to take up: its record and the manager's part read, and
    // either an innings is due or the innings being played was saved. One that cannot be read is
    // reported once and kept aside under the key + ".unreadable" for a person to look at.
    static bool SavedMatchResumable(int teamA, int teamB, int overs);

    // The stored parts of the saved match; empty when there is none.
    static std::string GetSavedData(GameLogic::TestMatchData::SaveDataType type);
    static void StoreSavedData(GameLogic::TestMatchData::SaveDataType type, const std::string& text);

    std::unique_ptr<GameLogic::TestMatchManager> testMatchManager;

    // Stores the match as it stands (the run stopped part-way); nothing once it is over.
    void SaveUnfinished();

private:
    void StartNextRun();
    void Save();
    // The computer captains the side batting now: always its own, the user's when it bats for him.
    bool ComputerCaptainsBatting() const;
    // The batting side's captain closes its innings at `runs` for `wickets` when he would; at an
    // interval the run that is ending books it.
    void DeclareIfCaptainWould(int runs, int wickets, bool atInterval);

    void OnSessionManagerInitDone(GameEvents::InGameEvents::SessionManagerInitDone& e);
    void OnSetBattingTeam(GameEvents::InGameEvents::SetBattingTeam& e);
    void OnTeamSessionCompleted(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    void OnStartNextSession(GameEvents::InGameEvents::StartNextSession& e);
    void OnDeclareCurrentInnings(GameEvents::InGameEvents::DeclareCurrentInnings& e);
    void OnImposeFollowOnDecision(GameEvents::InGameEvents::ImposeFollowOnDecisionEvent& e);
    void OnTestMatchInfo(GameEvents::InGameEvents::TestMatchInfoEvent& e);
    void OnSaveGameState(GameEvents::InGameEvents::SaveGameState& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnMatchDataAfterBallComplete(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnPressingToDeclare(GameEvents::InGameEvents::IsPressingToDeclareEvent& e);

    int runsStarted = 0;
    // An over ended with the delivery being scored.
    bool overEnded = false;
    EventManager::Subscriptions subscriptions;
};

}  // namespace ControlLayer
