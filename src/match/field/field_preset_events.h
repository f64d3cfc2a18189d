#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ball/records/mechanics_events.h"
#include "foundation/bus/event_manager.h"
#include "match/field/field_preset.h"

// What the field presets and the manual field editor exchange with the player manager and the
// field-setting screens.
namespace GameEvents {

// Places the nine fielders: fielder i at (boundaryRadius x, 0, boundaryRadius z) of the layout,
// x negated for a left-handed striker (the player manager does the placing).
class ApplyFielderPositionsEvent : public EventManager::GameEvent {
    GAME_EVENT(ApplyFielderPositionsEvent)
public:
    ApplyFielderPositionsEvent(FieldPreset layout, float radius)
        : preset(std::move(layout)), boundaryRadius(radius) {}
    FieldPreset preset;
    float boundaryRadius;
};

// The name of the selected layout, for the field screens.
class UpdateCurrentPresetString : public EventManager::GameEvent {
    GAME_EVENT(UpdateCurrentPresetString)
public:
    explicit UpdateCurrentPresetString(std::string name) : presetName(std::move(name)) {}
    std::string presetName;
};

// A rule message of the manual editor; the empty text hides it.
class ManualFieldingErrorDisplay : public EventManager::GameEvent {
    GAME_EVENT(ManualFieldingErrorDisplay)
public:
    explicit ManualFieldingErrorDisplay(std::string text) : message(std::move(text)) {}
    std::string message;
};

// FieldPresetChangeEvent and GetCurrentPresetIndexEvent are the bowling system's, in
// ball/records/mechanics_events.h.

enum class FieldStateEventType { OnInitialze = 0, OnEnalbe = 1, OnDisable = 2, OnDestroy = 3 };

// The field-setting screen's life cycle.
class FieldStateUIEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldStateUIEvent)
public:
    explicit FieldStateUIEvent(FieldStateEventType type) : eventType(type) {}
    FieldStateEventType eventType;
};

// The HUD minimap: 1 created, 2 shown.
class MiniMapEvent : public EventManager::GameEvent {
    GAME_EVENT(MiniMapEvent)
public:
    explicit MiniMapEvent(int type) : eventType(type) {}
    int eventType;
};

// The preset authoring tool (developer builds only).
class FieldingEditorUIEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldingEditorUIEvent)
public:
    int currentSelectedPresetIndex = -1;
    bool savePresetClicked = false;
};

}  // namespace GameEvents
