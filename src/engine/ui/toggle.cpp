/*
 * Keeps on/off controls and the groups that make them exclusive in step. A toggle changes state in
 * Set, which asks its group to switch the other members off before its own effect and listeners
 * run. Membership follows enabling: a toggle registers in OnEnable and leaves in OnDisable, while
 * group_ remembers where to return. The group holds plain pointers in order of registration, and
 * that order decides which toggle counts as first.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/widget_find.h"

namespace engine::ui {

// Toggle ---------------------------------------------------------------------------------------

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) {
        return;
    }
    // Stored before the group is consulted. The others are switched off through this same method,
    // and each would switch itself back on if AnyTogglesOn did not already see this one as on.
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The second case is the last member going off where that is not allowed: its state is put
        // back to on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    SetToggleGroup(group, true);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMemberValue) {
    // Leaving first also covers rejoining the same group, as OnEnable does; the toggle then moves
    // to the end of the member list.
    if (ToggleGroup* old = group_.Get()) {
        old->UnregisterToggle(this);
    }
    // False keeps group_ untouched, so OnDisable can leave with a null group and OnEnable can
    // still find the way back.
    if (setMemberValue) {
        group_ = group;
    }
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins over the members already on, which are switched off
        // and notify.
        if (isOn_) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect(true);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.Get()) {
        g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) {
        return;
    }
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

bool Toggle::Click() {
    return ui::Click(gameObject());
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Passes the remembered group to register again after OnDisable or cloning.
    SetToggleGroup(group_.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    group_.Remap(map);
    graphic_.Remap(map);
    onValueChanged.RemapPersistentCalls(map);
}

// ToggleGroup ----------------------------------------------------------------------------------

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (!toggle || std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        Debug::LogError("Toggle '" + (toggle ? toggle->name() : std::string("null")) +
                        "' is not part of ToggleGroup '" + name() + "'");
        return;
    }
    // Switching a toggle off may run listeners that disable or destroy others and so change
    // toggles_; the loop therefore walks a separate list of Refs and skips those that have gone.
    std::vector<Ref<Toggle>> others;
    for (Toggle* t : toggles_) {
        if (t != toggle) {
            others.emplace_back(t);
        }
    }
    for (auto& ref : others) {
        if (Toggle* t = ref.Get()) {
            if (sendCallback) {
                t->SetIsOn(false);
            } else {
                t->SetIsOnWithoutNotify(false);
            }
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        toggles_.push_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_) {
        if (t->isOn()) {
            out.push_back(t);
        }
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->isOn()) {
            return t;
        }
    }
    return nullptr;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        Toggle* first = toggles_.front();
        first->SetIsOn(true);
        NotifyToggleOn(first);
    }
    // Extra members are switched off while the first stays on, so the rule against switching off
    // the last one does not hold them back.
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* t : on) {
            if (t != first) {
                t->SetIsOn(false);
            }
        }
    }
}

}  // namespace engine::ui
