#include "ball/records/ball_tuning.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/json/value.h"
#include "foundation/content/content_json.h"

namespace {

// `valid` says which values the flight can use; null: any finite number.
struct FloatField {
    const char* name;
    float BallTuning::*member;
    bool (*valid)(float);
    const char* rule;
};

bool Positive(float v) {
    return v > 0.0f;
}
bool Fraction(float v) {
    return v > 0.0f && v < 1.0f;
}
bool TimeScale(float v) {
    return v > 0.0f && v <= 1.0f;
}
bool NotNegative(float v) {
    return v >= 0.0f;
}
bool UpToOne(float v) {
    return v >= 0.0f && v <= 1.0f;
}

constexpr FloatField kFloats[] = {
    {"dropCatchDelay", &BallTuning::dropCatchDelay, NotNegative, "0 or more"},
    {"maxAirResistance", &BallTuning::maxAirResistance, Positive, "above 0"},
    {"maxSwingAngle", &BallTuning::maxSwingAngle, nullptr, nullptr},
    {"minPacerSpeed", &BallTuning::minPacerSpeed, Positive, "above 0"},
    {"maxPacerSpeed", &BallTuning::maxPacerSpeed, Positive, "above 0"},
    {"minSpinnerSpeed", &BallTuning::minSpinnerSpeed, Positive, "above 0"},
    {"maxSpinnerSpeed", &BallTuning::maxSpinnerSpeed, Positive, "above 0"},
    {"minPacerKmph", &BallTuning::minPacerKmph, Positive, "above 0"},
    {"maxPacerKmph", &BallTuning::maxPacerKmph, Positive, "above 0"},
    {"minSpinnerKmph", &BallTuning::minSpinnerKmph, Positive, "above 0"},
    {"maxSpinnerKmph", &BallTuning::maxSpinnerKmph, Positive, "above 0"},
    {"swingMax", &BallTuning::swingMax, NotNegative, "0 or more"},
    {"ballTimeScale", &BallTuning::ballTimeScale, TimeScale, "above 0 and at most 1"},
    {"drag", &BallTuning::drag, nullptr, nullptr},
    {"horizontalFriction", &BallTuning::horizontalFriction, NotNegative, "0 or more"},
    {"verticalFriction", &BallTuning::verticalFriction, nullptr, nullptr},
    {"pitchFrictionMax", &BallTuning::pitchFrictionMax, NotNegative, "0 or more"},
    {"pitchFrictionMin", &BallTuning::pitchFrictionMin, NotNegative, "0 or more"},
    {"pitchFrictionHorizontalMax", &BallTuning::pitchFrictionHorizontalMax, NotNegative, "0 or more"},
    {"pitchFrictionHorizontalMin", &BallTuning::pitchFrictionHorizontalMin, NotNegative, "0 or more"},
    {"rollConsiderValue", &BallTuning::rollConsiderValue, NotNegative, "0 or more"},
    {"rollingFriction", &BallTuning::rollingFriction, Fraction, "above 0 and below 1"},
    {"rollingDeceleration", &BallTuning::rollingDeceleration, NotNegative, "0 or more"},
    {"rollingDrag", &BallTuning::rollingDrag, NotNegative, "0 or more"},
    {"magnitudeCap", &BallTuning::magnitudeCap, Positive, "above 0"},
    {"rotationSpeed", &BallTuning::rotationSpeed, nullptr, nullptr},
    {"stumpFriction", &BallTuning::stumpFriction, nullptr, nullptr},
    {"padRestitution", &BallTuning::padRestitution, UpToOne, "0 or more and at most 1"},
    {"padFriction", &BallTuning::padFriction, NotNegative, "0 or more"},
    {"boundaryRopeFriction", &BallTuning::boundaryRopeFriction, nullptr, nullptr},
    {"maxKMPHMagnitude", &BallTuning::maxKMPHMagnitude, Positive, "above 0"},
    {"speedReportDelay", &BallTuning::speedReportDelay, NotNegative, "0 or more"},
    {"ballRadius", &BallTuning::ballRadius, Positive, "above 0"},
    {"ballScale", &BallTuning::ballScale, Positive, "above 0"},
    {"handReach", &BallTuning::handReach, NotNegative, "0 or more"},
    {"handSpeed", &BallTuning::handSpeed, Positive, "above 0"},
    {"playerMaxHeight", &BallTuning::playerMaxHeight, nullptr, nullptr},
    {"distanceMeterMin", &BallTuning::distanceMeterMin, nullptr, nullptr},
};

struct VectorField {
    const char* name;
    engine::Vector3 BallTuning::*member;
    bool positive;
};

constexpr VectorField kVectors[] = {
    {"constGravity", &BallTuning::constGravity, false},
    {"spinOffsetVector", &BallTuning::spinOffsetVector, false},
};

std::optional<float> Number(const engine::json::Value& value) {
    const std::optional<double> number = value.TryDouble();
    if (!number || !std::isfinite(*number)) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

std::string Text(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

}  // namespace

bool BallTuning::Read(const engine::json::Value& fields, std::string& error,
                      std::vector<std::string>& refused) {
    if (!fields.IsObject()) {
        error = "ball tuning is not an object";
        return false;
    }
    BallTuning read = *this;
    std::vector<std::string> refusedHere;
    for (const FloatField& field : kFloats) {
        const engine::json::Value* value = fields.Find(field.name);
        if (value == nullptr) {
            continue;
        }
        const std::optional<float> number = Number(*value);
        if (!number) {
            error = std::string("ball tuning field \"") + field.name + "\" is not a number";
            return false;
        }
        if (field.valid != nullptr && !field.valid(*number)) {
            refusedHere.push_back(std::string("ball tuning field \"") + field.name + "\" is " +
                                  Text(*number) + ", it must be " + field.rule + "; keeping " +
                                  Text(read.*field.member));
            continue;
        }
        read.*field.member = *number;
    }
    for (const VectorField& field : kVectors) {
        if (fields.Find(field.name) == nullptr) {
            continue;
        }
        engine::Vector3 v = read.*field.member;
        if (!ContentJson::ReadVector3(fields, field.name, v, error)) {
            error = "ball tuning field " + error;
            return false;
        }
        if (field.positive && !(v.x > 0 && v.y > 0 && v.z > 0)) {
            refusedHere.push_back(std::string("ball tuning field \"") + field.name +
                                  "\" must be above 0 on every axis");
            continue;
        }
        read.*field.member = v;
    }
    if (read.minPacerSpeed > read.maxPacerSpeed || read.minSpinnerSpeed > read.maxSpinnerSpeed ||
        read.minPacerKmph > read.maxPacerKmph || read.minSpinnerKmph > read.maxSpinnerKmph) {
        error = "ball tuning speed ranges run backwards";
        return false;
    }
    *this = std::move(read);
    refused.insert(refused.end(), refusedHere.begin(), refusedHere.end());
    return true;
}
