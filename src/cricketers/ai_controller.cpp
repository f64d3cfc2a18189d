#include "cricketers/ai_controller.h"

#include <cmath>

#include "engine/core/random.h"

void AIController::ObjectAI::ClampRating() {
    rating = std::fmin(std::fmax(rating, 0.0f), 100.0f);
}

AIController::BowlingAI::BowlingAI() {
    BuildStats(60);
}

void AIController::BowlingAI::BuildStats(float r) {
    rating = r;
    ClampRating();
    const float a = 100.0f - rating;
    wideChance = a * 0.25f / 100.0f;
    noBallChance = a * 0.5f / 100.0f;
    speedRange.SetValues(0.3f, 1.2f);
    swingRange.SetValues(0.5f, 3.0f);
    speedValue = 0.3f + a * 0.9f / 100.0f;
    swingValue = 0.5f + a * 2.5f / 100.0f;
}

float AIController::BowlingAI::scale(float valueIn, float baseMin, float baseMax, float limitMin,
                                     float limitMax) {
    return (valueIn - baseMin) * (limitMax - limitMin) / (baseMax - baseMin) + limitMin;
}

GameConsts::BallType AIController::BowlingAI::BallType() const {
    (void)engine::Random::value();
    return GameConsts::BallType::Valid;
}

void AIController::BattingAI::BuildStats(float r) {
    rating = r;
    ClampRating();
    timingEarly = 0;
}

GameConsts::ShotTiming AIController::BattingAI::PickTiming() const {
    using GameConsts::ShotTiming;
    const float n = static_cast<float>(engine::Random::Range(0, 100));
    if (n < timingEarly) {
        return ShotTiming::EARLY;
    }
    if (n < timingGood) {
        return ShotTiming::GOOD;
    }
    if (n < timingPerfect) {
        return ShotTiming::PERFECT;
    }
    if (n < timingLateButGood) {
        return ShotTiming::LATE_BUT_GOOD;
    }
    if (n < timingLate) {
        return ShotTiming::LATE;
    }
    return ShotTiming::MISS;
}

void AIController::Initialize() {
    battingSkill = std::make_unique<BattingAI>();
    _properties[PropertyType::P_Direction] = std::make_unique<IntProperty>();
    _properties[PropertyType::P_BowlingSpeed] = std::make_unique<FloatProperty>();
    _properties[PropertyType::P_Marker_X] = std::make_unique<FloatProperty>();
    _properties[PropertyType::P_Marker_Z] = std::make_unique<FloatProperty>();
    _properties[PropertyType::P_BattingDirection] = std::make_unique<IntProperty>();
    _properties[PropertyType::P_BattingTiming] = std::make_unique<FloatProperty>();
    SetUpValues();
    _fullToShortDistance = std::fabs(_fullLengthZVal - _shortLengthZval);
}

void AIController::SetUpValues() {
    SetValues(PropertyType::P_Direction, 0, 2);
    SetValues(PropertyType::P_BowlingSpeed, 0.2f, 1.2f);
    SetValues(PropertyType::P_Marker_X, -9, -8.75f);
    SetValues(PropertyType::P_Marker_Z, -2.64f, 6.57f);
    SetValues(PropertyType::P_BattingDirection, 1, 8);
    SetValues(PropertyType::P_BattingTiming, 0, 0.15f);
}

void AIController::SetValues(PropertyType type, float min, float max) {
    const auto it = _properties.find(type);
    if (it != _properties.end()) {
        it->second->SetValues(min, max);
    }
}

const AIController::AIProperty* AIController::Property(PropertyType type) const {
    const auto it = _properties.find(type);
    return it == _properties.end() ? nullptr : it->second.get();
}

float AIController::PickValue(PropertyType type, BallLength len, BallDirection dir) const {
    if (type == PropertyType::P_Marker_Z) {
        return PickZAxisValue(len);
    }
    if (type == PropertyType::P_Marker_X) {
        return PickXAxisValue(dir);
    }
    const AIProperty* p = Property(type);
    if (p == nullptr) {
        return 0;
    }
    if (p->datatype() == DataType::DT_FLOAT) {
        return engine::Random::Range(p->Min(), p->Max());
    }
    return static_cast<float>(engine::Random::Range(static_cast<int>(p->Min()), static_cast<int>(p->Max())));
}

float AIController::PickXAxisValue(BallDirection ballDir) const {
    const float x0 = offsetX3DArr[0];
    switch (ballDir) {
        case BallDirection::OFF:
            return x0 + engine::Random::Range(-0.2f, -0.1f);
        case BallDirection::STRAIGHT:
            return x0;
        case BallDirection::LEG:
            return x0 + engine::Random::Range(0.1f, 0.2f);
        default:
            return x0 + engine::Random::Range(-0.1f, 0.1f);
    }
}

float AIController::PickZAxisValue(BallLength ballLengthType) const {
    const float f = _fullLengthZVal;
    const float s = _shortLengthZval;
    const float d = _fullToShortDistance;
    switch (ballLengthType) {
        case BallLength::NONE:
            return engine::Random::Range(f, s);
        case BallLength::SHORT_LENGTH:
            return engine::Random::Range(f - 0.9f * d, s);
        case BallLength::GOOD_LENGTH:
            return engine::Random::Range(f - 0.4f * d, s + 0.4f * d);
        case BallLength::FULL_LENGTH:
            return engine::Random::Range(f, s + 0.9f * d);
    }
    return 0;
}
