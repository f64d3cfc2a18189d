#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a clip's header says about it.
struct AudioClipInfo {
    int channels = 0;
    int frequency = 0;    // samples per second, per channel
    int64_t samples = 0;  // per channel
};

// Header readers for the clip files of the content. They read sizes only (no decoding), refuse
// anything malformed with the reason in `error`, and never read past the bytes given.
std::optional<AudioClipInfo> ReadWavInfo(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<AudioClipInfo> ReadOggVorbisInfo(std::span<const uint8_t> bytes, std::string* error = nullptr);

// A piece of sound: its length from the content's header, and its bytes for playing through a
// device. Shared between sources (std::shared_ptr); immutable once loaded except through SetData.
//
// Content formats: WAV (PCM 8/16/24/32-bit integer or 32-bit float), OGG Vorbis, and a clip
// description in JSON for sounds whose audio is not shipped:
//   {"name": "anthem1", "length": 62.5}
//   {"name": "bat", "samples": 22050, "frequency": 44100, "channels": 1}
//   {"name": "crowd", "file": "crowd.ogg"}      // a file beside the description
class AudioClip {
public:
    enum class Encoding { None, Wav, OggVorbis, Pcm };

    // A silent clip of the given shape (SetData fills it).
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    // From a file: .wav, .ogg or .json, by extension. Null (and an error log line) on failure.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path);
    // From bytes already read; `extension` is "wav", "ogg" or "json". A JSON clip's "file" is
    // resolved against `folder` and may not leave it.
    static std::shared_ptr<AudioClip> LoadFromMemory(std::string name, std::vector<uint8_t> bytes,
                                                     std::string_view extension,
                                                     const std::string& folder = "");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Seconds.
    float length() const;
    int samples() const { return static_cast<int>(info_.samples); }
    int channels() const { return info_.channels; }
    int frequency() const { return info_.frequency; }
    Encoding encoding() const { return encoding_; }

    // Lets go of the file's bytes until the samples are first wanted, then reads them again with
    // `reread`: a clip that is never played (no device, a line never spoken) holds only its
    // header's figures. A reread that gives nothing decodes to no samples, with a warning.
    void ReleaseBytesUntilDecoded(std::function<std::vector<uint8_t>()> reread);

    // Interleaved float samples of the whole clip at its own frequency, decoded on first use.
    // Empty for a clip with no audio (a JSON description) or one that failed to decode.
    const std::vector<float>& DecodedSamples() const;
    // Writes interleaved samples from `offsetSamples` (per channel); false when out of range.
    bool SetData(std::span<const float> data, int offsetSamples);
    // Bumped by SetData, so a device can tell its converted copy is stale.
    uint32_t version() const { return version_; }

private:
    AudioClip() = default;

    std::string name_;
    AudioClipInfo info_;
    Encoding encoding_ = Encoding::None;
    std::vector<uint8_t> bytes_;  // the file, for decoding
    std::function<std::vector<uint8_t>()> reread_;
    mutable std::vector<float> pcm_;
    mutable bool decoded_ = false;
    uint32_t version_ = 0;
};

}  // namespace engine
