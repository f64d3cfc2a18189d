#pragma once

#include <memory>
#include <string>

#include "engine/core/random.h"

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "foundation/bus/settings_events.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/play_list.h"

namespace GameEvents::AudioEvents {
class MenuUIAudioStartStopEvent;
class MenuUIButtonClickSoundEvent;
}  // namespace GameEvents::AudioEvents
namespace GameEvents {
class UIEvent;
}

namespace Presentation::Audio {

// A scene's adapter between the bus and the audio manager: loads the scene's playlist, follows
// the volume settings and turns events into clips on channels.
class AudioController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    virtual void OnEvent(const GameEvents::AudioEvent& event) = 0;
    virtual void LoadPlaylist() = 0;
    virtual void PlayAudio(GameConsts::AudioChannelType channelType, int clipIndex, bool shouldLoop) = 0;

    void GetDefaultAudioSettings(GameEvents::GameSettingsEvent::Pairs& pairs);
    void OnSettingsUpdatedEvent(GameEvents::GameSettingsEvent& event);
    void StopAllAudio();
    // Asks the content for the playlist at `path` (bundle "AudioData") and keeps it, or none.
    void LoadPlayListFile(const std::string& path);

    AudioManager* audioManager = nullptr;
    std::shared_ptr<PlayList> audioPlayList;

protected:
    EventManager::Subscription baseSubscriptions;
    // The audio's own stream: sound never draws from the match's seeded randomness.
    engine::RandomGenerator random{0xA0D1u};
};

// The menu's audio: its music loop and the button click.
class MenuAudioController : public AudioController {
public:
    void LoadPlaylist() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void OnEvent(const GameEvents::AudioEvent&) override {}
    void PlayAudio(GameConsts::AudioChannelType channelType, int clipIndex, bool shouldLoop) override;

    void UIEventListener(GameEvents::UIEvent& event);
    void MenuuiAudioStartStop(GameEvents::AudioEvents::MenuUIAudioStartStopEvent& event);
    void menuUIButtonClickSoundEvent(GameEvents::AudioEvents::MenuUIButtonClickSoundEvent& event);

private:
    EventManager::Subscriptions menuSubscriptions;
};

// Makes the audio controllers known by class name (the menu scene creates its own so).
void RegisterAudioControllers();

}  // namespace Presentation::Audio
