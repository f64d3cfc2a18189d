/*
 * Owns one audio source per channel and decides how loud each sounds and whether a new sound may
 * start. Awake restores the mute flags and creates the sources; after that, play requests pass the
 * mute checks, find their source and take its volume from EffectiveVolume. The volume setters
 * store a value and push the result to the sources at once, so running sounds follow the settings.
 */
#include "presentation/audio/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "foundation/save/save_manager.h"

namespace Presentation::Audio {

using GameConsts::AudioChannelType;

void AudioManager::Awake() {
    SetDoNotDestroyOnLoad(true);
    SetCheckForAppQuitting(false);
    Initialize();
}

void AudioManager::Initialize() {
    // Pairs each preference key with the member it fills. A key that is absent is written as
    // false, so the next run finds it stored.
    for (auto [key, flag] :
         {std::pair{muteMaster, &MuteMaster}, std::pair{muteBGM, &MuteBGM}, std::pair{muteSFX, &MuteSFX},
          std::pair{muteCommentary, &MuteCommentary}, std::pair{muteCrowdNoise, &MuteCrowdNoise}}) {
        if (SaveManager::HasKey(key)) {
            *flag = SaveManager::GetBool(key, false);
        } else {
            *flag = false;
            SaveManager::SetBool(key, false);
        }
    }
    for (engine::Ref<engine::AudioSource>* source :
         {&bgmSource, &sfxSource, &commentarySource, &crowdNoiseSource}) {
        // Only empty references get a new source, so calling Initialize again does not pile up
        // components or cut off a playing channel.
        if (!*source) {
            engine::AudioSource* made = gameObject()->AddComponent<engine::AudioSource>();
            made->playOnAwake = false;
            made->Stop();
            *source = made;
        }
    }
    if (gameObject()->GetComponent<engine::AudioListener>() == nullptr) {
        gameObject()->AddComponent<engine::AudioListener>();
    }
}

// Gives null for a channel outside the four, and also for one whose source has not been made yet;
// callers have to check.
engine::AudioSource* AudioManager::Source(AudioChannelType channelType) const {
    switch (channelType) {
        case AudioChannelType::SFX:
            return sfxSource.Get();
        case AudioChannelType::BGM:
            return bgmSource.Get();
        case AudioChannelType::Commentary:
            return commentarySource.Get();
        case AudioChannelType::CrowdNoise:
            return crowdNoiseSource.Get();
        default:
            return nullptr;
    }
}

bool AudioManager::Muted(AudioChannelType channelType) const {
    switch (channelType) {
        case AudioChannelType::SFX:
            return MuteSFX;
        case AudioChannelType::BGM:
            return MuteBGM;
        case AudioChannelType::Commentary:
            return MuteCommentary;
        case AudioChannelType::CrowdNoise:
            return MuteCrowdNoise;
        default:
            // An unknown channel counts as muted, so a play request for it ends at the first
            // check.
            return true;
    }
}

float AudioManager::EffectiveVolume(AudioChannelType channelType) const {
    float channel = 0;
    switch (channelType) {
        case AudioChannelType::SFX:
            channel = sfxVolume;
            break;
        case AudioChannelType::BGM:
            channel = bgmVolume;
            break;
        case AudioChannelType::Commentary:
            channel = commentaryVolume;
            break;
        case AudioChannelType::CrowdNoise:
            channel = crowdNoiseVolume;
            break;
        default:
            return 0;
    }
    // With master at 80 and the channel at 50 this gives 0.8 x 50 / 100 = 0.4. Either one at 0
    // silences the channel.
    return masterVolume / 100.0f * channel / 100.0f;
}

bool AudioManager::IsBGPlaying() const {
    return bgmSource && bgmSource->isPlaying();
}

void AudioManager::PlayAudioInSpecifiedChannel(const std::shared_ptr<engine::AudioClip>& clip,
                                               AudioChannelType channelType, bool shouldLoop) {
    // Mute flags are consulted only when a sound starts. EffectiveVolume ignores them, so changing
    // a flag does not affect what is already playing.
    if (MuteMaster || clip == nullptr || Muted(channelType)) {
        return;
    }
    engine::AudioSource* source = Source(channelType);
    if (source == nullptr) {
        return;
    }
    const float volume = EffectiveVolume(channelType);
    // A loop takes over the source's clip, replacing the one set before, and is played through
    // Play so that it repeats until stopped.
    if (shouldLoop) {
        source->clip = clip;
        source->loop = true;
        source->volume = volume;
        source->Play();
        return;
    }
    // A new commentary line cuts off the one still being spoken, so two never talk over each
    // other. The other channels skip this step.
    if (channelType == AudioChannelType::Commentary && source->isPlaying()) {
        source->Stop();
    }
    // Clears the flag that an earlier looped request may have left on this source.
    source->loop = false;
    // The source's own volume already is the channel's effective volume; the one-shot adds no
    // second factor, so what is heard is master x channel, not its square.
    source->volume = volume;
    source->PlayOneShot(clip, 1.0f);
}

void AudioManager::StopAllChannels() {
    for (AudioChannelType c : {AudioChannelType::CrowdNoise, AudioChannelType::Commentary,
                               AudioChannelType::SFX, AudioChannelType::BGM}) {
        StopChannel(c);
    }
}

void AudioManager::StopChannel(AudioChannelType channelType) {
    if (engine::AudioSource* source = Source(channelType)) {
        source->Stop();
    }
}

// Without a source the new volume is not lost: it stays in its field and is used when the next
// sound starts.
void AudioManager::Apply(AudioChannelType channelType) {
    if (engine::AudioSource* source = Source(channelType)) {
        source->volume = EffectiveVolume(channelType);
    }
}

void AudioManager::SetMasterVolume(float v) {
    masterVolume = v;
    // Master is a factor in every channel's volume, so all four need refreshing, while the setters
    // below touch just their own. Moving master from 100 to 50 with music at 60 takes the music
    // source from 0.6 to 0.3.
    for (AudioChannelType c : {AudioChannelType::BGM, AudioChannelType::SFX, AudioChannelType::Commentary,
                               AudioChannelType::CrowdNoise}) {
        Apply(c);
    }
}
void AudioManager::SetSFXVolume(float v) {
    sfxVolume = v;
    Apply(AudioChannelType::SFX);
}
void AudioManager::SetBGMVolume(float v) {
    bgmVolume = v;
    Apply(AudioChannelType::BGM);
}
void AudioManager::SetCommentaryVolume(float v) {
    commentaryVolume = v;
    Apply(AudioChannelType::Commentary);
}
void AudioManager::SetCrowdVolume(float v) {
    crowdNoiseVolume = v;
    Apply(AudioChannelType::CrowdNoise);
}

}  // namespace Presentation::Audio
