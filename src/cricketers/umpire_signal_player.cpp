/*
 * Runs the umpire-decision cutscene by having the match umpire give the signal. OnPlay finds him
 * through the event bus and starts the signal; the playing flag then stays set until his
 * UmpireQuitEvent arrives, when End announces that the cutscene is over. A skip only shortens the
 * signal, so it ends along the same path.
 */
#include "cricketers/umpire_signal_player.h"

#include <any>

#include "cricketers/actor_events.h"
#include "cricketers/i_actor.h"
#include "cricketers/umpire.h"
#include "foundation/bus/utils.h"
#include "match/core/match_state_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"

namespace {
UmpireSignalPlayer*& Live() {
    // Returned by reference so that Initialize and Release can assign the one shared pointer.
    static UmpireSignalPlayer* live = nullptr;
    return live;
}
}  // namespace

UmpireSignalPlayer* UmpireSignalPlayer::Current() {
    return Live();
}

void UmpireSignalPlayer::Initialize() {
    Live() = this;
    RegisterEvents();
}

void UmpireSignalPlayer::Release() {
    UnRegisterEvents();
    // Another player may have been initialised since; its registration must survive this one's
    // release.
    if (Live() == this) {
        Live() = nullptr;
    }
}

void UmpireSignalPlayer::RegisterEvents() {
    using C = UmpireSignalPlayer;
    subscriptions =
        EventManager::Instance().Subscribe<&C::OnPlay, &C::OnDuration, &C::OnSkip, &C::OnQuit>(this);
}

void UmpireSignalPlayer::UnRegisterEvents() {
    subscriptions.Reset();
}

Umpire* UmpireSignalPlayer::FindUmpire() const {
    IActor* found = nullptr;
    // The callback writes to a local variable, so the answer has to come before this call returns.
    // With no answer, found stays null and the cast gives null.
    Utils::EventAsync(GameEvents::GetActorForActorType(GameConsts::CricketerType::Umpire,
                                                       [&found](IActor* actor) { found = actor; }));
    return dynamic_cast<Umpire*>(found);
}

void UmpireSignalPlayer::OnPlay(GameEvents::PlayCutsceneEvent& e) {
    if (e.cutsceneType != GameConsts::CutSceneType::UmpireDecision) {
        return;
    }
    // Stays -1 when the first parameter is absent or not an int, which the test below treats as
    // nothing to play. The type is checked first because any_cast throws on a mismatch.
    int decision = -1;
    if (!e.parameters.empty() && e.parameters.front().type() == typeid(int)) {
        decision = std::any_cast<int>(e.parameters.front());
    }
    Umpire* umpire = FindUmpire();
    playing = umpire != nullptr && decision >= 0 &&
              umpire->PlaySignal(static_cast<GameConsts::UmpireDecision>(decision));
    if (!playing) {
        // Nobody to signal it: the cutscene ends at once.
        Utils::EventSync(GameEvents::CutsceneEndedEvent(GameConsts::CutSceneType::UmpireDecision));
        return;
    }
    ++signalsPlayed;
}

void UmpireSignalPlayer::OnDuration(GameEvents::GetCutsceneDurationEvent& e) {
    if (e.cutsceneType == GameConsts::CutSceneType::UmpireDecision && e.callback) {
        // Given in milliseconds: 4 seconds become 4000.
        e.callback(kLongestSignalSeconds * 1000.0f);
    }
}

void UmpireSignalPlayer::OnSkip(GameEvents::SkipCutsceneEvent& e) {
    if (playing && e.BtnPressed) {
        if (Umpire* umpire = FindUmpire()) {
            // The playing flag stays set here; the quit event that follows the skip clears it and
            // ends the cutscene.
            umpire->SkipSignal();
        }
    }
}

void UmpireSignalPlayer::OnQuit(GameEvents::UmpireQuitEvent&) {
    // A signal started by someone else also raises this event, and must not end a cutscene that is
    // not playing.
    if (playing) {
        End();
    }
}

void UmpireSignalPlayer::End() {
    playing = false;
    Utils::EventAsync(GameEvents::CutsceneEndedEvent(GameConsts::CutSceneType::UmpireDecision));
}
