// A seeded match in a real window (Xvfb) with SDL's "disk" audio driver: what the output wrote is
// read back and searched for the match's sounds where the match made them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "presentation/audio/in_game_audio_controller.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 48000;
constexpr int64_t kFrame = kRate / 60;  // one frame at 60 a second, in output samples

// The left channel of the output file (interleaved stereo 32-bit floats).
std::vector<float> ReadOutput(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> stereo;
    float pair[2];
    while (in.read(reinterpret_cast<char*>(pair), sizeof pair)) {
        stereo.push_back(pair[0]);
    }
    return stereo;
}

// A content clip as the output plays it: at the output's rate, mono.
std::vector<float> Reference(const std::string& path) {
    auto clip = engine::AudioClip::LoadFromFile(path);
    EXPECT_NE(clip, nullptr) << path;
    if (!clip) {
        return {};
    }
    auto stereo = engine::audio::ConvertToStereo(*clip, kRate);
    std::vector<float> mono;
    for (size_t i = 0; stereo && i < stereo->size(); i += 2) {
        mono.push_back((*stereo)[i]);
    }
    return mono;
}

struct Found {
    int64_t at = -1;
    double match = 0;  // normalised correlation, 1 for the clip alone
};

// Where in [from, to) the first `length` samples of `clip` start in `out`, by normalised
// correlation: the clip stands out of whatever else plays with it.
Found Search(const std::vector<float>& out, const std::vector<float>& clip, int64_t from, int64_t to,
             size_t length) {
    length = std::min(length, clip.size());
    double clipEnergy = 0;
    for (size_t i = 0; i < length; ++i) {
        clipEnergy += static_cast<double>(clip[i]) * clip[i];
    }
    Found best;
    for (int64_t at = std::max<int64_t>(from, 0);
         at < to && at + static_cast<int64_t>(length) <= static_cast<int64_t>(out.size()); ++at) {
        double dot = 0, energy = 0;
        for (size_t i = 0; i < length; ++i) {
            const double o = out[static_cast<size_t>(at) + i];
            dot += o * clip[i];
            energy += o * o;
        }
        const double match = energy > 0 ? dot / std::sqrt(energy * clipEnergy) : 0;
        if (match > best.match) {
            best = {at, match};
        }
    }
    return best;
}

// The output's clock when something happened, and what.
struct Moment {
    int64_t clock;
    int frame;
};

}  // namespace

TEST(AudioOutput, AWindowedMatchIsHeardTheBatAtItsHitTheCrowdAfterABoundaryAndAVoiceAfterAWicket) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
    const fs::path dataDir = fs::temp_directory_path() / ("cricket-audio-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    const fs::path output = dataDir / "output.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    EventManager::Instance().Release();

    std::vector<Moment> hits, boundaries, wickets;
    std::vector<engine::AudioRecord> played;
    int spokenWicket = -1;
    std::map<int, int64_t> clocks;
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        // A seed whose one-over innings have a wicket bowled early and a boundary.
        constexpr uint32_t kSeed = 467;
        engine::Random::InitState(kSeed);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.title = "audio-test";
        window.width = 640;
        window.height = 360;
        window.vsync = false;
        window.audio = true;
        ASSERT_EQ(engine::render::StartWindowIfPossible(window), engine::render::WindowMode::Window);
        ASSERT_TRUE(engine::AudioSystem::deviceOpen()) << "the disk driver opens";
        ASSERT_EQ(engine::AudioSystem::outputFrequency(), kRate);
        cricket::Options options;
        options.autoplay = true;
        options.brisk = true;
        options.overs = 1;
        options.seed = kSeed;
        ASSERT_TRUE(cricket::StartGame(options));
        ASSERT_TRUE(
            app.RunUntil([] { return engine::GameObject::Find("World") != nullptr; }, 60.0f, 1.0f / 60.0f));
        // The output's clock as each frame begins.
        const int clocking = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [&clocks] {
            clocks[engine::Time::frameCount()] = engine::AudioSystem::mixedFrames();
        });
        // The match scene's bus.
        auto now = [] { return Moment{engine::AudioSystem::mixedFrames(), engine::Time::frameCount()}; };
        EventManager::Subscriptions heard;
        heard += EventManager::Instance().Subscribe<GameEvents::BatHitEvent>(
            [&](GameEvents::BatHitEvent&) { hits.push_back(now()); });
        heard += EventManager::Instance().Subscribe<GameEvents::InGameEvents::BallCrossedBoundary>(
            [&](GameEvents::InGameEvents::BallCrossedBoundary&) { boundaries.push_back(now()); });
        heard += EventManager::Instance().Subscribe<GameEvents::InGameEvents::WicketFallEvent>(
            [&](GameEvents::InGameEvents::WicketFallEvent& e) {
                if (e.wicketType != GameConsts::WicketType::None) {
                    wickets.push_back(now());
                }
            });
        // The frames in which a spoken line was said (the match's audio hears a wicket before this
        // test does, so the two are matched by frame).
        std::vector<int> lineFrames;
        heard += EventManager::Instance().Subscribe<GameEvents::AudioEvents::CommentaryLineEvent>(
            [&](GameEvents::AudioEvents::CommentaryLineEvent& e) {
                if (e.voiced) {
                    lineFrames.push_back(engine::Time::frameCount());
                }
            });
        // The first wicket remarked on (a stumping has no line of its own).
        auto spoken = [&] {
            for (size_t w = 0; spokenWicket < 0 && w < wickets.size(); ++w) {
                if (std::find(lineFrames.begin(), lineFrames.end(), wickets[w].frame) != lineFrames.end()) {
                    spokenWicket = static_cast<int>(w);
                }
            }
            return spokenWicket >= 0;
        };
        // Frames run as fast as they are drawn; each sound plays at its own pace on the output's clock.
        app.RunUntil([&] { return !hits.empty() && !boundaries.empty() && spoken(); }, 120.0f, 1.0f / 60.0f);
        // Long enough for the crowd to roar and the line to be said, on the output's own clock.
        const int64_t until = engine::AudioSystem::mixedFrames() + 3 * kRate;
        app.RunUntil([&] { return engine::AudioSystem::mixedFrames() >= until; }, 60.0f, 1.0f / 60.0f);
        played = engine::AudioSystem::records();
        engine::Application::RemoveFrameCallback(clocking);
        heard.Reset();
        engine::render::StopWindow();
        engine::AudioSystem::CloseDevice();
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_FALSE(hits.empty()) << "the bat met the ball";
    ASSERT_FALSE(boundaries.empty()) << "a boundary was hit";
    ASSERT_GE(spokenWicket, 0) << "a wicket fell and was remarked on";

    const std::vector<float> out = ReadOutput(output);
    ASSERT_GT(out.size(), static_cast<size_t>(wickets.back().clock + 2 * kRate)) << "the output was written";
    if (const char* keep = std::getenv("AUDIO_TEST_OUTPUT")) {
        fs::copy_file(output, keep, fs::copy_options::overwrite_existing);
    }

    // The bat: within a frame of each hit.
    const std::vector<float> bat = Reference("content/data/Audio/Effects/BatHit.wav");
    for (const Moment& hit : hits) {
        const Found f = Search(out, bat, hit.clock - 2 * kFrame, hit.clock + 2 * kFrame, kRate / 25);
        EXPECT_GT(f.match, 0.6) << "the bat's sound at the hit of frame " << hit.frame;
        EXPECT_LE(std::abs(f.at - hit.clock), kFrame)
            << "the bat heard " << (f.at - hit.clock) << " samples from its hit";
        std::printf("bat hit at output %lld, heard at %lld (match %.2f)\n", static_cast<long long>(hit.clock),
                    static_cast<long long>(f.at), f.match);
    }

    // The crowd's roar after the boundary, and it is a roar: long and low.
    const std::vector<float> cheer = Reference("content/data/Audio/Effects/CrowdCheer.wav");
    const Moment& boundary = boundaries.front();
    const Found roar = Search(out, cheer, boundary.clock - kFrame, boundary.clock + 2 * kFrame, kRate / 2);
    EXPECT_GT(roar.match, 0.6) << "the crowd roars after the boundary";
    EXPECT_LE(std::abs(roar.at - boundary.clock), kFrame);
    auto level = [&out](int64_t from, int64_t to) {
        double e = 0;
        for (int64_t i = std::max<int64_t>(from, 0); i < to && i < static_cast<int64_t>(out.size()); ++i) {
            e += static_cast<double>(out[static_cast<size_t>(i)]) * out[static_cast<size_t>(i)];
        }
        return 10.0 * std::log10(e / static_cast<double>(to - from) + 1e-12);
    };
    const double lift = level(roar.at, roar.at + 2 * kRate) - level(roar.at - kRate, roar.at);
    EXPECT_GT(lift, 3.0) << "the two seconds after the boundary stand above the second before";
    std::printf("boundary at output %lld, roar at %lld (match %.2f), %.1f dB over the second before\n",
                static_cast<long long>(boundary.clock), static_cast<long long>(roar.at), roar.match, lift);

    // A spoken line after the wicket: of the lines asked for in the two seconds after it (the
    // fielders' appeal may cut the first short), one is heard where it was asked for.
    const Moment& wicket = wickets[static_cast<size_t>(spokenWicket)];
    bool voiced = false;
    for (const engine::AudioRecord& r : played) {
        const auto clock = clocks.find(r.frame);
        if (r.kind != engine::AudioRecord::Kind::PlayOneShot || clock == clocks.end() ||
            r.frame < wicket.frame || clock->second > wicket.clock + 2 * kRate ||
            !fs::exists("content/data/Audio/Commentary/Spoken/" + r.clip + ".wav")) {
            continue;
        }
        const std::vector<float> voice = Reference("content/data/Audio/Commentary/Spoken/" + r.clip + ".wav");
        const Found said = Search(out, voice, clock->second - kFrame, clock->second + 3 * kFrame, kRate / 10);
        std::printf("wicket at output %lld: \"%s\" asked at %lld, heard at %lld (match %.2f)\n",
                    static_cast<long long>(wicket.clock), r.clip.c_str(),
                    static_cast<long long>(clock->second), static_cast<long long>(said.at), said.match);
        if (said.match > 0.5) {
            voiced = true;
            break;
        }
    }
    EXPECT_TRUE(voiced) << "a spoken line is heard after the wicket of frame " << wicket.frame;

    // However many sounds meet at a boundary or a wicket, the output never reaches full scale.
    float peak = 0;
    for (float x : out) {
        peak = std::max(peak, std::abs(x));
    }
    std::printf("the match's loudest sample %.3f (%.1f dBFS)\n", peak, 20.0 * std::log10(peak + 1e-12));
    EXPECT_LT(peak, 0.99f) << "a sample at full scale: the mix clips";
    fs::remove_all(dataDir);
}

// From a plain start the menu is heard: its music plays, the tune itself where it was asked for.
TEST(AudioOutput, TheMenuPlaysItsMusic) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
    const fs::path dataDir = fs::temp_directory_path() / ("cricket-menu-audio-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    const fs::path output = dataDir / "output.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    EventManager::Instance().Release();
    std::map<int, int64_t> clocks;
    std::vector<engine::AudioRecord> played;
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.title = "menu-audio-test";
        window.width = 640;
        window.height = 360;
        window.vsync = false;
        window.audio = true;
        ASSERT_EQ(engine::render::StartWindowIfPossible(window), engine::render::WindowMode::Window);
        ASSERT_TRUE(engine::AudioSystem::deviceOpen()) << "the disk driver opens";
        const int clocking = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [&clocks] {
            clocks[engine::Time::frameCount()] = engine::AudioSystem::mixedFrames();
        });
        cricket::Options options;
        ASSERT_TRUE(cricket::StartGame(options));
        auto musicAsked = [] {
            for (const engine::AudioRecord& r : engine::AudioSystem::records()) {
                if (r.kind == engine::AudioRecord::Kind::Play && r.clip == "MenuTheme") {
                    return true;
                }
            }
            return false;
        };
        ASSERT_TRUE(app.RunUntil(musicAsked, 120.0f, 1.0f / 60.0f)) << "the menu asks for its music";
        // Three seconds of it, on the output's own clock.
        const int64_t until = engine::AudioSystem::mixedFrames() + 3 * kRate;
        app.RunUntil([&] { return engine::AudioSystem::mixedFrames() >= until; }, 60.0f, 1.0f / 60.0f);
        played = engine::AudioSystem::records();
        engine::Application::RemoveFrameCallback(clocking);
        engine::render::StopWindow();
        engine::AudioSystem::CloseDevice();
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");

    int64_t asked = -1;
    for (const engine::AudioRecord& r : played) {
        const auto clock = clocks.find(r.frame);
        if (r.kind == engine::AudioRecord::Kind::Play && r.clip == "MenuTheme" && clock != clocks.end()) {
            asked = clock->second;
            EXPECT_TRUE(r.loop) << "the music loops";
            break;
        }
    }
    ASSERT_GE(asked, 0) << "the music was asked for in a frame the test clocked";
    const std::vector<float> out = ReadOutput(output);
    ASSERT_GT(out.size(), static_cast<size_t>(asked + 2 * kRate)) << "the output was written";
    double energy = 0;
    for (int64_t i = asked; i < asked + 2 * kRate; ++i) {
        energy += static_cast<double>(out[static_cast<size_t>(i)]) * out[static_cast<size_t>(i)];
    }
    const double db = 10.0 * std::log10(energy / (2.0 * kRate) + 1e-12);
    EXPECT_GT(db, -40.0) << "two seconds of the menu are heard";
    const std::vector<float> music = Reference("content/data/Audio/Music/MenuTheme.wav");
    const Found tune = Search(out, music, asked - kFrame, asked + 3 * kFrame, kRate / 4);
    std::printf("menu music asked at output %lld, heard at %lld (match %.2f), %.1f dBFS\n",
                static_cast<long long>(asked), static_cast<long long>(tune.at), tune.match, db);
    EXPECT_GT(tune.match, 0.8) << "what is heard is the menu's tune";
    fs::remove_all(dataDir);
}
