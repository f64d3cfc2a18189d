#include "match/scoring/test_match_controller.h"

#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "match/core/in_game_events.h"
#include "match/core/match_types.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/team_session_info.h"

namespace ControlLayer {

using namespace GameEvents::InGameEvents;
using GameLogic::TestMatchData;
using GameLogic::TestMatchManager;
using SaveDataType = TestMatchData::SaveDataType;

namespace {

// The stored record, or a new one when nothing (or nothing readable) is stored.
TestMatchData::TestMatchSaveDataClass ReadRecord(bool& found) {
    TestMatchData::TestMatchSaveDataClass record;
    const std::string text = SaveManager::GetString(TestMatchController::savedSessionPlayerPref, "");
    found = false;
    if (text.empty()) {
        return record;
    }
    std::string error;
    if (!engine::json::FromJson(text, record, &error)) {
        engine::Debug::LogError("TestMatchController - saved match does not parse: " + error);
        return TestMatchData::TestMatchSaveDataClass{};
    }
    found = true;
    return record;
}

}  // namespace

void TestMatchController::RegisterEvents() {
    if (!subscriptions.Empty()) {
        return;
    }
    using C = TestMatchController;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnSessionManagerInitDone, &C::OnSetBattingTeam, &C::OnTeamSessionCompleted,
                       &C::OnStartNextSession, &C::OnDeclareCurrentInnings, &C::OnImposeFollowOnDecision,
                       &C::OnTestMatchInfo, &C::OnSaveGameState, &C::OnOverCompleted,
                       &C::OnMatchDataAfterBallComplete, &C::OnPressingToDeclare>(this);
}

void TestMatchController::UnRegisterEvents() {
    subscriptions.Reset();
}

void TestMatchController::Initialize() {
    RegisterEvents();
    using GameConsts::GameSettingType;
    int teamA = 0;
    int teamB = 0;
    int overs = 0;
    int isSavedSession = 0;
    bool answered = false;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [&](GameEvents::GameSettingsEvent::Pairs& pairs) {
            answered = true;
            for (const auto& p : pairs) {
                switch (p.key) {
                    case GameSettingType::TeamA:
                        teamA = p.val;
                        break;
                    case GameSettingType::TeamB:
                        teamB = p.val;
                        break;
                    case GameSettingType::Overs:
                        overs = p.val;
                        break;
                    case GameSettingType::IsSavedSession:
                        isSavedSession = p.val;
                        break;
                    default:
                        break;
                }
            }
        },
        {GameSettingType::TeamA, GameSettingType::TeamB, GameSettingType::Overs,
         GameSettingType::IsSavedSession}));
    if (!answered || teamA <= 0 || teamA > 255 || teamB <= 0 || teamB > 255 || overs <= 0 || overs > 255) {
        engine::Debug::LogError("TestMatchController - the match settings are missing or out of range");
        return;
    }
    auto make = [&] {
        testMatchManager = std::make_unique<TestMatchManager>(
            static_cast<std::uint8_t>(teamA), static_cast<std::uint8_t>(teamB),
            static_cast<std::uint8_t>(overs), false, TestMatchData::TestMatchModeType::Pro);
    };
    make();
    bool resume = false;
    if (isSavedSession == 1) {
        // Resumed only when the stored match can go on: its record reads, and either an innings
        // is due or the innings being played was saved.
        const std::string managerPart = GetSavedData(SaveDataType::TestMatchManager);
        resume = !managerPart.empty() && testMatchManager->FromJson(managerPart) &&
                 (testMatchManager->isCurrentInngsCompleted ||
                  !GetSavedData(SaveDataType::SessionManager).empty());
        if (!resume) {
            engine::Debug::Log("TestMatchController - no saved match to resume, a new one starts");
            make();
        }
    }
    if (resume) {
        testMatchManager->isItSavedSession = true;
        engine::Debug::Log("TestMatchController - resumed the saved match: day " +
                           std::to_string(static_cast<int>(testMatchManager->currentDay) + 1) + ", innings " +
                           std::to_string(testMatchManager->currentInningsCount + 1) + ", " +
                           std::to_string(testMatchManager->oversBowledInCurrentDay) +
                           " overs of the day bowled");
    } else {
        // A new match: an older saved one must not come back on the next launch, and the flow
        // plays it from the toss.
        SaveManager::DeleteKey(savedSessionPlayerPref);
    }
    StartNextRun();
}

bool TestMatchController::SavedMatchResumable(int teamA, int teamB, int overs) {
    const std::string text = SaveManager::GetString(savedSessionPlayerPref, "");
    if (text.empty()) {
        return false;
    }
    TestMatchData::TestMatchSaveDataClass record;
    std::string error;
    bool readable = engine::json::FromJson(text, record, &error);
    if (readable && (teamA <= 0 || teamA > 255 || teamB <= 0 || teamB > 255 || overs <= 0 || overs > 255)) {
        return false;  // the controller reports the settings
    }
    if (readable) {
        // Read as the controller will read it, for the same match.
        TestMatchManager probe(static_cast<std::uint8_t>(teamA), static_cast<std::uint8_t>(teamB),
                               static_cast<std::uint8_t>(overs), false,
                               TestMatchData::TestMatchModeType::Pro);
        readable = probe.FromJson(record.TestMacthManagerSerializeData, &error);
        if (readable && !probe.isCurrentInngsCompleted && record.SessionManagerSerializeData.empty()) {
            readable = false;
            error = "the innings in play was not saved";
        }
    }
    if (readable) {
        return true;
    }
    const std::string aside = std::string(savedSessionPlayerPref) + ".unreadable";
    auto batch = SaveManager::BeginBatch();
    SaveManager::SetString(aside, text);
    SaveManager::DeleteKey(savedSessionPlayerPref);
    engine::Debug::LogError("TestMatchController - the saved match cannot be read (" + error + ")" +
                            (batch.Commit() ? "; kept aside as " + aside : ", nor be kept aside") +
                            ", and a new match starts");
    return false;
}

void TestMatchController::StartNextRun() {
    if (testMatchManager) {
        ++runsStarted;
        testMatchManager->onStartNextSession(GetSavedData(SaveDataType::TestMatchManager),
                                             GetSavedData(SaveDataType::SessionManager));
    }
}

void TestMatchController::Save() {
    if (!testMatchManager) {
        return;
    }
    Utils::EventAsync(SaveSessionManagerGameState(
        [](const std::string& text) { StoreSavedData(SaveDataType::SessionManager, text); }));
    StoreSavedData(SaveDataType::TestMatchManager, testMatchManager->SerializeData());
}

std::string TestMatchController::GetSavedData(SaveDataType type) {
    bool found = false;
    const auto record = ReadRecord(found);
    if (!found) {
        return {};
    }
    switch (type) {
        case SaveDataType::TestMatchManager:
            return record.TestMacthManagerSerializeData;
        case SaveDataType::SessionManager:
            return record.SessionManagerSerializeData;
    }
    engine::Debug::LogError("TestMatchManager - get savedMatch data type not found for, " +
                            std::to_string(static_cast<int>(type)));
    return {};
}

void TestMatchController::StoreSavedData(SaveDataType type, const std::string& text) {
    bool found = false;
    auto record = ReadRecord(found);
    switch (type) {
        case SaveDataType::TestMatchManager:
            record.TestMacthManagerSerializeData = text;
            break;
        case SaveDataType::SessionManager:
            record.SessionManagerSerializeData = TestMatchManager::processSessionManagerSavedString(text);
            break;
        default:
            engine::Debug::LogError("TestMatchManager - get savedMatch data type not found for, " +
                                    std::to_string(static_cast<int>(type)));
            return;
    }
    SaveManager::SetString(savedSessionPlayerPref, engine::json::ToJson(record));
}

// ---- listeners ----

void TestMatchController::OnSessionManagerInitDone(SessionManagerInitDone& /*e*/) {
    if (!testMatchManager) {
        return;
    }
    TestMatchManager& m = *testMatchManager;
    m.raiseSetBattingTeamEvent();
    // A later run of the same innings in this scene: nothing else announces its start, and the
    // flow waits for that. The saved innings is loaded first and announced as it stood (the
    // batters, the strike and the bowler of the next over), never as a new innings.
    if (m.IsResumingInnings() && runsStarted > 1 && m.battingTeamIndex != 0) {
        Utils::EventAsync(LoadSavedGameState(m.ForThisRun(GetSavedData(SaveDataType::SessionManager))));
    }
}

void TestMatchController::OnSetBattingTeam(SetBattingTeam& e) {
    if (testMatchManager) {
        testMatchManager->setBattingTeam(e.isUserTeam);
    }
}

void TestMatchController::OnTeamSessionCompleted(OnTeamSessionComplete& e) {
    if (!testMatchManager) {
        return;
    }
    // A run that ends with its session: its captain may close the innings at the interval.
    if (e.battingTeam && testMatchManager->RunInPlay()) {
        DeclareIfCaptainWould(e.battingTeam->totalRunsScored(), e.battingTeam->totalWicketsFallen(), true);
    }
    if (testMatchManager->onCurrentSessionManagerComplete(e.battingTeam, e.bowlingTeam)) {
        if (testMatchManager->IsMatchCompleted()) {
            // A finished match is not resumed.
            SaveManager::DeleteKey(savedSessionPlayerPref);
        }
        return;
    }
    Save();
}

void TestMatchController::OnStartNextSession(StartNextSession& /*e*/) {
    StartNextRun();
}

void TestMatchController::OnDeclareCurrentInnings(DeclareCurrentInnings& /*e*/) {
    if (testMatchManager) {
        testMatchManager->onDeclareInnings();
    }
}

bool TestMatchController::ComputerCaptainsBatting() const {
    const TestMatchManager& m = *testMatchManager;
    if (m.battingTeamIndex == 0) {
        return false;
    }
    if (m.battingTeamIndex != m.teamA) {
        return true;
    }
    // The user's side is the person's to captain, unless the computer bats for him.
    EventManager& bus = EventManager::Instance();
    if (bus.HasListeners<IsComputerOnlyMatchEvent>() && bus.Ask(IsComputerOnlyMatchEvent()).value_or(false)) {
        return true;
    }
    return bus.HasListeners<IsPersonsHalfEvent>() && !bus.Ask(IsPersonsHalfEvent(true)).value_or(true);
}

void TestMatchController::DeclareIfCaptainWould(int runs, int wickets, bool atInterval) {
    TestMatchManager& m = *testMatchManager;
    if (m.isInningsDeclared || !m.RunInPlay() || !ComputerCaptainsBatting()) {
        return;
    }
    const GameLogic::DeclarationState state = m.DeclarationNow(runs, wickets);
    if (!GameLogic::ShouldDeclare(state)) {
        return;
    }
    engine::Debug::LogDebug("TestMatchController - the captain declares at " + std::to_string(runs) + "/" +
                            std::to_string(wickets) + " in innings " + std::to_string(state.innings + 1) +
                            ", " + std::to_string(state.lead) + " ahead with " +
                            std::to_string(state.oversLeftInMatch) + " overs left" +
                            (atInterval ? ", at the interval" : ""));
    if (atInterval) {
        // The run is ending already: the declaration is booked with it.
        m.isInningsDeclared = true;
    }
    // Heard by the manager (ending the run now) and by the match record.
    Utils::EventAsync(DeclareCurrentInnings());
}

void TestMatchController::OnPressingToDeclare(IsPressingToDeclareEvent& e) {
    if (!testMatchManager) {
        return;
    }
    const TestMatchManager& m = *testMatchManager;
    e.Answer(!m.isInningsDeclared && m.RunInPlay() && ComputerCaptainsBatting() &&
             GameLogic::PressesToDeclare(m.DeclarationNow(e.runs, e.wickets)));
}

void TestMatchController::OnImposeFollowOnDecision(ImposeFollowOnDecisionEvent& e) {
    if (!testMatchManager) {
        return;
    }
    testMatchManager->onFollowonImposeDecision(e.isFollowOnImposed);
    if (testMatchManager->isCurrentInngsCompleted && !testMatchManager->IsMatchCompleted()) {
        // The answer comes after the innings was saved; a restart must keep it.
        StoreSavedData(SaveDataType::TestMatchManager, testMatchManager->SerializeData());
    }
}

void TestMatchController::OnTestMatchInfo(TestMatchInfoEvent& e) {
    if (!testMatchManager) {
        return;
    }
    e.dayType = static_cast<GameConsts::TestMatchDayType>(testMatchManager->currentDay);
    e.currentInnings = testMatchManager->currentInningsCount;
    if (e.action) {
        e.action(e.dayType, e.currentInnings);
    }
}

void TestMatchController::SaveUnfinished() {
    if (testMatchManager && !testMatchManager->IsMatchCompleted()) {
        Save();
    }
}

void TestMatchController::OnSaveGameState(SaveGameState& /*e*/) {
    if (testMatchManager && !testMatchManager->IsMatchCompleted()) {
        Save();
    }
}

void TestMatchController::OnOverCompleted(OverCompletedEvent& /*e*/) {
    if (testMatchManager) {
        testMatchManager->onOverCompleted();
        // The over's last ball is scored now; its snapshot follows.
        overEnded = true;
    }
}

// The fourth innings ends the moment the target is passed; an innings in play may be closed by
// its captain at the end of an over.
void TestMatchController::OnMatchDataAfterBallComplete(MatchDataAfterBallCompleteEvent& e) {
    if (!testMatchManager || !e.matchData) {
        return;
    }
    if (testMatchManager->onBattingScoreChanged(e.matchData->battingTeamScore)) {
        Utils::EventAsync(SessionManagerForceEndSession());
        return;
    }
    // The over that ends the session ends the run as well, its end already on its way: the
    // captain's choice is made with it, at the interval.
    if (e.deliveryScored && overEnded) {
        overEnded = false;
        if (testMatchManager->oversLeftInSession() == 0) {
            return;
        }
        DeclareIfCaptainWould(e.matchData->battingTeamScore, e.matchData->battingTeamWicketsFallenCount,
                              false);
    }
}

}  // namespace ControlLayer
