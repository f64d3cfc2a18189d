#pragma once

// A person who wants on with the match skips every replay the match flow shows him: as the
// replay state's replay starts he presses the skip button. The match screens have no skip
// button for replays yet, so this raises what that button raises, at the end of the frame the
// replay started in. The replays' own tests play them through.
#include <vector>

#include "engine/core/application.h"
#include "foundation/bus/event_manager.h"
#include "match/core/flag_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"

namespace game_tests {

class ReplaySkipper {
public:
    ReplaySkipper() = default;
    ReplaySkipper(const ReplaySkipper&) = delete;
    ReplaySkipper& operator=(const ReplaySkipper&) = delete;
    ~ReplaySkipper() { Detach(); }
    // Listens and skips by itself, every frame, until he goes.
    void Attach() {
        attached = {
            engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [this] { Listen(); }),
            engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [this] { Frame(); })};
    }
    void Detach() {
        for (int id : attached) {
            engine::Application::RemoveFrameCallback(id);
        }
        attached.clear();
        heard.Reset();
    }
    // Each frame: the game's bus may have been made anew since the last.
    void Listen() {
        heard.Reset();
        heard += EventManager::Instance().Subscribe<GameEvents::InGameStateEvent>(
            [this](GameEvents::InGameStateEvent& e) {
                if (e.operation == GameConsts::StateOperation::Enter) {
                    inReplay = e.stateType == GameConsts::InGameStateType::Replay;
                }
            });
        heard += EventManager::Instance().Subscribe<GameEvents::InGameEvents::InitiateReplayEvent>(
            [this](GameEvents::InGameEvents::InitiateReplayEvent& e) {
                pending = pending || (inReplay && e.replayType != watches);
            });
    }
    void Frame() {
        if (pending) {
            pending = false;
            ++skips;
            EventManager::Instance().TriggerEvent(GameEvents::SkipCutsceneEvent(false, true));
        }
    }
    int skips = 0;
    // A replay kind he watches through (none when negative).
    int watches = -1;

private:
    std::vector<int> attached;
    bool inReplay = false;
    bool pending = false;
    EventManager::Subscriptions heard;
};

}  // namespace game_tests
