#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioSource;

// One request made of a source, kept for tests and headless runs.
struct AudioRecord {
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause };
    Kind kind = Kind::Play;
    std::string source;  // the source's object name
    std::string clip;    // the clip's name, empty for Stop/Pause/UnPause
    float volume = 1.0f;
    bool loop = false;
    int frame = 0;
};

// The sound output: the live sources, the record of what they were asked to do, and the SDL
// device when a window backend opened one. Headless nothing is heard.
class AudioSystem {
public:
    // Oldest first; keeps the last kMaxRecords. Cleared by an engine reset.
    static const std::vector<AudioRecord>& records();
    static void ClearRecords();
    static constexpr size_t kMaxRecords = 4096;

    // Opens the default SDL audio output (48 kHz stereo float). `driver` picks an SDL audio
    // driver ("dummy" in tests); null lets SDL choose. False (logged) when there is none.
    static bool OpenDevice(const char* driver = nullptr);
    static void CloseDevice();
    static bool deviceOpen();
    // Voices the device is mixing right now (0 when closed).
    static int activeVoices();
    // The output's clock: frames the device has mixed since it opened (0 when closed). A clip
    // played now starts at this frame of the output.
    static int64_t mixedFrames();
    // Frames a second of the open output (0 when closed).
    static int outputFrequency();

    // Advances every source by the frame's unscaled time; the frame loop calls it.
    static void Tick(float unscaledDeltaTime);

private:
    friend class AudioSource;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void Record(AudioRecord::Kind kind, const AudioSource& source, const std::string& clip,
                       float volume, bool loop);
};

}  // namespace engine
