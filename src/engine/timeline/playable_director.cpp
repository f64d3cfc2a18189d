/*
 * Moves each live director's play head along its timeline and turns that movement into effects on
 * bound objects. A frame callback runs TickDirectors, which calls Tick on each enabled director;
 * Tick computes the new time and hands the covered span to Process, which walks the tracks. Play
 * first calls Build to create one runtime_ entry per asset track, at the same index, and Stop
 * takes those entries away again. Callbacks can stop or restart a director while it is being
 * processed, so Play and Stop bump generation_, and code that sees a changed value gives up its
 * pass.
 */
#include "engine/timeline/playable_director.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

// Live directors in creation order; entries of destroyed ones are nulled and swept after a tick.
std::vector<PlayableDirector*>& Directors() {
    // Function-local, so the list is constructed by the first director that registers, whatever
    // the initialization order of other globals.
    static std::vector<PlayableDirector*> directors;
    return directors;
}

void TickDirectors() {
    auto& list = Directors();
    // Walks by index because a callback may create a director, and the push_back could reallocate
    // the vector under an iterator.
    for (size_t i = 0; i < list.size(); ++i) {  // directors made during the tick wait a frame
        PlayableDirector* director = list[i];
        // A null entry is a director destroyed earlier, possibly during this very loop. Manual
        // directors are skipped here and move only when their owner calls Tick.
        if (!director || !director->isActiveAndEnabled() ||
            director->timeUpdateMode == DirectorUpdateMode::Manual) {
            continue;
        }
        director->Tick(director->timeUpdateMode == DirectorUpdateMode::UnscaledGameTime
                           ? Time::unscaledDeltaTime()
                           : Time::deltaTime());
    }
    // Compacts only after the loop, since erasing inside it would shift the indexes still to be
    // visited.
    std::erase(list, nullptr);
}

void RegisterDirector(PlayableDirector* director) {
    // Before animators (order 0), so a state a timeline starts is evaluated in the same frame.
    static const int tick = Application::AddFrameCallback(
        FramePhase::Animation, [] { TickDirectors(); }, -10);
    (void)tick;
    Directors().push_back(director);
}

// Accepts a game object or one of its components, so a binding may hold either. A null or other
// object gives null, because dynamic_cast of null is null.
GameObject* GameObjectOf(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        return go;
    }
    if (auto* component = dynamic_cast<Component*>(object)) {
        return component->gameObject();
    }
    return nullptr;
}

// Prefers the bound animator itself; otherwise takes the one on the bound object's game object,
// and null when there is none.
Animator* AnimatorOf(Object* object) {
    if (auto* animator = dynamic_cast<Animator*>(object)) {
        return animator;
    }
    GameObject* go = GameObjectOf(object);
    return go ? go->GetComponent<Animator>() : nullptr;
}

// Timeline props are often inactive until their track shows them, so the fallback lookup by name
// includes inactive objects (first in scene and hierarchy order).
GameObject* FindByNameIncludingInactive(std::string_view name) {
    for (Transform* t : Object::FindObjectsOfType<Transform>(/*includeInactive=*/true)) {
        if (t->gameObject() && t->gameObject()->name() == name) {
            return t->gameObject();
        }
    }
    return nullptr;
}

// Returns the clip index covering t, or -1 in a gap. The range is half-open: with clips [0, 1) and
// [1, 2), t = 1 gives index 1, so back-to-back clips never both match.
int ClipAt(const TimelineTrack& track, double t) {
    int found = -1;
    for (size_t i = 0; i < track.clips.size(); ++i) {
        if (track.clips[i].start <= t && t < track.clips[i].end()) {
            found = static_cast<int>(i);  // the latest-starting clip wins where clips overlap
        }
    }
    return found;
}

// A named state is played directly. Without one, the controller layer is searched for the first
// state that uses the wanted clip, and that state is played by its hash. No controller, a layer
// out of range or no matching state ends in the error log and leaves the animator alone.
void PlayOnAnimator(Animator& animator, const TimelineClip& clip, const std::string& track) {
    if (!clip.state.empty()) {
        animator.Play(clip.state, clip.layer, clip.offset);
        return;
    }
    const AnimatorController* controller = animator.runtimeAnimatorController();
    if (controller && clip.layer >= 0 && clip.layer < static_cast<int>(controller->layers.size())) {
        for (const AnimatorState& state : controller->layers[clip.layer].states) {
            if (state.clipName == clip.clip) {
                animator.Play(state.nameHash, clip.layer, clip.offset);
                return;
            }
        }
    }
    Debug::LogError("PlayableDirector: track \"" + track + "\" found no state playing clip \"" + clip.clip +
                    "\"");
}

}  // namespace

PlayableDirector::PlayableDirector() {
    RegisterDirector(this);
}

// A copy takes the asset, settings and bindings, not the playback.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      extrapolationMode(other.extrapolationMode),
      timeUpdateMode(other.timeUpdateMode),
      playOnAwake(other.playOnAwake),
      asset_(other.asset_),
      bindings_(other.bindings_),
      speed_(other.speed_) {
    // The list holds addresses, so a copy needs its own entry to be ticked.
    RegisterDirector(this);
}

PlayableDirector::~PlayableDirector() {
    auto& list = Directors();
    // Nulls the entry instead of erasing it: a director can die while TickDirectors is walking the
    // list, and the positions must not move.
    std::replace(list.begin(), list.end(), this, static_cast<PlayableDirector*>(nullptr));
}

void PlayableDirector::Awake() {
    // A missing asset is passed over silently here, while an explicit Play logs an error.
    if (playOnAwake && asset_) {
        Play();
    }
}

void PlayableDirector::OnDestroy() {
    // The graph ends with the director; listeners are not told, their owners may be going too.
    played_.clear();
    stopped_.clear();
    signals_.clear();
    // Runs after the listeners are cleared, so behaviours, audio and activation tracks still get
    // their ending but no stopped listener is called.
    Stop();
}

void PlayableDirector::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
    // Setting the same asset again leaves playback and time untouched.
    if (asset == asset_) {
        return;
    }
    // Must come before the swap: Stop matches runtime entries to the tracks of the old asset by
    // index, and stopped listeners still see that asset.
    Stop();
    asset_ = std::move(asset);
    // Stop returns early when nothing is playing, so a time set beforehand with SetTime has to be
    // cleared here.
    time_ = 0.0;
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    SetAsset(std::move(asset));
    Play();
}

// Rebuilds the per-track state for the current asset. The entries run parallel to asset_->tracks,
// and behaviours and inside run parallel to a track's clips; Process and Stop index them on that
// basis.
void PlayableDirector::Build() {
    runtime_.clear();
    runtime_.resize(asset_->tracks.size());
    for (size_t i = 0; i < asset_->tracks.size(); ++i) {
        const TimelineTrack& track = asset_->tracks[i];
        TrackRuntime& rt = runtime_[i];
        // Only a track without a binding entry gets the lookup by name. An entry that holds null
        // still counts as bound and suppresses the fallback.
        if (!track.defaultBinding.empty() && bindings_.find(track.name) == bindings_.end()) {
            rt.fallback = FindByNameIncludingInactive(track.defaultBinding);
        }
        rt.inside.assign(track.clips.size(), false);
        if (track.kind == TimelineTrackKind::Custom) {
            for (const TimelineClip& clip : track.clips) {
                std::unique_ptr<PlayableBehaviour> behaviour;
                if (auto clipAsset = PlayableAssetRegistry::Create(track.clipType)) {
                    clipAsset->Configure(clip.fields);
                    behaviour = clipAsset->CreatePlayable();
                } else {
                    Debug::LogError("PlayableDirector: unknown clip type \"" + track.clipType +
                                    "\" on track \"" + track.name + "\"");
                }
                if (behaviour) {
                    behaviour->director = this;
                    behaviour->clipDuration = clip.duration;
                }
                // Pushed even when null, after an unknown clip type, so that index c keeps meaning
                // clip c.
                rt.behaviours.push_back(std::move(behaviour));
            }
        }
        if (track.kind == TimelineTrackKind::Activation) {
            // Binding reads this track's fallback, so that has to be resolved first. The active
            // flag is captured before the first Process changes it, for Revert in Stop.
            if (GameObject* go = GameObjectOf(Binding(i))) {
                rt.hadObject = true;
                rt.initialActive = go->activeSelf();
            }
        }
    }
}

void PlayableDirector::Play() {
    if (!asset_) {
        Debug::LogError("PlayableDirector: there is no timeline to play");
        return;
    }
    // Already playing: a call only lifts a pause and does not rebuild or notify.
    if (playing_) {
        paused_ = false;
        return;
    }
    Build();
    playing_ = true;
    paused_ = false;
    // Remembers this start, so that a later mismatch shows that a callback has stopped or
    // restarted the director.
    const int generation = ++generation_;
    for (TrackRuntime& rt : runtime_) {
        for (auto& behaviour : rt.behaviours) {
            if (behaviour) {
                behaviour->OnGraphStart();
            }
        }
    }
    if (generation != generation_) {
        return;
    }
    Notify(played_);
    // A played listener may have stopped or restarted the director, and then this start must not
    // evaluate. Otherwise the starting pose is applied at once. The span is empty, so a marker at
    // the start time waits for the first Tick.
    if (generation == generation_ && playing_) {
        Process(time_, time_, 0.0f);
    }
}

void PlayableDirector::Pause() {
    if (playing_) {
        paused_ = true;
    }
}

void PlayableDirector::Resume() {
    if (playing_) {
        paused_ = false;
    }
}

void PlayableDirector::SetSpeed(float speed) {
    // Negative, infinite and NaN speeds all become 0, so the play head never runs backwards.
    speed_ = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
}

void PlayableDirector::SetTime(double seconds) {
    // Clamps to the timeline, and without an asset the duration is 0, so the time becomes 0.
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, duration()) : 0.0;
    if (playing_) {
        // An empty span: tracks jump to the new time, but markers between the old and new time do
        // not fire.
        Process(time_, time_, 0.0f);
    }
}

void PlayableDirector::Evaluate() {
    if (playing_) {
        Process(time_, time_, 0.0f);
    }
}

void PlayableDirector::Stop() {
    if (!playing_) {
        return;
    }
    // Cleared before any callback runs, so a nested Stop returns at once; the new generation makes
    // a Process further up the stack bail out.
    playing_ = false;
    paused_ = false;
    ++generation_;
    // Taken into a local so that the callbacks below work on state that a new Play would not
    // overwrite.
    std::vector<TrackRuntime> runtime = std::move(runtime_);
    runtime_.clear();
    for (size_t i = 0; i < runtime.size() && asset_ && i < asset_->tracks.size(); ++i) {
        const TimelineTrack& track = asset_->tracks[i];
        TrackRuntime& rt = runtime[i];
        // Repeats the lookup of Binding, which would find no fallback now that runtime_ is empty.
        Object* bound =
            bindings_.count(track.name) ? bindings_.find(track.name)->second.Get() : rt.fallback.Get();
        for (size_t c = 0; c < rt.behaviours.size(); ++c) {
            // Only clips the play head is inside get the pause call, which pairs it with an
            // earlier OnBehaviourPlay and puts it before OnGraphStop.
            if (rt.behaviours[c] && rt.inside[c]) {
                rt.behaviours[c]->OnBehaviourPause();
            }
        }
        for (auto& behaviour : rt.behaviours) {
            if (behaviour) {
                behaviour->OnGraphStop();
            }
        }
        // Ends the sound that is still running; a track between clips has activeClip -1 and
        // reports nothing.
        if (track.kind == TimelineTrackKind::Audio && rt.activeClip >= 0 && audioHandler_) {
            audioHandler_(bound, track.clips[rt.activeClip], false);
        }
        if (track.kind == TimelineTrackKind::Activation) {
            if (GameObject* go = GameObjectOf(bound)) {
                switch (track.postPlayback) {
                    case ActivationPostPlayback::Revert:
                        // Without an object at Build time there is no recorded state, and
                        // initialActive would be just its default.
                        if (rt.hadObject)
                            go->SetActive(rt.initialActive);
                        break;
                    case ActivationPostPlayback::Active:
                        go->SetActive(true);
                        break;
                    case ActivationPostPlayback::Inactive:
                        go->SetActive(false);
                        break;
                    case ActivationPostPlayback::LeaveAsIs:
                        break;
                }
            }
        }
    }
    // Reset before the listeners run, so one that calls Play starts from the beginning.
    time_ = 0.0;
    Notify(stopped_);
}

void PlayableDirector::Tick(float deltaTime) {
    if (!playing_ || paused_ || !asset_) {
        return;
    }
    // Timeline step: a frame of 0.25 s at speed 8 gives 2 s. Negative or non-finite frame times
    // count as 0.
    const float dt = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) * speed_ : 0.0f;
    const double end = duration();
    const double next = time_ + dt;
    if (next < end) {
        const double from = time_;
        time_ = next;
        Process(from, next, dt);
        return;
    }
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold: {
            const double from = time_;
            // After the first frame at the end, from equals end, so the span is empty and markers
            // do not fire again.
            time_ = end;
            Process(from, end, dt);
            return;
        }
        case DirectorWrapMode::Loop: {
            const double from = time_;
            // With an end of 1, a step from 0.75 to 1.25 leaves the time at 0.25. The check for 0
            // avoids fmod by zero, which gives NaN.
            time_ = end > 0.0 ? std::fmod(next, end) : 0.0;
            // The lap is finished first, then the start of the next one is processed up to the
            // wrapped time. The second pass gets dt 0 because the first has already delivered the
            // whole step.
            if (Process(from, end, dt) && playing_) {
                Process(0.0, time_, 0.0f);
            }
            return;
        }
        case DirectorWrapMode::None: {
            const double from = time_;
            time_ = end;
            // False means a callback has already stopped or restarted the director; stopping here
            // would then end the new playback.
            if (Process(from, end, dt)) {
                Stop();
            }
            return;
        }
    }
}

// An explicit entry wins even when its object is null; the fallback exists only while runtime_ is
// built.
Object* PlayableDirector::Binding(size_t track) const {
    const TimelineTrack& t = asset_->tracks[track];
    auto it = bindings_.find(t.name);
    if (it != bindings_.end()) {
        return it->second.Get();
    }
    return track < runtime_.size() ? runtime_[track].fallback.Get() : nullptr;
}

// Clips are judged at `to` alone, while signal markers look at the whole span. Returns false as
// soon as a callback has stopped or restarted the director, because runtime_ has then been
// replaced and rt must not be used again.
bool PlayableDirector::Process(double from, double to, float dt) {
    const int generation = generation_;
    auto stale = [&] { return generation != generation_; };
    for (size_t i = 0; i < asset_->tracks.size() && i < runtime_.size(); ++i) {
        const TimelineTrack& track = asset_->tracks[i];
        if (track.muted) {
            continue;
        }
        Object* bound = Binding(i);
        TrackRuntime& rt = runtime_[i];
        switch (track.kind) {
            case TimelineTrackKind::Activation: {
                const int active = ClipAt(track, to) >= 0 ? 1 : 0;
                // SetActive is called only on a change, and the initial -1 forces the first one.
                // Without an object nothing is recorded, so one bound later still gets the current
                // state.
                if (GameObject* go = GameObjectOf(bound); go && active != rt.activationState) {
                    rt.activationState = active;
                    go->SetActive(active == 1);
                }
                break;
            }
            case TimelineTrackKind::Animation:
            case TimelineTrackKind::Camera: {
                const int clip = ClipAt(track, to);
                if (clip != rt.activeClip) {
                    rt.activeClip = clip;
                    Animator* animator = AnimatorOf(bound);
                    // Entering a gap plays nothing, so the animator carries on with its last
                    // state.
                    if (clip >= 0 && animator) {
                        PlayOnAnimator(*animator, track.clips[clip], track.name);
                    }
                }
                break;
            }
            case TimelineTrackKind::Audio: {
                const int clip = ClipAt(track, to);
                if (clip != rt.activeClip) {
                    const int old = rt.activeClip;
                    rt.activeClip = clip;
                    if (audioHandler_ && old >= 0) {
                        // The old clip ends before the new one starts, and the start is dropped if
                        // this call stopped the director.
                        audioHandler_(bound, track.clips[old], false);
                    }
                    if (audioHandler_ && clip >= 0 && !stale()) {
                        audioHandler_(bound, track.clips[clip], true);
                    }
                }
                break;
            }
            case TimelineTrackKind::Signal:
                // A marker fires once when the play head passes it: [from, to).
                for (const TimelineClip& marker : track.clips) {
                    if (from <= marker.start && marker.start < to) {
                        // A copy per marker lets a listener add or remove listeners safely for the
                        // iteration; the change counts from the next marker.
                        const auto listeners = signals_;
                        for (const auto& [id, listener] : listeners) {
                            listener(marker.signal, bound);
                            if (stale()) {
                                return false;
                            }
                        }
                    }
                }
                break;
            case TimelineTrackKind::Custom:
                for (size_t c = 0; c < track.clips.size(); ++c) {
                    PlayableBehaviour* behaviour = rt.behaviours[c].get();
                    const TimelineClip& clip = track.clips[c];
                    const bool inside = clip.start <= to && to < clip.end();
                    if (!behaviour) {
                        continue;
                    }
                    // Set before the callbacks so they can read it: 0 ahead of the clip, its full
                    // duration once past it.
                    behaviour->localTime = std::clamp(to - clip.start, 0.0, clip.duration);
                    // The flag flips before the call, so each entry and exit is reported once. An
                    // entered clip also gets its first ProcessFrame in the same pass.
                    if (inside && !rt.inside[c]) {
                        rt.inside[c] = true;
                        behaviour->OnBehaviourPlay();
                    } else if (!inside && rt.inside[c]) {
                        rt.inside[c] = false;
                        behaviour->OnBehaviourPause();
                    }
                    if (stale()) {
                        return false;
                    }
                    if (inside) {
                        behaviour->ProcessFrame(dt, bound);
                        if (stale()) {
                            return false;
                        }
                    }
                }
                break;
        }
        if (stale()) {
            return false;
        }
    }
    return true;
}

void PlayableDirector::Notify(std::vector<std::pair<int, Listener>>& listeners) {
    // Iterates over a copy because listeners may add or remove entries; one removed during the
    // round is still called this time.
    const auto snapshot = listeners;
    for (const auto& [id, listener] : snapshot) {
        listener(*this);
    }
}

std::vector<PlayableBinding> PlayableDirector::outputs() const {
    std::vector<PlayableBinding> list;
    if (asset_) {
        for (const TimelineTrack& track : asset_->tracks) {
            list.push_back({track.name, track.kind});
        }
    }
    return list;
}

void PlayableDirector::SetGenericBinding(std::string_view streamName, Object* value) {
    // Replaces an earlier binding of that name. Process looks bindings up on every pass, so a
    // change during playback is seen on the next one.
    bindings_[std::string(streamName)] = value;
}

Object* PlayableDirector::GetGenericBinding(std::string_view streamName) const {
    auto it = bindings_.find(streamName);
    if (it != bindings_.end()) {
        return it->second.Get();
    }
    if (asset_) {
        for (size_t i = 0; i < asset_->tracks.size(); ++i) {
            if (asset_->tracks[i].name == streamName) {
                // The fallback is resolved by Build, so before Play an unbound track gives null
                // even if the asset names an object.
                return i < runtime_.size() ? runtime_[i].fallback.Get() : nullptr;
            }
        }
    }
    return nullptr;
}

int PlayableDirector::AddPlayedListener(Listener listener) {
    // All three kinds of listener draw ids from one counter, which is what lets RemoveListener
    // take a bare id.
    played_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

int PlayableDirector::AddStoppedListener(Listener listener) {
    stopped_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

int PlayableDirector::AddSignalListener(SignalListener listener) {
    signals_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void PlayableDirector::RemoveListener(int id) {
    // An id sits in at most one of the lists, so the other two calls find nothing; an unknown id
    // is ignored.
    std::erase_if(played_, [id](const auto& e) { return e.first == id; });
    std::erase_if(stopped_, [id](const auto& e) { return e.first == id; });
    std::erase_if(signals_, [id](const auto& e) { return e.first == id; });
}

}  // namespace engine
