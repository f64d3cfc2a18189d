#include "ball/records/ground_data.h"

#include <cmath>
#include <utility>

#include "engine/json/value.h"

namespace {

struct Field {
    const char* name;
    float GroundData::*member;
};

constexpr Field kFields[] = {
    {"singleRadius", &GroundData::singleRadius},
    {"doubleRadius", &GroundData::doubleRadius},
    {"tripleRadius", &GroundData::tripleRadius},
    {"fourRadius", &GroundData::fourRadius},
    {"adBannerRadius", &GroundData::adBannerRadius},
    {"adBannerHeight", &GroundData::adBannerHeight},
    {"pitchLength", &GroundData::pitchLength},
    {"pitchWidth", &GroundData::pitchWidth},
    {"offWicketLine", &GroundData::offWicketLine},
    {"LegWicketLine", &GroundData::LegWicketLine},
    {"offWicketBufferLine", &GroundData::offWicketBufferLine},
    {"legWicketBufferLine", &GroundData::legWicketBufferLine},
    {"offWicketWideLine", &GroundData::offWicketWideLine},
    {"legWicketWideLine", &GroundData::legWicketWideLine},
    {"batsmanSideCreaseLine", &GroundData::batsmanSideCreaseLine},
    {"bowlerSideCreaseLine", &GroundData::bowlerSideCreaseLine},
    {"yorker", &GroundData::yorker},
    {"fullLength", &GroundData::fullLength},
    {"goodLength", &GroundData::goodLength},
    {"shortLength", &GroundData::shortLength},
};

}  // namespace

bool GroundData::Read(const engine::json::Value& fields, std::string& error) {
    if (!fields.IsObject()) {
        error = "ground data is not an object";
        return false;
    }
    GroundData read = *this;
    for (const Field& field : kFields) {
        const engine::json::Value* value = fields.Find(field.name);
        if (value == nullptr) {
            continue;
        }
        const std::optional<double> number = value->TryDouble();
        if (!number || !std::isfinite(*number)) {
            error = std::string("ground data field \"") + field.name + "\" is not a number";
            return false;
        }
        read.*field.member = static_cast<float>(*number);
    }
    if (!(0 < read.singleRadius && read.singleRadius < read.doubleRadius &&
          read.doubleRadius < read.tripleRadius && read.tripleRadius < read.fourRadius &&
          read.fourRadius < read.adBannerRadius)) {
        error = "ground data radii do not grow outwards";
        return false;
    }
    *this = std::move(read);
    return true;
}
