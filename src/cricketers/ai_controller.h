#pragma once

#include <array>
#include <map>
#include <memory>

#include "ball/records/ball_data.h"
#include "ball/records/ball_types.h"
#include "foundation/bus/game_consts.h"

// The small tuning object each batsman and bowler makes: value ranges a computer player could
// draw from, and rating-based batting and bowling profiles. In a match only the constructor
// runs; the computer's real decisions are the batting and bowling systems'.
class AIController {
public:
    enum class PropertyType {
        P_Direction = 0,
        P_Marker_X = 1,
        P_Marker_Z = 2,
        P_BowlingSpeed = 3,
        P_BattingDirection = 4,
        P_BattingTiming = 5
    };
    enum class DataType { DT_FLOAT = 0, DT_INT = 1 };
    enum class BallLength { NONE = 0, SHORT_LENGTH = 1, GOOD_LENGTH = 2, FULL_LENGTH = 3 };
    enum class BallDirection { NONE = 0, OFF = 1, STRAIGHT = 2, LEG = 3 };

    class AIProperty {
    public:
        explicit AIProperty(DataType type = DataType::DT_INT) : _type(type) {}
        virtual ~AIProperty() = default;
        DataType datatype() const { return _type; }
        virtual void SetValues(float min, float max) = 0;
        virtual float Min() const = 0;
        virtual float Max() const = 0;
        bool IsInRange(float val) const { return Min() <= val && val <= Max(); }

    private:
        DataType _type;
    };
    class IntProperty : public AIProperty {
    public:
        IntProperty() : AIProperty(DataType::DT_INT) {}
        // Truncated towards zero.
        void SetValues(float min, float max) override {
            _minValue = static_cast<int>(min);
            _maxValue = static_cast<int>(max);
        }
        float Min() const override { return static_cast<float>(_minValue); }
        float Max() const override { return static_cast<float>(_maxValue); }
        int _minValue = 0;
        int _maxValue = 0;
    };
    class FloatProperty : public AIProperty {
    public:
        FloatProperty() : AIProperty(DataType::DT_FLOAT) {}
        void SetValues(float min, float max) override {
            _minValue = min;
            _maxValue = max;
        }
        float Min() const override { return _minValue; }
        float Max() const override { return _maxValue; }
        float _minValue = 0;
        float _maxValue = 0;
    };

    class ObjectAI {
    public:
        virtual ~ObjectAI() = default;
        virtual void BuildStats(float r) { rating = r; }
        float Rating() const { return rating; }
        void ClampRating();
        float rating = 60;
    };
    class BowlingAI : public ObjectAI {
    public:
        BowlingAI();
        void BuildStats(float r) override;
        static float scale(float valueIn, float baseMin, float baseMax, float limitMin, float limitMax);
        float Speed() const { return speedValue; }
        float Swing() const { return swingValue; }
        GameConsts::BallType BallType() const;
        FloatProperty speedRange;
        FloatProperty swingRange;
        float speedValue = 1;
        float swingValue = 1;
        float wideChance = 0;
        float noBallChance = 0;
    };
    class BattingAI : public ObjectAI {
    public:
        void BuildStats(float r) override;
        GameConsts::ShotTiming PickTiming() const;
        float timingEarly = 0, timingGood = 0, timingPerfect = 0, timingLateButGood = 0, timingLate = 0,
              missChance = 0;
    };

    static constexpr float PERCENT = 100.0f;

    bool IsAIEnabled() const { return active; }
    void SetAIEnabled(bool value) { active = value; }
    void Initialize();
    void SetUpValues();
    void SetValues(PropertyType type, float min, float max);
    float PickValue(PropertyType type, BallLength len, BallDirection dir) const;
    float PickXAxisValue(BallDirection ballDir) const;
    float PickZAxisValue(BallLength ballLengthType) const;
    void SetBowlerStats() { bowlingSkill = std::make_unique<BowlingAI>(); }
    const AIProperty* Property(PropertyType type) const;

    float fielderSpeed = 5;
    float fielderRange = 60;
    float fielderReactionRange = 4;
    float _fullLengthZVal = 0;
    float _shortLengthZval = 0;
    float _fullToShortDistance = 0;
    std::unique_ptr<BattingAI> battingSkill;
    std::unique_ptr<BowlingAI> bowlingSkill;
    // Marker x offsets; only the first is read.
    std::array<float, 12> offsetX3DArr{-0.3f, -0.51f, 0.01f, 0.0f,  -0.21f, 0.11f,
                                       0.2f,  -0.2f,  0.03f, 0.21f, 0.1f,   0.41f};

private:
    bool active = false;
    std::map<PropertyType, std::unique_ptr<AIProperty>> _properties;
};
