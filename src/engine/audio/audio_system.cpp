#include "engine/audio/audio_system.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"

namespace engine {

namespace {

struct ConvertedClip {
    std::weak_ptr<AudioClip> clip;
    uint32_t version = 0;
    audio::StereoBuffer buffer;
};

struct State {
    std::vector<AudioSource*> sources;
    std::vector<AudioRecord> records;
    bool hooked = false;

    SDL_AudioDeviceID device = 0;
    bool subsystemStarted = false;
    std::unique_ptr<audio::Mixer> mixer;
    std::map<const AudioClip*, ConvertedClip> converted;
};

State& S() {
    static State s;
    return s;
}

void Callback(void* userdata, Uint8* stream, int len) {
    auto* mixer = static_cast<audio::Mixer*>(userdata);
    mixer->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

// Runs fn with the device's callback held off.
template <class Fn>
auto Locked(Fn&& fn) {
    State& s = S();
    SDL_LockAudioDevice(s.device);
    if constexpr (std::is_void_v<decltype(fn(*s.mixer))>) {
        fn(*s.mixer);
        SDL_UnlockAudioDevice(s.device);
    } else {
        auto r = fn(*s.mixer);
        SDL_UnlockAudioDevice(s.device);
        return r;
    }
}

void HookFrame() {
    State& s = S();
    if (s.hooked) {
        return;
    }
    s.hooked = true;
    Application::AddFrameCallback(FramePhase::EarlyUpdate,
                                  [] { AudioSystem::Tick(Time::unscaledDeltaTime()); });
    Application::AddResetListener([] {
        S().records.clear();
        if (S().mixer) {
            Locked([](audio::Mixer& m) { m.StopAll(); });
        }
    });
}

}  // namespace

namespace audio {

int DevicePlay(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, float pitch) {
    State& s = S();
    if (!s.device || !clip) {
        return 0;
    }
    ConvertedClip& c = s.converted[clip.get()];
    if (c.clip.lock() != clip || c.version != clip->version() || !c.buffer) {
        c.clip = clip;
        c.version = clip->version();
        c.buffer = ConvertToStereo(*clip, s.mixer->frequency());
    }
    // Drop conversions of clips that are gone.
    std::erase_if(s.converted, [](const auto& kv) { return kv.second.clip.expired(); });
    audio::StereoBuffer buffer = s.converted[clip.get()].buffer;
    if (!buffer) {
        return 0;
    }
    return Locked([&](Mixer& m) { return m.Play(buffer, volume, loop, pitch); });
}

void DeviceStop(int voice) {
    if (S().device && voice) {
        Locked([voice](Mixer& m) { m.Stop(voice); });
    }
}
void DeviceSetVolume(int voice, float volume) {
    if (S().device && voice) {
        Locked([=](Mixer& m) { m.SetVolume(voice, volume); });
    }
}
void DeviceSetPaused(int voice, bool paused) {
    if (S().device && voice) {
        Locked([=](Mixer& m) { m.SetPaused(voice, paused); });
    }
}
void DeviceSetLoop(int voice, bool loop) {
    if (S().device && voice) {
        Locked([=](Mixer& m) { m.SetLoop(voice, loop); });
    }
}

}  // namespace audio

const std::vector<AudioRecord>& AudioSystem::records() {
    return S().records;
}
void AudioSystem::ClearRecords() {
    S().records.clear();
}

bool AudioSystem::OpenDevice(const char* driver) {
    State& s = S();
    if (s.device) {
        return true;
    }
    if (driver) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no audio output (") + SDL_GetError() + "); sound is off");
        return false;
    }
    s.subsystemStarted = true;
    s.mixer = std::make_unique<audio::Mixer>(48000);
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // About 11 ms a buffer: a sound asked for in a frame is heard within that frame.
    want.samples = 512;
    want.callback = &Callback;
    want.userdata = s.mixer.get();
    SDL_AudioSpec got{};
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!s.device) {
        Debug::LogWarning(std::string("Audio: cannot open the audio device (") + SDL_GetError() +
                          "); sound is off");
        s.mixer.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.subsystemStarted = false;
        return false;
    }
    SDL_PauseAudioDevice(s.device, 0);
    Debug::Log(std::string("Audio: output on ") + SDL_GetCurrentAudioDriver());
    return true;
}

void AudioSystem::CloseDevice() {
    State& s = S();
    if (s.device) {
        SDL_CloseAudioDevice(s.device);
        s.device = 0;
    }
    s.mixer.reset();
    s.converted.clear();
    for (AudioSource* src : s.sources) {
        src->voice_ = 0;
        for (auto& o : src->oneShots_) {
            o.voice = 0;
        }
    }
    if (s.subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.subsystemStarted = false;
    }
}

bool AudioSystem::deviceOpen() {
    return S().device != 0;
}

int AudioSystem::activeVoices() {
    return S().device ? Locked([](audio::Mixer& m) { return m.activeVoices(); }) : 0;
}

int64_t AudioSystem::mixedFrames() {
    return S().device ? Locked([](audio::Mixer& m) { return m.mixedFrames(); }) : 0;
}

int AudioSystem::outputFrequency() {
    return S().device ? S().mixer->frequency() : 0;
}

void AudioSystem::Tick(float unscaledDeltaTime) {
    // A source may stop others from nowhere here (no callbacks run), so a plain loop is safe.
    for (AudioSource* src : S().sources) {
        src->Advance(unscaledDeltaTime);
    }
}

void AudioSystem::Register(AudioSource* source) {
    HookFrame();
    S().sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(S().sources, source);
}

void AudioSystem::Record(AudioRecord::Kind kind, const AudioSource& source, const std::string& clip,
                         float volume, bool loop) {
    State& s = S();
    if (s.records.size() >= kMaxRecords) {
        s.records.erase(s.records.begin(), s.records.begin() + static_cast<std::ptrdiff_t>(kMaxRecords / 4));
    }
    AudioRecord r;
    r.kind = kind;
    r.source = source.gameObject() ? source.gameObject()->name() : std::string();
    r.clip = clip;
    r.volume = volume;
    r.loop = loop;
    r.frame = Time::frameCount();
    s.records.push_back(std::move(r));
}

// Listener.
namespace {
float listenerVolume = 1.0f;
bool listenerPaused = false;
}  // namespace

float AudioListener::volume() {
    return listenerVolume;
}
void AudioListener::SetVolume(float volume) {
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioListener::pause() {
    return listenerPaused;
}

}  // namespace engine
