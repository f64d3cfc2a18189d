#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector3.h"

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/field/field_preset.h"
#include "match/field/field_rules.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"
#include "match/states/state_events.h"

class IActor;

namespace engine {
class GameObject;
}

namespace GameEvents {
class PlayersLoaded;
class GroundDataEvent;
class FieldPresetStateEvent;
class FieldingPresetUIEvent;
class FieldingEditorUIEvent;
class FieldStateUIEvent;
class MiniMapEvent;
class RequestFielderPositions;
class FieldPresetChangeEvent;
class GetCurrentPresetIndexEvent;
namespace Ball {
class BallCompleted;
}
namespace InGameEvents {
class PowerPlayEvent;
class BattingStyleParameters;
class MatchDataAfterBallCompleteEvent;
class OnTeamSessionStartedEvent;
class IsPowerPlayEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

// The eleven field layouts of a match (ten authored presets and the user's manual one), the
// selection of one of them, and the manual field editor of the field-setting state. The player
// manager places the fielders from ApplyFielderPositionsEvent.
class FieldPresetController : public IController {
public:
    static constexpr const char* kConfigPath = "CommonResources/FieldPresetsConfig";
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    FieldPresetController();

    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    bool IsManual() const { return currentSelectedPreset == FieldPresets::kManualSlot; }
    int CurrentSlot() const { return currentSelectedPreset; }
    const FieldPreset& Slot(int slot) const { return presets[static_cast<std::size_t>(slot)]; }
    bool PresetsLoaded() const { return presetsLoaded; }
    bool ManualFielding() const { return manualFielding; }
    bool EditorOpen() const { return editorOpen; }
    const FieldRules::Restrictions& Restrictions() const { return restrictions; }

    // Selects a slot and applies it (`ChangeFieldPresetToIndex`): clamped to 0..10.
    void ChangeFieldPresetToIndex(int index);
    void SaveAndApplyCurrentPreset();

    // The manual editor: a fielder dragged to world (x, z) in the right-hander's frame; only
    // while the manual layout is being arranged. The corrected position is returned.
    engine::Vector2 DragFielder(int fielder, engine::Vector2 point);
    // Where the editor holds the fielders, world units, right-hander's frame.
    const FieldRules::Field& EditedField() const { return editedField; }
    void SetBatsmanLeftHanded(bool left) { leftHanded = left; }
    void SetClock(Clock clock) { now = std::move(clock); }
    // The same for a point on the ground as it stands (mirrored for a left-hander).
    void DragFielderToWorld(int fielder, engine::Vector2 point);
    // Where a fielder's marker stands on the ground, mirrored for a left-hander.
    engine::Vector3 MarkerPosition(int fielder) const;
    void SetNonPlacebleVisibility(bool visible);
    void SetMousePosObjectVisibility(bool visible);
    void SetMouseObjStartPos(const engine::Vector3& p);
    void SetMouseObjEndPos(const engine::Vector3& p);
    // The editor's scenery while the field-setting state lasts (null otherwise).
    engine::GameObject* groundPlane = nullptr;
    engine::GameObject* nonPlaceble = nullptr;
    engine::GameObject* mousePosObject = nullptr;
    engine::GameObject* bodyLineIndicator = nullptr;
    std::vector<engine::GameObject*> fieldMarkers;
    void DisplayMessage(const std::string& message);
    void HideErrorMessage();
    bool BodyLineShown() const { return bodyLineEnabled; }

    bool manualFieldEnabled = true;

private:
    void LoadConfig();
    void ReadMatchFormat();
    void Select(int slot);
    void Confirm();
    void StartEditor();
    void StopEditor();
    void ResetEditedField();
    void BuildScenery();
    void DestroyScenery();
    engine::Vector3 mouseStart;

    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnGroundData(GameEvents::GroundDataEvent& e);
    void OnFieldPresetState(GameEvents::FieldPresetStateEvent& e);
    void OnFieldingPresetUI(GameEvents::FieldingPresetUIEvent& e);
    void OnFieldStateUI(GameEvents::FieldStateUIEvent& e);
    void OnMiniMap(GameEvents::MiniMapEvent& e);
    void OnRequestFielderPositions(GameEvents::RequestFielderPositions& e);
    void OnFieldPresetChange(GameEvents::FieldPresetChangeEvent& e);
    // Whether the bowler about to bowl is a spinner, as the ball system answers.
    static bool BowlerSpins();
    void OnGetCurrentPresetIndex(GameEvents::GetCurrentPresetIndexEvent& e);
    void OnPowerPlay(GameEvents::InGameEvents::PowerPlayEvent& e);
    // The power play begins and ends by the legal balls of the innings.
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnIsPowerPlay(GameEvents::InGameEvents::IsPowerPlayEvent& e);
    // A no-ball gives a free hit, for which the field stays unless the striker changed.
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    bool FieldHeldForFreeHit() const;
    void FollowPowerPlay(float oversBowled, float oversPerInnings);
    // Whether a layout keeps the format's restrictions as they stand.
    bool Legal(int slot, std::string* message = nullptr) const;
    // The striker's hand, told at each marker placement (the actors themselves are above us).
    void OnBattingStyle(GameEvents::InGameEvents::BattingStyleParameters& e);
#ifdef CRICKET_DEVELOPER_TOOLS
    void OnFieldingEditorUI(GameEvents::FieldingEditorUIEvent& e);
    int currentSelectedEditorIndex = 0;
#endif

    std::vector<IActor*> players;
    std::vector<IActor*> fielders;
    std::array<FieldPreset, 11> presets{};
    bool presetsLoaded = false;
    FieldPresets::TestField testField;
    FieldPresets::LimitedField limitedField;
    // The innings so far and in all, in balls, from the last ball's match data.
    int ballsBowled = 0;
    int ballsPerInnings = 0;
    int currentSelectedPreset = 0;
    // The free hit to come and the striker it was earned against (-1: none), and the striker on
    // strike from the last snapshot.
    bool freeHitToCome = false;
    int freeHitEarnedAgainst = -1;
    int strikerOnStrike = -1;
    float fourRadius = 40;
    FieldRules::Ground ground;
    FieldRules::Restrictions restrictions;
    bool leftHanded = false;
    bool manualFielding = false;
    bool editorOpen = false;
    FieldRules::Field editedField{};
    bool errorMessageEnabled = false;
    std::chrono::steady_clock::time_point errorMessageEnabledTime;
    bool bodyLineEnabled = false;
    std::chrono::steady_clock::time_point bodyLineEnabledTime;
    Clock now;
    EventManager::Subscriptions subscriptions;
};
