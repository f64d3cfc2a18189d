#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/timeline/playable_behaviour.h"
#include "engine/timeline/timeline_asset.h"

namespace engine {

enum class PlayState { Paused = 0, Playing = 1 };
// What happens at the end: Hold stays on the last frame (still playing), Loop wraps, None stops.
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { GameTime = 0, UnscaledGameTime = 1, Manual = 2 };

struct PlayableBinding {
    std::string streamName;
    TimelineTrackKind kind = TimelineTrackKind::Custom;
};

// Plays a TimelineAsset: evaluated once per frame in the animation phase (before animators, so a
// state it starts is evaluated the same frame). Tracks are bound by stream name to scene objects,
// animators or cameras; a track with no binding falls back to the scene object named in the asset.
class PlayableDirector : public Behaviour {
public:
    PlayableDirector();
    PlayableDirector(const PlayableDirector& other);
    ~PlayableDirector() override;

    // Replacing the asset of a playing director stops the old timeline first (stopped fires).
    void SetAsset(std::shared_ptr<const TimelineAsset> asset);
    const TimelineAsset* playableAsset() const { return asset_.get(); }

    // Starts from `time` (0 after a stop); resumes when paused; nothing when already playing.
    void Play();
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Pause();
    void Resume();
    // Ends playback: clips leave, custom behaviours get OnGraphStop, activation tracks apply their
    // post-playback state, time returns to 0, then stopped fires once. Nothing when not playing.
    void Stop();
    // Applies the current time without advancing it.
    void Evaluate();

    double time() const { return time_; }
    void SetTime(double seconds);
    double duration() const { return asset_ ? asset_->duration : 0.0; }
    PlayState state() const { return playing_ && !paused_ ? PlayState::Playing : PlayState::Paused; }
    bool isPlaying() const { return playing_; }
    // Root playback speed: 0 holds the play head, 8 fast-forwards.
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    bool playOnAwake = false;

    std::vector<PlayableBinding> outputs() const;
    void SetGenericBinding(std::string_view streamName, Object* value);
    Object* GetGenericBinding(std::string_view streamName) const;

    using Listener = std::function<void(PlayableDirector&)>;
    int AddPlayedListener(Listener listener);
    int AddStoppedListener(Listener listener);
    using SignalListener = std::function<void(const std::string& signal, Object* boundObject)>;
    int AddSignalListener(SignalListener listener);
    void RemoveListener(int id);

    // Audio tracks report clip starts and ends here (silent when nothing is set).
    using AudioHandler = std::function<void(Object* boundObject, const TimelineClip& clip, bool start)>;
    void SetAudioHandler(AudioHandler handler) { audioHandler_ = std::move(handler); }

    // One frame of dt seconds (scaled or unscaled as the frame driver chooses).
    void Tick(float deltaTime);

    void Awake() override;
    void OnDestroy() override;

private:
    struct TrackRuntime {
        Ref<Object> fallback;
        int activeClip = -1;
        int activationState = -1;  // -1 unknown, 0 inactive, 1 active
        bool initialActive = false;
        bool hadObject = false;
        std::vector<std::unique_ptr<PlayableBehaviour>> behaviours;  // per clip (custom tracks)
        std::vector<bool> inside;                                    // per clip
    };
    Object* Binding(size_t track) const;
    void Build();
    // Processes the play head moving over [from, to); dt is the frame's timeline step.
    bool Process(double from, double to, float dt);
    void Notify(std::vector<std::pair<int, Listener>>& listeners);

    std::shared_ptr<const TimelineAsset> asset_;
    std::map<std::string, Ref<Object>, std::less<>> bindings_;
    std::vector<TrackRuntime> runtime_;
    std::vector<std::pair<int, Listener>> played_;
    std::vector<std::pair<int, Listener>> stopped_;
    std::vector<std::pair<int, SignalListener>> signals_;
    AudioHandler audioHandler_;
    int nextListenerId_ = 1;
    double time_ = 0.0;
    float speed_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    int generation_ = 0;  // bumped by every start and stop; stale processing bails out
};

}  // namespace engine
