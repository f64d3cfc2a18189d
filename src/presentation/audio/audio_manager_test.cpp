#include "presentation/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "foundation/save/save_manager.h"
#include "presentation/audio/audio_test_fixture.h"

namespace Presentation::Audio {
namespace {

using GameConsts::AudioChannelType;

constexpr const char* kMuteKeys[] = {"Mut@Master", "Mut@BGM", "Mut@SFX", "Mut@Commentary", "Mut@CrowdNoise"};

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return engine::AudioClip::Create(name, 22050, 1, 22050);
}

// The requests the sources were asked, as kind and clip.
std::vector<std::pair<engine::AudioRecord::Kind, std::string>> Requests() {
    std::vector<std::pair<engine::AudioRecord::Kind, std::string>> out;
    for (const engine::AudioRecord& r : engine::AudioSystem::records()) {
        out.emplace_back(r.kind, r.clip);
    }
    return out;
}

using AudioManagerTest = audio_test::AudioTest;

TEST_F(AudioManagerTest, AFirstStartWritesTheFiveMuteKeysAsFalseAndMutesNothing) {
    for (const char* key : kMuteKeys) {
        ASSERT_FALSE(SaveManager::HasKey(key));
    }
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    for (const char* key : kMuteKeys) {
        EXPECT_TRUE(SaveManager::HasKey(key)) << key;
        EXPECT_EQ(SaveManager::GetInt(key, 7), 0) << key << " is stored as 0";
    }
    EXPECT_FALSE(manager->MuteMaster || manager->MuteBGM || manager->MuteSFX || manager->MuteCommentary ||
                 manager->MuteCrowdNoise);
    for (AudioChannelType c : {AudioChannelType::SFX, AudioChannelType::BGM, AudioChannelType::Commentary,
                               AudioChannelType::CrowdNoise}) {
        EXPECT_NE(manager->Source(c), nullptr) << "each channel has its source";
    }
}

TEST_F(AudioManagerTest, StoredMutesSilenceTheirChannelsAndTheMasterMuteSilencesAllLoopsIncluded) {
    SaveManager::SetBool("Mut@SFX", true);
    AudioManager* manager = AudioManager::Instance();
    manager->SetMasterVolume(100);
    manager->SetSFXVolume(100);
    manager->SetCrowdVolume(100);
    manager->PlayAudioInSpecifiedChannel(Clip("bat"), AudioChannelType::SFX, false);
    EXPECT_FALSE(manager->sfxSource->isPlaying()) << "effects are muted";
    manager->PlayAudioInSpecifiedChannel(Clip("crowd"), AudioChannelType::CrowdNoise, true);
    EXPECT_TRUE(manager->crowdNoiseSource->isPlaying()) << "the crowd is not";
    // Nothing plays on None or a channel outside 1..4, and nothing without a clip.
    manager->PlayAudioInSpecifiedChannel(Clip("x"), AudioChannelType::None, false);
    manager->PlayAudioInSpecifiedChannel(Clip("x"), static_cast<AudioChannelType>(9), false);
    manager->PlayAudioInSpecifiedChannel(nullptr, AudioChannelType::BGM, true);
    EXPECT_FALSE(manager->bgmSource->isPlaying());

    manager->MuteMaster = true;
    manager->StopAllChannels();
    manager->PlayAudioInSpecifiedChannel(Clip("crowd"), AudioChannelType::CrowdNoise, true);
    manager->PlayAudioInSpecifiedChannel(Clip("line"), AudioChannelType::Commentary, false);
    EXPECT_FALSE(manager->crowdNoiseSource->isPlaying());
    EXPECT_FALSE(manager->commentarySource->isPlaying());
    EXPECT_FALSE(SaveManager::GetBool("Mut@Master", false)) << "the setters change only the flag in memory";
}

struct VolumeCase {
    float master;
    float channel;
    AudioChannelType type;
    float expected;
};

TEST_F(AudioManagerTest, ChannelVolumesAreTheProductOfMasterAndChannel) {
    AudioManager* manager = AudioManager::Instance();
    for (const VolumeCase& c :
         {VolumeCase{50, 80, AudioChannelType::CrowdNoise, 0.4f},
          VolumeCase{100, 30, AudioChannelType::BGM, 0.3f}, VolumeCase{20, 50, AudioChannelType::SFX, 0.1f},
          VolumeCase{0, 100, AudioChannelType::Commentary, 0.0f},
          VolumeCase{100, 100, AudioChannelType::Commentary, 1.0f}}) {
        manager->SetMasterVolume(c.master);
        switch (c.type) {
            case AudioChannelType::CrowdNoise:
                manager->SetCrowdVolume(c.channel);
                break;
            case AudioChannelType::BGM:
                manager->SetBGMVolume(c.channel);
                break;
            case AudioChannelType::SFX:
                manager->SetSFXVolume(c.channel);
                break;
            default:
                manager->SetCommentaryVolume(c.channel);
                break;
        }
        EXPECT_FLOAT_EQ(manager->Source(c.type)->volume, c.expected)
            << "master " << c.master << " x channel " << c.channel;
    }
    // The master re-applies all four; a channel touches only its own source.
    manager->SetSFXVolume(40);
    manager->SetBGMVolume(60);
    manager->SetCommentaryVolume(70);
    manager->SetCrowdVolume(80);
    manager->SetMasterVolume(50);
    EXPECT_FLOAT_EQ(manager->sfxSource->volume, 0.2f);
    EXPECT_FLOAT_EQ(manager->bgmSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(manager->commentarySource->volume, 0.35f);
    EXPECT_FLOAT_EQ(manager->crowdNoiseSource->volume, 0.4f);
    manager->SetSFXVolume(100);
    EXPECT_FLOAT_EQ(manager->sfxSource->volume, 0.5f);
    EXPECT_FLOAT_EQ(manager->bgmSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(manager->crowdNoiseSource->volume, 0.4f);
}

TEST_F(AudioManagerTest, ANewCommentaryLineCutsTheOneSpeakingWhileEffectsOverlap) {
    AudioManager* manager = AudioManager::Instance();
    manager->SetMasterVolume(100);
    manager->SetCommentaryVolume(100);
    manager->SetSFXVolume(100);
    engine::AudioSystem::ClearRecords();
    using K = engine::AudioRecord::Kind;
    manager->PlayAudioInSpecifiedChannel(Clip("first line"), AudioChannelType::Commentary, false);
    manager->PlayAudioInSpecifiedChannel(Clip("second line"), AudioChannelType::Commentary, false);
    const auto lines = Requests();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::pair(K::PlayOneShot, std::string("first line")));
    EXPECT_EQ(lines[1].first, K::Stop) << "the first line is stopped before the second starts";
    EXPECT_EQ(lines[2], std::pair(K::PlayOneShot, std::string("second line")));

    engine::AudioSystem::ClearRecords();
    manager->PlayAudioInSpecifiedChannel(Clip("bat"), AudioChannelType::SFX, false);
    manager->PlayAudioInSpecifiedChannel(Clip("stumps"), AudioChannelType::SFX, false);
    const auto effects = Requests();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_TRUE(std::none_of(effects.begin(), effects.end(), [](const auto& r) {
        return r.first == K::Stop;
    })) << "two effects play over each other";
}

}  // namespace
}  // namespace Presentation::Audio
