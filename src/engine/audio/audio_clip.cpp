/*
 * Makes audio clips from WAV, Ogg Vorbis or JSON descriptions and turns them into interleaved
 * float samples. Loading reads only the channel count, rate and length from the encoded file and
 * keeps its bytes; the first request for samples decodes them and caches the result. Before that,
 * the bytes can be given up in exchange for a function that reads them again. A description that
 * names no file yields a clip with a length but no samples, while a clip created in memory starts
 * silent and can be filled.
 */
#include "engine/audio/audio_clip.h"

#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/json/value.h"
#include "engine/log/debug.h"

namespace engine {

namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 384000;

// Put together byte by byte, so neither the host's byte order nor the alignment of the offset
// matters. The caller must have checked that four bytes remain.
uint32_t Le32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
// Starts at the highest byte and shifts down to the lowest. Eight 0xFF bytes give -1, which the
// Ogg reader relies on for pages without a position.
int64_t Le64(std::span<const uint8_t> b, size_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<size_t>(i)];
    }
    return static_cast<int64_t>(v);
}

// Returns false so that a caller can report and leave in one statement. A null error drops the
// message.
bool Fail(std::string* error, std::string why) {
    if (error) {
        *error = std::move(why);
    }
    return false;
}

std::optional<AudioClipInfo> NoInfo(std::string* error, std::string why) {
    Fail(error, std::move(why));
    return std::nullopt;
}

// The parts of a WAV file that matter for playing it.
struct WavLayout {
    int formatTag = 0;  // 1 integer PCM, 3 float
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    size_t dataOffset = 0;
    size_t dataSize = 0;
};

// Walks the chunks up to the data chunk, then checks that DecodeWav can handle the format. Nothing
// after the data chunk is read, and on failure out may be partly filled.
bool ReadWavLayout(std::span<const uint8_t> bytes, WavLayout& out, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return Fail(error, "not a RIFF WAVE file");
    }
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        uint32_t size = Le32(bytes, at + 4);
        size_t body = at + 8;
        size_t available = bytes.size() - body;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) {
                return Fail(error, "short fmt chunk");
            }
            out.formatTag = Le16(bytes, body);
            out.channels = Le16(bytes, body + 2);
            // Capped so that a huge unsigned rate cannot turn negative; the capped value then
            // fails the range check below.
            out.frequency = static_cast<int>(std::min<uint32_t>(Le32(bytes, body + 4), INT32_MAX));
            out.bitsPerSample = Le16(bytes, body + 14);
            // An extensible chunk too short to hold the sub-format keeps the tag 0xFFFE and is
            // refused below as unsupported format 65534.
            if (out.formatTag == 0xFFFE && size >= 40 && available >= 40) {
                out.formatTag = Le16(bytes, body + 24);  // extensible: the sub-format's tag
            }
            haveFormat = true;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // The walk stops at the data, so a format chunk that came later would not be seen.
            if (!haveFormat) {
                return Fail(error, "data chunk before fmt chunk");
            }
            out.dataOffset = body;
            // Files written by streaming recorders may claim more than they hold.
            out.dataSize = std::min<size_t>(size, available);
            break;
        }
        // Only the data chunk may claim more than the file holds; for others the next chunk's
        // place would be unknown.
        if (size > available) {
            return Fail(error, "chunk runs past the end of the file");
        }
        // Chunks are padded to an even length: a 5-byte body at offset 20 puts the next chunk at
        // 26.
        at = body + size + (size & 1u);
    }
    if (!haveFormat) {
        return Fail(error, "no fmt chunk");
    }
    // Zero can stand for a missing chunk, since a body starts at byte 20 at the earliest.
    if (out.dataOffset == 0) {
        return Fail(error, "no data chunk");
    }
    if (out.formatTag != 1 && out.formatTag != 3) {
        return Fail(error, "unsupported WAV format " + std::to_string(out.formatTag));
    }
    if (out.channels < 1 || out.channels > kMaxChannels) {
        return Fail(error, "bad channel count " + std::to_string(out.channels));
    }
    if (out.frequency < 1 || out.frequency > kMaxFrequency) {
        return Fail(error, "bad sample rate " + std::to_string(out.frequency));
    }
    // Floats must be 32-bit because the decoder copies four bytes for each. The integer sizes
    // allowed match its branches.
    bool okBits = out.formatTag == 3 ? out.bitsPerSample == 32
                                     : (out.bitsPerSample == 8 || out.bitsPerSample == 16 ||
                                        out.bitsPerSample == 24 || out.bitsPerSample == 32);
    if (!okBits) {
        return Fail(error, "unsupported sample size " + std::to_string(out.bitsPerSample));
    }
    return true;
}

// Parses the layout again instead of taking it from the caller, so it can be run on freshly read
// bytes. Any layout error gives an empty vector.
std::vector<float> DecodeWav(std::span<const uint8_t> bytes) {
    WavLayout w;
    if (!ReadWavLayout(bytes, w, nullptr)) {
        return {};
    }
    size_t width = static_cast<size_t>(w.bitsPerSample / 8);
    size_t count = w.dataSize / width;
    // Drops an incomplete last frame: 1002 bytes of 16-bit stereo make 501 samples, cut to 500.
    count -= count % static_cast<size_t>(w.channels);
    std::vector<float> out(count);
    const uint8_t* p = bytes.data() + w.dataOffset;
    for (size_t i = 0; i < count; ++i, p += width) {
        float v = 0.0f;
        if (w.formatTag == 3) {
            // Copied rather than cast, as the data may not be aligned for a float. NaN has to be
            // replaced here because the clamp below would let it through.
            std::memcpy(&v, p, 4);
            if (!std::isfinite(v)) {
                v = 0.0f;
            }
        } else if (width == 1) {
            // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 about
            // 0.992.
            v = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        } else if (width == 2) {
            // The cast to int16_t brings back the sign: bytes 00 80 make 32768, then -32768, then
            // -1.0.
            v = static_cast<float>(static_cast<int16_t>(p[0] | p[1] << 8)) / 32768.0f;
        } else if (width == 3) {
            // The three bytes go into the top of the integer so that their sign bit lands in its
            // own; shifting back by 8 keeps the sign. Bytes FF FF FF make -256, then -1.
            int32_t s = (p[0] << 8 | p[1] << 16 | p[2] << 24);
            v = static_cast<float>(s >> 8) / 8388608.0f;
        } else {
            int32_t s =
                static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
            v = static_cast<float>(static_cast<double>(s) / 2147483648.0);
        }
        // Integer samples are within this range already; float files may hold louder values.
        out[i] = std::clamp(v, -1.0f, 1.0f);
    }
    return out;
}

// Decodes the whole stream in chunks to interleaved samples. The channels must be at least 1, or
// the chunk would be empty; ReadOggVorbisInfo has checked that for loaded clips. The result is
// empty if the stream cannot be opened.
std::vector<float> DecodeOgg(std::span<const uint8_t> bytes, int channels) {
    // stb_vorbis takes the length as an int.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        return {};
    }
    int err = 0;
    stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &err, nullptr);
    if (!v) {
        return {};
    }
    std::vector<float> out;
    std::vector<float> chunk(4096 * static_cast<size_t>(channels));
    for (;;) {
        // The buffer size is passed in floats, but the result counts frames per channel, hence the
        // multiplication below. Zero marks the end.
        int frames = stb_vorbis_get_samples_float_interleaved(v, channels, chunk.data(),
                                                              static_cast<int>(chunk.size()));
        if (frames <= 0) {
            break;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + frames * channels);
    }
    stb_vorbis_close(v);
    return out;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string Lower(std::string_view s) {
    std::string r(s);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

// A relative path that stays inside its folder.
bool IsContained(const std::filesystem::path& p) {
    // A path with a root name can be relative and still leave the folder, as C:x does on Windows.
    if (p.empty() || p.is_absolute() || p.has_root_name()) {
        return false;
    }
    for (const auto& part : p) {
        // The test looks at the text alone, so a/../b.wav is refused although it would end up
        // inside.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<AudioClipInfo> ReadWavInfo(std::span<const uint8_t> bytes, std::string* error) {
    WavLayout w;
    if (!ReadWavLayout(bytes, w, error)) {
        return std::nullopt;
    }
    AudioClipInfo info;
    info.channels = w.channels;
    info.frequency = w.frequency;
    // Counts frames, not single values. Dividing by the whole frame drops an incomplete one, in
    // agreement with DecodeWav: 1002 bytes of 16-bit stereo give 250 frames.
    info.samples = static_cast<int64_t>(w.dataSize / static_cast<size_t>(w.bitsPerSample / 8 * w.channels));
    return info;
}

std::optional<AudioClipInfo> ReadOggVorbisInfo(std::span<const uint8_t> bytes, std::string* error) {
    // Walk the pages: the first carries the identification header, the last page of the same
    // stream carries the total sample count as its granule position.
    AudioClipInfo info;
    size_t at = 0;
    bool first = true;
    uint32_t serial = 0;
    int64_t granule = -1;
    // A page header has 27 fixed bytes; a shorter remainder at the end is ignored.
    while (at + 27 <= bytes.size()) {
        if (std::memcmp(bytes.data() + at, "OggS", 4) != 0) {
            if (first) {
                return NoInfo(error, "not an Ogg file");
            }
            return NoInfo(error, "broken Ogg page");
        }
        if (bytes[at + 4] != 0) {
            return NoInfo(error, "unknown Ogg version");
        }
        size_t segments = bytes[at + 26];
        size_t header = 27 + segments;
        if (at + header > bytes.size()) {
            return NoInfo(error, "truncated Ogg page");
        }
        // The body's length is the sum of the segment table. A first page with one segment of 30
        // bytes takes 27 + 1 + 30 = 58 bytes, so the next page must start at 58.
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) {
            body += bytes[at + 27 + i];
        }
        if (at + header + body > bytes.size()) {
            return NoInfo(error, "truncated Ogg page");
        }
        uint32_t pageSerial = Le32(bytes, at + 14);
        int64_t pageGranule = Le64(bytes, at + 6);
        if (first) {
            auto id = bytes.subspan(at + header, body);
            // Packet type 1 followed by "vorbis" marks the identification header. Its 30 bytes
            // also cover the channel count at 11 and the rate at 12 read below.
            if (id.size() < 30 || id[0] != 1 || std::memcmp(id.data() + 1, "vorbis", 6) != 0) {
                return NoInfo(error, "not an Ogg Vorbis stream");
            }
            info.channels = id[11];
            info.frequency = static_cast<int>(std::min<uint32_t>(Le32(id, 12), INT32_MAX));
            serial = pageSerial;
            // Pages of other streams in the file are skipped, and so is a granule of -1, which
            // means that no packet ends on the page.
            first = false;
        } else if (pageSerial == serial && pageGranule >= 0) {
            granule = std::max(granule, pageGranule);
        }
        at += header + body;
    }
    if (first) {
        return NoInfo(error, "not an Ogg file");
    }
    if (info.channels < 1 || info.channels > kMaxChannels) {
        return NoInfo(error, "bad channel count " + std::to_string(info.channels));
    }
    if (info.frequency < 1 || info.frequency > kMaxFrequency) {
        return NoInfo(error, "bad sample rate " + std::to_string(info.frequency));
    }
    // If no page gave a position, granule is still -1 and the clip counts as empty.
    info.samples = std::max<int64_t>(granule, 0);
    return info;
}

// The length is in frames: 100 samples with 2 channels allocate 200 floats.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples < 0 || channels < 1 || channels > kMaxChannels || frequency < 1 ||
        frequency > kMaxFrequency) {
        Debug::LogError("AudioClip.Create: bad clip shape for " + name);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->info_ = {channels, frequency, lengthSamples};
    clip->encoding_ = Encoding::Pcm;
    clip->pcm_.assign(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
    // The zeros are the final samples, so DecodedSamples must not try to decode over them.
    clip->decoded_ = true;
    return clip;
}

// The path supplies everything but the bytes: sounds/hit.OGG gives the name hit, the format ogg
// and the folder sounds, against which a description's file is resolved.
std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        Debug::LogError("AudioClip: cannot read " + path);
        return nullptr;
    }
    std::filesystem::path p(path);
    std::string ext = Lower(p.extension().string());
    // The path's extension starts with a dot, which LoadFromMemory does not expect.
    if (!ext.empty()) {
        ext.erase(0, 1);
    }
    return LoadFromMemory(p.stem().string(), std::move(bytes), ext, p.parent_path().string());
}

// The extension alone picks the reader. For WAV and Ogg only the headers are checked here, so
// damaged audio shows up later, when DecodedSamples runs. Each failure is logged and gives null.
std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::string name, std::vector<uint8_t> bytes,
                                                     std::string_view extension, const std::string& folder) {
    std::string ext = Lower(extension);
    std::string error;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    if (ext == "wav" || ext == "wave") {
        auto info = ReadWavInfo(bytes, &error);
        if (!info) {
            Debug::LogError("AudioClip: " + clip->name_ + ": " + error);
            return nullptr;
        }
        clip->info_ = *info;
        clip->encoding_ = Encoding::Wav;
    } else if (ext == "ogg") {
        auto info = ReadOggVorbisInfo(bytes, &error);
        if (!info) {
            Debug::LogError("AudioClip: " + clip->name_ + ": " + error);
            return nullptr;
        }
        clip->info_ = *info;
        clip->encoding_ = Encoding::OggVorbis;
    } else if (ext == "json") {
        auto doc = json::TryParse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                  &error);
        if (!doc || !doc->IsObject()) {
            Debug::LogError("AudioClip: " + clip->name_ + ": bad clip description " + error);
            return nullptr;
        }
        const json::Value& d = *doc;
        if (const std::string* n = d["name"].TryString()) {
            clip->name_ = *n;
        }
        // A named file takes over: the clip loaded from it is returned under the description's
        // name, and the description's own rate, channels and length are not used.
        if (const std::string* file = d["file"].TryString()) {
            std::filesystem::path rel(*file);
            if (!IsContained(rel)) {
                Debug::LogError("AudioClip: " + clip->name_ + ": clip file outside its folder: " + *file);
                return nullptr;
            }
            auto inner = LoadFromFile((std::filesystem::path(folder) / rel).string());
            if (inner) {
                inner->name_ = clip->name_;
            }
            return inner;
        }
        auto frequency = d["frequency"].TryInt();
        auto channels = d["channels"].TryInt();
        auto samples = d["samples"].TryInt();
        auto seconds = d["length"].TryDouble();
        clip->info_.frequency = static_cast<int>(frequency.value_or(44100));
        clip->info_.channels = static_cast<int>(channels.value_or(1));
        if (clip->info_.frequency < 1 || clip->info_.frequency > kMaxFrequency || clip->info_.channels < 1 ||
            clip->info_.channels > kMaxChannels) {
            Debug::LogError("AudioClip: " + clip->name_ + ": bad frequency or channels");
            return nullptr;
        }
        // The sample count is preferred; if it is missing or out of range, the length in seconds
        // is tried. At 44100 Hz, 1.5 seconds become 66150 samples.
        if (samples && *samples >= 0 && *samples <= INT32_MAX) {
            clip->info_.samples = *samples;
        } else if (seconds && std::isfinite(*seconds) && *seconds >= 0.0 && *seconds < 24.0 * 3600.0) {
            clip->info_.samples = std::llround(*seconds * clip->info_.frequency);
        } else {
            Debug::LogError("AudioClip: " + clip->name_ + ": a clip description needs a length or samples");
            return nullptr;
        }
        clip->encoding_ = Encoding::None;
        // There is nothing to decode, so DecodedSamples returns an empty vector without a warning.
        clip->decoded_ = true;
        return clip;
    } else {
        Debug::LogError("AudioClip: " + clip->name_ + ": unknown clip format '" + ext + "'");
        return nullptr;
    }
    // The count is 64-bit, and an Ogg granule can exceed what an int holds.
    if (clip->info_.samples > INT32_MAX) {
        Debug::LogError("AudioClip: " + clip->name_ + ": clip too long");
        return nullptr;
    }
    clip->bytes_ = std::move(bytes);
    return clip;
}

float AudioClip::length() const {
    // Divided as doubles, since a float cannot hold large sample counts exactly.
    return info_.frequency > 0 ? static_cast<float>(static_cast<double>(info_.samples) / info_.frequency)
                               : 0.0f;
}

// Does nothing once the clip is decoded or when reread is empty, since the bytes would then have
// no replacement. The function must return the same encoded file; DecodedSamples compares its
// header with the stored figures.
void AudioClip::ReleaseBytesUntilDecoded(std::function<std::vector<uint8_t>()> reread) {
    if (decoded_ || !reread) {
        return;
    }
    reread_ = std::move(reread);
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(bytes_);
}

const std::vector<float>& AudioClip::DecodedSamples() const {
    if (!decoded_) {
        // Set before the work, so a failed decode is not repeated: later calls return the same
        // empty vector and the warning appears once.
        decoded_ = true;
        std::vector<uint8_t> reread;
        if (reread_) {
            reread = reread_();
            // Only the file the header's figures came from: one changed since holds other sounds.
            const std::optional<AudioClipInfo> info =
                encoding_ == Encoding::Wav ? ReadWavInfo(reread) : ReadOggVorbisInfo(reread);
            if (!info || info->channels != info_.channels || info->frequency != info_.frequency ||
                info->samples != info_.samples) {
                // Both decoders give an empty result for empty input, so a changed file ends in
                // the warning below.
                reread.clear();
            }
        }
        const std::vector<uint8_t>& bytes = reread_ ? reread : bytes_;
        if (encoding_ == Encoding::Wav) {
            pcm_ = DecodeWav(bytes);
        } else if (encoding_ == Encoding::OggVorbis) {
            pcm_ = DecodeOgg(bytes, info_.channels);
        }
        // An empty result is normal for a clip of zero samples.
        if (pcm_.empty() && info_.samples > 0) {
            Debug::LogWarning("AudioClip: " + name_ + ": could not decode the audio");
        }
    }
    return pcm_;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    // Decoding has to come first: pcm_ gets its size from it, and a later decode would overwrite
    // the new data.
    DecodedSamples();
    size_t channels = static_cast<size_t>(std::max(info_.channels, 1));
    // The offset is in frames and the data must hold whole frames: with 2 channels, offset 100
    // starts at float 200. The clip never grows, so data past its end is refused and nothing is
    // written.
    if (offsetSamples < 0 || data.size() % channels != 0 ||
        static_cast<size_t>(offsetSamples) * channels + data.size() > pcm_.size()) {
        Debug::LogError("AudioClip.SetData: data out of range for " + name_);
        return false;
    }
    std::copy(data.begin(), data.end(), pcm_.begin() + static_cast<std::ptrdiff_t>(offsetSamples * channels));
    // Raised only after a successful write, so a changed version means that SetData has run on the
    // samples.
    ++version_;
    return true;
}

}  // namespace engine
