/*
 * Declares a controller driven by bus events: its Update is empty, and its handlers share one
 * template and three label refs. Initialize must run before players are loaded, since labels are
 * built in that event's handler.
 */
#pragma once

#include <memory>

#include "engine/core/callback_scope.h"
#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/core/cricketer_types.h"
#include "match/scoring/session_events.h"

namespace Content {
class PrefabAsset;
}
namespace engine {
class GameObject;
}
namespace GameEvents {
class FSMSubStateEvent;
class PlayersLoaded;
namespace InGameEvents {
class MatchDataAfterBallCompleteEvent;
class OnTeamSessionStartedEvent;
}  // namespace InGameEvents
}  // namespace GameEvents
namespace GameLogic {
class MatchData;
}
class SkillUI;

// Puts a skill label over the striker, the non-striker and the bowler, and reports each one's
// rating (whole number) to the ball and batting mechanics after every ball.
class SkillController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void RaiseSkillEvent(GameConsts::CricketerType type, int value);

    // Both start at 75 and keep that until the first rating is reported. A runner's rating lands
    // in bowlerSkill, where the bowler's then replaces it.
    int batsmanSkill = 75;
    int bowlerSkill = 75;
    SkillUI* label(GameConsts::CricketerType type) const;

private:
    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnMatchDataAfterBallComplete(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnFSMSubState(GameEvents::FSMSubStateEvent& e);
    void ShowRatings(const GameLogic::MatchData& data);
    void ShowLabels(bool show);
    engine::GameObject* MakeLabel(engine::GameObject* actor, const char* name);

    // Null until the load callback delivers it; the labels are built from its JSON.
    std::shared_ptr<Content::PrefabAsset> skillCanvas_OBJ;
    // Empty until players are loaded, and read through Get(), which is checked for null before
    // use.
    engine::Ref<engine::GameObject> batsmanSkillCanvas;
    engine::Ref<engine::GameObject> runnerSkillCanvas;
    engine::Ref<engine::GameObject> bowlerSkillCanvas;
    engine::CallbackScope callbacks;
    EventManager::Subscriptions subscriptions;
};
