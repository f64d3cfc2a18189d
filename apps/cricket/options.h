#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cricket {

// Command-line options of the executable. Start-up code reads them to set up preferences,
// content and the loop.
struct Options {
    bool headless = false;
    // Frames to run before stopping; 0 runs until SIGINT / SIGTERM.
    int frames = 0;
    // Preference store folder; empty means the user's data folder (ResolveDataDir).
    std::string dataDir;
    // Content folder; empty finds "content" next to the executable or in the working folder.
    std::string contentDir;
    std::optional<uint32_t> seed;
    // Link of the content-bundle configuration (https, loopback http, or a file link inside the
    // content folder); empty: the address of the build type in settings/servers.json.
    std::string contentConfig;
    // The game server ("https://host[:port]"); empty: the settings' server, by default none, so
    // the game starts offline.
    std::string server;
    // Once the main menu is up, ask for a match (until the menu screens exist).
    bool startMatch = false;
    // Play a whole match unattended, print its scorecard and stop.
    bool autoplay = false;
    // Accepted for old command lines: --autoplay always plays every ball through the match's
    // systems.
    bool ballByBall = false;
    // --autoplay without a real match's time between balls and innings (a quick watch): each ball
    // follows as soon as the cricketers are back in their places.
    bool brisk = false;
    // --real-time: a watched --autoplay takes a real match's time between balls (a watched one is
    // brisk unless asked; headless the real time is the default, since it costs nothing there).
    bool realTime = false;
    // --skip-replays: --autoplay presses skip as each replay starts.
    bool skipReplays = false;
    // --window WxH: the window's size in pixels (default 1280x720).
    int windowWidth = 1280;
    int windowHeight = 720;
    // --show-fps: the frame rate drawn in a corner of the window.
    bool showFps = false;
    // The person at the mouse and keyboard plays the user's batting, bowling or both (implies
    // --autoplay ball by ball, which stands in for the screens and the user's other half).
    enum class Control { None, Bat, Bowl, Both };
    Control control = Control::None;
    // The mode --autoplay plays: limited is the exhibition, the default limited-overs match.
    enum class Mode { Limited, Quick, Exhibition, Test };
    Mode mode = Mode::Limited;
    // --end-screens: what --autoplay does after the result. Quit: print the card and stop; Press:
    // go on through the scoreboard, the game over and the coin rewards by their buttons and stop
    // at the main menu; Person: leave the menu's road and the end screens to the person.
    enum class EndScreens { Quit, Press, Person };
    EndScreens endScreens = EndScreens::Quit;
    // --resume: --autoplay takes up the mode's saved running match instead of a new one.
    bool resume = false;
    // Overs an innings (a day's overs in a Test match); 0: the mode's default.
    int overs = 0;
    // With --autoplay: the two teams by name or short name; empty: two chosen by the seed.
    std::vector<std::string> teams;
    // Seconds of a headless frame (1/60 when not given); with frameTimeVary, each frame's
    // length is drawn from a seeded stream between 1/144 and 1/20 s instead.
    std::optional<float> frameTime;
    bool frameTimeVary = false;
    // File the match trace is written to, one line a fixed step; empty: none.
    std::string trace;
    // File the match's ball-by-ball record is written to when it is over; empty: none.
    std::string record;
    // Save the picture after `frames` frames as a PNG, then stop (window or off-screen).
    std::string screenshot;
    // A catalogue item bought with coins once the profile and the store are up; 0: none.
    int buy = 0;
    // --log-debug: the trace lines logged at debug level are printed with the rest.
    bool logDebug = false;
    // Show the renderer's demo scene (ground, shapes, a button) instead of starting the game.
    bool demo = false;
    bool help = false;
};

// The lengths --frame-time accepts, in seconds.
inline constexpr float kShortestFrame = 0.001f;
inline constexpr float kLongestFrame = 0.25f;
// The sides --window accepts, in pixels.
inline constexpr int kSmallestWindow = 160;
inline constexpr int kLargestWindow = 7680;

// Parses argv; false with `error` set for an unknown option or a bad value.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

std::string UsageText();

// Whether `root` holds the game's content (its settings and configuration); false with a
// message naming the folder and what is missing.
bool LooksLikeContentFolder(const std::filesystem::path& root, std::string& error);

// --data-dir, else $XDG_DATA_HOME/cricket, else $HOME/.local/share/cricket, else ./data.
std::string ResolveDataDir(const Options& options);

}  // namespace cricket
