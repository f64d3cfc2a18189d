#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/json/value.h"
#include "presentation/audio/audio_sounds.h"
#include "presentation/presentation_events.h"

namespace Presentation::Audio {

// One spoken alternative of a commentary line: its text always, its clip when one was made.
struct CommentaryLine {
    std::string text;
    std::shared_ptr<engine::AudioClip> clip;
};

// One commentary element: the alternatives of one line. Element i serves commentary value i.
struct AudioCommentarySounds {
    GameConsts::InGameCommentarySoundsEnum ElementName = GameConsts::InGameCommentarySoundsEnum::BallMiss;
    std::vector<CommentaryLine> clips;
};

// The clips of a scene by channel, each list indexed by its channel's sound enumeration.
struct PlayList {
    std::vector<std::shared_ptr<engine::AudioClip>> commonClips;
    std::vector<std::shared_ptr<engine::AudioClip>> bgClips;
    std::vector<std::shared_ptr<engine::AudioClip>> sfxClips;
    std::vector<AudioCommentarySounds> commentaryClips;
    std::vector<std::shared_ptr<engine::AudioClip>> crowdNoiseClips;

    // The clip at `index` of a channel played by index (effects, music, crowd); null when there
    // is none, and for the commentary, whose elements hold alternatives.
    std::shared_ptr<engine::AudioClip> ClipOf(GameConsts::AudioChannelType channel, int index) const {
        const std::vector<std::shared_ptr<engine::AudioClip>>* list =
            channel == GameConsts::AudioChannelType::SFX          ? &sfxClips
            : channel == GameConsts::AudioChannelType::BGM        ? &bgClips
            : channel == GameConsts::AudioChannelType::CrowdNoise ? &crowdNoiseClips
                                                                  : nullptr;
        if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
            return nullptr;
        }
        return (*list)[static_cast<std::size_t>(index)];
    }
};

// Reads a playlist asset:
//   {"sfxClips": ["Audio/Effects/BatHit.wav", ...], "bgClips": [...], "crowdNoiseClips": [...],
//    "commonClips": [...], "commentary": "Audio/Commentary/Lines"}
// Clip paths are resources under `root`; a missing or unreadable clip is an error and leaves an
// empty slot (null), so the indices of the rest still hold. "commentary" names the lines (a JSON
// object from value name to its alternatives); each line's clip is the asset
// "Audio/Commentary/Spoken/<value>_<n>.json" the build speaks. A line without its asset keeps its
// text and no clip. Null with the reason in `error` when the playlist itself is malformed.
std::shared_ptr<PlayList> ReadPlayList(const engine::json::Value& doc, const std::filesystem::path& root,
                                       std::string& error);

// A spoken clip's asset {"name", "file", "length", "text"}: the clip, held to the length its
// asset records. Null with the reason when it is missing, malformed or its clip disagrees.
std::shared_ptr<engine::AudioClip> ReadSpokenClip(const std::filesystem::path& root,
                                                  const std::string& assetPath, std::string& error);

// Where the build writes the spoken lines (resources-relative).
inline constexpr const char* kSpokenFolder = "Audio/Commentary/Spoken";

}  // namespace Presentation::Audio
