#pragma once

// Debug overlays and test helpers for developers. They can rewrite saved data and tuning, so
// they exist only in a developer build (CMake option CRICKET_DEVELOPER_TOOLS).
#ifdef CRICKET_DEVELOPER_TOOLS

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace Testing {

// Values the toggles of the challenge test scene carry.
struct BallValidity {
    enum class BallType { Valid = 0, Wide = 1, LegNoBall = 2, HighNoBall = 3 };
    BallType ballType = BallType::Valid;
};
struct ScoreData {
    int score = 0;
};
// The wicket type's value (its enumeration belongs to the ball layer above this one).
struct WicketData {
    int wicketType = 0;
};

}  // namespace Testing

// A stopwatch for slow code: laps and the total, in the milliseconds part (0 to 999).
class TimeUnit {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    explicit TimeUnit(std::string methodTag, Clock clock = {});

    // Logs "<tag> : <lapTag> : <ms>ms" for the time since the last print and starts a new lap.
    std::string PrintElapsedTime(const std::string& tag);
    // Logs "<tag> : End : <ms>ms" for the time since creation.
    std::string PrintEndTime();

    std::chrono::system_clock::time_point startTime;
    std::vector<std::chrono::system_clock::time_point> timeTrack;
    std::string methodTag;

private:
    std::chrono::system_clock::time_point Now() const;
    Clock clock;
};

// A panel of sliders named by the ball parameter key they tune ("1", "2", ...), each with a
// value text named by the key and "v".
class CustomTweaker : public engine::Behaviour {
public:
    void Start() override;
    // Asks every slider's parameter again (at start, at innings start and after each ball).
    void Refresh();
    // A slider moved: its name must be a whole number, else the move is ignored.
    void OnSliderChanged(const std::string& sliderName, float value);

private:
    void SetText(const std::string& key, float value);
};

// The save store's test: 1 under "SaveLoad" when a match completed during the run, else 2 at quit.
class SaveLoadTest : public engine::Behaviour {
public:
    void OnMatchCompleted();
    void OnApplicationQuit() override;
    bool matchCompleted = false;
};

// Frame-rate read-outs (drawn by the window backend; headless they only keep the figures).
class DisplayFPS : public engine::Behaviour {
public:
    void Update() override;
    // Frames per second over the last half second.
    float fps = 0;
    std::string Text() const;

private:
    int frames = 0;
    float elapsed = 0;
};

class FPSDisplay : public engine::Behaviour {
public:
    void Update() override;
    float deltaTime = 0;
    // "{0:0.0} ms ({1:0.} fps)".
    std::string Text() const;
};

#endif  // CRICKET_DEVELOPER_TOOLS
