#pragma once

#include <istream>
#include <string>
#include <vector>

// Reads the match trace (docs/trace.md) back: one Step a line.
namespace trace {

// The version of the format this reader reads (docs/trace.md).
inline constexpr int kVersion = 2;

struct Vec {
    double x = 0, y = 0, z = 0;
};
double Distance(const Vec& a, const Vec& b);
double Length(const Vec& v);
double Horizontal(const Vec& a, const Vec& b);

struct Actor {
    int id = 0;
    std::string role;
    Vec p;
    std::string state;
    // The animation state the figure plays, when the trace carries it.
    std::string clip;
    bool placed = false;
};

struct Batsman {
    int id = 0;
    Vec p;
    bool hasBat = false;
    Vec bat;
};

// What happened at a step; which fields mean something depends on the type.
struct Event {
    std::string type;
    int id = 0;            // grab, fielder_chosen: the player; run_out_check: the batsman
    int by = -1;           // throw: the thrower
    std::string byWhat;    // stumps_broken: "ball" or "hand"
    bool byThrow = false;  // stumps_broken: a throw struck them
    bool keeper = false;
    bool inFlight = false;
    bool spin = false;
    // release: the bowler and his kind ("quick", "medium", "spin"), when the trace carries them.
    int bowler = -1;
    std::string kind;
    bool success = false;
    bool completed = false;
    bool hasHand = false;
    bool hasP = false;
    // missed: the ball came off his hands (put down), not on as it came.
    bool offHands = false;
    Vec p, hand, ball, from, to, contact, before, target;
    Vec centre;  // fielder_chosen: the ground's centre
    double kmph = 0;
    double boundary = 0;  // field_set: the rope's radius (0 when the trace does not say)
    double duration = 0;
    int runs = 0;
    int extras = 0;  // ball_completed
    // ball_completed: the decision that stood (after any review), the call on the field, and
    // whether a review or a referral decided it.
    std::string wicket;
    std::string onField;
    bool reviewed = false;
    int caughtBy = -1;
    std::vector<Batsman> batsmen;
};

struct Step {
    int version = 0;
    double t = 0;
    bool hasBall = false;
    Vec ballP, ballV;
    std::string ballState;
    int heldBy = -1;  // -1: nobody
    bool live = false;
    std::vector<Actor> actors;
    std::vector<Event> events;

    // The first with that id (the bowler and his fielder's figure share one), or with that
    // id and role.
    const Actor* FindActor(int id) const;
    const Actor* FindActor(int id, const std::string& role) const;
    const Actor* FindRole(const std::string& role) const;
};

// One line; false with `error` when it is not a trace line of a version this reader knows.
bool ParseStep(const std::string& line, Step& step, std::string& error);

// The steps of a stream, a match at a time: a step whose time goes back starts the next match.
class Reader {
public:
    explicit Reader(std::istream& in) : in_(in) {}
    // False at the end of the stream or at a bad line (error() says which).
    bool Next(Step& step);
    // The step just read began a new match (the first step of the stream does).
    bool NewMatch() const { return newMatch_; }
    const std::string& error() const { return error_; }
    long long lineNumber() const { return line_; }

private:
    std::istream& in_;
    std::string text_;
    std::string error_;
    long long line_ = 0;
    double lastT_ = -1;
    bool newMatch_ = false;
};

}  // namespace trace
