#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/asset_fields.h"

namespace engine {

class Object;
class PlayableDirector;

// The per-clip logic of a custom timeline track. The director creates one per clip when the
// timeline starts playing (PlayableAsset::CreatePlayable), and calls:
//   OnGraphStart      when the timeline starts playing
//   OnBehaviourPlay   when the play head enters the clip
//   ProcessFrame      every frame while the play head is inside the clip (dt 0 at speed 0)
//   OnBehaviourPause  when the play head leaves the clip (or the timeline stops inside it)
//   OnGraphStop       when the timeline stops
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart() {}
    virtual void OnGraphStop() {}
    virtual void OnBehaviourPlay() {}
    virtual void OnBehaviourPause() {}
    virtual void ProcessFrame(float deltaTime, Object* boundObject) { (void)deltaTime, (void)boundObject; }

    // Set by the director before each call.
    double localTime = 0.0;  // seconds into the clip
    double clipDuration = 0.0;
    PlayableDirector* director = nullptr;
};

// A custom clip's asset: content fields in, a behaviour out.
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    virtual void Configure(const AssetFields& fields) { (void)fields; }
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable() = 0;
};

// Clip class name (a custom track's "clipType") to factory.
class PlayableAssetRegistry {
public:
    using Factory = std::function<std::unique_ptr<PlayableAsset>()>;
    static void Register(std::string className, Factory factory);
    static void Unregister(std::string_view className);
    static std::unique_ptr<PlayableAsset> Create(std::string_view className);
};

template <class Asset>
void RegisterPlayableAsset(std::string className) {
    PlayableAssetRegistry::Register(std::move(className), [] { return std::make_unique<Asset>(); });
}

// For clips whose behaviour needs only the clip's fields: the behaviour type has a
// `void Configure(const AssetFields&)` and is its own asset.
template <class Behaviour>
void RegisterPlayableBehaviour(std::string className) {
    struct Asset : PlayableAsset {
        AssetFields fields;
        void Configure(const AssetFields& f) override { fields = f; }
        std::unique_ptr<PlayableBehaviour> CreatePlayable() override {
            auto behaviour = std::make_unique<Behaviour>();
            behaviour->Configure(fields);
            return behaviour;
        }
    };
    RegisterPlayableAsset<Asset>(std::move(className));
}

}  // namespace engine
