/*
 * Connects component names in layout data to the C++ classes that serve them.
 * RegisterHudComponents hands the layout system one factory for each name, and a factory adds its
 * component to the object being built and then applies the optional timing settings. It must run
 * before a layout that uses these names is instantiated.
 */
#include "screens/ingame/panels/hud_components.h"

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/ui/layout_asset.h"
#include "screens/ingame/panels/bat_meter.h"
#include "screens/ingame/panels/batting_meter.h"
#include "screens/ingame/panels/skill_ui.h"
#include "screens/ingame/panels/tap_direction_selection_ui.h"
#include "screens/ingame/panels/timing_meter.h"

namespace BallHud {

namespace {

// The lambda captures nothing: the class is fixed by T at compile time, so each instantiation is a
// separate factory.
template <class T>
void Register(const char* type) {
    engine::ui::LayoutAsset::RegisterComponent(type,
                                               [](engine::GameObject* go, const engine::json::Value& spec,
                                                  engine::ui::LayoutContext&) -> engine::Component* {
                                                   auto* c = go->AddComponent<T>();
                                                   // Chosen at compile time: a class without both
                                                   // fields, such as BatMeter, skips this block, and
                                                   // these keys in its layout entry have no effect.
                                                   if constexpr (requires {
                                                                     c->showTime;
                                                                     c->timedDisable;
                                                                 }) {
                                                       // A value that cannot be read as a number leaves the
                                                       // class's own default, 2 seconds for BattingMeter.
                                                       // Setting the fields after AddComponent is soon
                                                       // enough there, because BattingMeter reads them only
                                                       // when a grade or note arrives.
                                                       if (auto t = spec["showTime"].TryDouble()) {
                                                           c->showTime = static_cast<float>(*t);
                                                       }
                                                       if (auto d = spec["timedDisable"].TryBool()) {
                                                           c->timedDisable = *d;
                                                       }
                                                   }
                                                   return c;
                                               });
}

}  // namespace

void RegisterHudComponents() {
    Register<TapDirectionSelectionUI>("TapDirectionSelectionUI");
    Register<SkillUI>("SkillUI");
    Register<BattingMeter>("BattingMeter");
    Register<TimingMeter>("TimingMeter");
    Register<BatMeter>("BatMeter");
    Register<BatmeterBar>("BatmeterBar");
}

}  // namespace BallHud
