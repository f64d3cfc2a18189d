/*
 * Turns the running match into a trace of one JSON line a step. Open takes the file, adds a frame
 * callback that keeps the bus listeners joined, and has the step record hand its steps to
 * WriteStep. Between steps the bus handlers turn game events into JSON text in a shared list, and
 * WriteStep writes the ball and the actors, appends that list to the line and empties it. What the
 * last step showed (ball, state, holder, positions) stays in State for the handlers and the next
 * step to read. Close undoes both hooks before it shuts the file.
 */
#include "trace/match_trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_flight_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_ball.h"
#include "ball/records/ground_data.h"
#include "ball/records/player_action_events.h"
#include "cricketers/bowler.h"
#include "cricketers/cricketer.h"
#include "cricketers/cricketer_types.h"
#include "cricketers/i_actor.h"
#include "cricketers/running/fielder_choice.h"
#include "data/records/bowling_style_table.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/output_file.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"
#include "match/field/field_preset_events.h"
#include "match/scoring/session_events.h"
#include "recording/step_record.h"

namespace {

using engine::Vector3;

// Between balls a cricketer who moves further than this in one step (17 m/s) was set down where
// the next ball needs him, not walked there.
constexpr float kPlacementJump = 0.1f;

// Writes four decimals, so 0.02 becomes 0.0200. NaN and the infinities become 0 because JSON has
// no way to write them.
void Num(std::string& out, double v) {
    char buf[32];
    if (!std::isfinite(v)) {
        v = 0.0;
    }
    std::snprintf(buf, sizeof buf, "%.4f", v);
    out += buf;
}

void Vec(std::string& out, const Vector3& v) {
    out += '[';
    Num(out, v.x);
    out += ", ";
    Num(out, v.y);
    out += ", ";
    Num(out, v.z);
    out += ']';
}

// Quotes and backslashes are escaped and control characters are dropped, which keeps the string
// valid JSON and the step on one line. The cast to unsigned matters where char is signed: without
// it the bytes of a UTF-8 letter would compare as negative and be lost.
void Str(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        if (static_cast<unsigned char>(c) >= 0x20) {
            out += c;
        }
    }
    out += '"';
}

// These words are part of the trace's format: CatchChances compares the role with "keeper" to
// leave his takes out. A type without a case of its own is written as a fielder.
const char* Role(GameConsts::CricketerType type) {
    using GameConsts::CricketerType;
    switch (type) {
        case CricketerType::Umpire:
            return "umpire";
        case CricketerType::Bowler:
            return "bowler";
        case CricketerType::Batsman:
            return "striker";
        case CricketerType::Runner:
            return "non_striker";
        case CricketerType::Keeper:
            return "keeper";
        default:
            return "fielder";
    }
}

// The action is a bare number whose meaning depends on the actor's type, so the type picks the
// enum that names it. Umpires and bowlers have no enum here and get the number as text, as does a
// value whose name comes back empty. An actor that is no cricketer gets an empty state.
std::string ActorState(const Recording::StepRecord::Actor& actor) {
    if (!actor.cricketer) {
        return "";
    }
    using GameConsts::CricketerType;
    const CricketerType type = actor.type;
    std::string_view name;
    if (type == CricketerType::Batsman || type == CricketerType::Runner) {
        name = GameConsts::EnumName(static_cast<GameConsts::BatsmanActionType>(actor.action));
    } else if (type != CricketerType::Umpire && type != CricketerType::Bowler) {
        name = GameConsts::EnumName(static_cast<GameConsts::FielderActionType>(actor.action));
    }
    return name.empty() ? std::to_string(actor.action) : std::string(name);
}

// The bowler's kind as his pace is judged: quick, medium or spin.
const char* BowlerKind(GameConsts::BowlingStyle style) {
    const Cricket::DataLayer::BowlingStyleInfo* info =
        Cricket::DataLayer::FindBowlingStyle(static_cast<int>(style));
    if (info == nullptr || info->kind == Cricket::DataLayer::BowlingKind::None) {
        return "none";
    }
    if (info->kind == Cricket::DataLayer::BowlingKind::Spin) {
        return "spin";
    }
    // Medium pace is told from quick by the style's name in the table, and the search is
    // case-sensitive, so rewording a name there can change the kind written here.
    return info->name.find("Medium") != std::string_view::npos ? "medium" : "quick";
}

const char* WicketName(GameConsts::WicketType type) {
    using GameConsts::WicketType;
    switch (type) {
        case WicketType::Bowled:
            return "bowled";
        case WicketType::LBW:
            return "lbw";
        case WicketType::Caught:
            return "caught";
        case WicketType::Runout:
            return "run_out";
        case WicketType::Stumped:
            return "stumped";
        case WicketType::NotOut:
            return "not_out";
        case WicketType::RetiredOut:
            return "retired_out";
        case WicketType::RetiredHurt:
            return "retired_hurt";
        case WicketType::RetiredNotOut:
            return "retired_not_out";
        default:
            return "none";
    }
}

}  // namespace

// The working half of the trace: the open file, the hooks into the game, the memory of the last
// step and the events waiting for the next line. The callbacks hold a plain pointer to it, so it
// has to outlive them.
struct MatchTrace::State {
    std::FILE* file = nullptr;
    std::string path;
    // A write failed: nothing more is written, and the run says the trace is not whole.
    bool failed = false;
    long long steps = 0;
    // The handles of the frame callback and of the watch on the record, which Close needs to
    // remove them.
    int stepStart = 0;
    int watching = 0;
    EventManager::Subscriptions listening;
    BusRejoin rejoin;

    std::shared_ptr<Recording::StepRecord> record;
    // What the last line said, for velocities in hand, jumps and the events' "before".
    bool haveLast = false;
    Vector3 lastBall;
    GameConsts::BallState lastState = GameConsts::BallState::None;
    // -1 when there was no ball in the last step.
    int lastHolder = -1;
    // By actor, not by player id: the bowler and his fielder's figure share one.
    std::vector<std::pair<const IActor*, Vector3>> lastActors;
    // The fielder the last chase sent.
    int chosen = 0;
    // From the completion of a ball to the next release.
    bool ballDead = true;
    // A ball completed under review (a team's or the umpires' referral): its event waits for the
    // decision, beside which it gives the call on the field.
    struct Completed {
        int runs = 0;
        int extras = 0;
        GameConsts::WicketType onField = GameConsts::WicketType::None;
        int caughtBy = -1;
    };
    std::optional<Completed> awaitingDecision;
    // Finished JSON objects in the order they happened, waiting for the next step's line.
    std::vector<std::string> events;
    std::string line;

    // Runs at the start of a frame and does nothing until the rejoin is due. Assigning the new
    // subscriptions replaces the old set, so the handlers are not kept twice.
    void Listen() {
        if (!rejoin.Due()) {
            return;
        }
        listening =
            EventManager::Instance()
                .Subscribe<&State::OnRelease, &State::OnShownSpeed, &State::OnBounce, &State::OnBatHit,
                           &State::OnChosen, &State::OnGrab, &State::OnMissed, &State::OnThrow,
                           &State::OnRunOutCheck, &State::OnStumpingCheck, &State::OnRunComplete,
                           &State::OnCatchGame, &State::OnBallCompleted, &State::OnDirectHit,
                           &State::OnDecision, &State::OnFieldSet, &State::OnInnings>(this);
    }

    CricketBall* Ball() { return record->BallObject(); }
    const std::vector<engine::Ref<IActor>>& Actors() { return record->ActorObjects(); }

    // The first actor with this id, or null. The bowler and his fielder's figure share an id, so
    // for that id the order of the list decides which of them is found.
    IActor* ActorById(int id) {
        for (const auto& r : Actors()) {
            if (IActor* a = r.Get(); a != nullptr && a->PlayerID() == id) {
                return a;
            }
        }
        return nullptr;
    }

    // The ball's place at the moment of the event, read from its transform, where lastBall is its
    // place in the last written step. With no ball it is the origin.
    Vector3 BallNow() {
        CricketBall* b = Ball();
        return b != nullptr ? b->transform()->position() : Vector3::zero;
    }

    // The type is escaped here, but the fields must already be valid JSON members without a
    // leading comma, or empty. The type "shown_speed" with the field "kmph": 130.0000 gives
    // {"type": "shown_speed", "kmph": 130.0000}.
    void Event(const char* type, const std::string& fields) {
        std::string e = "{\"type\": ";
        Str(e, type);
        if (!fields.empty()) {
            e += ", " + fields;
        }
        e += '}';
        events.push_back(std::move(e));
    }

    // The wicket is put down with the ball in hand.
    void HandOnStumps() {
        // Goes by the holder in the last written step, so a check made with nobody holding the
        // ball adds no broken stumps.
        if (lastHolder >= 0) {
            Event("stumps_broken", "\"by\": \"hand\", \"id\": " + std::to_string(lastHolder));
        }
    }

    void OnInnings(GameEvents::InGameEvents::OnTeamSessionStartedEvent&) { Event("innings_started", ""); }
    void OnRelease(GameEvents::Ball::BallReleaseEvent& e) {
        // No decision came: the call on the field stood.
        if (awaitingDecision) {
            // Copied out before the reset destroys it. It is written ahead of the release below,
            // so a reader sees the old ball end before the new one begins.
            Completed c = *awaitingDecision;
            awaitingDecision.reset();
            WriteCompleted(c, c.onField, false);
        }
        // From here the lines say the ball is live, and jumps of the cricketers are no longer
        // marked as placements.
        ballDead = false;
        std::string f = "\"p\": ";
        Vec(f, e.position);
        CricketBall* b = Ball();
        f += std::string(", \"spin\": ") + (b != nullptr && b->IsBowlerSpinType() ? "true" : "false");
        for (const auto& r : Actors()) {
            // The class alone is not enough: the actor must also have the bowler's type at this
            // moment. The first match ends the search, and with none the bowler and his kind are
            // left out of the event.
            if (const auto* bowler = dynamic_cast<const Bowler*>(r.Get());
                bowler != nullptr && bowler->GetActorType() == GameConsts::CricketerType::Bowler) {
                f += ", \"bowler\": " + std::to_string(bowler->PlayerID()) + ", \"kind\": ";
                Str(f, BowlerKind(bowler->Style()));
                break;
            }
        }
        Event("release", f);
    }
    void OnShownSpeed(GameEvents::BowlingVelocityEvent& e) {
        std::string f = "\"kmph\": ";
        Num(f, e.kmph);
        Event("shown_speed", f);
    }
    void OnBounce(GameEvents::InGameEvents::BallHitPitch&) {
        std::string f = "\"p\": ";
        Vec(f, BallNow());
        Event("bounce", f);
    }
    void OnBatHit(GameEvents::BatHitEvent& e) {
        std::string f = "\"contact\": ";
        Vec(f, e.contactPoint);
        // The ball as the last written step had it, so the event shows both where it was before
        // the stroke and where the bat met it.
        f += ", \"before\": ";
        Vec(f, lastBall);
        Event("bat_hit", f);
    }
    // The field is set: the rope's radius, which the field's places are fractions of.
    void OnFieldSet(GameEvents::ApplyFielderPositionsEvent& e) {
        std::string f = "\"boundary\": ";
        Num(f, e.boundaryRadius);
        Event("field_set", f);
    }
    void OnChosen(GameEvents::FieldingStartedEvent& e) {
        // Kept for later events: "missed" and "catch_dropped" both name this fielder. It stays
        // until the next chase replaces it.
        chosen = e.fielderId;
        std::string f = "\"id\": " + std::to_string(e.fielderId);
        if (IActor* a = ActorById(e.fielderId)) {
            f += ", \"p\": ";
            Vec(f, a->GetWorldPosition());
        }
        f += ", \"target\": ";
        Vec(f, e.predictedPoint.position);
        f += std::string(", \"flight\": ") + (e.predictedPoint.isFlight ? "true" : "false");
        // The ground's centre, asked of the rules (answered before this returns): where a chance
        // was, by band, from it and the rope of `field_set`.
        Utils::EventAsync(
            GameEvents::InGameEvents::GetGroundDataEvent([&f](const GroundData&, engine::Vector3 centre) {
                // This writes into the caller's local string, so the answer must come before
                // OnChosen returns. If nobody answers, the event goes out without a centre.
                f += ", \"centre\": ";
                Vec(f, centre);
            }));
        Event("fielder_chosen", f);
    }
    // A ball a fielder missed or put down: off his hands, or on as it came.
    void OnMissed(GameEvents::InGameEvents::FielderMissedCatchEvent& e) {
        // Names the fielder last sent. CatchChances marks a chance as put down when this id equals
        // the one in its last "fielder_chosen" and the ball was off his hands.
        std::string f = "\"id\": " + std::to_string(chosen);
        f += std::string(", \"off_hands\": ") + (e.offTheHands ? "true" : "false");
        f += ", \"ball\": ";
        Vec(f, BallNow());
        Event("missed", f);
    }
    void OnGrab(GameEvents::PlayerGrabBallEvent& e) {
        std::string f = "\"id\": " + std::to_string(e.playerId);
        f += std::string(", \"keeper\": ") + (e.isKeeperGrab ? "true" : "false");
        f += std::string(", \"in_flight\": ") + (e.isCaughtInFlight ? "true" : "false");
        if (e.playerWristTransform != nullptr) {
            f += ", \"hand\": ";
            Vec(f, e.playerWristTransform->position());
        }
        // Taken from the last written step, not from the live ball, which the grab may already
        // have moved to the hand.
        f += ", \"ball\": ";
        Vec(f, lastBall);
        Event("grab", f);
    }
    void OnThrow(GameEvents::FieldingThrowEvent& e) {
        // The thrower is whoever held the ball in the last written step, since it may have left
        // his hand by now; -1 means nobody held it then.
        std::string f = "\"by\": " + std::to_string(lastHolder) + ", \"from\": ";
        Vec(f, BallNow());
        f += ", \"to\": ";
        Vec(f, e.targetPosition);
        f += ", \"duration\": ";
        Num(f, e.duration);
        // The sign of the target's z tells the ends apart: zero and above is the keeper's, below
        // zero the bowler's.
        f += std::string(", \"end\": ") + (e.targetPosition.z >= 0.0f ? "\"keeper\"" : "\"bowler\"");
        Event("throw", f);
    }
    // A throw that strikes the stumps (the delivery's own hit is seen from the ball's state).
    void OnDirectHit(GameEvents::ThrowHitStumpsEvent&) {
        Event("stumps_broken", "\"by\": \"ball\", \"throw\": true");
    }
    void OnRunOutCheck(GameEvents::InGameEvents::CheckForRunOutEvent& e) {
        std::string f = "\"batsman\": " + std::to_string(e.batsmanId) + ", \"bat_z\": ";
        Num(f, e.batEdgePosition);
        f += ", \"ball\": ";
        Vec(f, BallNow());
        f += ", \"held_by\": " + (lastHolder >= 0 ? std::to_string(lastHolder) : std::string("null"));
        Event("run_out_check", f);
        // Comes after the check's own event, so in the line "run_out_check" stands before the
        // "stumps_broken" it may bring.
        HandOnStumps();
    }
    void OnStumpingCheck(GameEvents::InGameEvents::CheckForStumpingEvent& e) {
        std::string f = "\"batsman\": " + std::to_string(e.batsmanId) + ", \"bat\": ";
        Vec(f, e.batEdgePosition);
        f += ", \"body\": ";
        Vec(f, e.bodyPosition);
        Event("stumping_check", f);
        HandOnStumps();
    }
    void OnRunComplete(GameEvents::InGameEvents::BatsmanRunCompleteEvent& e) {
        std::string f =
            std::string("\"completed\": ") + (e.isRunCompleted ? "true" : "false") + ", \"batsmen\": [";
        bool first = true;
        for (const auto& r : Actors()) {
            // Both batsmen are found by class and by type, since other cricketers are in the same
            // list. One without a bat object is still listed, without the "bat" field.
            const auto* c = dynamic_cast<const Cricketer*>(r.Get());
            if (c == nullptr || (c->GetActorType() != GameConsts::CricketerType::Batsman &&
                                 c->GetActorType() != GameConsts::CricketerType::Runner)) {
                continue;
            }
            f += first ? "" : ", ";
            first = false;
            f += "{\"id\": " + std::to_string(c->PlayerID()) + ", \"p\": ";
            Vec(f, c->GetWorldPosition());
            if (c->bat != nullptr) {
                f += ", \"bat\": ";
                Vec(f, c->bat->transform()->position());
            }
            f += '}';
        }
        f += ']';
        Event("run_completed", f);
    }
    void OnCatchGame(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e) {
        Event("catch_game", std::string("\"success\": ") + (e.isSuccess ? "true" : "false") +
                                ", \"flight\": " + (e.isFlight ? "true" : "false"));
    }
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e) {
        // The ball is dead from here even when a review is pending, so the lines written while the
        // decision is awaited already say it is not live.
        ballDead = true;
        const BallData& b = e.Balldata();
        // The values are copied because a ball under review is written after this event has gone.
        const Completed c{b.scoreInfo.playerScored, b.scoreInfo.extrasScored, b.wicketInfo->wicketType,
                          b.wicketInfo->caughtByID};
        // The ball is held back until OnDecision writes the verdict or, if none comes, the next
        // release writes the call on the field. Both clear it, so a ball is not written twice.
        if (b.wicketInfo->isUnderReview) {
            awaitingDecision = c;
            return;
        }
        WriteCompleted(c, c.onField, false);
    }
    // The review's (or the declined review's) ball: the decision that stands.
    void OnDecision(GameEvents::InGameEvents::ReviewStatusUpdatedEvent& e) {
        // With no ball waiting there is nothing to complete, so a status update that comes without
        // one, or after the ball was written, adds no event.
        if (!awaitingDecision) {
            return;
        }
        Completed c = *awaitingDecision;
        awaitingDecision.reset();
        const BallData& b = e.updatedBallData;
        // Runs, extras and catcher come from the updated ball, while onField keeps the first call.
        // A catch given and then overturned therefore has "on_field": "caught" beside a different
        // "wicket".
        c.runs = b.scoreInfo.playerScored;
        c.extras = b.scoreInfo.extrasScored;
        c.caughtBy = b.wicketInfo->caughtByID;
        WriteCompleted(c, b.wicketInfo->wicketType, true);
    }
    // The decision is the wicket that stands and c.onField the umpire's first call. Callers that
    // pass reviewed as false pass the same value for both.
    void WriteCompleted(const Completed& c, GameConsts::WicketType decision, bool reviewed) {
        std::string f = "\"runs\": " + std::to_string(c.runs) + ", \"extras\": " + std::to_string(c.extras) +
                        ", \"wicket\": ";
        Str(f, WicketName(decision));
        f += ", \"on_field\": ";
        Str(f, WicketName(c.onField));
        f += std::string(", \"reviewed\": ") + (reviewed ? "true" : "false");
        f += ", \"caught_by\": " + std::to_string(c.caughtBy);
        Event("ball_completed", f);
    }

    // The order matters: the ball comes first because its change of state may add events, and the
    // events go in last so that those land on this same line.
    void WriteStep(const Recording::StepRecord::Step& step) {
        line.clear();
        line += "{\"v\": 2, \"t\": ";
        Num(line, step.time);
        line += ", \"ball\": ";
        int holder = -1;
        if (step.hasBall) {
            const Recording::StepRecord::Ball& b = step.ball;
            holder = b.holder;
            const GameConsts::BallState state = b.state;
            // The event marks the change into the state, not the state itself: BatHit,
            // StumpCollision, StumpCollision gives one event, at the second step. Without a ball
            // in the step before there is nothing to compare with, so none is added.
            if (haveLast && state == GameConsts::BallState::StumpCollision && lastState != state) {
                Event("stumps_broken", "\"by\": \"ball\"");
            }
            if (haveLast && state == GameConsts::BallState::DropCatch && lastState != state) {
                Event("catch_dropped", "\"id\": " + std::to_string(chosen));
            }
            line += "{\"p\": ";
            Vec(line, b.position);
            line += ", \"v\": ";
            Vec(line, b.velocity);
            line += ", \"state\": ";
            Str(line, GameConsts::EnumName(state));
            line += ", \"held_by\": ";
            line += b.held ? std::to_string(holder) : "null";
            line += std::string(", \"live\": ") + (ballDead ? "false" : "true");
            line += '}';
            // Updated after the comparisons above, which need the old state. Until the next step
            // the handlers read this position as the ball's last place.
            lastBall = b.position;
            lastState = state;
        } else {
            line += "null";
        }
        lastHolder = holder;
        line += ", \"actors\": [";
        std::vector<std::pair<const IActor*, Vector3>> now;
        bool first = true;
        for (const Recording::StepRecord::Actor& a : step.actors) {
            const Vector3 p = a.position;
            line += first ? "{\"id\": " : ", {\"id\": ";
            first = false;
            line += std::to_string(a.id) + ", \"role\": ";
            Str(line, Role(a.type));
            line += ", \"p\": ";
            Vec(line, p);
            line += ", \"state\": ";
            Str(line, ActorState(a));
            if (!a.clip.empty()) {
                line += ", \"clip\": ";
                Str(line, a.clip);
            }
            // While the ball is dead, an actor's place is compared with his place in the last
            // step. From x 3.00 to 3.05 he walked; from 3.00 to 3.20 he is over the 0.1 limit and
            // is marked as placed. Actors are matched by address, and one who was not in the last
            // step gets no mark.
            if (ballDead) {
                for (const auto& [who, was] : lastActors) {
                    if (who == a.actor && (p - was).magnitude() > kPlacementJump) {
                        line += ", \"placed\": true";
                    }
                }
            }
            line += '}';
            now.emplace_back(a.actor, p);
        }
        // The whole list is replaced, so an actor missing from this step has no earlier place to
        // be measured from when he returns.
        lastActors = std::move(now);
        line += ']';
        if (!events.empty()) {
            line += ", \"events\": [";
            for (size_t i = 0; i < events.size(); ++i) {
                line += i == 0 ? "" : ", ";
                line += events[i];
            }
            line += ']';
            // Emptied before the write and whatever its outcome, so the events do not pile up once
            // writing has stopped.
            events.clear();
        }
        line += "}\n";
        // After a failure the first test skips the write altogether. The stream is buffered, so a
        // full disk may show up some steps late, or not until the file is closed.
        if (!failed && std::fwrite(line.data(), 1, line.size(), file) != line.size()) {
            // Once: the rest of the match is not written after a write that failed.
            failed = true;
            engine::Debug::LogError("MatchTrace : the trace " + path +
                                    " could not be written: " + std::strerror(errno));
        }
        // A step without a ball breaks the comparison: the next ball seen starts afresh and cannot
        // count as a change of state.
        haveLast = step.hasBall;
        ++steps;
    }
};

// The file is opened before anything is hooked up, so a failure returns null with the reason in
// error and leaves no callback behind.
std::unique_ptr<MatchTrace> MatchTrace::Open(const std::string& path, std::string& error) {
    std::string why;
    std::FILE* file = engine::OutputFile::Check(path).OpenStream(why);
    if (file == nullptr) {
        error = "cannot write the trace " + path + ": " + why;
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<MatchTrace> trace(new MatchTrace());
    trace->state = std::make_unique<State>();
    // The callbacks below capture this pointer. The State lives on the heap and stays at one
    // address when the owning pointer moves, and Close removes the callbacks before it is
    // destroyed.
    State* s = trace->state.get();
    s->file = file;
    s->path = path;
    // The bus is emptied whenever a scene's root goes: the listeners join again after that.
    s->stepStart =
        engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [s] { s->Listen(); });
    // Each step is written as the recording takes it, at the end of its frame.
    s->record = Recording::StepRecord::Acquire();
    s->watching = s->record->Watch([s](const Recording::StepRecord::Step& step) { s->WriteStep(step); });
    return trace;
}

MatchTrace::~MatchTrace() {
    Close();
}

// Can be called again: a null file means it is already closed, as when the destructor runs after
// an explicit Close.
void MatchTrace::Close() {
    if (!state || state->file == nullptr) {
        return;
    }
    // The frame callback goes first, so that Listen cannot subscribe again after the listeners are
    // dropped. The watch must end before the file is closed, or WriteStep could write to a closed
    // stream, and before the record that holds it is released.
    engine::Application::RemoveFrameCallback(state->stepStart);
    state->listening.Reset();
    state->rejoin.Reset();
    state->record->Unwatch(state->watching);
    state->record.reset();
    // Closing flushes what is still buffered, so a write can fail as late as this. It is logged
    // here if no earlier failure was.
    if (std::fclose(state->file) != 0 && !state->failed) {
        state->failed = true;
        engine::Debug::LogError("MatchTrace : the trace " + state->path +
                                " was not written whole: " + std::strerror(errno));
    }
    // The file pointer is cleared but the state is kept, so Failed can still answer after Close.
    state->file = nullptr;
    engine::Debug::Log("MatchTrace : " + std::to_string(state->steps) + " steps written to " + state->path);
}

// Ask after Close for the full answer, since the last flush can still fail there.
bool MatchTrace::Failed() const {
    return state && state->failed;
}
