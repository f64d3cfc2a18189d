/*
 * Turns bus events and a loaded playlist into calls on the shared AudioManager. Initialize fetches
 * the manager, subscribes, loads the playlist and then queues a request for the stored volumes;
 * that answer and later settings events go through the same switch. The menu controller supplies
 * the playlist path, the extra subscriptions and the clip lookup, so its handlers all end in
 * PlayAudio or in stopping a channel. Release drops the subscriptions before it silences the
 * channels.
 */
#include "presentation/audio/audio_controller.h"

#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_paths.h"
#include "foundation/controller_registry.h"
#include "ui/ui_events.h"

namespace Presentation::Audio {

using GameConsts::AudioChannelType;
using GameConsts::GameSettingType;

// The order matters: LoadPlaylist uses audioManager, and QueueAsk is handed baseSubscriptions,
// which RegisterEvents assigns. Both calls are virtual, so a derived controller's versions run
// here. The volumes arrive only after the playlist step, so on a new manager, whose volumes are
// still 0, the music starts silent and becomes audible when the answer is applied.
void AudioController::Initialize() {
    audioManager = AudioManager::Instance();
    RegisterEvents();
    LoadPlaylist();
    // Queued: the settings owner answers at the next drain with the stored volumes.
    EventManager::Instance().QueueAsk(
        baseSubscriptions,
        GameEvents::GameSettingsEvent(
            [this](GameEvents::GameSettingsEvent::Pairs& pairs) { GetDefaultAudioSettings(pairs); },
            {GameSettingType::MasterVolume, GameSettingType::MusicVolume, GameSettingType::SFXVolume,
             GameSettingType::CommentaryVolume, GameSettingType::CrowdVolume}));
}

void AudioController::Release() {
    // Virtual, so the derived subscriptions go too; with them gone, no bus handler can start a
    // sound after the stop below.
    UnRegisterEvents();
    StopAllAudio();
}

void AudioController::RegisterEvents() {
    baseSubscriptions = EventManager::Instance().Subscribe<&AudioController::OnSettingsUpdatedEvent>(this);
}

void AudioController::UnRegisterEvents() {
    baseSubscriptions.Reset();
}

void AudioController::GetDefaultAudioSettings(GameEvents::GameSettingsEvent::Pairs& pairs) {
    if (audioManager == nullptr) {
        return;
    }
    // Only the settings present in the list change; a volume without a pair keeps its value, and
    // keys that are not volumes fall to the default case.
    for (const auto& pair : pairs) {
        const float v = static_cast<float>(pair.val);
        switch (pair.key) {
            case GameSettingType::MasterVolume:
                audioManager->SetMasterVolume(v);
                break;
            case GameSettingType::MusicVolume:
                audioManager->SetBGMVolume(v);
                break;
            case GameSettingType::SFXVolume:
                audioManager->SetSFXVolume(v);
                break;
            case GameSettingType::CommentaryVolume:
                audioManager->SetCommentaryVolume(v);
                break;
            case GameSettingType::CrowdVolume:
                audioManager->SetCrowdVolume(v);
                break;
            default:
                break;
        }
    }
}

void AudioController::OnSettingsUpdatedEvent(GameEvents::GameSettingsEvent& event) {
    GetDefaultAudioSettings(event.KeyPairs);
}

void AudioController::StopAllAudio() {
    if (audioManager != nullptr) {
        audioManager->StopAllChannels();
    }
}

void AudioController::LoadPlayListFile(const std::string& path) {
    // The old list goes first, so a failed load leaves no playlist and PlayAudio then does
    // nothing, instead of playing clips from the previous one.
    audioPlayList.reset();
    Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
        "AudioData", path, [this, path](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
            if (asset == nullptr) {
                engine::Debug::LogError("Audio : no playlist at " + path);
                return;
            }
            std::string error;
            // ReadPlayList reports malformed content by returning null and filling error, so the
            // null check below also covers a list that was found but could not be read.
            audioPlayList = ReadPlayList(asset->Json(), ContentPaths::ResourcesRoot(), error);
            if (audioPlayList == nullptr) {
                engine::Debug::LogError("Audio : playlist " + path + " is malformed: " + error);
            }
        }));
}

void MenuAudioController::LoadPlaylist() {
    LoadPlayListFile("Audio/AudioPlayLists/MenuAudioPlayList");
    // PlayAudio needs the playlist, so this start has an effect only if the load callback has
    // already run by now. The IsBGPlaying check leaves music that is already running alone instead
    // of starting it over.
    if (audioManager != nullptr && !audioManager->IsBGPlaying()) {
        PlayAudio(AudioChannelType::BGM,
                  static_cast<int>(GameConsts::Tembolo_MenuBGMSoundsEnum::BackgroundMusic), true);
    }
}

void MenuAudioController::RegisterEvents() {
    // The base call keeps the volume settings subscription; without it the menu would miss later
    // volume changes.
    AudioController::RegisterEvents();
    menuSubscriptions =
        EventManager::Instance()
            .Subscribe<&MenuAudioController::UIEventListener, &MenuAudioController::MenuuiAudioStartStop,
                       &MenuAudioController::menuUIButtonClickSoundEvent>(this);
}

void MenuAudioController::UnRegisterEvents() {
    AudioController::UnRegisterEvents();
    menuSubscriptions.Reset();
}

void MenuAudioController::UIEventListener(GameEvents::UIEvent&) {
    PlayAudio(AudioChannelType::SFX, static_cast<int>(GameConsts::Tembolo_MenuSFXSoundsEnum::ButtonClick),
              false);
}

void MenuAudioController::menuUIButtonClickSoundEvent(GameEvents::AudioEvents::MenuUIButtonClickSoundEvent&) {
    PlayAudio(AudioChannelType::SFX, static_cast<int>(GameConsts::Tembolo_MenuSFXSoundsEnum::ButtonClick),
              false);
}

// A stop request works for whichever channel the event names, but a start request is honoured for
// BGM alone, since the event's clip is not consulted and only the music has a fixed clip here.
// Starts for other channels are ignored.
void MenuAudioController::MenuuiAudioStartStop(GameEvents::AudioEvents::MenuUIAudioStartStopEvent& event) {
    const auto channel = static_cast<AudioChannelType>(event.AudioChannelType);
    if (!event.PlayStop) {
        if (audioManager != nullptr) {
            audioManager->StopChannel(channel);
        }
    } else if (channel == AudioChannelType::BGM) {
        PlayAudio(AudioChannelType::BGM,
                  static_cast<int>(GameConsts::Tembolo_MenuBGMSoundsEnum::BackgroundMusic), true);
    }
}

void MenuAudioController::PlayAudio(AudioChannelType channelType, int clipIndex, bool shouldLoop) {
    // The negative check has to come before the conversion to size_t below, where -1 would become
    // a huge index.
    if (audioPlayList == nullptr || audioManager == nullptr || clipIndex < 0) {
        return;
    }
    const auto index = static_cast<size_t>(clipIndex);
    switch (channelType) {
        case AudioChannelType::SFX:
        case AudioChannelType::BGM:
        case AudioChannelType::CrowdNoise:
            // A null clip from the lookup is skipped quietly, leaving the channel as it was.
            if (auto clip = audioPlayList->ClipOf(channelType, clipIndex)) {
                audioManager->PlayAudioInSpecifiedChannel(clip, channelType, shouldLoop);
            }
            break;
        // For commentary, clipIndex selects an element and the clip is drawn at random from that
        // element's alternatives.
        case AudioChannelType::Commentary:
            // An element without alternatives has nothing to pick from.
            if (index < audioPlayList->commentaryClips.size() &&
                !audioPlayList->commentaryClips[index].clips.empty()) {
                const auto& clips = audioPlayList->commentaryClips[index].clips;
                // The pick is used directly as an index, so this relies on Range excluding its
                // upper bound: three clips must give 0, 1 or 2.
                const int pick = random.Range(0, static_cast<int>(clips.size()));
                audioManager->PlayAudioInSpecifiedChannel(clips[static_cast<size_t>(pick)].clip, channelType,
                                                          shouldLoop);
            }
            break;
        default:
            break;
    }
}

}  // namespace Presentation::Audio

namespace Presentation::Audio {

void RegisterAudioControllers() {
    // The factory builds a new controller on each call and passes its ownership to the caller.
    ControllerRegistry::Register("MenuAudioController",
                                 [] { return std::make_unique<MenuAudioController>(); });
}

}  // namespace Presentation::Audio
