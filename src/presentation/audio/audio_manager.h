#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "foundation/bus/i_controller.h"
#include "foundation/bus/single_ton.h"
#include "presentation/audio/play_list.h"
#include "presentation/presentation_events.h"

namespace Presentation::Audio {

// The run's one owner of sound output: four channels, each an engine audio source, with the mute
// flags of the preference store and volumes that multiply (master / 100 x channel / 100). It only
// plays, stops and sets volumes; the scene's audio controllers decide what.
class AudioManager : public SingleTon<AudioManager> {
public:
    static constexpr const char* muteMaster = "Mut@Master";
    static constexpr const char* muteBGM = "Mut@BGM";
    static constexpr const char* muteSFX = "Mut@SFX";
    static constexpr const char* muteCommentary = "Mut@Commentary";
    static constexpr const char* muteCrowdNoise = "Mut@CrowdNoise";

    bool MuteMaster = false;
    bool MuteBGM = false;
    bool MuteSFX = false;
    bool MuteCommentary = false;
    bool MuteCrowdNoise = false;

    // 0 to 100; set from the game settings by the audio controllers.
    float masterVolume = 0;
    float bgmVolume = 0;
    float sfxVolume = 0;
    float commentaryVolume = 0;
    float crowdNoiseVolume = 0;

    IController* currentAudioController = nullptr;
    std::shared_ptr<PlayList> currentAudioVault;

    engine::Ref<engine::AudioSource> bgmSource;
    engine::Ref<engine::AudioSource> sfxSource;
    engine::Ref<engine::AudioSource> commentarySource;
    engine::Ref<engine::AudioSource> crowdNoiseSource;

    void Awake() override;
    // Reads (or first writes, as false) the mute keys and makes the missing sources.
    void Initialize();

    bool IsBGPlaying() const;
    void PlayAudioInSpecifiedChannel(const std::shared_ptr<engine::AudioClip>& clip,
                                     GameConsts::AudioChannelType channelType, bool shouldLoop);
    void StopAllChannels();
    void StopChannel(GameConsts::AudioChannelType channelType);
    void SetMasterVolume(float v);
    void SetSFXVolume(float v);
    void SetBGMVolume(float v);
    void SetCommentaryVolume(float v);
    void SetCrowdVolume(float v);
    void SetPlayList(std::shared_ptr<PlayList> playList) { currentAudioVault = std::move(playList); }

    // masterVolume / 100 x the channel's volume / 100; 0 for None.
    float EffectiveVolume(GameConsts::AudioChannelType channelType) const;
    engine::AudioSource* Source(GameConsts::AudioChannelType channelType) const;

private:
    bool Muted(GameConsts::AudioChannelType channelType) const;
    void Apply(GameConsts::AudioChannelType channelType);
};

}  // namespace Presentation::Audio
