#include "match/field/field_preset_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ball/records/ball_events.h"
#include "ball/records/cricket_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/save/save_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_state_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/field/field_marker.h"
#include "match/field/field_preset_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/test_match_manager.h"
#include "match/states/cutscene_states.h"
#include "match/states/state_events.h"

namespace {

constexpr auto kMessageTime = std::chrono::milliseconds(2000);
// The roster's first fielder (Fielder1) and how many there are.
constexpr std::size_t kFirstFielder = 5;
constexpr std::size_t kFielders = 9;

}  // namespace

FieldPresetController::FieldPresetController() : now([] { return std::chrono::steady_clock::now(); }) {}

void FieldPresetController::Initialize() {
    RegisterEvents();
    LoadConfig();
    ReadMatchFormat();
    int saved = SaveManager::GetInt(FieldPreset_CONSTANTS::CURRENT_SELECTED_PRESET_INDEX_PP, 0);
    if (saved < 0 || saved > FieldPresets::kManualSlot) {
        saved = 0;
    }
    if (saved == FieldPresets::kManualSlot && !manualFieldEnabled) {
        saved = FieldPresets::kPresetCount - 1;
    }
    currentSelectedPreset = saved;
}

void FieldPresetController::LoadConfig() {
    std::shared_ptr<Content::ScriptableObjectAsset> asset;
    Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
        "CommonResources", kConfigPath,
        [&asset](std::shared_ptr<Content::ScriptableObjectAsset> a) { asset = a; }));
    std::vector<FieldPreset> read;
    std::string error;
    if (asset == nullptr || !FieldPresets::ReadConfig(asset->Json(), read, error) ||
        read.size() < static_cast<std::size_t>(FieldPresets::kPresetCount)) {
        engine::Debug::LogError("FieldData Config not found...." +
                                (error.empty() ? std::string() : " " + error));
        return;
    }
    std::copy_n(read.begin(), FieldPresets::kPresetCount, presets.begin());
    presetsLoaded = true;
    if (!FieldPresets::ReadTestField(asset->Json(), testField, error)) {
        engine::Debug::LogError("FieldPresetController : no Test field for the computer's captain (" + error +
                                "), he sets the limited-overs layouts");
    }
    if (!FieldPresets::ReadLimitedField(asset->Json(), limitedField, error)) {
        engine::Debug::LogError(
            "FieldPresetController : no limited-overs field for the computer's captain (" + error +
            "), he sets the layouts he is given");
    }
    const std::string saved = SaveManager::GetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA, "");
    std::optional<FieldPreset> manual;
    if (!saved.empty()) {
        manual = FieldPresets::FromText(saved, &error);
        if (!manual) {
            engine::Debug::LogWarning("FieldPresetController : the saved manual field is unusable (" + error +
                                      "), starting from the first preset");
        } else if (std::any_of(manual->fielderPosition.begin(), manual->fielderPosition.end(),
                               [](const engine::Vector2& p) { return p.x * p.x + p.y * p.y > 1.0f; })) {
            engine::Debug::LogWarning(
                "FieldPresetController : the saved manual field places a fielder beyond the boundary, "
                "starting from the first preset");
            manual.reset();
        }
    }
    if (!manual) {
        SaveManager::SetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA,
                               FieldPresets::ToText(presets[0]));
        manual = presets[0];
    }
    presets[FieldPresets::kManualSlot] = *manual;
}

void FieldPresetController::ReadMatchFormat() {
    using GameConsts::GameSettingType;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameSettingType::GameMode) {
                    restrictions.testMatch = p.val == static_cast<int>(GameConsts::GameMode::TestMatch);
                }
            }
        },
        {GameSettingType::GameMode}));
}

void FieldPresetController::Update() {
    const auto t = now();
    if (errorMessageEnabled && t - errorMessageEnabledTime >= kMessageTime) {
        HideErrorMessage();
    }
    if (bodyLineEnabled && t - bodyLineEnabledTime >= kMessageTime) {
        bodyLineEnabled = false;
    }
    if (bodyLineIndicator != nullptr) {
        bodyLineIndicator->SetActive(bodyLineEnabled);
    }
}

void FieldPresetController::Release() {
    StopEditor();
    UnRegisterEvents();
}

void FieldPresetController::RegisterEvents() {
    using C = FieldPresetController;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnPlayersLoaded, &C::OnGroundData, &C::OnFieldPresetState, &C::OnFieldingPresetUI,
                       &C::OnFieldStateUI, &C::OnMiniMap, &C::OnRequestFielderPositions,
                       &C::OnFieldPresetChange, &C::OnGetCurrentPresetIndex, &C::OnPowerPlay,
                       &C::OnBattingStyle, &C::OnTeamSessionStarted, &C::OnMatchData, &C::OnIsPowerPlay,
                       &C::OnBallCompleted>(this);
#ifdef CRICKET_DEVELOPER_TOOLS
    subscriptions += EventManager::Instance().Subscribe<&C::OnFieldingEditorUI>(this);
#endif
}

void FieldPresetController::UnRegisterEvents() {
    subscriptions.Reset();
}

void FieldPresetController::Select(int slot) {
    currentSelectedPreset = slot;
    ResetEditedField();
}

bool FieldPresetController::Legal(int slot, std::string* message) const {
    // Layouts are kept for a right-hander, whose leg side is +x.
    FieldRules::Field field{};
    const FieldPreset& layout = presets[static_cast<std::size_t>(slot)];
    for (std::size_t i = 0; i < kFielders; ++i) {
        field[i] = engine::Vector2(layout.fielderPosition[i].x * ground.boundaryLength,
                                   layout.fielderPosition[i].y * ground.boundaryLength);
    }
    const FieldRules::Verdict v = FieldRules::CheckField(field, ground, restrictions, false);
    if (message != nullptr) {
        *message = v.message;
    }
    return v.accepted;
}

void FieldPresetController::SaveAndApplyCurrentPreset() {
    if (presetsLoaded) {
        std::string why;
        if (!Legal(currentSelectedPreset, &why)) {
            // The power play's own layout first, then the first that keeps the rules.
            int instead = -1;
            const int first = restrictions.powerPlay ? 2 : 0;
            for (int k = 0; k < FieldPresets::kPresetCount && instead < 0; ++k) {
                const int slot = (first + k) % FieldPresets::kPresetCount;
                if (Legal(slot)) {
                    instead = slot;
                }
            }
            if (instead >= 0) {
                engine::Debug::LogWarning(
                    "FieldPresetController : " + FieldPresets::SlotName(currentSelectedPreset) +
                    " breaks the field restrictions (" + why + "), " + FieldPresets::SlotName(instead) +
                    " is set instead");
                Select(instead);
            } else {
                engine::Debug::LogError("FieldPresetController : no layout keeps the field restrictions (" +
                                        why + ")");
            }
        }
    }
    SaveManager::SetInt(FieldPreset_CONSTANTS::CURRENT_SELECTED_PRESET_INDEX_PP, currentSelectedPreset);
    if (presetsLoaded) {
        Utils::EventAsync(GameEvents::ApplyFielderPositionsEvent(
            presets[static_cast<std::size_t>(currentSelectedPreset)], fourRadius));
    }
    Utils::EventAsync(GameEvents::UpdateCurrentPresetString(FieldPresets::SlotName(currentSelectedPreset)));
}

void FieldPresetController::ChangeFieldPresetToIndex(int index) {
    index = std::clamp(index, 0, FieldPresets::kManualSlot);
    if (index > FieldPresets::kPresetCount - 1 && !manualFieldEnabled) {
        index = 0;
    }
    Select(index);
    SaveAndApplyCurrentPreset();
}

void FieldPresetController::ResetEditedField() {
    const FieldPreset& layout = presets[static_cast<std::size_t>(currentSelectedPreset)];
    for (std::size_t i = 0; i < kFielders; ++i) {
        editedField[i] = engine::Vector2(layout.fielderPosition[i].x * fourRadius,
                                         layout.fielderPosition[i].y * fourRadius);
    }
}

engine::Vector2 FieldPresetController::DragFielder(int fielder, engine::Vector2 point) {
    if (!manualFielding || fielder < 0 || fielder >= static_cast<int>(kFielders)) {
        return fielder >= 0 && fielder < static_cast<int>(kFielders)
                   ? editedField[static_cast<std::size_t>(fielder)]
                   : point;
    }
    const FieldRules::Correction c = FieldRules::CorrectPosition(editedField, fielder, point, ground);
    editedField[static_cast<std::size_t>(fielder)] = c.position;
    SetNonPlacebleVisibility(c.showNonPlaceable);
    if (!c.message.empty()) {
        DisplayMessage(c.message);
    }
    FieldPreset moved;
    for (std::size_t i = 0; i < kFielders; ++i) {
        moved.fielderPosition[i] =
            engine::Vector2(editedField[i].x / fourRadius, editedField[i].y / fourRadius);
    }
    Utils::EventAsync(GameEvents::ApplyFielderPositionsEvent(moved, fourRadius));
    return c.position;
}

void FieldPresetController::DragFielderToWorld(int fielder, engine::Vector2 point) {
    DragFielder(fielder, engine::Vector2(leftHanded ? -point.x : point.x, point.y));
}

engine::Vector3 FieldPresetController::MarkerPosition(int fielder) const {
    if (fielder < 0 || fielder >= static_cast<int>(kFielders)) {
        return {};
    }
    const engine::Vector2 p = editedField[static_cast<std::size_t>(fielder)];
    return engine::Vector3(leftHanded ? -p.x : p.x, 0, p.y);
}

namespace {

engine::GameObject* Flat(engine::PrimitiveType shape, const char* name, const engine::Color& colour,
                         engine::Transform* parent) {
    engine::GameObject* go = engine::CreatePrimitive(shape, name);
    go->transform()->SetParent(parent, false);
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetColor(colour);
    go->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

}  // namespace

void FieldPresetController::BuildScenery() {
    DestroyScenery();
    // The plane the pointer's ray lands on.
    groundPlane = engine::GameObject::Create("pfGroundPlane");
    groundPlane->SetLayer(FieldMarker::GroundPlaneLayer());
    groundPlane->AddComponent<engine::BoxCollider>(engine::Vector3(0, -0.005f, 0),
                                                   engine::Vector3(400, 0.01f, 400));
    // The strip along the line of the stumps where nobody may stand.
    nonPlaceble = Flat(engine::PrimitiveType::Cube, "NonPlaceble", engine::Color(1, 0, 0, 0.3f),
                       groundPlane->transform());
    nonPlaceble->transform()->SetPosition(engine::Vector3(0, 0.05f, 0));
    nonPlaceble->transform()->SetLocalScale(
        engine::Vector3(2 * FieldRules::CENTER_NON_PLACEBLE_REGION_SIZE, 0.01f, 2 * ground.boundaryLength));
    nonPlaceble->SetActive(false);
    mousePosObject =
        Flat(engine::PrimitiveType::Cube, "MousePos", engine::Color(0, 1, 0, 0.5f), groundPlane->transform());
    mousePosObject->SetActive(false);
    // Behind square on the leg side, shown when the body-line rule refuses the field.
    const float leg = leftHanded ? -1.0f : 1.0f;
    const float depth = ground.boundaryLength - ground.batsmanCreaseLine;
    bodyLineIndicator = Flat(engine::PrimitiveType::Cube, "BodyLineMarking", engine::Color(1, 0.5f, 0, 0.4f),
                             groundPlane->transform());
    bodyLineIndicator->transform()->SetPosition(
        engine::Vector3(leg * ground.boundaryLength / 2, 0.05f, ground.batsmanCreaseLine + depth / 2));
    bodyLineIndicator->transform()->SetLocalScale(engine::Vector3(ground.boundaryLength, 0.01f, depth));
    bodyLineIndicator->SetActive(false);
    for (int i = 0; i < static_cast<int>(kFielders); ++i) {
        engine::GameObject* marker = Flat(engine::PrimitiveType::Cylinder, "pfFieldMarker",
                                          engine::Color(1, 1, 0.2f, 1), groundPlane->transform());
        auto* m = marker->AddComponent<FieldMarker>();
        m->controller = this;
        m->fielder = i;
        const engine::Vector3 p = MarkerPosition(i);
        marker->transform()->SetPosition(engine::Vector3(p.x, 0.02f, p.z));
        marker->transform()->SetLocalScale(engine::Vector3(0.8f, 0.01f, 0.8f));
        fieldMarkers.push_back(marker);
    }
}

void FieldPresetController::DestroyScenery() {
    if (groundPlane != nullptr) {
        engine::Object::Destroy(groundPlane);
    }
    groundPlane = nonPlaceble = mousePosObject = bodyLineIndicator = nullptr;
    fieldMarkers.clear();
}

void FieldPresetController::SetNonPlacebleVisibility(bool visible) {
    if (nonPlaceble != nullptr) {
        nonPlaceble->SetActive(visible);
    }
}

void FieldPresetController::SetMousePosObjectVisibility(bool visible) {
    if (mousePosObject != nullptr) {
        mousePosObject->SetActive(visible);
    }
}

void FieldPresetController::SetMouseObjStartPos(const engine::Vector3& p) {
    mouseStart = p;
    SetMouseObjEndPos(p);
}

void FieldPresetController::SetMouseObjEndPos(const engine::Vector3& p) {
    if (mousePosObject == nullptr) {
        return;
    }
    // A thin bar from where the drag began to the pointer.
    const engine::Vector3 d = p - mouseStart;
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    mousePosObject->transform()->SetPosition((mouseStart + p) * 0.5f);
    mousePosObject->transform()->SetRotation(
        engine::Quaternion::Euler(0, length > 0 ? std::atan2(d.x, d.z) * 57.2957795f : 0, 0));
    mousePosObject->transform()->SetLocalScale(engine::Vector3(0.1f, 0.01f, length));
}

void FieldPresetController::DisplayMessage(const std::string& message) {
    Utils::EventAsync(GameEvents::ManualFieldingErrorDisplay(message));
    errorMessageEnabled = true;
    errorMessageEnabledTime = now();
}

void FieldPresetController::HideErrorMessage() {
    errorMessageEnabled = false;
    Utils::EventAsync(GameEvents::ManualFieldingErrorDisplay(""));
}

void FieldPresetController::Confirm() {
    // The rules judge the field as it stands, mirrored for a left-hander.
    FieldRules::Field world = editedField;
    if (leftHanded) {
        for (auto& p : world) {
            p.x = -p.x;
        }
    }
    if (!presetsLoaded) {
        // Nothing was laid out to judge or keep: the saved manual layout stays as it is.
        manualFielding = false;
        Utils::EventAsync(GameEvents::FieldingPresetConfirmedEvent());
        return;
    }
    const FieldRules::Verdict verdict = FieldRules::CheckField(world, ground, restrictions, leftHanded);
    if (!verdict.accepted) {
        DisplayMessage(verdict.message);
        if (verdict.showBodyLine) {
            bodyLineEnabled = true;
            bodyLineEnabledTime = now();
        }
        return;
    }
    FieldPreset manual;
    for (std::size_t i = 0; i < kFielders; ++i) {
        manual.fielderPosition[i] =
            engine::Vector2(editedField[i].x / fourRadius, editedField[i].y / fourRadius);
    }
    presets[FieldPresets::kManualSlot] = manual;
    SaveManager::SetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA, FieldPresets::ToText(manual));
    SaveAndApplyCurrentPreset();
    manualFielding = false;
    Utils::EventAsync(GameEvents::FieldingPresetConfirmedEvent());
}

void FieldPresetController::StartEditor() {
    if (engine::GameObject* banner = engine::GameObject::Find("BannerPanel")) {
        banner->SetActive(false);
    }
    editorOpen = true;
    Select(4);
    SaveAndApplyCurrentPreset();
    BuildScenery();
}

void FieldPresetController::StopEditor() {
    if (!editorOpen) {
        return;
    }
    editorOpen = false;
    DestroyScenery();
    if (engine::GameObject* banner = engine::GameObject::Find("BannerPanel")) {
        banner->SetActive(true);
    }
}

void FieldPresetController::OnPlayersLoaded(GameEvents::PlayersLoaded& e) {
    players = e.players;
    fielders.clear();
    for (std::size_t i = kFirstFielder; i < players.size() && fielders.size() < kFielders; ++i) {
        fielders.push_back(players[i]);
    }
}

void FieldPresetController::OnGroundData(GameEvents::GroundDataEvent& e) {
    fourRadius = e.data.fourRadius;
    ground.boundaryLength = e.data.fourRadius;
    ground.yardLength = e.data.doubleRadius;
    ground.batsmanCreaseLine = e.data.batsmanSideCreaseLine;
    ResetEditedField();
}

void FieldPresetController::OnFieldPresetState(GameEvents::FieldPresetStateEvent& e) {
    if (e.eventType == GameConsts::FieldPresetEventType::OnSateEnter) {
        StartEditor();
    } else if (e.eventType == GameConsts::FieldPresetEventType::OnStateExit) {
        StopEditor();
    }
}

void FieldPresetController::OnFieldingPresetUI(GameEvents::FieldingPresetUIEvent& e) {
    const int last = manualFieldEnabled ? FieldPresets::kManualSlot : FieldPresets::kPresetCount - 1;
    if (e.doneClicked_FS) {
        Confirm();
        return;
    }
    if (e.miniMapClicked_GS) {
        return;
    }
    if (e.presetBeingUsed_Btn_GS) {
        if (restrictions.powerPlay) {
            Select(engine::Random::Range(0, 2) == 0 ? 1 : 4);
        } else {
            Select(currentSelectedPreset + 1 > last ? 0 : currentSelectedPreset + 1);
        }
        SaveAndApplyCurrentPreset();
    }
    if (e.manualClicked_FS) {
        Select(FieldPresets::kManualSlot);
        manualFielding = true;
        SaveAndApplyCurrentPreset();
    }
    if (e.presetClicked_FS) {
        Select(0);
        manualFielding = false;
        SaveAndApplyCurrentPreset();
    }
    if (e.nextClicked_FS) {
        Select(currentSelectedPreset + 1 > last ? 0 : currentSelectedPreset + 1);
        SaveAndApplyCurrentPreset();
    }
    if (e.prevClicked_FS) {
        Select(currentSelectedPreset - 1 < 0 ? last : currentSelectedPreset - 1);
        SaveAndApplyCurrentPreset();
    }
}

void FieldPresetController::OnFieldStateUI(GameEvents::FieldStateUIEvent& e) {
    using T = GameEvents::FieldStateEventType;
    if (e.eventType == T::OnInitialze || e.eventType == T::OnEnalbe) {
        Select(0);
        SaveAndApplyCurrentPreset();
        Utils::EventAsync(
            GameEvents::UpdateCurrentPresetString(FieldPresets::SlotName(currentSelectedPreset)));
    }
}

void FieldPresetController::OnMiniMap(GameEvents::MiniMapEvent& e) {
    if (e.eventType == 1 || e.eventType == 2) {
        SaveAndApplyCurrentPreset();
    }
}

void FieldPresetController::OnRequestFielderPositions(GameEvents::RequestFielderPositions&) {
    SaveAndApplyCurrentPreset();
}

bool FieldPresetController::BowlerSpins() {
    bool spinner = false;
    Utils::EventAsync(GameEvents::Ball::GetCurrentBowlerStyleEvent(
        [&spinner](GameConsts::BowlingStyle style) { spinner = CricketUtils::IsSpinner(style); }));
    return spinner;
}

void FieldPresetController::OnFieldPresetChange(GameEvents::FieldPresetChangeEvent& e) {
    int slot = e.selectedFieldPreset;
    if (e.computerCaptain && restrictions.testMatch && testField.Loaded()) {
        // A Test captain attacks: the limited-overs layouts put men on the rope that a Test
        // field keeps in the slips, and a drive that beats the ring there is four.
        const bool spinner = BowlerSpins();
        // The Test's own count of the innings' overs runs on across its breaks and its saves,
        // where the scoring counts afresh.
        const GameLogic::TestMatchManager* test = GameLogic::TestMatchManager::Instance();
        const int overs = test != nullptr ? test->oversBowledInCurrentInnings : 0;
        slot = testField.Slot(spinner, overs);
        engine::Debug::LogDebug("FieldPresetController : the Test field after " + std::to_string(overs) +
                                " overs" + (spinner ? " to spin, " : ", ") + FieldPresets::SlotName(slot));
    } else if (e.computerCaptain && !restrictions.testMatch && !restrictions.powerPlay &&
               limitedField.Loaded() && ballsPerInnings > 0) {
        // Out of the power play a limited-overs captain sets a field to save runs, with men on the
        // rope, and more of them at the death; a slip is for the new ball.
        const bool spinner = BowlerSpins();
        const int left = std::max(0, ballsPerInnings - ballsBowled);
        slot = limitedField.Slot(spinner, left, ballsPerInnings, engine::Random::value());
        // In a one-day innings' middle overs four may stand outside the circle, not five.
        for (int k = 0; k < FieldPresets::kPresetCount && presetsLoaded && !Legal(slot); ++k) {
            slot = k;
        }
        engine::Debug::LogDebug("FieldPresetController : the limited-overs field with " +
                                std::to_string(left) + " balls left" + (spinner ? " to spin, " : ", ") +
                                FieldPresets::SlotName(slot));
    }
    if (FieldHeldForFreeHit()) {
        // The playing conditions: no fielder moves for a free hit unless the striker changed.
        engine::Debug::LogDebug("FieldPresetController : the field stays for the free hit, " +
                                FieldPresets::SlotName(currentSelectedPreset));
        slot = currentSelectedPreset;
    }
    ChangeFieldPresetToIndex(slot);
}

void FieldPresetController::OnBallCompleted(GameEvents::Ball::BallCompleted& e) {
    const BallData& ball = e.Balldata();
    if (restrictions.testMatch) {
        freeHitToCome = false;
        return;
    }
    // A wide or a no-ball bowled as the free hit carries it to the next ball; a fair ball uses it.
    if (GameConsts::IsNoBall(ball.ballType) ||
        (freeHitToCome && !GameConsts::IsLegalDelivery(ball.ballType))) {
        freeHitToCome = true;
        freeHitEarnedAgainst = ball.battingInfo->batsmanID;
    } else {
        freeHitToCome = false;
    }
}

bool FieldPresetController::FieldHeldForFreeHit() const {
    return freeHitToCome && !restrictions.testMatch && strikerOnStrike != -1 &&
           strikerOnStrike == freeHitEarnedAgainst;
}

void FieldPresetController::OnGetCurrentPresetIndex(GameEvents::GetCurrentPresetIndexEvent& e) {
    if (e.callback) {
        e.callback(currentSelectedPreset);
    }
}

void FieldPresetController::OnPowerPlay(GameEvents::InGameEvents::PowerPlayEvent& e) {
    restrictions.powerPlay = e.PowerPlay;
    if (e.PowerPlay) {
        // Takes effect at the next application.
        Select(2);
    }
}

void FieldPresetController::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    // Each innings has its own power play, announced afresh.
    restrictions.powerPlay = false;
    freeHitToCome = false;
    if (e.matchData) {
        FollowPowerPlay(e.matchData->oversBowled, e.matchData->totalOvers);
    }
}

void FieldPresetController::OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
    if (e.matchData) {
        strikerOnStrike = e.matchData->activeBatsmanInfo ? e.matchData->activeBatsmanInfo->playerID : -1;
        FollowPowerPlay(e.matchData->oversBowled, e.matchData->totalOvers);
    }
}

void FieldPresetController::FollowPowerPlay(float oversBowled, float oversPerInnings) {
    bool on = false;
    if (!restrictions.testMatch) {
        // Overs as the scorers write them: 5.3 is five overs and three balls.
        const int whole = static_cast<int>(std::floor(oversBowled + 1e-3f));
        const int balls =
            whole * 6 + static_cast<int>(std::lround((oversBowled - static_cast<float>(whole)) * 10));
        const int overs = static_cast<int>(std::lround(oversPerInnings));
        on = balls < FieldRules::PowerPlayBalls(overs);
        restrictions.middleOvers = FieldRules::InMiddleOvers(balls, overs);
        ballsBowled = balls;
        ballsPerInnings = static_cast<int>(std::lround(oversPerInnings)) * 6;
    }
    if (on != restrictions.powerPlay) {
        Utils::EventAsync(GameEvents::InGameEvents::PowerPlayEvent(on));
        restrictions.powerPlay = on;
    }
}

void FieldPresetController::OnIsPowerPlay(GameEvents::InGameEvents::IsPowerPlayEvent& e) {
    e.Answer(restrictions.powerPlay);
}

void FieldPresetController::OnBattingStyle(GameEvents::InGameEvents::BattingStyleParameters& e) {
    leftHanded = e.style == GameConsts::BattingStyle::LeftHand;
}

#ifdef CRICKET_DEVELOPER_TOOLS
void FieldPresetController::OnFieldingEditorUI(GameEvents::FieldingEditorUIEvent& e) {
    if (e.currentSelectedPresetIndex >= 0) {
        currentSelectedEditorIndex = e.currentSelectedPresetIndex;
    }
    if (!e.savePresetClicked) {
        return;
    }
    FieldPreset current;
    for (std::size_t i = 0; i < kFielders; ++i) {
        current.fielderPosition[i] =
            engine::Vector2(editedField[i].x / fourRadius, editedField[i].y / fourRadius);
    }
    const std::string text = FieldPresets::ToText(current);
    SaveManager::SetString("FieldSlot" + std::to_string(currentSelectedEditorIndex), text);
    SaveManager::SetInt("FieldPresetSlotDirty", 1);
    engine::Debug::LogDebug("Index :" + std::to_string(currentSelectedEditorIndex));
    engine::Debug::LogDebug("Converted string :" + text);
}
#endif
