/*
 * Picks, from a predicted ball path, which member of the fielding side goes for the ball, where he
 * meets it, which clip he plays and which actions follow. ChooseActivePlayers drives it all: it
 * scans the path for each player, sorts the players, settles on one, re-times his meeting point,
 * asks the catch selection for a clip, starts his sequence and ends in Announce. The small helpers
 * supply distances, run times, reach limits and a shot direction. Results stay in the object
 * (selectedPlayer, nextClosestPlayer, fakers, announcement) and in the players themselves, so
 * players, field, selection, edgeType and the reaction times must be set before the call.
 */
#include "cricketers/running/fielder_choice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ball/records/physics_utils.h"
#include "engine/core/transform.h"
#include "foundation/bus/utils.h"
#include "foundation/content/globals.h"

using GameConsts::BallState;
using GameConsts::FielderActionType;
using GameConsts::ShotPredictionType;
using GameConsts::SwipeDirection;
using PredictionPoint = CricketBall::PredictionPoint;

namespace Running {

namespace {

// Gives the square of the ground distance, with height left out. Compare it only with squared
// values, such as the field's two radii or dive * dive.
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return PhysicsUtils::SquareDistanceInXZPlane(a, b);
}

engine::Vector3 Ground(const engine::Vector3& v, float g) {
    return {v.x, g, v.z};
}

// Projects p onto the line through a and b, then clamps the fraction to 0..1 so the result stays
// between the ends. When a and b coincide there is no direction to divide by, and a itself is the
// answer.
engine::Vector3 NearestOnSegment(const engine::Vector3& a, const engine::Vector3& b,
                                 const engine::Vector3& p) {
    const engine::Vector3 ab = b - a;
    const float len = engine::Vector3::Dot(ab, ab);
    if (len <= 0) {
        return a;
    }
    const float t = std::clamp(engine::Vector3::Dot(p - a, ab) / len, 0.0f, 1.0f);
    return a + ab * t;
}

}  // namespace

// The small subtraction keeps float error from pushing an exact tenth up to the next one. At speed
// 5, 7 units take 1.4 s and stay 1.4, while 7.2 units take 1.44 s and become 1.5. The floor on
// speed prevents a division by zero.
float FielderChoice::RunSeconds(const engine::Vector3& from, const engine::Vector3& to, float speed) {
    const float d = std::sqrt(Flat(from, to));
    // As the run is timed: rounded up to a tenth of a second.
    return std::ceil(d / std::max(speed, 0.01f) * 10.0f - 1e-4f) / 10.0f;
}

float FielderChoice::ApproachCosine(const std::vector<PredictionPoint>& path, int at, int maxIndex,
                                    const engine::Vector3& fielder) {
    // The ball's direction is taken across the neighbours of the point, clamped so that the first
    // and last points use themselves as one end. The caller must pass a maxIndex no larger than
    // the path.
    const int before = std::max(at - 1, 0);
    const int after = std::min(at + 1, maxIndex - 1);
    const engine::Vector3& p = path[static_cast<std::size_t>(at)].position;
    const engine::Vector3 travel =
        path[static_cast<std::size_t>(after)].position - path[static_cast<std::size_t>(before)].position;
    const engine::Vector3 way(p.x - fielder.x, 0, p.z - fielder.z);
    const engine::Vector3 flat(travel.x, 0, travel.z);
    // Standing on the ball's line: it comes to him.
    if (way.sqrMagnitude() < 1e-4f || flat.sqrMagnitude() < 1e-8f) {
        return -1;
    }
    // Near 1 he runs the same way as the ball and is chasing it, near 0 it crosses him, near -1 it
    // comes at him. A fielder at x = 10 going to a point at x = 5 while the ball travels towards
    // +x gets -1.
    return engine::Vector3::Dot(way.normalized(), flat.normalized());
}

// Without a grid the answer is infinity, so the callers' height tests reject no point. The result
// includes maxOffsetToCatch, which ChooseActivePlayers refreshes from the globals before it calls
// this.
float FielderChoice::HandsTop(float scale) const {
    const CatchGrid* grid = selection != nullptr ? selection->catchesGrid() : nullptr;
    if (grid == nullptr || grid->catchesInfo.empty()) {
        return std::numeric_limits<float>::infinity();
    }
    float top = 0;
    for (const CatchGrid::CatchInfo& e : grid->catchesInfo) {
        top = std::max(top, e.offset.y);
    }
    return top * scale + maxOffsetToCatch;
}

float FielderChoice::SettleHeight(float scale) {
    const Globals* globals = Globals::Instance();
    return (globals != nullptr ? globals->mediumHeight : 2.053f) * scale;
}

// Only records of type Catch count here, unlike HandsTop, which reads the whole grid. Infinity for
// a lacking or empty grid turns the callers' distance test off, since no squared distance exceeds
// it.
float FielderChoice::DiveReach(float scale) const {
    const CatchGrid* grid = selection != nullptr ? selection->catchesGrid() : nullptr;
    if (grid == nullptr || grid->catchesInfo.empty()) {
        return std::numeric_limits<float>::infinity();
    }
    float reach = 0;
    for (const CatchGrid::CatchInfo& e : grid->catchesInfo) {
        if (e.CatchType == CatchGrid::CatchType::Catch) {
            reach = std::max(reach, std::hypot(e.offset.x, e.offset.z));
        }
    }
    return reach * scale + maxOffsetToCatch;
}

// Searches from the end backwards, so a path that leaves the ground and comes back yields its last
// inside point, not the one before it first left. The fallback uses maxIndex as given;
// ChooseActivePlayers clamps it to the path size first, which keeps that index valid.
int FielderChoice::FindFarIndexInsideGroundInBallPath(const std::vector<PredictionPoint>& path, int maxIndex,
                                                      const engine::Vector3& groundCenter,
                                                      float outerSquareRadius) {
    for (int i = std::min(maxIndex, static_cast<int>(path.size())) - 1; i >= 0; --i) {
        if (Flat(path[static_cast<std::size_t>(i)].position, groundCenter) < outerSquareRadius) {
            return i;
        }
    }
    return maxIndex - 1;
}

bool FielderChoice::IsPredictedPointInPitchArea(const engine::Vector3& p) {
    return p.x > -3 && p.x < 3 && p.z > -2.94f && p.z < 2.94f;
}

// Classifies the direction from the world origin to the point. A component beyond 0.9, about 26
// degrees either side of an axis, gives one of the four plain directions; the rest fall into
// quadrants. Point (1, 0, 4) has a forward part of 0.97 and gives Up; (3, 0, 4) has 0.8 forward
// and 0.6 right and gives DownRight. Announce depends on exactly these values when it picks the
// shot type.
SwipeDirection FielderChoice::ShotDirection(const engine::Vector3& point, float groundY) {
    const engine::Vector3 n = engine::Vector3(point.x, groundY, point.z).normalized();
    const float fw = engine::Vector3::Dot({0, 0, 1}, n);
    const float rt = engine::Vector3::Dot({1, 0, 0}, n);
    if (fw > 0.9f) {
        return SwipeDirection::Up;
    }
    if (fw < -0.9f) {
        return SwipeDirection::Down;
    }
    if (rt < -0.9f) {
        return SwipeDirection::Left;
    }
    if (rt > 0.9f) {
        return SwipeDirection::Right;
    }
    if (fw > 0) {
        return rt > 0 ? SwipeDirection::DownRight : SwipeDirection::Upleft;
    }
    return rt > 0 ? SwipeDirection::UpRight : SwipeDirection::DownLeft;
}

// Works in two passes. The first finds, for each player, the earliest path point he can reach by a
// cheap test on squares and keeps the player with the lowest index; the second takes the chosen
// player alone and checks his point against a properly timed run. Between them the list is sorted
// and the keeper may hand over to another player.
std::optional<ChoiceActor> FielderChoice::ChooseActivePlayers(BallState ballState,
                                                              const std::vector<PredictionPoint>& path,
                                                              int maxIndex, float pathCalculationTime) {
    const float g = field.groundCenter.y;
    // The catch lookup's gap between a clip's hands and the ball, as the game is configured.
    if (const Globals* globals = Globals::Instance()) {
        maxOffsetToCatch = globals->maxOffsetToCatch;
    }
    maxIndex = std::min(maxIndex, static_cast<int>(path.size()));
    // Two players are the minimum because the fallback further down reads players[0] and
    // players[1]. The announcement still goes out, with fielder id 0.
    if (maxIndex <= 0 || players.size() < 2) {
        Announce(nullptr, std::nullopt);
        return std::nullopt;
    }
    const int L =
        FindFarIndexInsideGroundInBallPath(path, maxIndex, field.groundCenter, field.outerSquareRadius);
    const engine::Vector3 E = Ground(path[static_cast<std::size_t>(L)].position, g);
    const engine::Vector3 S = Ground(path[0].position, g);
    const float T = path[static_cast<std::size_t>(L)].time;
    const bool endsInside = engine::Vector3::Dot(E, E) < field.outerSquareRadius;
    // N is the lowest path index at which a player has been found able to take the ball. It starts
    // at L, so a player whose first reachable point is L itself does not win here and is left to
    // the fallback.
    int N = L;
    selectedPlayer.reset();
    nextClosestPlayer.reset();
    for (const ChoiceActor& a : players) {
        a.With([&](auto& F) {
            F.StopFieldingAction();
            const engine::Vector3 X = F.transform()->position();
            const float v = std::max(F.GetRunningSpeed(), 0.01f);
            const float v2 = v * v;
            // Smallest squared distance to the path's start, its end, or the straight line between
            // them. It is a quick bound that spares the point-by-point scan for players who are
            // far from all of it.
            const float D = std::min({Flat(X, S), Flat(X, E), Flat(X, NearestOnSegment(S, E, Ground(X, g)))});
            // Both sides are squared, which avoids a root: at speed 5 with 4 s of path the limit
            // is 400, so a player 18 units away (324) passes.
            F.CanFieldInTime = D <= v2 * T * T || endsInside;
            const float m = D / v2 - pathCalculationTime;
            // Defaults for a player the scan finds no point for: the last point inside the ground,
            // and his squared distance to it as sort key. They are set before the early return so
            // that each player enters the sort with a fresh key.
            F.predictedPoint = path[static_cast<std::size_t>(L)];
            F.sortingFactor = Flat(X, E);
            if (!F.CanFieldInTime) {
                // Leaves the lambda only, so the loop goes on with the next player.
                return;
            }
            // A ball in the air is taken on reflex, as soon as a catching clip can reach it; one
            // along the ground is chased after the reaction to the stroke.
            const bool isKeeper = a.keeper != nullptr;
            const float groundReaction = isKeeper ? kKeeperReaction : kReaction;
            const float flightReaction = isKeeper ? keeperCatchReaction : catchReaction;
            const float top = HandsTop(F.ClipScale().y);
            // An edge comes off the bat at the pace of the ball: the keeper, crouched for the
            // delivery, takes it from where he stands or with a dive, and has no time to run
            // to where a slip would stand for it.
            const bool edgeToKeeper =
                a.keeper != nullptr && edgeType == GameConsts::EdgeType::FirstSlipFielder;
            const float dive = DiveReach(F.ClipScale().x);
            const float settle = SettleHeight(F.ClipScale().y);
            // Stays at -1 until the first reachable point, which brings it to 1 by the end of its
            // turn. Each later point that passes the time gate adds one, and the scan stops at 10,
            // after nine further points.
            int k = -1;
            for (int i = 0; i <= L; ++i) {
                const PredictionPoint& p = path[static_cast<std::size_t>(i)];
                // A ball in flight above his hands passes over him: it is taken where it comes down.
                if (p.canIgnore || (p.isFlight && p.position.y - g > top)) {
                    continue;
                }
                const float t = p.time;
                const float s = Flat(X, p.position);
                const float r = p.isFlight ? flightReaction : groundReaction;
                // s is a squared distance, so the reach is squared as well. Points on the ground
                // are not held to this limit.
                if (edgeToKeeper && p.isFlight && s > dive * dive) {
                    continue;
                }
                if (t > r && t * t >= m) {
                    // Adds squares instead of times: with a reaction of 1.3, 10 units to run and
                    // speed 5 it needs 1.69 + 4 = 5.69, so the ball must arrive after about 2.39
                    // s. The chosen player's point is checked again later with RunSeconds and the
                    // clip's length.
                    if (r * r + s / v2 <= t * t) {
                        if (k < 0) {
                            k = 0;
                            F.CanFieldInTime = true;
                            F.predictedPoint = p;
                            F.sortingFactor = r * r + s / v2;
                            F.pointsList.push_back(p);
                            // Strictly lower, so on a tie the player earlier in the list keeps the
                            // ball. The one displaced becomes the next closest.
                            if (i < N) {
                                nextClosestPlayer = selectedPlayer;
                                selectedPlayer = a;
                                N = i;
                            }
                        } else {
                            // With time in hand he settles under a falling ball and takes it
                            // below his head, not at the top of his reach as it first comes down.
                            if (p.isFlight && F.predictedPoint->isFlight &&
                                F.predictedPoint->position.y - g > settle) {
                                // Moves on only while the stored point is still above the settling
                                // height. With a limit of 2.05, heights of 2.8, 2.4 and 1.9 end at
                                // 1.9, and later points no longer replace it. N keeps the first
                                // reachable index, so it is brought into line once the player is
                                // chosen.
                                F.predictedPoint = p;
                                F.sortingFactor = r * r + s / v2;
                            }
                            // Further points are kept only when they match the chosen point's
                            // kind, in flight or on the ground, and lie within the inner circle.
                            if (p.isFlight == F.predictedPoint->isFlight &&
                                Flat(p.position, field.groundCenter) < field.innerCircle) {
                                F.pointsList.push_back(p);
                            }
                        }
                    } else if (s < 2) {
                        // The ball passes within about 1.4 units of him (2 squared), but too early
                        // for him to take it. The latest such point wins. The token chasers' loop
                        // reads this to decide whether to go on.
                        F.closestPoint = p;
                    }
                    if (k >= 0 && ++k > 9) {
                        break;
                    }
                } else if (s < 2) {
                    F.closestPoint = p;
                }
            }
        });
    }
    // Reordering does not disturb selectedPlayer or nextClosestPlayer, since they hold copies of
    // the actors' pointers and not positions in the list. The order matters afterwards: the
    // keeper's handover, the fallback and the token chasers all take players from the front.
    std::stable_sort(players.begin(), players.end(), [](const ChoiceActor& x, const ChoiceActor& y) {
        return x.With([](auto& f) { return f.sortingFactor; }) <
               y.With([](auto& f) { return f.sortingFactor; });
    });
    if (selectedPlayer && selectedPlayer->keeper != nullptr && selectedPlayer->keeper->predictedPoint &&
        IsPredictedPointInPitchArea(selectedPlayer->keeper->predictedPoint->position)) {
        // A ball that stops on the pitch is the bowler's, coming on in his follow-through; without
        // a bowler in the field, the next best fielder's.
        const auto bowler = std::find_if(players.begin(), players.end(),
                                         [](const ChoiceActor& a) { return a.bowler != nullptr; });
        for (const ChoiceActor& a : players) {
            // With a bowler present only he matches; otherwise the first plain fielder in sorted
            // order does. If there is neither, the keeper remains selected.
            if (bowler != players.end() ? a == *bowler : a.fielder != nullptr) {
                nextClosestPlayer = selectedPlayer;
                selectedPlayer = a;
                break;
            }
        }
    }
    // Nobody had a point before L, so the two at the front of the sorted list are taken. Whether
    // they count as able to field depends only on the path's end, which decides below between a
    // pick-up and simply staying put.
    if (!selectedPlayer) {
        selectedPlayer = players[0];
        nextClosestPlayer = players[1];
        for (const ChoiceActor* a : {&players[0], &players[1]}) {
            a->With([&](auto& f) { f.CanFieldInTime = endsInside; });
        }
    }
    isFieldingStarted = true;
    // A copy, so the lambda below works on a fixed actor.
    const ChoiceActor chosen = *selectedPlayer;
    chosen.With([&](auto& F) {
        const engine::Vector3 X = F.transform()->position();
        // The clips' offsets are the rig's, in metres: read at the rig's size in the world.
        const engine::Vector3 W = F.ClipScale();
        const float v = std::max(F.GetRunningSpeed(), 0.01f);
        const float top = HandsTop(W.y);
        // The point he goes for: the scan's, or a later one of the path when he cannot be there,
        // clip and all, by the time the ball is (he runs no faster than he can).
        int at = L;
        if (F.predictedPoint) {
            for (int i = 0; i <= L; ++i) {
                // Exact float comparison works because predictedPoint was copied from this same
                // path. If no time matches, the index stays at L.
                if (path[static_cast<std::size_t>(i)].time == F.predictedPoint->time) {
                    at = i;
                    break;
                }
            }
        }
        const bool edgeToKeeper =
            chosen.keeper != nullptr && edgeType == GameConsts::EdgeType::FirstSlipFielder;
        const float dive = DiveReach(W.x);
        if (F.CanFieldInTime) {
            // Starts at the scan's point and goes forward only, under the same height and dive
            // limits as the scan. For 10 units at speed 5 he needs 2.0 + 0.6 = 2.6 s, so a point
            // at 2.4 s is passed over and one at 2.7 s is taken. If none fits, the original point
            // stands.
            for (int i = at; i <= L; ++i) {
                const PredictionPoint& p = path[static_cast<std::size_t>(i)];
                if (p.canIgnore || (p.isFlight && p.position.y - g > top) ||
                    (edgeToKeeper && p.isFlight && Flat(X, p.position) > dive * dive)) {
                    continue;
                }
                if (RunSeconds(X, p.position, v) + kNominalClipSeconds <= p.time) {
                    at = i;
                    break;
                }
            }
        }
        // From here N is the chosen player's own index, no longer the scan's winner. The clip
        // type, the dive and back pick limits and the N == L flags below all rely on that.
        if (at != N) {
            N = at;
        }
        F.predictedPoint = path[static_cast<std::size_t>(at)];
        const PredictionPoint P = *F.predictedPoint;
        using CT = CatchGrid::CatchType;
        CT catchType = CT::FieldThrow;
        // The general clips serve the last point inside the ground, the last point of the path and
        // the pick-up after a drop. A catch off the bat overrides this just below.
        if (N == L || ballState == BallState::PickUpDropCatch || N == maxIndex - 1) {
            catchType = CT::General;
        }
        const bool isCatch = ballState == BallState::BatHit && P.isFlight && F.CanFieldInTime;
        if (isCatch) {
            catchType = CT::Catch;
        }
        // The angle between his way to the ball and the ball's own way there: a ball that comes
        // across him may be dived for, one that runs away from him late in its path is picked up
        // from behind.
        const float a = ApproachCosine(path, at, maxIndex, X);
        const float f = static_cast<float>(N) / static_cast<float>(maxIndex);
        // A cosine below 0.75 means the two ways differ by more than about 41 degrees. Index 40 of
        // 100 with cosine 0.3 allows a dive; index 85 with cosine 0.9 gives a back pick. The index
        // limits, 0.7 and 0.8, keep the two from holding together, and the keeper is not offered
        // the dive.
        const bool diveAllowed = chosen.keeper == nullptr && f < 0.7f && std::fabs(a) < 0.75f;
        const bool backPick = a > 0.75f && f > 0.8f;
        // This ball's stand at the stumps, found from the fielder's position before the catch
        // lookup, which needs it (the stumps he throws to: those nearer where he takes the ball).
        const engine::Vector3 stand =
            runTowardsWickets ? runTowardsWickets(X, isCatch) : Ground(field.stumps, g);
        std::optional<Fielding::CatchChoice> c;
        if (selection != nullptr) {
            Fielding::CatchPlayer who{X, F.GetRunningSpeed(), true, chosen.keeper != nullptr};
            Fielding::CatchContext context;
            context.groundCenter = field.groundCenter;
            context.outerSquareRadius = field.outerSquareRadius;
            context.maxOffsetToCatch = maxOffsetToCatch;
            context.assistCatchOngoing = assistCatchOngoing;
            context.isNoBall = isNoBall;
            context.ignoreWicket = field.ignoreWicket;
            context.isUserBatting = field.isUserBatting;
            context.edgeType = edgeType;
            context.selectedPointInFlight = P.isFlight;
            c = selection->CalculateNearestCatchFromGrid(who, context, stand, P.position, P.time, W.y,
                                                         catchType, N == L, P.isFlight, diveAllowed,
                                                         backPick);
            // Special catches (and their slow motion) are the user's, while he bats in ball play.
            if (c && !(field.inGamePlay && field.isUserBatting)) {
                c->info.SpecialCatch = false;
            }
        }
        // Without a selection, or when the lookup finds nothing, a default record stands in, so
        // the code below needs no separate case for it.
        const CatchGrid::CatchInfo info = c ? c->info : CatchGrid::CatchInfo{};
        // Token chasers for a ball off the pitch.
        if (!IsPredictedPointInPitchArea(P.position)) {
            fakers.clear();
            const engine::Vector3 B = Ground(P.position, g);
            for (const ChoiceActor& other : players) {
                // The keeper and the bowler keep to their stumps.
                if (other == chosen || other.keeper != nullptr || other.bowler != nullptr) {
                    continue;
                }
                const bool last = other.With([&](auto& o) {
                    o.predictedPoint = P;
                    // Aims 2 units short of the ball on the chaser's own side: for a ball at x =
                    // 20 and a chaser at x = 30 the target is x = 22. That leaves the ball itself
                    // to the chosen fielder.
                    const engine::Vector3 to = B + (o.transform()->position() - B).normalized() * 2.0f;
                    o.PerformFieldingSequence(false, info.isLeftHanded, to,
                                              static_cast<float>(info.variation), info.duration, false, false,
                                              true, false, false, {FielderActionType::RunToIdle});
                    // True for a player the ball did not pass close to. He is still sent and
                    // recorded, but he is the last; those the ball did pass close to let the loop
                    // go on to the next.
                    return !o.closestPoint.has_value();
                });
                fakers.push_back(other);
                if (last) {
                    break;
                }
            }
        }
        engine::Vector3 R;
        if (F.CanFieldInTime) {
            // The clip's offset is scaled per axis to the player's size, so that his feet are
            // placed where his hands will meet the ball.
            const engine::Vector3 o(info.offset.x * W.x, info.offset.y * W.y, info.offset.z * W.z);
            R = Fielding::FindTargetPosition(stand, P.position, o, true, g);
            if (isCatch) {
                // Only catches are held inside the rope. The field stores the radius squared,
                // hence the root.
                R = Fielding::StandInsideRope(R, field.groundCenter, std::sqrt(field.outerSquareRadius),
                                              Fielding::kFootInsideRope * W.x);
            }
            F.LookAtTargetPos = stand;
        } else {
            // He cannot reach the ball, so his target is the place where he already stands.
            R = engine::Vector3(X.x, 0, X.z);
            F.LookAtTargetPos = R;
        }
        // Both sides are squared. For a ball off the bat or a relayed throw, with the wicket in
        // play, the flag is left as it stands, and Announce reads it first of all.
        if (field.ignoreWicket || (ballState != BallState::BatHit && ballState != BallState::AssistThrow)) {
            F.isTargetInsideInnerCircle = Flat(R, field.groundCenter) < field.innerCircle;
        }
        PredictionPoint announced = P;
        if (edgeType == GameConsts::EdgeType::FirstSlipFielder) {
            // An edge to first slip is announced as in flight even when the meeting point is on
            // the ground. Only the copy changes; P and isCatch keep the path's own value.
            announced.isFlight = true;
        }
        // No catching mini-game without the user: the computer's catches are taken as the grid says.
        const bool autoCatch = true;
        const float variation = static_cast<float>(info.variation);
        if (!F.CanFieldInTime) {
            F.PerformFieldingSequence(true, info.isLeftHanded, R, variation, -0.5f, true, false, false,
                                      N == L, false, {FielderActionType::RunToIdle});
        } else {
            // The order is the order of play: wait, take, then one closing action. A catch off the
            // bat ends in a celebration unless the record is already marked isCelebration, when
            // nothing is added. A first-slip edge off the bat takes the last branch and ends in a
            // throw.
            std::vector<FielderActionType> actions{FielderActionType::FielderWait, FielderActionType::Catch};
            const bool inFlight = announced.isFlight;
            if (ballState == BallState::BatHit && inFlight &&
                edgeType != GameConsts::EdgeType::FirstSlipFielder) {
                F.SetFactor(randomFactorFromBatAction);
                if (!info.isCelebration) {
                    actions.push_back(FielderActionType::Celebration);
                }
            } else if (ballState == BallState::AssistThrow && inFlight) {
                actions.push_back(FielderActionType::Celebration);
            } else {
                // The catch states' clips hold no throw, a collect-and-throw record's included:
                // the throw follows the take.
                actions.push_back(FielderActionType::Throw);
            }
            F.PerformFieldingSequence(autoCatch, info.isLeftHanded, R, variation, info.duration, true,
                                      info.SpecialCatch, info.willCatch, N == L, info.AssistCatch, actions);
            F.catchInfo = info;
            if (isCatch) {
                F.ropeCentre = field.groundCenter;
                F.ropeRadius = std::sqrt(field.outerSquareRadius);
            }
        }
        // Comes last because Announce reads CanFieldInTime and isTargetInsideInnerCircle from the
        // player, both settled above.
        Announce(&chosen, announced);
    });
    return selectedPlayer;
}

void FielderChoice::Announce(const ChoiceActor* chosen, const std::optional<PredictionPoint>& p) {
    // The announcement is a member used again for each choice, so these fields are reset first.
    // With nobody chosen the event goes out with id 0, and its point and direction are those of
    // the earlier announcement.
    announcement.predictedShotType = ShotPredictionType::InnerCircle;
    announcement.throwSeconds = 0;
    announcement.fielderId = chosen != nullptr ? chosen->base()->PlayerID() : 0;
    if (chosen == nullptr || !p) {
        Utils::EventAsync(announcement);
        return;
    }
    const float g = field.groundCenter.y;
    announcement.predictedPoint = *p;
    const SwipeDirection dir = ShotDirection(p->position, g);
    announcement.predictedShotDirection = dir;
    const bool straightLeft = dir == SwipeDirection::Down || dir == SwipeDirection::DownLeft;
    const engine::Vector3 near = field.stumps;
    // The other wicket is the near one mirrored across z = 0: stumps at z = 2.94 give -2.94. This
    // holds only while the pitch is centred on the origin along z.
    const engine::Vector3 far(near.x, near.y, -near.z);
    const float toWicket =
        std::min(engine::Vector3::Distance(p->position, near), engine::Vector3::Distance(p->position, far));
    chosen->With([&](auto& F) {
        announcement.throwSeconds = ThrowSeconds(toWicket, F.GetRunningSpeed());
        // The order of the tests sets the priority: a target in the inner circle wins over
        // everything, then a ball that can be fielded, and only a ball nobody reaches in time
        // becomes a four or a six. Among those, flight at the announced point makes the six; a
        // grounded ball towards DownRight, for instance, gives FourRightStraightShot.
        if (F.isTargetInsideInnerCircle) {
            announcement.predictedShotType = (chosen->keeper != nullptr || F.IsSlipFielder()) && p->isFlight
                                                 ? ShotPredictionType::SlipAndKeeperShot
                                                 : ShotPredictionType::InnerCircle;
        } else if (F.CanFieldInTime) {
            announcement.predictedShotType = straightLeft ? ShotPredictionType::LeftStraightShot
                                             : dir == SwipeDirection::DownRight
                                                 ? ShotPredictionType::RightStraightShot
                                                 : ShotPredictionType::LongShot;
        } else if (straightLeft) {
            announcement.predictedShotType = p->isFlight ? ShotPredictionType::SixLeftStraightShot
                                                         : ShotPredictionType::FourLeftStraightShot;
        } else if (dir == SwipeDirection::DownRight) {
            announcement.predictedShotType = p->isFlight ? ShotPredictionType::SixRightStraightShot
                                                         : ShotPredictionType::FourRightStraightShot;
        } else {
            announcement.predictedShotType = p->isFlight ? ShotPredictionType::Six : ShotPredictionType::Four;
        }
    });
    Utils::EventAsync(announcement);
}

}  // namespace Running
