/*
 * Turns the JSON text of a timeline into a TimelineAsset, from a string or from a content file.
 * One Reader carries the error state through the walk over tracks and clips, so most checks only
 * record a fault and the outcome is decided once at the end. Clips are put in start order per
 * track, and the latest clip end serves as the duration when the content gives none.
 * LoadTimelineAsset adds file reading, logging and a fallback name on top of ParseTimelineAsset.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/content_file.h"
#include "engine/anim/json_read.h"
#include "engine/log/debug.h"
#include "engine/timeline/timeline_asset.h"

namespace engine {
namespace {

using json_read::Reader;
using nlohmann::json;

// Matches the exact, case-sensitive spelling, so "audio" is not "Audio". Without a match `kind`
// keeps its earlier value and the caller has to report the fault.
bool ParseKind(const std::string& text, TimelineTrackKind& kind) {
    static const std::pair<const char*, TimelineTrackKind> kKinds[] = {
        {"Activation", TimelineTrackKind::Activation}, {"Animation", TimelineTrackKind::Animation},
        {"Audio", TimelineTrackKind::Audio},           {"Signal", TimelineTrackKind::Signal},
        {"Camera", TimelineTrackKind::Camera},         {"Custom", TimelineTrackKind::Custom},
    };
    for (const auto& [name, value] : kKinds) {
        if (text == name) {
            kind = value;
            return true;
        }
    }
    return false;
}

bool ParsePostPlayback(const std::string& text, ActivationPostPlayback& out) {
    static const std::pair<const char*, ActivationPostPlayback> kModes[] = {
        {"Revert", ActivationPostPlayback::Revert},
        {"Active", ActivationPostPlayback::Active},
        {"Inactive", ActivationPostPlayback::Inactive},
        {"LeaveAsIs", ActivationPostPlayback::LeaveAsIs},
    };
    for (const auto& [name, value] : kModes) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<TimelineAsset> ParseTimelineAsset(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw; the
    // promise never to throw depends on this.
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    Reader r;
    if (!r.IsObject(root, "timeline")) {
        error = r.Error();
        return nullptr;
    }
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = r.String(root, "name", "timeline");
    // Latest clip end over all tracks, muted ones included. Clips at 0 to 2 s and 1.5 to 4.5 s
    // leave it at 4.5; without clips it stays 0.
    double lastEnd = 0.0;
    if (const json* tracks = r.Array(root, "tracks", "timeline")) {
        for (const json& t : *tracks) {
            if (!r.IsObject(t, "track")) {
                // The Reader has noted the fault, so leaving the loop is enough: the Ok() test at
                // the end still gives null.
                break;
            }
            TimelineTrack track;
            track.name = r.String(t, "name", "track", true);
            const std::string where = "track \"" + track.name + "\"";
            const std::string kind = r.String(t, "type", where, true);
            // Ok() is tested first so that a missing type is not reported a second time as an
            // unknown one.
            if (r.Ok() && !ParseKind(kind, track.kind)) {
                r.Fail(where + ": unknown type \"" + kind + "\"");
            }
            track.clipType = r.String(t, "clipType", where);
            if (track.kind == TimelineTrackKind::Custom && track.clipType.empty()) {
                r.Fail(where + ": a custom track needs \"clipType\"");
            }
            track.defaultBinding = r.String(t, "binding", where);
            track.muted = r.Bool(t, "muted", where, false);
            const std::string post = r.String(t, "postPlayback", where, false, "Revert");
            if (r.Ok() && !ParsePostPlayback(post, track.postPlayback)) {
                r.Fail(where + ": unknown postPlayback \"" + post + "\"");
            }
            if (const json* clips = r.Array(t, "clips", where)) {
                for (const json& c : *clips) {
                    if (!r.IsObject(c, where + " clip")) {
                        break;
                    }
                    TimelineClip clip;
                    const std::string at = where + " clip";
                    clip.name = r.String(c, "name", at);
                    clip.start = r.Number(c, "start", at, 0.0f, true);
                    // Duration is required except on signal tracks, where a clip marks a point in
                    // time and falls back to 0.
                    clip.duration =
                        r.Number(c, "duration", at, 0.0f, track.kind != TimelineTrackKind::Signal);
                    // Zero passes for both values. A negative duration would put the clip's end
                    // before its start.
                    if (clip.start < 0.0 || clip.duration < 0.0) {
                        r.Fail(at + ": start and duration must not be negative");
                    }
                    clip.state = r.String(c, "state", at);
                    clip.clip = r.String(c, "clip", at);
                    clip.layer = r.Integer(c, "layer", at, 0);
                    clip.offset = r.Number(c, "offset", at, 0.0f);
                    clip.audio = r.String(c, "audio", at);
                    clip.signal = r.String(c, "signal", at);
                    r.Fields(c, "fields", at, clip.fields);
                    // Either one is enough to find what to play; with both empty the clip would
                    // name nothing.
                    if ((track.kind == TimelineTrackKind::Animation ||
                         track.kind == TimelineTrackKind::Camera) &&
                        clip.state.empty() && clip.clip.empty()) {
                        r.Fail(at + ": needs \"state\" or \"clip\"");
                    }
                    if (track.kind == TimelineTrackKind::Signal && clip.signal.empty()) {
                        r.Fail(at + ": needs \"signal\"");
                    }
                    lastEnd = std::max(lastEnd, clip.end());
                    track.clips.push_back(std::move(clip));
                }
            }
            // Stable, so clips with equal starts keep their order in the content: starts 2, 0, 2
            // become 0, then the first 2, then the second.
            std::stable_sort(track.clips.begin(), track.clips.end(),
                             [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
            asset->tracks.push_back(std::move(track));
        }
    }
    // A duration in the content wins even if it is shorter than the last clip's end. The fallback
    // passes through float, so a long timeline loses some of the precision of the double.
    asset->duration = r.Number(root, "duration", "timeline", static_cast<float>(lastEnd));
    if (asset->duration < 0.0) {
        r.Fail("timeline: duration must not be negative");
    }
    // The one exit for all faults recorded above; a partly filled asset never reaches the caller.
    if (!r.Ok()) {
        error = r.Error();
        return nullptr;
    }
    return asset;
}

std::shared_ptr<TimelineAsset> LoadTimelineAsset(std::string_view contentRoot,
                                                 std::string_view resourcePath) {
    std::string text;
    std::string error;
    if (!ReadContentFile(contentRoot, resourcePath, text, error)) {
        Debug::LogError("Timeline not loaded: " + error);
        return nullptr;
    }
    auto asset = ParseTimelineAsset(text, error);
    if (!asset) {
        Debug::LogError("Timeline \"" + std::string(resourcePath) + "\" is invalid: " + error);
        return nullptr;
    }
    // Falls back to the last path segment, extension included: "timelines/intro" gives "intro",
    // and a path without a slash is used whole.
    if (asset->name.empty()) {
        const auto slash = resourcePath.find_last_of('/');
        asset->name =
            std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
    }
    return asset;
}

}  // namespace engine
