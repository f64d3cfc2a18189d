"""The figures' poses: each clip's turns of the rig's bones, keyed in seconds.

Bones (the rig templates' "bones"): Root (the whole figure, about the feet), Body (the upper body,
about the hips), ArmL, ArmR (about the shoulders), LegL, LegR (about the hips), left and right
being the figure's own. The tables are written as the figure feels them, in Euler degrees:
x swings a limb forward (negative: back) or bends the body forward; z turns a hanging limb out
to the side, negative to the left and positive to the right (and tilts the body or the figure,
negative to its right); y turns the figure or the body about the vertical, negative bringing the
left shoulder forward. The rig's frame is the engine's, where a figure faces -z and its left is
+x, so document() writes y and z with the other sign. A bone a clip does not key stands as built.
"""

BONES = ["Root", "Body", "ArmL", "ArmR", "LegL", "LegR"]


class Pose:
    def __init__(self, length, loop=False):
        self.length = length
        self.loop = loop
        self.tracks = {}

    def at(self, seconds, **bones):
        seconds = max(0.0, min(self.length, seconds))
        for bone, rotation in bones.items():
            keys = [k for k in self.tracks.setdefault(bone, []) if abs(k[0] - seconds) > 1e-4]
            keys.append((seconds, tuple(rotation)))
            self.tracks[bone] = sorted(keys)
        return self

    def frac(self, fraction, **bones):
        return self.at(fraction * self.length, **bones)

    def hold(self, **bones):
        """The same turn throughout."""
        return self.at(0, **bones)

    def document(self):
        def rig(r):
            return [round(v, 1) + 0.0 for v in (r[0], -r[1], -r[2])]
        return [{"bone": b, "keys": [{"time": round(t, 3), "rotation": rig(r)} for t, r in self.tracks[b]]}
                for b in BONES if b in self.tracks]


def mirrored(pose):
    """Left for right: the limbs swap sides and turns about y and z change sign."""
    out = Pose(pose.length, pose.loop)
    swap = {"ArmL": "ArmR", "ArmR": "ArmL", "LegL": "LegR", "LegR": "LegL"}
    for bone, keys in pose.tracks.items():
        out.tracks[swap.get(bone, bone)] = [(t, (x, -y, -z)) for t, (x, y, z) in keys]
    return out


# A figure standing at ease: arms a little away from the sides.
STAND = dict(ArmL=(0, 0, -4), ArmR=(0, 0, 4), LegL=(0, 0, 0), LegR=(0, 0, 0), Body=(0, 0, 0), Root=(0, 0, 0))
# A fielder ready: leaning in, hands low and forward.
CROUCH = dict(Body=(30, 0, 0), ArmL=(40, 0, 10), ArmR=(40, 0, -10), LegL=(0, 0, -10), LegR=(0, 0, 10))
# The batsman's stance: side-on (his left shoulder to the bowler), hands together on the handle.
STANCE = dict(Root=(0, -80, 0), Body=(12, 0, 0), ArmL=(15, 0, 18), ArmR=(15, 0, -12), LegL=(0, 0, -9),
              LegR=(0, 0, 9))


def strides(pose, start, end, period, leg, arm, lean=0.0, arm_r=None):
    """Steps from start to end: legs and arms swinging opposite, a step every half period."""
    t, sign = start, 1
    arm_r = arm_r or (lambda s: (s * arm, 0, 6))
    while t <= end + 1e-6:
        pose.at(t, LegL=(sign * leg, 0, 0), LegR=(-sign * leg, 0, 0), ArmL=(-sign * arm, 0, -6),
                ArmR=arm_r(sign), Body=(lean, 0, 0), Root=(0, 0, 0))
        t += period / 2
        sign = -sign
    return pose


def cycle(length, leg, arm, lean=0.0, steps=2, arm_r=None, loop=True):
    """A walk or run of `steps` steps per clip; a loop ends where it began, a walk that does not
    loop comes to a stand."""
    if loop:
        return strides(Pose(length, True), 0, length * (steps - 1) / steps, length * 2 / steps, leg, arm, lean,
                       arm_r)
    p = strides(Pose(length), 0, length * (steps - 1) / steps, length * 2 / steps, leg, arm, lean, arm_r)
    return p.at(length, **STAND)


def idle(length, breath=3):
    p = Pose(length, True)
    p.at(0, **STAND)
    p.frac(0.5, ArmL=(breath, 0, -6), ArmR=(breath, 0, 6), Body=(-1.5, 0, 0))
    return p


def slowing(length, leg, arm):
    """Running to a stop."""
    p = Pose(length)
    for f, s in ((0, 1), (0.25, -0.6), (0.5, 0.3), (0.75, -0.1)):
        p.frac(f, LegL=(s * leg, 0, 0), LegR=(-s * leg, 0, 0), ArmL=(-s * arm, 0, -6), ArmR=(s * arm, 0, 6),
               Body=(6 * s, 0, 0))
    return p.at(length, **STAND)


def alternate(pose, start, end, period, a, b):
    """Switches between two sets of turns every half period."""
    t, first = start, True
    while t <= end + 1e-6:
        pose.at(t, **(a if first else b))
        t += period / 2
        first = not first
    return pose


def windmill(pose, bone, start, seconds, turns=1, z=0):
    """An arm swung round backwards, down to down, `turns` times."""
    steps = 4 * turns
    for i in range(steps + 1):
        pose.at(start + seconds * i / steps, **{bone: (-90 * i, 0, z)})
    return pose


# ---- the batsman ----

def batting_poses():
    p = {}
    walk = lambda n: cycle(n, 20, 16)  # noqa: E731
    p["Idle"] = idle(2.0)
    p["BatIdleStance"] = Pose(1.2, True).at(0, **STANCE).frac(0.5, Body=(14, 0, 0))
    tap = Pose(0.8, True).at(0, **STANCE)
    tap.frac(0.5, ArmL=(25, 0, 30), ArmR=(25, 0, 2))  # the bat lifted a little towards the keeper
    p["BatTapping"] = tap
    # The back-lift: the bat rises towards the slips.
    p["Anticipation"] = Pose(0.6).at(0, **STANCE).at(0.6, ArmL=(30, 0, 75), ArmR=(30, 0, 95), Body=(10, 15, 0))
    # The stroke: down from the back-lift, through the line under the eyes, up to a high finish.
    stroke = Pose(1.1).at(0, **STANCE).at(0, ArmL=(30, 0, 75), ArmR=(30, 0, 95), Body=(10, 15, 0))
    stroke.at(0.22, ArmL=(35, 0, 5), ArmR=(35, 0, -5), Body=(18, -5, 0), LegL=(0, 0, -20))
    stroke.at(0.5, ArmL=(40, 0, -100), ArmR=(40, 0, -120), Body=(5, -35, 0))
    stroke.at(0.85, ArmL=(40, 0, -105), ArmR=(40, 0, -125), Body=(5, -35, 0))
    stroke.at(1.1, **STANCE)
    p["Batting"] = stroke
    run_bat = lambda s: (35 + 12 * s, 0, 6)  # noqa: E731  the bat carried forward
    p["BatsmanRun"] = cycle(0.7, 34, 30, 10, arm_r=run_bat)
    p["BatsmanRunToIdle"] = slowing(1.0, 30, 26)
    p["RunnerIdle"] = idle(2.0)
    p["BatsmanEnter"] = walk(1.1)
    p["BatsmanExit"] = walk(1.1)
    cele = Pose(3.0).at(0, **STAND)
    cele.at(0.4, ArmR=(175, 0, 10), ArmL=(0, 0, -60))
    alternate(cele, 0.8, 2.4, 0.8, dict(ArmL=(0, 0, -110)), dict(ArmL=(0, 0, -60)))
    p["BatsmanCelebration"] = cele.at(2.6, ArmR=(170, 0, 10)).at(3.0, **STAND)
    p["BatsmanTaunting"] = Pose(2.5).at(0, **STAND).at(0.4, ArmL=(0, 0, -85), ArmR=(0, 0, 85), Body=(-10, 0, 0)) \
        .at(2.0, ArmL=(0, 0, -80), ArmR=(0, 0, 80), Body=(-10, 0, 0)).at(2.5, **STAND)
    # Ducking and turning away from a short ball, arms over the head.
    p["BouncerHit"] = Pose(1.5).at(0, **STANCE).at(0.25, Body=(45, 40, 0), ArmL=(150, 0, 30), ArmR=(150, 0, -30)) \
        .at(1.0, Body=(30, 20, 0), ArmL=(60, 0, 10), ArmR=(60, 0, -10)).at(1.5, **STAND)
    p["WalkLeft"] = cycle(1.6, 16, 12, steps=4, loop=False)
    p["WalkRight"] = cycle(1.6, 16, 12, steps=4, loop=False)
    # The front foot down the pitch; the back foot towards the stumps.
    p["FrontFoot"] = Pose(0.8).at(0, **STANCE).at(0.3, LegL=(0, 0, -28), Body=(22, 0, 0)).at(0.8, LegL=(0, 0, -22))
    p["BackFoot"] = Pose(0.8).at(0, **STANCE).at(0.3, LegR=(0, 0, 22), Body=(0, 0, 0)).at(0.8, LegR=(0, 0, 18))
    special = windmill(Pose(1.0).at(0, **STAND), "ArmR", 0.1, 0.8, z=8)
    p["BatsmanSpecial"] = special
    p["BatsmanAtCrease"] = Pose(2.0, True).at(0, ArmL=(18, 0, 12), ArmR=(18, 0, -10), Body=(6, 0, 0)) \
        .frac(0.5, ArmL=(20, 0, 14), ArmR=(20, 0, -12), Body=(8, 0, 0))
    p["WalkBackAfterRun"] = walk(1.1)
    # Stretching for the crease: the bat reaching out in front, the body low.
    p["BatsmanDive"] = Pose(1.0).at(0, ArmR=(60, 0, 0), Body=(20, 0, 0)) \
        .at(0.35, Body=(70, 0, 0), ArmR=(165, 0, 0), ArmL=(150, 0, 0), LegL=(-10, 0, 0), LegR=(-45, 0, 0)) \
        .at(1.0, Body=(60, 0, 0), ArmR=(160, 0, 0), ArmL=(140, 0, 0), LegL=(-10, 0, 0), LegR=(-40, 0, 0))
    p["BatsmanDisappointment"] = Pose(2.0).at(0, **STAND).at(0.5, ArmL=(155, 0, 35), Body=(15, 0, 0), ArmR=(5, 0, 4)) \
        .at(1.5, ArmL=(150, 0, 35), Body=(18, 0, 0)).at(2.0, **STAND)
    p["ReadyToRun"] = Pose(0.6).at(0, **STAND).at(0.3, Body=(18, 0, 0), LegL=(22, 0, 0), LegR=(-14, 0, 0),
                                                   ArmR=(25, 0, 6), ArmL=(-10, 0, -6))
    p["RunnerWalkBack"] = cycle(1.5, 18, 14, steps=4, loop=False)
    for name, leg, side in (("SideStepRight", "LegR", 18), ("SideStepLeft", "LegL", -18)):
        p[name] = Pose(0.4).at(0, **STANCE).at(0.2, **{leg: (0, 0, side)}).at(0.4, **STANCE)
    p["SideStepSettle"] = Pose(0.5, True).hold(**STANCE)
    return p


# ---- the fielding side ----

def throw(length, release):
    """Side-on, the arm round from behind and over the top, the front arm at the target."""
    t = Pose(length).at(0, **STAND)
    t.at(release - 0.25, ArmR=(-80, 0, 10), ArmL=(90, 0, 0), Body=(0, -45, 0), LegL=(25, 0, 0), LegR=(-10, 0, 0))
    t.at(release - 0.1, ArmR=(-150, 0, 5))
    t.at(release, ArmR=(-200, 0, 0), ArmL=(40, 0, -10), Body=(10, -10, 0))
    t.at(release + 0.2, ArmR=(-290, 0, -10), ArmL=(-10, 0, -10), Body=(20, 20, 0), LegL=(15, 0, 0), LegR=(-20, 0, 0))
    t.at(release + 0.45, ArmR=(-345, 0, -15), Body=(10, 10, 0))
    return t.at(length, **STAND)


def fielding_poses():
    p = {}
    p["FielderWalk"] = cycle(1.1, 18, 14)
    p["FielderRun"] = cycle(0.7, 36, 40, 10)
    p["FielderRunToIdle"] = slowing(0.7, 32, 34)
    catch = Pose(1.4).at(0, **CROUCH)
    catch.at(0.4, ArmL=(100, 0, 8), ArmR=(100, 0, -8), Body=(15, 0, 0))
    catch.at(0.6, ArmL=(80, 0, 12), ArmR=(80, 0, -12), Body=(20, 0, 0))
    catch.at(1.0, ArmL=(50, 0, 18), ArmR=(50, 0, -18), Body=(10, 0, 0))
    p["FielderCatch"] = catch.at(1.4, **STAND)
    # Full length to his left, where his root motion takes him, arms reaching ahead of him.
    dive = Pose(1.6).at(0, **CROUCH)
    dive.at(0.25, Root=(0, 0, 30), ArmL=(120, 0, 0), ArmR=(120, 0, 0), Body=(10, 0, 0))
    dive.at(0.6, Root=(0, 0, 80), ArmL=(165, 0, 0), ArmR=(165, 0, 0), LegL=(0, 0, -10), Body=(0, 0, 0))
    dive.at(1.1, Root=(0, 0, 80), ArmL=(150, 0, 0), ArmR=(150, 0, 0))
    p["FielderDive"] = dive.at(1.6, **STAND)
    p["FielderDiveLeft"] = mirrored(p["FielderDive"])
    p["FielderStumping"] = Pose(1.0).at(0, ArmR=(60, 0, 0), Body=(10, 0, 0)).at(0.3, ArmR=(95, 0, 0), Body=(15, 0, 0)) \
        .at(0.5, ArmR=(15, 0, -10), Body=(35, 0, 0)).at(1.0, **STAND)
    p["FielderThrow"] = throw(1.2, 0.55)
    cele = Pose(3.0).at(0, **STAND)
    alternate(cele, 0.3, 2.6, 0.6, dict(ArmL=(0, 0, -155), ArmR=(0, 0, 155)), dict(ArmL=(0, 0, -125), ArmR=(0, 0, 125)))
    p["FielderCelebration"] = cele.at(3.0, **STAND)
    p["FielderAppeal"] = Pose(2.0).at(0, **STAND).at(0.2, ArmR=(172, 0, -8), ArmL=(40, 0, -20), Body=(-10, 0, 0)) \
        .at(1.5, ArmR=(168, 0, -8), ArmL=(35, 0, -20), Body=(-8, 0, 0)).at(2.0, **STAND)
    p["FielderDisappointment"] = Pose(2.0).at(0, **STAND).at(0.4, ArmL=(160, 0, 35), ArmR=(160, 0, -35)) \
        .at(1.6, ArmL=(155, 0, 35), ArmR=(155, 0, -35), Body=(10, 0, 0)).at(2.0, **STAND)
    p["FielderStumpingWait"] = Pose(1.5, True).hold(Body=(20, 0, 0), ArmL=(50, 0, 10), ArmR=(50, 0, -10))
    p["FielderWait"] = Pose(1.5, True).hold(Body=(30, 0, 0), ArmL=(35, 0, 5), ArmR=(35, 0, -5), LegL=(0, 0, -6),
                                            LegR=(0, 0, 6))
    slip = Pose(1.0, True).at(0, **CROUCH).frac(0.5, Body=(34, 0, 0), ArmL=(44, 0, 10), ArmR=(44, 0, -10))
    p["FielderCrouch"] = slip
    taunt = Pose(2.5).at(0, **STAND)
    alternate(taunt, 0.3, 1.9, 0.8, dict(ArmR=(155, 0, -10)), dict(ArmR=(95, 0, -10)))
    p["FielderTaunt"] = taunt.at(2.5, **STAND)
    p["FielderWalkBack"] = cycle(1.1, 18, 14)
    # Walking in as the bowler runs up.
    p["FielderReady"] = cycle(1.0, 12, 8, 10, arm_r=lambda s: (25 + 8 * s, 0, -6))
    rub = Pose(1.5, True).at(0, ArmR=(12, 0, -6), ArmL=(4, 0, -4))
    p["FielderRubbingBall"] = rub.frac(0.5, ArmR=(26, 0, -12))
    clap = Pose(2.0).at(0, **STAND)
    alternate(clap, 0.2, 1.6, 0.4, dict(ArmL=(70, 0, 25), ArmR=(70, 0, -25)), dict(ArmL=(70, 0, 5), ArmR=(70, 0, -5)))
    p["FielderClap"] = clap.at(2.0, **STAND)
    p["Idle"] = idle(2.0)
    return p


def keeper_poses():
    p = fielding_poses()
    # Crouched: seen from in front, legs bent towards the camera read short.
    ready = dict(Body=(40, 0, 0), ArmL=(55, 0, 12), ArmR=(55, 0, -12), LegL=(45, 0, -8), LegR=(45, 0, 8))
    p["KeeperIdle"] = Pose(2.0, True).hold(Body=(20, 0, 0), ArmL=(30, 0, 8), ArmR=(30, 0, -8))
    p["KeeperReady"] = Pose(0.8, True).at(0, **ready).frac(0.5, Body=(36, 0, 0))
    take = Pose(0.9).at(0, **ready)
    take.at(0.3, ArmL=(85, 0, 8), ArmR=(85, 0, -8), Body=(25, 0, 0))
    p["KeeperCatch"] = take.at(0.8, ArmL=(60, 0, 12), ArmR=(60, 0, -12), Body=(20, 0, 0))
    stump = Pose(1.0).at(0, **ready).at(0.3, ArmL=(80, 0, 5), ArmR=(80, 0, -5), Body=(35, 0, 0))
    p["KeeperStumping"] = stump.at(0.5, ArmL=(20, 0, 5), ArmR=(20, 0, -5), Body=(50, 0, 0)).at(1.0, **ready)
    side = Pose(0.66).at(0, **ready)
    p["KeeperSideStep"] = side.at(0.22, LegL=(35, 0, -24), LegR=(45, 0, 8)).at(0.44, LegL=(45, 0, -8),
                                                                               LegR=(35, 0, 20)).at(0.66, **ready)
    return p


def run_up(length, release, spinner):
    """The approach, the gather, the arm over the top at the release, and the follow-through."""
    period, leg, arm = (0.8, 24, 22) if spinner else (0.62, 36, 38)
    p = Pose(length).at(0, **STAND)
    strides(p, 0.15, release - 0.6, period, leg, arm, 8 if not spinner else 4)
    # The bound: side-on, the front arm high, the front knee up, the ball arm low behind.
    p.at(release - 0.42, Body=(-5, -70, 0), ArmL=(160, 0, 0), ArmR=(-30, 0, 8), LegL=(45, 0, 0), LegR=(-15, 0, 0))
    p.at(release - 0.2, Body=(-10, -60, 0), ArmL=(150, 0, -5), ArmR=(-100, 0, 8), LegL=(28, 0, 0), LegR=(-28, 0, 0))
    p.at(release, Body=(15, -5, 0), ArmL=(60, 0, -10), ArmR=(-178, 0, 4), LegL=(20, 0, 0), LegR=(-30, 0, 0))
    p.at(release + 0.2, Body=(30, 25, 0), ArmL=(-20, 0, -10), ArmR=(-275, 0, -15), LegL=(-10, 0, 0),
         LegR=(25, 0, 0))
    p.at(release + 0.5, Body=(20, 20, 0), ArmL=(-10, 0, -6), ArmR=(-345, 0, -20), LegL=(20, 0, 0), LegR=(-20, 0, 0))
    return p.at(length, **STAND)


def bowler_poses(styles, lengths, follow_through):
    p = fielding_poses()
    p["BowlingIdle"] = Pose(2.0, True).at(0, ArmR=(25, 0, -10), ArmL=(22, 0, 10)).frac(0.5, ArmR=(28, 0, -12),
                                                                                        ArmL=(25, 0, 12))
    p["BowlerWalkBack"] = cycle(1.1, 18, 14)
    for style in range(1, len(styles)):
        name = styles[style]
        pose = run_up(lengths[style], lengths[style] - follow_through, "Spin" in name)
        p["RunUp" + name] = mirrored(pose) if name.startswith("LeftArm") else pose
    return p


# ---- the umpire's signals (the Laws' signals) ----

def signal(length, raise_at=0.25, **bones):
    """A signal held from raise_at until 0.3 s before the end."""
    return Pose(length).at(0, **UMPIRE_REST).at(raise_at, **bones).at(length - 0.3, **bones).at(length, **UMPIRE_REST)


UMPIRE_REST = dict(ArmL=(12, 0, 10), ArmR=(12, 0, -10), Body=(0, 0, 0), LegL=(0, 0, 0), LegR=(0, 0, 0))


def umpire_poses():
    p = {"UmpireIdle": Pose(3.0, True).at(0, **UMPIRE_REST).frac(0.5, ArmL=(14, 0, 11), ArmR=(14, 0, -11))}
    p["SignalOut"] = signal(1.6, ArmR=(172, 0, 0), ArmL=(5, 0, -4))
    p["SignalNotOut"] = signal(1.4, ArmL=(8, 0, 6), ArmR=(8, 0, -6))
    p["SignalWide"] = signal(2.2, ArmL=(0, 0, -90), ArmR=(0, 0, 90))
    p["SignalNoBall"] = signal(2.0, ArmR=(0, 0, 90), ArmL=(0, 0, -4))
    four = Pose(2.6).at(0, **UMPIRE_REST)
    alternate(four, 0.25, 2.0, 0.5, dict(ArmR=(90, 0, 40), ArmL=(0, 0, -4)), dict(ArmR=(90, 0, -40)))
    p["SignalFour"] = four.at(2.2, ArmR=(70, 0, -55)).at(2.6, **UMPIRE_REST)
    p["SignalSix"] = signal(2.6, ArmL=(0, 0, -172), ArmR=(0, 0, 172))
    dead = Pose(2.0).at(0, **UMPIRE_REST)
    alternate(dead, 0.2, 1.6, 0.4, dict(ArmL=(25, 0, 28), ArmR=(25, 0, -28)), dict(ArmL=(25, 0, 8), ArmR=(25, 0, -8)))
    p["SignalDeadBall"] = dead.at(2.0, **UMPIRE_REST)
    p["SignalBye"] = signal(1.8, ArmR=(175, 0, 0))
    p["SignalLegBye"] = signal(2.0, LegR=(60, 0, 0), ArmR=(40, 0, -5))
    p["SignalRevoke"] = signal(2.2, ArmL=(125, 0, 55), ArmR=(125, 0, -55))
    p["SignalNewBall"] = signal(2.0, ArmR=(175, 0, 0))
    p["SignalPowerPlay"] = windmill(Pose(2.4).at(0, **UMPIRE_REST), "ArmR", 0.2, 1.8, turns=2, z=10) \
        .at(2.4, **UMPIRE_REST)
    tap = Pose(2.0).at(0, **UMPIRE_REST)
    alternate(tap, 0.3, 1.6, 0.3, dict(ArmR=(150, 0, -35)), dict(ArmR=(140, 0, -35)))
    p["SignalBouncerWarning"] = tap.at(2.0, **UMPIRE_REST)
    p["SignalLastHour"] = signal(2.4, ArmL=(90, 0, 0), ArmR=(80, 0, -35))
    pen = Pose(2.4).at(0, **UMPIRE_REST)
    alternate(pen, 0.3, 2.0, 0.3, dict(ArmR=(125, 0, -55)), dict(ArmR=(115, 0, -55)))
    p["SignalPenaltyRuns"] = pen.at(2.4, **UMPIRE_REST)
    free = Pose(2.4).at(0, **UMPIRE_REST)
    alternate(free, 0.25, 2.0, 0.35, dict(ArmR=(172, 0, 15)), dict(ArmR=(172, 0, -15)))
    p["SignalFreeHit"] = free.at(2.4, **UMPIRE_REST)
    # The screen drawn in the air: out along the top, down the sides, across the bottom.
    tv = Pose(2.6).at(0, **UMPIRE_REST).at(0.4, ArmL=(100, 0, 10), ArmR=(100, 0, -10))
    tv.at(0.9, ArmL=(100, 0, -35), ArmR=(100, 0, 35)).at(1.4, ArmL=(70, 0, -35), ArmR=(70, 0, 35))
    p["SignalThirdUmpire"] = tv.at(1.9, ArmL=(70, 0, 10), ArmR=(70, 0, -10)).at(2.6, **UMPIRE_REST)
    return p


def cheerleader_poses(lengths):
    p = {"CheerIdle": Pose(2.0, True).at(0, ArmL=(0, 0, -20), ArmR=(0, 0, 20)).frac(0.5, ArmL=(0, 0, -28),
                                                                                       ArmR=(0, 0, 28))}
    up, down = dict(ArmL=(0, 0, -160), ArmR=(0, 0, 20)), dict(ArmL=(0, 0, -20), ArmR=(0, 0, 160))
    p["Dance1"] = alternate(Pose(lengths[1], True), 0, lengths[1] - 0.5, 1.0, up, down)
    kick_l = dict(ArmL=(0, 0, -150), ArmR=(0, 0, 150), LegL=(70, 0, 0), LegR=(0, 0, 0))
    kick_r = dict(ArmL=(0, 0, -30), ArmR=(0, 0, 30), LegL=(0, 0, 0), LegR=(70, 0, 0))
    p["Dance2"] = alternate(Pose(lengths[2], True), 0, lengths[2] - 0.6, 1.2, kick_l, kick_r)
    pump_a = dict(ArmL=(130, 0, 0), ArmR=(40, 0, 0), Body=(0, 20, 0))
    pump_b = dict(ArmL=(40, 0, 0), ArmR=(130, 0, 0), Body=(0, -20, 0))
    p["Dance3"] = alternate(Pose(lengths[3], True), 0, lengths[3] - 0.55, 1.1, pump_a, pump_b)
    return p
