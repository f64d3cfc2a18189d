#pragma once

#include <string>

#include "ball/records/ball_types.h"
#include "engine/math/vector3.h"
#include "foundation/content/content_json.h"

namespace engine::json {
class Value;
}

// How often a stroke finds the edge and where the edge flies. The chance grows on a good length
// and outside off stump, and falls with the batter's skill; the edge flies behind the striker on
// his off side, from the keeper's gloves to gully. Content: CommonResources/EdgeChance.
struct EdgeTable {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/EdgeChance";
    // World units: the batting stumps stand at z = kStumpsZ, a stump's half-width off the middle.
    static constexpr float kStumpsZ = 2.945f;
    static constexpr float kLineHalfWidth = 0.06f;

    using Range = ContentJson::Range;

    // The chance of an edge for a stroke at an average delivery by an average batter; the
    // built-in table is the flat two in nine.
    float chance = 2.0f / 9.0f;
    // Lengths from the batting stumps (units): fuller than fullBelow, shorter than shortAbove.
    float fullBelow = 1.2f;
    float shortAbove = 2.0f;
    float fullFactor = 1;
    float goodFactor = 1;
    float shortFactor = 1;
    float offFactor = 1;
    float straightFactor = 1;
    float legFactor = 1;
    // Skill 0 to 1: the factor is skillBase - skillSlope * skill.
    float skillBase = 1;
    float skillSlope = 0;
    // Where a right-hander's edge is aimed, behind him (x across, negative his off side; y up;
    // z along the pitch), and its flight seconds. A left-hander's x is mirrored; his height and
    // seconds have their own ranges.
    Range x{-1.65f, -1.6f};
    Range y{0.6f, 0.75f};
    Range z{6.0f, 6.0f};
    Range seconds{1.45f, 1.75f};
    Range leftY{0.5f, 0.6f};
    Range leftSeconds{1.45f, 1.55f};
    // The share of a cross-bat stroke's edges (the pull, the hook, the sweep) that come off the
    // top edge: those go up behind square on the leg side, not to the slips. None in the
    // built-in table. A top edge comes down topReach units from the bat, topAngle degrees from
    // the line behind the stumps towards the leg side, after topSeconds.
    float topEdgeShare = 0;
    Range topAngle{20.0f, 80.0f};
    Range topReach{5.0f, 15.0f};
    Range topSeconds{2.5f, 3.5f};
    // A mistimed loft (off the toe or high on the blade) goes up more than out: it hangs in the
    // air at least misHitSeconds. None in the built-in table: it flies as a stroke of its power.
    Range misHitSeconds{0.0f, 0.0f};
    // The share of drives along the ground played too early that go up off the face instead:
    // chipped in the air at the stroke's pace for uppishSeconds, to come down within uppishReach
    // units of the bat, where the ring, the bowler or a close fielder may catch them. None in the
    // built-in table.
    float uppishShare = 0;
    Range uppishReach{4.0f, 9.0f};
    Range uppishSeconds{0.9f, 1.4f};

    // The chance for a delivery pitched at `pitch` to a batter of `skill` (0 to 1), right- or
    // left-handed.
    float Chance(const engine::Vector3& pitch, float skill, bool leftHanded) const;
    // Whether an edge off this stroke may be a top edge: the bat held across the line.
    static bool CrossBat(GameConsts::BattingAnimation stroke);

    bool Read(const engine::json::Value& json, std::string& error);
};
