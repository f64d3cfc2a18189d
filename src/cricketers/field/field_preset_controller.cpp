/*
 * Keeps the selected field layout and sends it out to be applied: menu, mini-map, power-play and
 * scene events pick a slot, and SaveAndApplyCurrentPreset stores the index and raises the event
 * with the layout. Layouts are held as fractions of the boundary radius, while editedField is a
 * working copy of the selected one in ground units, rewritten by Select and by new ground data.
 * Dragging changes just that copy until Confirm checks it against the field rules and writes it to
 * the manual slot. Initialize must run first, and Update must keep being called for the timed
 * messages to end.
 */
#include "cricketers/field/field_preset_controller.h"

#include <algorithm>
#include <memory>

#include "cricketers/field/field_preset_events.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "foundation/content_assets.h"
#include "foundation/game_consts.h"
#include "foundation/save_manager.h"
#include "foundation/settings_events.h"
#include "foundation/utils.h"
#include "match/core/flag_events.h"
#include "match/core/match_state_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/states/cutscene_states.h"

namespace {

// How long an error or the body-line display stays up, in real time and not in scaled game time.
constexpr auto kMessageTime = std::chrono::milliseconds(2000);
// The roster's first fielder (Fielder1) and how many there are.
constexpr std::size_t kFirstFielder = 5;
constexpr std::size_t kFielders = 9;

}  // namespace

// The steady clock cannot jump when the system time is changed, so a message is neither cut short
// nor kept up by that. Being a member, the clock can be replaced.
FieldPresetController::FieldPresetController() : now([] { return std::chrono::steady_clock::now(); }) {}

void FieldPresetController::Initialize() {
    RegisterEvents();
    LoadConfig();
    ReadMatchFormat();
    int saved = SaveManager::GetInt(FieldPreset_CONSTANTS::CURRENT_SELECTED_PRESET_INDEX_PP, 0);
    // A stored index outside the slots would later index past the layouts, so it falls back to the
    // first one.
    if (saved < 0 || saved > FieldPresets::kManualSlot) {
        saved = 0;
    }
    // With the manual field switched off its slot must not stay selected; the last ordinary preset
    // takes its place.
    if (saved == FieldPresets::kManualSlot && !manualFieldEnabled) {
        saved = FieldPresets::kPresetCount - 1;
    }
    currentSelectedPreset = saved;
}

// Fills the ordinary slots from the config and the manual slot from the save. If the config cannot
// be read it returns early, presetsLoaded is not set, and SaveAndApplyCurrentPreset then sends no
// layout.
void FieldPresetController::LoadConfig() {
    std::shared_ptr<Content::ScriptableObjectAsset> asset;
    // The callback writes to a local by reference and the result is read right after, so this
    // relies on the answer arriving before the call returns.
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
    const std::string saved = SaveManager::GetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA, "");
    std::optional<FieldPreset> manual;
    if (!saved.empty()) {
        manual = FieldPresets::FromText(saved, &error);
        if (!manual) {
            engine::Debug::LogWarning("FieldPresetController : the saved manual field is unusable (" + error +
                                      "), starting from the first preset");
        }
    }
    // Nothing saved, or a text that does not parse: the first preset becomes the manual field and
    // is saved at once, so the next start finds a usable text.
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
                    // Stays as it was if no GameMode pair comes back.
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
                       &C::OnFieldPresetChange, &C::OnGetCurrentPresetIndex, &C::OnPowerPlay>(this);
#ifdef CRICKET_DEVELOPER_TOOLS
    subscriptions += EventManager::Instance().Subscribe<&C::OnFieldingEditorUI>(this);
#endif
}

void FieldPresetController::UnRegisterEvents() {
    subscriptions.Reset();
}

// Also reloads the working copy, so drags that were not confirmed are lost on a change of slot.
// Nothing is saved or sent until SaveAndApplyCurrentPreset.
void FieldPresetController::Select(int slot) {
    currentSelectedPreset = slot;
    ResetEditedField();
}

// The index and the slot's name go out even when no layouts are loaded; just the positions are
// held back.
void FieldPresetController::SaveAndApplyCurrentPreset() {
    SaveManager::SetInt(FieldPreset_CONSTANTS::CURRENT_SELECTED_PRESET_INDEX_PP, currentSelectedPreset);
    if (presetsLoaded) {
        Utils::EventAsync(GameEvents::ApplyFielderPositionsEvent(
            presets[static_cast<std::size_t>(currentSelectedPreset)], fourRadius));
    }
    Utils::EventAsync(GameEvents::UpdateCurrentPresetString(FieldPresets::SlotName(currentSelectedPreset)));
}

void FieldPresetController::ChangeFieldPresetToIndex(int index) {
    index = std::clamp(index, 0, FieldPresets::kManualSlot);
    // Asking for the manual slot while it is switched off gives the first preset, unlike the
    // fallback in Initialize.
    if (index > FieldPresets::kPresetCount - 1 && !manualFieldEnabled) {
        index = 0;
    }
    Select(index);
    SaveAndApplyCurrentPreset();
}

// Scales fractions to ground units: with a radius of 70, (0.5, -0.2) becomes (35, -14).
void FieldPresetController::ResetEditedField() {
    const FieldPreset& layout = presets[static_cast<std::size_t>(currentSelectedPreset)];
    for (std::size_t i = 0; i < kFielders; ++i) {
        editedField[i] = engine::Vector2(layout.fielderPosition[i].x * fourRadius,
                                         layout.fielderPosition[i].y * fourRadius);
    }
}

// Returns where the fielder ends up, which may differ from the point asked for. Outside manual
// fielding he keeps his place and that place is returned; for an index outside 0 to 8 the point
// comes back untouched.
engine::Vector2 FieldPresetController::DragFielder(int fielder, engine::Vector2 point) {
    if (!manualFielding || fielder < 0 || fielder >= static_cast<int>(kFielders)) {
        return fielder >= 0 && fielder < static_cast<int>(kFielders)
                   ? editedField[static_cast<std::size_t>(fielder)]
                   : point;
    }
    // The whole field goes in along with the moved fielder, and the corrected place is stored even
    // when a message comes with it.
    const FieldRules::Correction c = FieldRules::CorrectPosition(editedField, fielder, point, ground);
    editedField[static_cast<std::size_t>(fielder)] = c.position;
    if (!c.message.empty()) {
        DisplayMessage(c.message);
    }
    // The event carries fractions plus the radius, so the ground units are divided back. The
    // stored presets are not touched here.
    FieldPreset moved;
    for (std::size_t i = 0; i < kFielders; ++i) {
        moved.fielderPosition[i] =
            engine::Vector2(editedField[i].x / fourRadius, editedField[i].y / fourRadius);
    }
    Utils::EventAsync(GameEvents::ApplyFielderPositionsEvent(moved, fourRadius));
    return c.position;
}

// A new message restarts the two seconds, so it gets its full time even if another was still
// showing.
void FieldPresetController::DisplayMessage(const std::string& message) {
    Utils::EventAsync(GameEvents::ManualFieldingErrorDisplay(message));
    errorMessageEnabled = true;
    errorMessageEnabledTime = now();
}

// The empty text is what clears the display.
void FieldPresetController::HideErrorMessage() {
    errorMessageEnabled = false;
    Utils::EventAsync(GameEvents::ManualFieldingErrorDisplay(""));
}

void FieldPresetController::Confirm() {
    // The rules judge the field as it stands, mirrored for a left-hander.
    FieldRules::Field world = editedField;
    // Only the copy is mirrored: a fielder edited at x = 12 is judged at x = -12, while
    // editedField and the saved layout keep 12.
    if (leftHanded) {
        for (auto& p : world) {
            p.x = -p.x;
        }
    }
    const FieldRules::Verdict verdict = FieldRules::CheckField(world, ground, restrictions, leftHanded);
    // A refused field changes no preset and leaves manualFielding on, so the player can go on
    // dragging and confirm again.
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
    // Stored before the call below, which reads the layout from this array; with the manual slot
    // selected, the confirmed field is what goes out.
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
}

// Does nothing unless the editor is open, so Release may call it after the exit event already has.
void FieldPresetController::StopEditor() {
    if (!editorOpen) {
        return;
    }
    editorOpen = false;
    if (engine::GameObject* banner = engine::GameObject::Find("BannerPanel")) {
        banner->SetActive(true);
    }
}

void FieldPresetController::OnPlayersLoaded(GameEvents::PlayersLoaded& e) {
    players = e.players;
    fielders.clear();
    // Takes roster entries 5 to 13; a shorter roster gives fewer fielders, and clearing first
    // keeps a second load from piling up.
    for (std::size_t i = kFirstFielder; i < players.size() && fielders.size() < kFielders; ++i) {
        fielders.push_back(players[i]);
    }
}

void FieldPresetController::OnGroundData(GameEvents::GroundDataEvent& e) {
    fourRadius = e.data.fourRadius;
    ground.boundaryLength = e.data.fourRadius;
    ground.yardLength = e.data.doubleRadius;
    ground.batsmanCreaseLine = e.data.batsmanSideCreaseLine;
    // The working copy is in ground units, so a new radius makes it stale and it is rebuilt from
    // the selected layout.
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
    // The highest slot the buttons can reach, which is where stepping wraps around in both
    // directions.
    const int last = manualFieldEnabled ? FieldPresets::kManualSlot : FieldPresets::kPresetCount - 1;
    // Done is handled alone: the other flags in the same event are ignored. Further down the flags
    // are tested one after another, so several can act in one event.
    if (e.doneClicked_FS) {
        Confirm();
        return;
    }
    if (e.miniMapClicked_GS) {
        return;
    }
    if (e.presetBeingUsed_Btn_GS) {
        if (restrictions.powerPlay) {
            // The upper bound is exclusive, so Range gives 0 or 1 and the power play switches
            // between slots 1 and 4 at random, possibly to the one already in use.
            Select(engine::Random::Range(0, 2) == 0 ? 1 : 4);
        } else {
            Select(currentSelectedPreset + 1 > last ? 0 : currentSelectedPreset + 1);
        }
        SaveAndApplyCurrentPreset();
    }
    if (e.manualClicked_FS) {
        Select(FieldPresets::kManualSlot);
        // Allows DragFielder to move fielders; going back to the presets or a confirmed field
        // turns it off.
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

void FieldPresetController::OnFieldPresetChange(GameEvents::FieldPresetChangeEvent& e) {
    ChangeFieldPresetToIndex(e.selectedFieldPreset);
}

// The index is handed over during the event itself, and a request without a callback is ignored.
void FieldPresetController::OnGetCurrentPresetIndex(GameEvents::GetCurrentPresetIndexEvent& e) {
    if (e.callback) {
        e.callback(currentSelectedPreset);
    }
}

// The end of a power play lifts the restriction but keeps the selected slot.
void FieldPresetController::OnPowerPlay(GameEvents::InGameEvents::PowerPlayEvent& e) {
    restrictions.powerPlay = e.PowerPlay;
    if (e.PowerPlay) {
        // Takes effect at the next application.
        Select(2);
    }
}

#ifdef CRICKET_DEVELOPER_TOOLS
void FieldPresetController::OnFieldingEditorUI(GameEvents::FieldingEditorUIEvent& e) {
    // A negative index means no new choice, so the slot picked earlier stays the target of a save.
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
    // Saved under a key of its own per slot, apart from the presets array, so the running match
    // keeps its layouts.
    SaveManager::SetString("FieldSlot" + std::to_string(currentSelectedEditorIndex), text);
    SaveManager::SetInt("FieldPresetSlotDirty", 1);
    engine::Debug::Log("Index :" + std::to_string(currentSelectedEditorIndex));
    engine::Debug::Log("Converted string :" + text);
}
#endif
