#include "cricketers/running/fielder_choice.h"

#include <algorithm>
#include <cmath>

#include "ball/records/physics_utils.h"
#include "engine/core/transform.h"
#include "foundation/utils.h"

using GameConsts::BallState;
using GameConsts::FielderActionType;
using GameConsts::ShotPredictionType;
using GameConsts::SwipeDirection;
using PredictionPoint = CricketBall::PredictionPoint;

namespace Running {

namespace {

float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return PhysicsUtils::SquareDistanceInXZPlane(a, b);
}

engine::Vector3 Ground(const engine::Vector3& v, float g) {
    return {v.x, g, v.z};
}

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

std::optional<ChoiceActor> FielderChoice::ChooseActivePlayers(BallState ballState,
                                                              const std::vector<PredictionPoint>& path,
                                                              int maxIndex, float pathCalculationTime) {
    const float g = field.groundCenter.y;
    maxIndex = std::min(maxIndex, static_cast<int>(path.size()));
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
    int N = L;
    selectedPlayer.reset();
    nextClosestPlayer.reset();
    for (const ChoiceActor& a : players) {
        a.With([&](auto& F) {
            F.StopFieldingAction();
            const engine::Vector3 X = F.transform()->position();
            const float v = std::max(F.GetRunningSpeed(), 0.01f);
            const float v2 = v * v;
            const float D = std::min({Flat(X, S), Flat(X, E), Flat(X, NearestOnSegment(S, E, Ground(X, g)))});
            F.CanFieldInTime = D <= v2 * T * T || endsInside;
            const float m = D / v2 - pathCalculationTime;
            F.predictedPoint = path[static_cast<std::size_t>(L)];
            F.sortingFactor = Flat(X, E);
            if (!F.CanFieldInTime) {
                return;
            }
            const float r = a.keeper != nullptr ? 1.4f : 1.3f;
            int k = -1;
            for (int i = 0; i <= L; ++i) {
                const PredictionPoint& p = path[static_cast<std::size_t>(i)];
                if (p.canIgnore) {
                    continue;
                }
                const float t = p.time;
                const float s = Flat(X, p.position);
                if (t > r && t * t >= m) {
                    if (r * r + s / v2 <= t * t) {
                        if (k < 0) {
                            k = 0;
                            F.CanFieldInTime = true;
                            F.predictedPoint = p;
                            F.sortingFactor = r * r + s / v2;
                            F.pointsList.push_back(p);
                            if (i < N) {
                                nextClosestPlayer = selectedPlayer;
                                selectedPlayer = a;
                                N = i;
                            }
                        } else if (p.isFlight == F.predictedPoint->isFlight &&
                                   Flat(p.position, field.groundCenter) < field.innerCircle) {
                            F.pointsList.push_back(p);
                        }
                    } else if (s < 2) {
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
    std::stable_sort(players.begin(), players.end(), [](const ChoiceActor& x, const ChoiceActor& y) {
        return x.With([](auto& f) { return f.sortingFactor; }) <
               y.With([](auto& f) { return f.sortingFactor; });
    });
    if (selectedPlayer && selectedPlayer->keeper != nullptr && selectedPlayer->keeper->predictedPoint &&
        IsPredictedPointInPitchArea(selectedPlayer->keeper->predictedPoint->position)) {
        // The bowler would take it; he has no fielding actions, so the next best goes.
        for (const ChoiceActor& a : players) {
            if (a.fielder != nullptr) {
                nextClosestPlayer = selectedPlayer;
                selectedPlayer = a;
                break;
            }
        }
    }
    if (!selectedPlayer) {
        selectedPlayer = players[0];
        nextClosestPlayer = players[1];
        for (const ChoiceActor* a : {&players[0], &players[1]}) {
            a->With([&](auto& f) { f.CanFieldInTime = endsInside; });
        }
    }
    isFieldingStarted = true;
    const ChoiceActor chosen = *selectedPlayer;
    chosen.With([&](auto& F) {
        const PredictionPoint P = F.predictedPoint.value_or(path[static_cast<std::size_t>(L)]);
        const engine::Vector3 X = F.transform()->position();
        const engine::Vector3 W = F.transform()->lossyScale();
        using CT = CatchGrid::CatchType;
        CT catchType = CT::FieldThrow;
        if (N == L || ballState == BallState::PickUpDropCatch || N == maxIndex - 1) {
            catchType = CT::General;
        }
        const bool isCatch = ballState == BallState::BatHit && P.isFlight && F.CanFieldInTime;
        if (isCatch) {
            catchType = CT::Catch;
        }
        const engine::Vector3 Y(X.x, 0, X.z);
        // The bearing from the fielder to the stumps against his own position from that point:
        // a cosine, as the lookup was tuned with.
        const float a = engine::Vector3::Dot((field.stumps - Y).normalized(), (X - Y).normalized());
        const float f = static_cast<float>(N) / static_cast<float>(maxIndex);
        const bool diveAllowed = chosen.keeper == nullptr && f < 0.7f && std::fabs(a) < 0.75f;
        const bool backPick = a < 40 && f > 0.8f;
        // This ball's stand at the stumps, found from the fielder's position before the catch
        // lookup, which needs it (the stumps he throws to).
        const engine::Vector3 stand =
            runTowardsWickets ? runTowardsWickets(X, isCatch) : Ground(field.stumps, g);
        std::optional<Fielding::CatchChoice> c;
        if (selection != nullptr) {
            Fielding::CatchPlayer who{X, F.GetRunningSpeed(), true, chosen.keeper != nullptr};
            Fielding::CatchContext context;
            context.groundCenter = field.groundCenter;
            context.outerSquareRadius = field.outerSquareRadius;
            context.ignoreWicket = field.ignoreWicket;
            context.isUserBatting = field.isUserBatting;
            context.edgeType = edgeType;
            context.selectedPointInFlight = P.isFlight;
            c = selection->CalculateNearestCatchFromGrid(who, context, stand, P.position, P.time, W.y,
                                                         catchType, N == L, P.isFlight, diveAllowed,
                                                         backPick);
        }
        const CatchGrid::CatchInfo info = c ? c->info : CatchGrid::CatchInfo{};
        // Token chasers for a ball off the pitch.
        if (!IsPredictedPointInPitchArea(P.position)) {
            fakers.clear();
            const engine::Vector3 B = Ground(P.position, g);
            for (const ChoiceActor& other : players) {
                if (other == chosen || other.keeper != nullptr) {
                    continue;
                }
                const bool last = other.With([&](auto& o) {
                    o.predictedPoint = P;
                    const engine::Vector3 to = B + (o.transform()->position() - B).normalized() * 2.0f;
                    o.PerformFieldingSequence(false, info.isLeftHanded, to,
                                              static_cast<float>(info.variation), info.duration, false, false,
                                              true, false, false, {FielderActionType::RunToIdle});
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
            const engine::Vector3 o(info.offset.x * W.x, info.offset.y * W.y, info.offset.z * W.z);
            R = Fielding::FindTargetPosition(stand, X, o, true, g);
            F.LookAtTargetPos = stand;
        } else {
            R = engine::Vector3(X.x, 0, X.z);
            F.LookAtTargetPos = R;
        }
        if (field.ignoreWicket || (ballState != BallState::BatHit && ballState != BallState::AssistThrow)) {
            F.isTargetInsideInnerCircle = Flat(R, field.groundCenter) < field.innerCircle;
        }
        PredictionPoint announced = P;
        if (edgeType == GameConsts::EdgeType::FirstSlipFielder) {
            announced.isFlight = true;
        }
        // No catching mini-game without the user: the computer's catches are taken as the grid says.
        const bool autoCatch = true;
        const float variation = static_cast<float>(info.variation);
        if (!F.CanFieldInTime) {
            F.PerformFieldingSequence(true, info.isLeftHanded, R, variation, -0.5f, true, false, false,
                                      N == L, false, {FielderActionType::RunToIdle});
        } else {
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
            } else if (!info.isThrow) {
                actions.push_back(FielderActionType::Throw);
            }
            F.PerformFieldingSequence(autoCatch, info.isLeftHanded, R, variation, info.duration, true,
                                      info.SpecialCatch, info.willCatch, N == L, info.AssistCatch, actions);
            F.catchInfo = info;
        }
        Announce(&chosen, announced);
    });
    return selectedPlayer;
}

void FielderChoice::Announce(const ChoiceActor* chosen, const std::optional<PredictionPoint>& p) {
    announcement.predictedShotType = ShotPredictionType::InnerCircle;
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
    chosen->With([&](auto& F) {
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
