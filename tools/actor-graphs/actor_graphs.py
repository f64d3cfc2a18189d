#!/usr/bin/env python3
"""Writes the actors' animation graphs, the bowlers' release points and the bats.

    content/bundles/CommonResources/Animators/*Animator.json   player, keeper, bowler, umpire,
                                                              stumps and cheerleader graphs
    content/bundles/CommonResources/BowlerReleaseInfo.json     release point per style and side
    content/data/Inventory/Bats/pfBat_<id>.json                one bat per store bat

The JSON files are the content the game loads; this script keeps them consistent with each other
and with the state-command table (a bowler's run-up ends at his style's release point, measured
from the stand the table gives his style), and the clips' poses come from poses.py. Clip lengths are those of real cricketers in seconds
(a fast bowler's run-up 4 to 6 s, a spinner's 2 to 3 s). Run it after changing anything here:

    python3 tools/actor-graphs/actor_graphs.py
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import poses  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
COMMON = os.path.join(ROOT, "content", "bundles", "CommonResources")
ANIMATORS = os.path.join(COMMON, "Animators")
BATS = os.path.join(ROOT, "content", "data", "Inventory", "Bats")

# The parameters PlayerAnimation writes, by name, kind and default.
PLAYER_PARAMETERS = [
    ("PlayerType", "Int", 0), ("PlayerState", "Int", 0), ("PlayerSide", "Float", 0),
    ("DeliveryType", "Float", 0), ("Height", "Float", 0), ("SubState", "Float", 0),
    ("Variation", "Float", 0), ("SwipeDirection", "Float", 0), ("Play", "Trigger", False),
    ("Mirror", "Bool", False), ("ModifiedPlayerHand", "Float", 1), ("BattingAnimation", "Int", 0),
    ("BatActionSpeedMul", "Float", 1), ("SpeedMultiplier", "Float", 1), ("BatsmanMovement", "Float", 0),
    ("Style", "Int", 0), ("KeeperSidestep", "Trigger", False), ("MissField", "Trigger", False),
    ("ForceStopCatch", "Trigger", False), ("KeeperStump", "Trigger", False),
    ("StumpingSpeed", "Float", 1), ("IsUserBatting", "Bool", False),
]

BOWLING_STYLES = [
    "None", "RightArmMedium", "LeftArmMedium", "RightArmPace", "LeftArmPace", "RightArmOffSpin",
    "RightArmLegSpin", "LeftArmOffSpin", "LeftArmLegSpin", "RightArmSpinVariationTwo",
    "LeftArmSpinVariationTwo", "RightArmPaceVariationTwo", "LeftArmPaceVariationTwo",
    "RightArmPaceVariationThree", "LeftArmPaceVariationThree", "RightArmPaceVariationFour",
    "LeftArmPaceVariationFour", "RightArmKovrin", "LeftArmDalmuth", "RightArmPellizarOffSpin",
    "RightArmStrenvik", "RightArmOstrevan", "RightArmQuessan", "RightArmVelmoLegSpin",
]

# The state-command table's stand offset per style (as the table's reader picks it).
STAND_OFFSET = {
    5: "spinnerOffsetTwo", 7: "spinnerOffsetTwo", 6: "spinnerOffset", 8: "spinnerOffset",
    9: "spinnerOffsetThree", 10: "spinnerOffsetThree", 11: "pacerOffsetTwo", 12: "pacerOffsetTwo",
    13: "pacerOffsetFour", 14: "pacerOffsetFour", 15: "pacerOffsetThree", 16: "pacerOffsetThree",
    17: "KovrinOffset", 18: "DalmuthOffset", 19: "PellizarOffset", 20: "StrenvikOffset",
    21: "OstrevanOffset", 22: "QuessanOffset", 23: "VelmoOffset",
}

# Run-up lengths in seconds: medium pacers 4.4, fast bowlers 5 to 6, spinners 2 to 3.
RUN_UP_SECONDS = {
    1: 4.4, 2: 4.4, 3: 5.6, 4: 5.6, 5: 2.4, 6: 2.8, 7: 2.4, 8: 2.8, 9: 2.6, 10: 2.6,
    11: 5.0, 12: 5.0, 13: 5.4, 14: 5.4, 15: 5.8, 16: 5.8, 17: 5.9, 18: 5.2, 19: 2.5,
    20: 5.0, 21: 4.8, 22: 5.6, 23: 2.9,
}
FOLLOW_THROUGH_SECONDS = 0.9   # release to the end of the clip
FOLLOW_THROUGH_UNITS = 0.35    # about 1.2 m down the pitch after letting go
RELEASE_Z = -2.52              # just in front of the bowling crease


def spin(style):
    return "Spin" in BOWLING_STYLES[style]


def condition(parameter, mode, threshold=0):
    return {"parameter": parameter, "mode": mode, "threshold": threshold}


def state_equals(value):
    return condition("PlayerState", "Equals", value)


def clip(name, length, loop=False, events=None, root=None, pose=None):
    c = {"name": name, "length": length, "loop": loop}
    if events:
        c["events"] = [dict(e) for e in sorted(events, key=lambda e: e["time"])]
    if root:
        c["rootMotion"] = [{"time": t, "position": list(p)} for t, p in root]
    if pose:
        assert abs(pose.length - length) < 1e-6 and pose.loop == loop, name
        c["pose"] = pose.document()
    return c


def event(time, function):
    return {"time": round(time, 3), "function": function}


class Graph:
    def __init__(self, name, parameters, default, pose_table=None):
        self.name = name
        self.poses = pose_table or {}
        self.parameters = parameters
        self.default = default
        self.clips = []
        self.states = []
        self.any = []

    def state(self, name, length, loop=False, events=None, root=None, behaviours=None, transitions=None,
              speed_parameter=None, reached_by_play=False):
        self.clips.append(clip(name, length, loop, events, root, self.poses.get(name)))
        s = {"name": name, "clip": name}
        if speed_parameter:
            s["speedParameter"] = speed_parameter
        if reached_by_play:
            s["reachedByPlay"] = True
        if behaviours:
            s["behaviours"] = behaviours
        s["transitions"] = transitions or []
        self.states.append(s)
        return s

    def enter_when(self, name, conditions, duration=0.1):
        self.any.append({"to": name, "conditions": conditions, "duration": duration, "fixedDuration": True})

    def document(self):
        return {
            "kind": "AnimatorController",
            "name": self.name,
            "parameters": [{"name": n, "type": t, "default": d} for n, t, d in self.parameters],
            "clips": self.clips,
            "layers": [{"name": "Base Layer", "defaultState": self.default, "states": self.states,
                        "anyStateTransitions": self.any}],
        }


def after(destination):
    return [{"to": destination, "hasExitTime": True, "exitTime": 1, "duration": 0.15, "fixedDuration": True}]


def fielder_behaviour(action):
    return [{"type": "FielderBehaviour", "fields": {"actionType": action}}]


def batsman_behaviour(action):
    return [{"type": "BatsmanBehaviour", "fields": {"actionType": action}}]


# Fielder actions (FielderActionType numbers).
F_IDLE, F_WALK, F_RUN, F_RUN_TO_IDLE, F_CATCH, F_THROW, F_CELEBRATION, F_APPEALING = 0, 1, 2, 3, 4, 5, 6, 7
F_DISAPPOINTMENT, F_BOWLING_IDLE, F_BOWLING, F_STUMPING, F_KEEPER_IDLE, F_KEEPER_READY = 8, 9, 10, 11, 12, 13
F_KEEPER_CATCH, F_STUMPING_WAIT, F_WAIT, F_SLIP, F_TAUNTING, F_BOWLER_WALK_BACK = 14, 15, 16, 17, 18, 19
F_WALK_BACK, F_READY, F_RUBBING_BALL, F_CLAP = 20, 21, 22, 23


def dive_variations():
    """The fielders' catch grid's dives by side: to his right (offset to -x) and to his left."""
    with open(os.path.join(COMMON, "CatchGrid.json")) as f:
        grid = json.load(f)["catchesInfo"]
    dives = [c for c in grid if c.get("isDiveType")]
    return ([c["variation"] for c in dives if c["offset"][0] < 0],
            [c["variation"] for c in dives if c["offset"][0] >= 0])


def add_fielding(g, extra=()):
    """The fielding states every fielding-side graph shares; `extra` conditions narrow them."""
    extra = list(extra)

    def add(name, value, length, loop=False, events=None, root=None, back_to=None, behaviour=True, subs=()):
        g.state(name, length, loop, events, root, fielder_behaviour(value) if behaviour else None,
                after(back_to) if back_to else None)
        g.enter_when(name, [state_equals(value)] + extra + list(subs))

    idle = "KeeperIdle" if g.default == "KeeperIdle" else "Idle"
    add("FielderWalk", F_WALK, 1.1, loop=True, behaviour=False)
    add("FielderRun", F_RUN, 0.7, loop=True)
    add("FielderRunToIdle", F_RUN_TO_IDLE, 0.7, back_to=idle)
    # A catch or pick-up: the lunge to the ball carries him a little forward; a dive (sub-state 1)
    # throws him about 1.7 m sideways. The keeper has them too: sent after a ball as a fielder, or
    # taking a throw at the stumps, he gathers with them (his take of a delivery is KeeperCatch).
    # The catch record's variation picks the clip: its dives (to his right, or mirrored to his
    # left) throw him about 1.7 m sideways; every other catch and pick-up is the lunge.
    right_dives, left_dives = dive_variations()
    not_a_dive = [condition("Variation", "NotEquals", v) for v in right_dives + left_dives]
    add("FielderCatch", F_CATCH, 1.4, events=[event(0.3, "StartSlowMotion"), event(0.7, "StopSlowMotion"),
                                             event(1.3, "CatchEnded")],
        root=[(0, (0, 0, 0)), (0.5, (0, 0, 0.15)), (1.4, (0, 0, 0.18))], back_to=idle, subs=not_a_dive)
    for name, side, variations in (("FielderDive", -1, right_dives), ("FielderDiveLeft", 1, left_dives)):
        g.state(name, 1.6, False, [event(0.25, "StartSlowMotion"), event(0.8, "StopSlowMotion"),
                                   event(1.5, "CatchEnded")],
                [(0, (0, 0, 0)), (0.6, (0.5 * side, 0, 0.1)), (1.6, (0.52 * side, 0, 0.1))],
                fielder_behaviour(F_CATCH), after(idle))
        for v in variations:
            g.enter_when(name, [state_equals(F_CATCH), condition("Variation", "Equals", v)] + extra)
    if g.default != "KeeperIdle":
        # Breaking the wicket with the ball in hand at the bowler's end (the keeper has his own).
        add("FielderStumping", F_STUMPING, 1.0, back_to=idle)
    add("FielderThrow", F_THROW, 1.2, events=[event(0.55, "FielderThrow")], back_to=idle)
    add("FielderCelebration", F_CELEBRATION, 3.0, back_to=idle)
    add("FielderAppeal", F_APPEALING, 2.0, back_to=idle)
    add("FielderDisappointment", F_DISAPPOINTMENT, 2.0, back_to=idle)
    add("FielderStumpingWait", F_STUMPING_WAIT, 1.5, loop=True)
    add("FielderWait", F_WAIT, 1.5, loop=True)
    add("FielderCrouch", F_SLIP, 1.0, loop=True, behaviour=False)
    add("FielderTaunt", F_TAUNTING, 2.5, behaviour=False)
    add("FielderWalkBack", F_WALK_BACK, 1.1, loop=True)
    add("FielderReady", F_READY, 1.0, loop=True)
    add("FielderRubbingBall", F_RUBBING_BALL, 1.5, loop=True)
    add("FielderClap", F_CLAP, 2.0, back_to=idle)


# Batsman actions (BatsmanActionType numbers).
B = {n: i for i, n in enumerate([
    "Idle", "BatIdelStance", "BatTapping", "Anticipation", "Batting", "Run", "RunToIdle", "RunnerIdle",
    "BatsmanEnter", "BatsmanExit", "Celebration", "Taunting", "BouncerHit", "WalkLeft", "WalkRight",
    "FrontFoot", "BackFoot", "Special", "BatsmanAtCrease", "WalkBackAfterRun", "Dive", "Dissappointment",
    "ReadyToRun", "RunnerWalkBack"])}


def player_graph():
    g = Graph("PlayerAnimator", PLAYER_PARAMETERS, "Idle", {**poses.fielding_poses(), **poses.batting_poses()})
    g.state("Idle", 2.0, loop=True, behaviours=fielder_behaviour(F_IDLE))
    g.enter_when("Idle", [state_equals(0)])
    batting_side = condition("PlayerType", "Less", 5)

    def add(name, action, length, loop=False, events=None, root=None, behaviour=False, back_to=None,
            speed=None, extra_behaviours=None):
        behaviours = batsman_behaviour(B[action]) if behaviour else []
        behaviours += extra_behaviours or []
        g.state(name, length, loop, events, root, behaviours or None, after(back_to) if back_to else None, speed)
        g.enter_when(name, [state_equals(B[action]), batting_side])
        return g.states[-1]

    stance = add("BatIdleStance", "BatIdelStance", 1.2, loop=True)
    add("BatTapping", "BatTapping", 0.8, loop=True)
    add("Anticipation", "Anticipation", 0.6)
    add("Batting", "Batting", 1.1, events=[event(0.75, "ShotCompleted")], behaviour=True,
        speed="BatActionSpeedMul", extra_behaviours=[{"type": "BattingAnimStateBehaviour"}])
    # Runs move by script at the runners' own speeds: the run clips carry no root motion.
    add("BatsmanRun", "Run", 0.7, loop=True, behaviour=True)
    add("BatsmanRunToIdle", "RunToIdle", 1.0, behaviour=True)
    add("RunnerIdle", "RunnerIdle", 2.0, loop=True)
    add("BatsmanEnter", "BatsmanEnter", 1.1, loop=True)
    add("BatsmanExit", "BatsmanExit", 1.1, loop=True)
    add("BatsmanCelebration", "Celebration", 3.0)
    add("BatsmanTaunting", "Taunting", 2.5)
    add("BouncerHit", "BouncerHit", 1.5)
    add("WalkLeft", "WalkLeft", 1.6, behaviour=True, back_to="RunnerIdle")
    add("WalkRight", "WalkRight", 1.6, behaviour=True, back_to="RunnerIdle")
    add("FrontFoot", "FrontFoot", 0.8)
    add("BackFoot", "BackFoot", 0.8)
    add("BatsmanSpecial", "Special", 1.0)
    add("BatsmanAtCrease", "BatsmanAtCrease", 2.0, loop=True)
    add("WalkBackAfterRun", "WalkBackAfterRun", 1.1, loop=True)
    add("BatsmanDive", "Dive", 1.0, behaviour=True)
    add("BatsmanDisappointment", "Dissappointment", 2.0, behaviour=True)
    add("ReadyToRun", "ReadyToRun", 0.6, behaviour=True)
    add("RunnerWalkBack", "RunnerWalkBack", 1.5, behaviour=True, back_to="RunnerIdle")
    # The striker's side steps in his stance: about 34 cm each, one per change of BatsmanMovement
    # (StepRight 1, StepLeft 2); he settles until the movement is reset.
    for name, movement, dx in (("SideStepRight", 1, 0.1), ("SideStepLeft", 2, -0.1)):
        g.state(name, 0.4, root=[(0, (0, 0, 0)), (0.4, (dx, 0, 0))], transitions=after("SideStepSettle"))
        stance["transitions"].append({"to": name, "conditions": [condition("BatsmanMovement", "Equals", movement)],
                                      "duration": 0.05, "fixedDuration": True})
    g.state("SideStepSettle", 0.5, loop=True, transitions=[
        {"to": "BatIdleStance", "conditions": [condition("BatsmanMovement", "Equals", 0)], "duration": 0.1,
         "fixedDuration": True}])
    add_fielding(g, [condition("PlayerType", "Greater", 4)])
    return g


def keeper_graph():
    g = Graph("KeeperAnimator", PLAYER_PARAMETERS, "KeeperIdle", poses.keeper_poses())
    g.state("KeeperIdle", 2.0, loop=True, behaviours=fielder_behaviour(F_KEEPER_IDLE))
    g.enter_when("KeeperIdle", [state_equals(F_KEEPER_IDLE)])
    g.state("Idle", 2.0, loop=True, behaviours=fielder_behaviour(F_IDLE))
    g.enter_when("Idle", [state_equals(F_IDLE)])
    g.state("KeeperReady", 0.8, loop=True, behaviours=fielder_behaviour(F_KEEPER_READY))
    g.enter_when("KeeperReady", [state_equals(F_KEEPER_READY)])
    # The take: the grab 0.3 s into the clip.
    g.state("KeeperCatch", 0.9, events=[event(0.8, "CatchEnded")], behaviours=fielder_behaviour(F_KEEPER_CATCH),
            transitions=after("KeeperIdle"))
    g.enter_when("KeeperCatch", [state_equals(F_KEEPER_CATCH)])
    g.state("KeeperStumping", 1.0, behaviours=fielder_behaviour(F_STUMPING), transitions=after("KeeperIdle"))
    g.enter_when("KeeperStumping", [state_equals(F_STUMPING)])
    g.enter_when("KeeperStumping", [condition("KeeperStump", "If")])
    # The side step moves him by script (3 units a second for 0.66 s): no root motion.
    g.state("KeeperSideStep", 0.66, events=[event(0.0, "StartSideStep")], transitions=after("KeeperReady"))
    g.enter_when("KeeperSideStep", [condition("KeeperSidestep", "If")], duration=0.05)
    add_fielding(g)
    return g


def stand_z(style, defaults):
    stumps_z = defaults["bowlingStumps"][2]
    return stumps_z + defaults[STAND_OFFSET.get(style, "pacerOffset")][2]


def release_point(style, side):
    """Where the ball leaves the hand: over the wicket (left of the stumps, side Left) or around."""
    x = 0.12 if not spin(style) else 0.09
    y = 0.64 if not spin(style) else 0.59   # about 2.2 m and 2.0 m above the ground
    return [round(-x if side == "over" else x, 3), y, RELEASE_Z]


def bowler_graph(defaults):
    g = Graph("BowlerAnimator", PLAYER_PARAMETERS, "BowlingIdle",
              poses.bowler_poses(BOWLING_STYLES, RUN_UP_SECONDS, FOLLOW_THROUGH_SECONDS))
    g.state("BowlingIdle", 2.0, loop=True, behaviours=fielder_behaviour(F_BOWLING_IDLE))
    g.enter_when("BowlingIdle", [state_equals(F_BOWLING_IDLE)])
    g.state("Idle", 2.0, loop=True, behaviours=fielder_behaviour(F_IDLE))
    g.enter_when("Idle", [state_equals(F_IDLE)])
    g.state("BowlerWalkBack", 1.1, loop=True, behaviours=fielder_behaviour(F_BOWLER_WALK_BACK))
    g.enter_when("BowlerWalkBack", [state_equals(F_BOWLER_WALK_BACK)])
    for style in range(1, len(BOWLING_STYLES)):
        length = RUN_UP_SECONDS[style]
        release = round(length - FOLLOW_THROUGH_SECONDS, 3)
        dz = round(RELEASE_Z - stand_z(style, defaults), 4)
        events = [
            event(0.3 * length, "EnableSwipeWindow"),
            event(0.3 * length + 0.05, "FreezeBowlerForBatsmanPositionTutorial"),
            event(release - 0.6, "FreezeBowlerForBatsmanLoftTutorial"),
            event(release - 0.35, "DisableSwipeWindow"),
            event(release - 0.5, "RunCompleted"),
            event(release, "ReleaseBall"),
        ]
        # Straight down the pitch: the run-up reaches the release point at the release.
        root = [(0, (0, 0, 0)), (release, (0, 0, dz)), (length, (0, 0, round(dz + FOLLOW_THROUGH_UNITS, 4)))]
        name = "RunUp" + BOWLING_STYLES[style]
        behaviours = fielder_behaviour(F_BOWLING) + [{"type": "BowlerStateEndBehaviour"}]
        g.state(name, length, events=events, root=root, behaviours=behaviours, transitions=after("Idle"))
        # One run-up clip per style: the bowler's Variation is his style less one.
        g.enter_when(name, [state_equals(F_BOWLING), condition("Variation", "Equals", style - 1)], duration=0)
    add_fielding(g)
    return g


SIGNALS = [
    # name, length in seconds, the parameter that starts it
    ("SignalWide", 2.2, condition("Extra", "Equals", 1)),
    ("SignalNoBall", 2.0, condition("Extra", "Equals", 2)),
    ("SignalThirdUmpire", 2.6, condition("ThirdUmpire", "If")),
    ("SignalFreeHit", 2.4, condition("FreeHit", "If")),
    ("SignalFour", 2.6, condition("Score", "Equals", 1)),
    ("SignalSix", 2.6, condition("Score", "Equals", 2)),
    ("SignalOut", 1.6, condition("Score", "Equals", 3)),
    ("SignalNotOut", 1.4, condition("Score", "Equals", 4)),
    # The rest by "Signal": the decision's number plus one.
    ("SignalDeadBall", 2.0, condition("Signal", "Equals", 4)),
    ("SignalBye", 1.8, condition("Signal", "Equals", 7)),
    ("SignalLegBye", 2.0, condition("Signal", "Equals", 8)),
    ("SignalRevoke", 2.2, condition("Signal", "Equals", 11)),
    ("SignalNewBall", 2.0, condition("Signal", "Equals", 12)),
    ("SignalPowerPlay", 2.4, condition("Signal", "Equals", 13)),
    ("SignalBouncerWarning", 2.0, condition("Signal", "Equals", 14)),
    ("SignalLastHour", 2.4, condition("Signal", "Equals", 15)),
    ("SignalPenaltyRuns", 2.4, condition("Signal", "Equals", 16)),
]


def umpire_graph():
    params = [("Extra", "Int", 0), ("Score", "Int", 0), ("FreeHit", "Bool", False),
              ("ThirdUmpire", "Bool", False), ("Skip", "Bool", False), ("Signal", "Int", 0)]
    g = Graph("UmpireAnimator", params, "UmpireIdle", poses.umpire_poses())
    idle = g.state("UmpireIdle", 3.0, loop=True)
    quit_behaviour = [{"type": "UmpireBehaviour", "fields": {"signalStart": False}}]
    for name, length, start in SIGNALS:
        # The clip's own end calls QuitState; the state after it ends the signal too, so a signal
        # ends even when its clip is cut short. The umpire raises the end once per signal.
        g.state(name, length, events=[event(length - 0.05, "QuitState")],
                behaviours=[{"type": "UmpireBehaviour", "fields": {"signalStart": True}}],
                transitions=after("SignalEnd"))
        idle["transitions"].append({"to": name, "conditions": [start], "duration": 0.1, "fixedDuration": True})
    g.state("SignalEnd", 0.2, behaviours=quit_behaviour, transitions=after("UmpireIdle"))
    g.state("SignalSkipped", 0.1, behaviours=quit_behaviour, transitions=after("UmpireIdle"))
    g.enter_when("SignalSkipped", [condition("Skip", "If")], duration=0)
    return g


def stumps_graph():
    g = Graph("StumpsAnimator", [("Hit", "Trigger", False), ("Reset", "Trigger", False)], "StumpsStanding")
    g.state("StumpsStanding", 1.0, loop=True, transitions=[
        {"to": "StumpsBroken", "conditions": [condition("Hit", "If")], "duration": 0}])
    g.state("StumpsBroken", 1.2)
    g.enter_when("StumpsStanding", [condition("Reset", "If")], duration=0)
    return g


def cheerleader_graph():
    g = Graph("CheerLeaderAnimator", [("Dance", "Int", 0)], "CheerIdle",
              poses.cheerleader_poses({1: 4.0, 2: 3.6, 3: 4.4}))
    g.state("CheerIdle", 2.0, loop=True)
    g.enter_when("CheerIdle", [condition("Dance", "Equals", 0)])
    for i, length in ((1, 4.0), (2, 3.6), (3, 4.4)):
        g.state("Dance%d" % i, length, loop=True)
        g.enter_when("Dance%d" % i, [condition("Dance", "Equals", i)])
    return g


NUMBERS = re.compile(r"\[\s*(-?[0-9.e+-]+(?:,\s*-?[0-9.e+-]+)*)\s*\]")
POSE_KEY = re.compile(r"\{\s*\"time\": ([^,\s]+),\s*\"rotation\": (\[[^\]]*\])\s*\}")


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(doc, indent=1)
    # A pose key, and any list of numbers, on one line.
    text = NUMBERS.sub(lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    text = POSE_KEY.sub(lambda m: '{"time": %s, "rotation": %s}' % (m.group(1), m.group(2)), text)
    with open(path, "w") as f:
        f.write(text + "\n")


def main():
    with open(os.path.join(COMMON, "CommandCreator.json")) as f:
        table = json.load(f)
    defaults = {row["propertyName"]: row["propertyValue"] for row in table["defaultInfo"]}
    for g in (player_graph(), keeper_graph(), bowler_graph(defaults), umpire_graph(), stumps_graph(),
              cheerleader_graph()):
        write(os.path.join(ANIMATORS, g.name + ".json"), g.document())
    write(os.path.join(COMMON, "BowlerReleaseInfo.json"), {
        "overTheWicket": [release_point(s, "over") for s in range(len(BOWLING_STYLES))],
        "aroundTheWicket": [release_point(s, "around") for s in range(len(BOWLING_STYLES))],
    })
    with open(os.path.join(ROOT, "content", "data", "StoreData", "StoreData.json")) as f:
        bats = [item["ItemID"] for item in json.load(f)["StoreBats"]]
    for bat in sorted(set(bats) | {100}):
        # The edge is the first child: the run-out measure reads it.
        write(os.path.join(BATS, "pfBat_%d.json" % bat), {
            "kind": "NodeTemplate", "name": "pfBat_%d" % bat,
            "children": [{"name": "BatEdge", "position": [0, -0.24, 0.012]},
                         {"name": "BatCenter", "position": [0, -0.17, 0.01]}],
        })


if __name__ == "__main__":
    main()
