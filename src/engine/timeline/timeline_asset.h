#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/asset_fields.h"

namespace engine {

enum class TimelineTrackKind { Activation, Animation, Audio, Signal, Camera, Custom };

// What an activation track leaves its object as when the timeline stops.
enum class ActivationPostPlayback { Revert, Active, Inactive, LeaveAsIs };

struct TimelineClip {
    std::string name;
    double start = 0.0;     // seconds on the timeline
    double duration = 0.0;  // 0 for signal markers
    // Animation and camera tracks: the state to play on the bound animator (or the first state
    // that plays `clip`), on `layer`, from `offset` (normalized).
    std::string state;
    std::string clip;
    int layer = 0;
    float offset = 0.0f;
    std::string audio;   // audio tracks: the audio clip's resource name
    std::string signal;  // signal tracks: the signal's name
    AssetFields fields;  // custom tracks: the clip asset's settings

    double end() const { return start + duration; }
};

struct TimelineTrack {
    std::string name;  // the output's stream name; bindings are made by it
    TimelineTrackKind kind = TimelineTrackKind::Custom;
    std::string clipType;  // custom tracks: class name in the playable asset registry
    // Scene object name used when nothing was bound by SetGenericBinding.
    std::string defaultBinding;
    bool muted = false;
    ActivationPostPlayback postPlayback = ActivationPostPlayback::Revert;
    std::vector<TimelineClip> clips;  // sorted by start
};

class TimelineAsset {
public:
    std::string name;
    std::vector<TimelineTrack> tracks;
    // Given by content or the end of the last clip.
    double duration = 0.0;
};

// Parses the JSON form of a timeline; reports faults in `error`, never throws.
std::shared_ptr<TimelineAsset> ParseTimelineAsset(std::string_view json, std::string& error);

// Loads a timeline by resource path under a content root; logs and returns null on failure.
std::shared_ptr<TimelineAsset> LoadTimelineAsset(std::string_view contentRoot, std::string_view resourcePath);

}  // namespace engine
