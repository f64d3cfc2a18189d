#include "trace/trace_reader.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace trace {
namespace {

using nlohmann::json;

Vec ToVec(const json& j) {
    Vec v;
    if (j.is_array() && j.size() == 3) {
        v.x = j[0].get<double>();
        v.y = j[1].get<double>();
        v.z = j[2].get<double>();
    }
    return v;
}

Event ToEvent(const json& j) {
    Event e;
    e.type = j.value("type", "");
    e.id = j.value("id", 0);
    if (j.contains("by")) {
        if (j["by"].is_number()) {
            e.by = j["by"].get<int>();
        } else if (j["by"].is_string()) {
            e.byWhat = j["by"].get<std::string>();
        }
    }
    if (j.contains("batsman")) {
        e.id = j["batsman"].get<int>();
    }
    e.byThrow = j.value("throw", false);
    e.keeper = j.value("keeper", false);
    e.inFlight = j.value("in_flight", j.value("flight", false));
    e.spin = j.value("spin", false);
    e.bowler = j.value("bowler", -1);
    e.kind = j.value("kind", std::string());
    e.success = j.value("success", false);
    e.completed = j.value("completed", false);
    e.hasHand = j.contains("hand");
    e.hasP = j.contains("p");
    e.offHands = j.value("off_hands", false);
    for (auto [key, field] :
         {std::pair{"p", &e.p}, std::pair{"hand", &e.hand}, std::pair{"ball", &e.ball},
          std::pair{"from", &e.from}, std::pair{"to", &e.to}, std::pair{"contact", &e.contact},
          std::pair{"before", &e.before}, std::pair{"target", &e.target}, std::pair{"centre", &e.centre}}) {
        if (j.contains(key)) {
            *field = ToVec(j[key]);
        }
    }
    e.kmph = j.value("kmph", 0.0);
    e.boundary = j.value("boundary", 0.0);
    e.duration = j.value("duration", 0.0);
    e.runs = j.value("runs", 0);
    e.extras = j.value("extras", 0);
    e.wicket = j.value("wicket", "");
    e.onField = j.value("on_field", "");
    e.reviewed = j.value("reviewed", false);
    e.caughtBy = j.value("caught_by", -1);
    if (j.contains("batsmen")) {
        for (const json& b : j["batsmen"]) {
            Batsman m;
            m.id = b.value("id", 0);
            m.p = ToVec(b.value("p", json::array()));
            m.hasBat = b.contains("bat");
            if (m.hasBat) {
                m.bat = ToVec(b["bat"]);
            }
            e.batsmen.push_back(m);
        }
    }
    return e;
}

}  // namespace

double Length(const Vec& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

double Distance(const Vec& a, const Vec& b) {
    return Length(Vec{a.x - b.x, a.y - b.y, a.z - b.z});
}

double Horizontal(const Vec& a, const Vec& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

const Actor* Step::FindActor(int id) const {
    for (const Actor& a : actors) {
        if (a.id == id) {
            return &a;
        }
    }
    return nullptr;
}

const Actor* Step::FindActor(int id, const std::string& role) const {
    for (const Actor& a : actors) {
        if (a.id == id && a.role == role) {
            return &a;
        }
    }
    return nullptr;
}

const Actor* Step::FindRole(const std::string& role) const {
    for (const Actor& a : actors) {
        if (a.role == role) {
            return &a;
        }
    }
    return nullptr;
}

bool ParseStep(const std::string& line, Step& step, std::string& error) {
    const json j = json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    try {
        step = Step{};
        step.version = j.value("v", 0);
        // Version 1 gave a free ball's velocity on its flight clock: its facts would not hold.
        if (step.version != kVersion) {
            error = "trace version " + std::to_string(step.version) + " is not " + std::to_string(kVersion);
            return false;
        }
        step.t = j.at("t").get<double>();
        const json& ball = j.at("ball");
        step.hasBall = ball.is_object();
        if (step.hasBall) {
            step.ballP = ToVec(ball.at("p"));
            step.ballV = ToVec(ball.at("v"));
            step.ballState = ball.value("state", "");
            step.heldBy = ball.at("held_by").is_number() ? ball["held_by"].get<int>() : -1;
            step.live = ball.value("live", true);
        }
        for (const json& a : j.at("actors")) {
            Actor actor;
            actor.id = a.at("id").get<int>();
            actor.role = a.at("role").get<std::string>();
            actor.p = ToVec(a.at("p"));
            actor.state = a.value("state", "");
            actor.clip = a.value("clip", "");
            actor.placed = a.value("placed", false);
            step.actors.push_back(std::move(actor));
        }
        if (j.contains("events")) {
            for (const json& e : j["events"]) {
                step.events.push_back(ToEvent(e));
            }
        }
    } catch (const json::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool Reader::Next(Step& step) {
    while (std::getline(in_, text_)) {
        ++line_;
        if (text_.empty()) {
            continue;
        }
        if (!ParseStep(text_, step, error_)) {
            error_ = "line " + std::to_string(line_) + ": " + error_;
            return false;
        }
        newMatch_ = step.t < lastT_ || lastT_ < 0;
        lastT_ = step.t;
        return true;
    }
    return false;
}

}  // namespace trace
