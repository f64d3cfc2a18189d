// The match's cricketers dressed for their sides, through the real start-up: each innings start
// dresses the batting side's batsmen and the fielding side's keeper in their own kits, and the
// picture shows the two sides' kits side by side.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "builders/character_base_rig.h"
#include "builders/jersey_composition.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/image/texture2d.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "match/core/in_game_events.h"
#include "match/scoring/session_events.h"

namespace {

// The main camera, for a look of the test's own: the broadcast camera's shots, which would place
// it again at the next step, are held off.
engine::Camera* HeldView() {
    engine::Camera* view = engine::Camera::main();
    if (view != nullptr) {
        if (auto* shots = view->gameObject()->GetComponent<engine::Animator>()) {
            shots->SetEnabled(false);
        }
    }
    return view;
}

namespace fs = std::filesystem;
using GameEvents::InGameEvents::OnTeamSessionStartedEvent;

struct Innings {
    std::vector<std::string> battingKit;
    std::vector<std::string> bowlingKit;
    bool checked = false;
    bool batsmanInBattingKit = false;
    bool keeperInBowlingKit = false;
    bool shirtFromTheCache = false;
    bool keeperGloves = false;
    bool batsmanHelmet = false;
};

class KitWitness {
public:
    void Listen() { sub = EventManager::Instance().Subscribe<&KitWitness::OnInnings>(this); }
    // After the frame the innings started in, the dressing has run: look at the actors.
    void Check() {
        if (innings.empty() || innings.back().checked) {
            return;
        }
        Innings& i = innings.back();
        i.checked = true;
        auto rig = [](const char* name) {
            engine::GameObject* o = engine::GameObject::Find(name);
            return o ? o->GetComponentInChildren<Presentation::CharacterBaseRig>(true) : nullptr;
        };
        auto* batsman = rig("Batsman");
        auto* keeper = rig("Keeper");
        if (!batsman || !keeper) {
            return;
        }
        i.batsmanInBattingKit =
            batsman->appliedTeamPreset && batsman->appliedTeamPreset->partIDs == i.battingKit;
        i.keeperInBowlingKit =
            keeper->appliedTeamPreset && keeper->appliedTeamPreset->partIDs == i.bowlingKit;
        const auto v = Presentation::Jersey::ReadKitValues({i.battingKit});
        auto cached = Presentation::Jersey::SavedTextures().find(
            Presentation::Jersey::GetKeyForJerseySet(v.jerseyColor, v.pattern, v.patternColor));
        i.shirtFromTheCache = cached != Presentation::Jersey::SavedTextures().end() && batsman->activeShirt &&
                              batsman->activeShirt->GetComponentInChildren<engine::MeshRenderer>()
                                      ->sharedMaterial()
                                      ->mainTexture() == cached->second.shirtTex;
        i.keeperGloves = keeper->WicketKeeperGloves && keeper->WicketKeeperGloves->activeInHierarchy();
        auto* helmet = batsman->GetPartParentForPartType(Presentation::CharacterPartType::Helmet);
        i.batsmanHelmet = helmet && helmet->gameObject()->activeInHierarchy();
    }
    std::vector<Innings> innings;

private:
    void OnInnings(OnTeamSessionStartedEvent& e) {
        innings.push_back(
            {e.battingTeamVisualData.visualPreset.partIDs, e.bowlingTeamVisualData.visualPreset.partIDs});
    }
    EventManager::Subscription sub;
};

// Pixels of a colour family: pink (red and blue over green) or blue (blue well over red).
struct Counts {
    int pink = 0;
    int blue = 0;
};

Counts Count(const engine::image::Texture2D& picture, int x0, int x1) {
    Counts c;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = x0; x < x1; ++x) {
            const engine::Color32 p = picture.GetPixel32(x, y);
            if (p.r > p.g + 60 && p.b > p.g + 30) {
                ++c.pink;
            } else if (p.b > p.r + 60 && p.b > p.g + 20) {
                ++c.blue;
            }
        }
    }
    return c;
}

// Runs the game in a child process, which exits without the leak check: the GL driver's own
// allocations are not the game's to account for. What the child saw comes back as text.
TEST(DressedCricketers, BothSidesInTheirKitsInBothInningsAndSideBySideOnScreen) {
    const fs::path dataDir = fs::temp_directory_path() / ("cricket-dressed-" + std::to_string(::getpid()));
    const fs::path picture = fs::path(CRICKET_TEST_OUTPUT_DIR) / "dressed_cricketers.png";
    const fs::path report = dataDir.string() + ".txt";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    fs::remove(picture);
    fs::remove(report);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::ofstream out(report);
        EventManager::Instance().Release();
        KitWitness witness;
        bool saved = false;
        bool drawing = false;
        {
            engine::Application app;
            engine::Application::SetPersistentDataPath(dataDir.string());
            engine::Application::SetContentPath("content");
            engine::Random::InitState(7);
            engine::Prefs::ConfigureDefault(dataDir);
            GameManager::Instance();
            engine::render::WindowOptions window;
            window.offscreen = true;
            window.audio = false;
            drawing = engine::render::StartWindowIfPossible(window) == engine::render::WindowMode::Offscreen;
            const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart,
                                                                     [&witness] { witness.Listen(); });
            // The picture is taken a few frames into the first innings, once its dressing is drawn.
            int framesIntoInnings = -1;
            engine::GameObject* screens = nullptr;
            const int look = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [&] {
                witness.Check();
                if (!witness.innings.empty() && framesIntoInnings < 0) {
                    framesIntoInnings = 0;
                }
                if (framesIntoInnings == 0) {
                    // From the leg side square to the line from the striker to the keeper, so the
                    // two sides' kits stand next to each other.
                    if (engine::Camera* view = HeldView()) {
                        view->fieldOfView = 40;
                        view->backgroundColor = engine::Color(0.36f, 0.55f, 0.3f, 1);
                        view->transform()->SetPosition({1.1f, 0.3f, 1.96f});
                        view->transform()->LookAt(engine::Vector3(0.1f, 0.25f, 2.78f));
                    }
                    // The crowd wears the teams' colours too: only the cricketers are counted (and
                    // neither the white flash of the cut into the innings nor the match's screens
                    // are looked through).
                    for (const char* name : {"Stadium", "CrowdSystem", "FadeCanvas"}) {
                        if (engine::GameObject* part = engine::GameObject::Find(name)) {
                            part->SetActive(false);
                        }
                    }
                    // The screens only for the picture's frames.
                    if (drawing && screens == nullptr) {
                        screens = engine::GameObject::Find("InGameUI");
                        if (screens != nullptr) {
                            screens->SetActive(false);
                        }
                    }
                }
                if (framesIntoInnings == 3 && screens != nullptr) {
                    // The match goes on through its screens, which the autoplay presses.
                    screens->SetActive(true);
                    screens = nullptr;
                }
                if (framesIntoInnings >= 0 && !saved && drawing && ++framesIntoInnings == 3) {
                    saved = engine::render::SaveScreenshot(picture.string());
                    // The rest of the match is checked, not looked at: drawing it on the software
                    // renderer would take minutes.
                    engine::render::StopWindow();
                }
                // Both innings dressed and the picture taken: the rest of the match adds nothing.
                if (witness.innings.size() == 2 && witness.innings.back().checked && (saved || !drawing)) {
                    engine::Application::Quit();
                }
            });
            cricket::Options options;
            options.autoplay = true;
            // Every ball is played: one over a side is enough for both innings.
            options.overs = 1;
            options.teams = {"Kestmark", "Ebrisca"};
            const bool started = cricket::StartGame(options);
            if (started) {
                app.Run(150000, false);
            }
            engine::Application::RemoveFrameCallback(look);
            engine::Application::RemoveFrameCallback(listen);
            engine::render::StopWindow();
            cricket::StopGame();
        }
        out << "drawing " << drawing << "\nsaved " << saved << "\ninnings " << witness.innings.size() << "\n";
        for (const Innings& i : witness.innings) {
            out << "dressed " << i.checked << i.batsmanInBattingKit << i.keeperInBowlingKit
                << i.shirtFromTheCache << i.keeperGloves << i.batsmanHelmet << "\n";
        }
        out << "swapped "
            << (witness.innings.size() == 2 && witness.innings[0].battingKit == witness.innings[1].bowlingKit)
            << "\n";
        out.close();
        std::fflush(nullptr);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game's process ended badly";
    fs::remove_all(dataDir);
    std::ifstream in(report);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(report);
    if (text.find("drawing 0") != std::string::npos) {
        GTEST_SKIP() << "no off-screen renderer here";
    }
    // Both innings: batsman in the batting kit, keeper in the fielding kit, the shirt from the
    // kit cache, the keeper's gloves and the batsman's helmet on; the sides swapped kits.
    EXPECT_EQ(text, "drawing 1\nsaved 1\ninnings 2\ndressed 111111\ndressed 111111\nswapped 1\n");

    std::ifstream png(picture, std::ios::binary);
    std::stringstream bytes;
    bytes << png.rdbuf();
    engine::image::Texture2D shot;
    ASSERT_TRUE(shot.LoadImage(bytes.str())) << shot.LastError();
    // Kestmark wears pink, Ebrisca blue: one kit on each side of the picture.
    const Counts left = Count(shot, 0, shot.width() / 2);
    const Counts right = Count(shot, shot.width() / 2, shot.width());
    const bool pinkLeft =
        left.pink > 4000 && right.blue > 4000 && left.blue < left.pink && right.pink < right.blue;
    const bool blueLeft =
        left.blue > 4000 && right.pink > 4000 && left.pink < left.blue && right.blue < right.pink;
    EXPECT_TRUE(pinkLeft || blueLeft) << "left pink " << left.pink << " blue " << left.blue << ", right pink "
                                      << right.pink << " blue " << right.blue << " in " << picture;
}

// The colour a rig's variant shows on its piece, as six hex digits; empty when not worn.
std::string Worn(Presentation::CharacterBaseRig* rig, const char* variant, const char* piece) {
    engine::GameObject* part = rig ? rig->gameObject()->FindChild(variant, true) : nullptr;
    engine::GameObject* p = part && part->activeInHierarchy() ? part->FindChild(piece, true) : nullptr;
    auto* r = p ? p->GetComponent<engine::MeshRenderer>() : nullptr;
    return r ? engine::ColorUtility::ToHtmlStringRGB(r->sharedMaterial()->color()) : std::string();
}

// A side of players from several sides fields in one cap, its own; a fielder of the other side
// with a one-digit number shows it on his back. Pictures of the caps and of that back are saved to be looked
// at.
TEST(DressedCricketers, AMixedSideFieldsInItsOwnCapsAndAOneDigitNumberShows) {
    const fs::path dataDir = fs::temp_directory_path() / ("cricket-caps-" + std::to_string(::getpid()));
    const fs::path caps = fs::path(CRICKET_TEST_OUTPUT_DIR) / "fielding_side_caps.png";
    const fs::path back = fs::path(CRICKET_TEST_OUTPUT_DIR) / "one_digit_number.png";
    const fs::path report = dataDir.string() + ".txt";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    fs::remove(report);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::ofstream out(report);
        EventManager::Instance().Release();
        KitWitness witness;
        {
            engine::Application app;
            engine::Application::SetPersistentDataPath(dataDir.string());
            engine::Application::SetContentPath("content");
            engine::Random::InitState(7);
            engine::Prefs::ConfigureDefault(dataDir);
            GameManager::Instance();
            engine::render::WindowOptions window;
            window.offscreen = true;
            window.audio = false;
            bool drawing =
                engine::render::StartWindowIfPossible(window) == engine::render::WindowMode::Offscreen;
            out << "drawing " << drawing << "\n";
            const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart,
                                                                     [&witness] { witness.Listen(); });
            int frames = 0;
            int backFrames = 0;
            const int look = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [&] {
                const bool allStarsField =
                    !witness.innings.empty() &&
                    std::count(witness.innings.back().bowlingKit.begin(),
                               witness.innings.back().bowlingKit.end(), "JE_All-Star XI") == 1;
                if (witness.innings.empty()) {
                    return;
                }
                // The caps while the All-Stars field, a back while the other side does.
                int& phase = allStarsField ? frames : backFrames;
                if (phase >= 4) {
                    return;
                }
                ++phase;
                auto rig = [](const std::string& name) {
                    engine::GameObject* o = engine::GameObject::Find(name);
                    return o ? o->GetComponentInChildren<Presentation::CharacterBaseRig>(true) : nullptr;
                };
                std::vector<std::string> fielding{"Keeper"};
                for (int k = 1; k <= 9; ++k) {
                    fielding.push_back("Fielder" + std::to_string(k));
                }
                if (allStarsField && frames == 1) {
                    for (const std::string& name : fielding) {
                        out << name << " cap " << Worn(rig(name), "CA_Team Cap", "Crown") << "\n";
                    }
                    for (const char* name : {"Batsman", "Runner"}) {
                        const auto* r = rig(name);
                        std::string shell;
                        for (const char* h : {"HL_Classic Grille", "HL_Open Face", "HL_Pro Guard"}) {
                            shell += Worn(rig(name), h, "Shell");
                        }
                        out << name << " helmet " << shell << (r ? "" : "?") << "\n";
                    }
                    for (engine::Camera* view = HeldView(); view; view = nullptr) {
                        // From high behind the keeper, over him to the close field.
                        auto* keeper = rig("Keeper");
                        if (!keeper) {
                            break;
                        }
                        const engine::Transform* t = keeper->transform();
                        view->fieldOfView = 60;
                        view->transform()->SetPosition(t->position() - t->forward() * 1.2f +
                                                       engine::Vector3(0, 0.9f, 0));
                        view->transform()->LookAt(t->position() + t->forward() * 2.5f);
                    }
                }
                if (allStarsField && frames == 3 && drawing) {
                    out << "caps saved " << engine::render::SaveScreenshot(caps.string()) << "\n";
                    // Drawing the rest of the match on the software renderer would take minutes.
                    drawing = false;
                    engine::render::StopWindow();
                }
                if (!allStarsField && backFrames == 1) {
                    // The fielder with a one-digit number, seen from behind.
                    fielding.push_back("Bowler");
                    for (const std::string& name : fielding) {
                        auto* r = rig(name);
                        if (!r || !r->rightJerseyNumber || !r->rightJerseyNumber->activeInHierarchy() ||
                            r->leftJerseyNumber->activeSelf()) {
                            continue;
                        }
                        out << name << " one digit\n";
                        if (engine::Camera* view = HeldView()) {
                            const engine::Transform* t = r->transform();
                            const engine::Vector3 chest = t->position() + engine::Vector3(0, 0.38f, 0);
                            view->fieldOfView = 30;
                            view->transform()->SetPosition(chest + t->forward() * 0.9f);
                            view->transform()->LookAt(chest);
                        }
                        break;
                    }
                }
                if (!allStarsField && backFrames == 3 && drawing) {
                    out << "back saved " << engine::render::SaveScreenshot(back.string()) << "\n";
                    drawing = false;
                    engine::render::StopWindow();
                }
                if (frames >= 4 && backFrames >= 4) {
                    engine::Application::Quit();
                }
            });
            cricket::Options options;
            options.autoplay = true;
            options.overs = 1;
            options.teams = {"ASX", "SUN"};
            const bool started = cricket::StartGame(options);
            if (started) {
                app.Run(150000, false);
            }
            engine::Application::RemoveFrameCallback(look);
            engine::Application::RemoveFrameCallback(listen);
            engine::render::StopWindow();
            cricket::StopGame();
        }
        out.close();
        std::fflush(nullptr);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game's process ended badly";
    fs::remove_all(dataDir);
    std::ifstream in(report);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(report);
    std::string expected = "drawing 1\n";
    if (text.rfind("drawing 0", 0) == 0) {
        expected = "drawing 0\n";
    }
    // The All-Star XI's navy on every cap of the field; a Sundavar fielder with a one-digit number
    // is found on the field.
    for (const char* name : {"Keeper", "Fielder1", "Fielder2", "Fielder3", "Fielder4", "Fielder5", "Fielder6",
                             "Fielder7", "Fielder8", "Fielder9"}) {
        expected += std::string(name) + " cap 1C1C3A\n";
    }
    EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
    EXPECT_NE(text.find(" one digit\n"), std::string::npos) << text;
}

}  // namespace
