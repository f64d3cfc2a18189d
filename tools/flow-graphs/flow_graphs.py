#!/usr/bin/env python3
"""Writes the limited-overs match-flow graphs under content/bundles/GameModeStateControllers/States/.

The JSON files are the content the game loads; this script is how they are kept consistent.
Run it from anywhere after changing the graph and commit its output:

    python3 tools/flow-graphs/flow_graphs.py
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BUNDLE = os.path.join(ROOT, "content", "bundles", "GameModeStateControllers")
OUT = os.path.join(BUNDLE, "States")

# The parameters the in-game manager writes, by name and kind.
PARAMETERS = [
    ("IsCompleted", "Trigger"), ("PlayerOut", "Bool"), ("PlayerOutRunsScored", "Int"),
    ("BatsmanCelebration", "Bool"), ("BattingTeamScoreCelebration", "Bool"), ("OverComplete", "Bool"),
    ("OverEconomyStats", "Bool"), ("ManhattanGraph", "Bool"), ("PartnerShipStats", "Bool"),
    ("SessionOver", "Bool"), ("MatchComplete", "Bool"), ("IsSavedGame", "Bool"),
    ("FieldingPreset", "Trigger"), ("IsUserBatting", "Bool"), ("IsInTutorial", "Bool"),
    ("IsAutoSession", "Bool"), ("ChallengeInfo", "Bool"), ("Extras", "Int"), ("WicketType", "Int"),
    ("Score", "Int"), ("ConsecutiveBoundaries", "Int"), ("Taunt", "Bool"),
    ("BallIntervalCutScenesState", "Int"), ("SituationalCutscenesState", "Int"),
    ("InitialPlayersSelected", "Bool"), ("DRSTrigger", "Bool"), ("DRSDecision", "Bool"),
    ("BatsmanDRS", "Bool"), ("WagonWheel", "Bool"), ("StatisticsIndex", "Int"), ("ReplayPlayed", "Bool"),
    ("ThirdUmpire", "Bool"), ("BatsmanInroOneSelected", "Bool"), ("InningsComplete", "Bool"),
    ("SecondInnings", "Bool"), ("MissCatchSix", "Bool"), ("RunnerOnStrike", "Bool"),
    ("BattingControls", "Int"), ("SkipCutscene", "Bool"), ("SituationalCutscene", "Bool"),
    ("PowerPlay", "Bool"), ("LbwDrs", "Bool"), ("AssistCatch", "Bool"),
]

C = ("IsCompleted", "If", 0)


def If(p):
    return (p, "If", 0)


def IfNot(p):
    return (p, "IfNot", 0)


def Eq(p, v):
    return (p, "Equals", v)


def Gt(p, v):
    return (p, "Greater", v)


def Lt(p, v):
    return (p, "Less", v)


BICS = "BallIntervalCutScenesState"

SELECTION = {"canShowBatsmanSelection": True, "canShowBowlingSelection": True, "skipSessionEnd": True}

# name: (behaviour class, stateID, fields)
STATES = {
    "Initial": ("InitialIngameState", 1, {}),
    "StadiumIntro": ("StadiumIntroGameState", 57, {}),
    "MatchIntro": ("MatchIntro", 58, {}),
    "Prematch": ("PrematchState", 30, {}),
    "UmpireIntro": ("UmpireIntroState", 31, {}),
    "Toss": ("TossGameState", 5, {}),
    # The person at the controls chooses how to bat once the toss is decided.
    "BattingControlSelection": ("BattingControlSelection", 65, {}),
    "NationalAnthem": ("NationalAnthemGameState", 32, {}),
    "TeamList": ("TeamLIstOfPlayers", 60, {}),
    "TeamWalk": ("TeamWalkState", 53, {}),
    "TeamIntro": ("TeamIntroGameState", 2, {}),
    "SelectStart": ("UIGameState", 16, SELECTION),
    "OpenersIntro": ("BatsmanIntroState", 3, {}),
    "CountDown": ("CountDownStartMatchState", 36, {}),
    "GamePlay": ("GamePlayGameState", 6, {}),
    "FieldingPreset": ("FieldingPresetsState", 20, {}),
    "AutoSession": ("AutoSessionState", 21, {}),
    "ProcessBallData": ("BallDataGameState", 14, {}),
    "Umpire": ("UmpireGameState", 7, {"shouldDoTauntCalculation": True}),
    "DRS": ("DRSGameState", 52, {}),
    "ThirdUmpire": ("UmpireGameState", 12, {"isThirdUmpireDecision": True}),
    "LBWReplay": ("LBWReplayGameState", 71, {}),
    "ReviewReplay": ("ReplayNewGameState", 8, {}),
    "ThirdUmpireReply": ("UmpireGameState", 73, {}),
    "FreeHit": ("FreeHitGameState", 69, {}),
    "AssistCatch": ("AssistCatchGameState", 72, {}),
    "MissCatch": ("MissCatchByFielderGameState", 64, {}),
    "ReplayHub": ("EmptyGameState", 0, {}),
    "Highlight": ("ReplayNewGameState", 8, {}),
    "PlayerTaunts": ("TauntState", 33, {}),
    "PostBall": ("EmptyGameState", 0, {}),
    "WicketCeleb": ("BowlingTeamCelebrationState", 48, {}),
    "DuckOut": ("DuckOutState", 47, {}),
    "BatsmanExit": ("BatsmanExitState", 4, {}),
    "OverHub": ("EmptyGameState", 0, {}),
    "OverEconomy": ("OverEconomyGameState", 17, {}),
    "Manhattan": ("ManhattanGraphGameState", 22, {}),
    "SelectUI": ("UIGameState", 16, SELECTION),
    "NewBatsman": ("BatsmanIntroState", 3, {}),
    "Situational": ("BallDataCutsceneNoneState", 56,
                    {"situationNames": "BatsmanCelebration,DrinksBreak", "situationValues": [1, 2],
                     "ballCountForDrinksBreak": 15}),
    "Milestone": ("BatsmanScoreCelebrationState", 46, {}),
    # One step: the batsman's scoring shots group by group, half a second apart, held for 2 s.
    "WagonWheel": ("WagonWheelGameState", 9, {"subStatesInfo": [
        {"subState": 1, "timeIntervelEachBall": 0.5, "waitTimeAfterBallsCompleted": 2,
         "StatsTypeSelection": {"BatsmanCelebration": True, "BattingTeamScoreCelebration": True}}]}),
    "BallInterval": ("BallIntervalCutscenesEmptyState", 39, {"PlayCutscene": True, "rainInterruptionIndex": 20}),
    "Rain": ("RainInterruptionGameState", 51, {}),
    "PowerPlay": ("PowerPlayGameState", 68, {}),
    "CrowdCheer": ("FielderEncouragingCrowdState", 40, {}),
    "CaptainToBowler": ("CaptainToBowlerState", 41, {}),
    "FieldSetup": ("FieldSetupState", 42, {}),
    "Dugout": ("DugoutState", 43, {}),
    "BatsmenChat": ("BatsmenChatState", 44, {}),
    "DrinksBowler": ("DrinksBreakGameState", 54, {"isBatsmanDrinksBreak": False}),
    "BowlerWalkBack": ("BowlerWalkBackGameState", 59, {}),
    "BetweenBallsUI": ("UIGameState", 16, {"canShowBatsmanSelection": False, "canShowBowlingSelection": False,
                                           "skipSessionEnd": True}),
    "FielderDisapp": ("FielderDisappointmentState", 50, {}),
    "DrinksBatsman": ("DrinksBreakGameState", 54, {"isBatsmanDrinksBreak": True}),
    "SessionComplete": ("SessionComplete", 63, {}),
    "SessionCompleteUI": ("SessionCompleteUI", 70, {}),
    "WinLose": ("WinLoseGameState", 66, {}),
    "TeamCelebration": ("MatchCompleteTeamCelebrationGameState", 62, {}),
    "ManOfTheMatch": ("ManOfTheMatchGameState", 55, {}),
    "ResultUI": ("UIGameState", 16, {"canShowBatsmanSelection": False, "canShowBowlingSelection": False,
                                     "skipSessionEnd": False}),
}

# The between-ball cutscenes chosen by "BallIntervalCutScenesState".
INTERVAL_CUTSCENES = [(1, "CrowdCheer"), (2, "CaptainToBowler"), (3, "FieldSetup"), (4, "Dugout"),
                      (5, "BatsmenChat"), (7, "DrinksBowler"), (8, "BowlerWalkBack"), (11, "FielderDisapp"),
                      (12, "DrinksBatsman")]

INTRO = ["StadiumIntro", "MatchIntro", "Prematch", "UmpireIntro", "Toss", "BattingControlSelection",
         "NationalAnthem", "TeamList", "TeamWalk", "TeamIntro", "SelectStart", "OpenersIntro", "CountDown",
         "GamePlay"]


def transitions(skip_cutscenes, test_match=False):
    """Per source state, its transitions in evaluation order: (destination, [conditions])."""
    t = {}
    intro = [s for s in INTRO if not skip_cutscenes or s not in
             ("StadiumIntro", "MatchIntro", "UmpireIntro", "NationalAnthem", "TeamWalk", "TeamIntro")]
    # A resumed match skips the introduction.
    t["Initial"] = [("CountDown", [C, If("IsSavedGame")]), (intro[0], [C])]
    for a, b in zip(intro, intro[1:]):
        t[a] = [(b, [C])]

    # The ball.
    t["GamePlay"] = [("FieldingPreset", [If("FieldingPreset")]), ("AutoSession", [C, If("IsAutoSession")]),
                     ("ProcessBallData", [C])]
    t["FieldingPreset"] = [("GamePlay", [C])]
    t["AutoSession"] = [("PostBall", [C])]
    t["ProcessBallData"] = [("Umpire", [C])]
    t["Umpire"] = [("DRS", [C, If("DRSTrigger")]), ("ReviewReplay", [C, If("ThirdUmpire")])]
    if not skip_cutscenes:
        # Situations of the ball, before leaving the taunt clears Extras: a no-ball gives the
        # next ball as a free hit, but never in a Test, which has none.
        situations = ["AssistCatch", "MissCatch"]
        if not test_match:
            t["Umpire"] += [("FreeHit", [C, Eq("Extras", 2)]), ("FreeHit", [C, Eq("Extras", 3)])]
            situations.insert(0, "FreeHit")
        t["Umpire"] += [("AssistCatch", [C, If("AssistCatch")]), ("MissCatch", [C, If("MissCatchSix")])]
        for state in situations:
            t[state] = [("ReplayHub", [C])]
    t["Umpire"].append(("ReplayHub", [C]))
    t["DRS"] = [("ThirdUmpire", [C, If("DRSDecision")]), ("ReplayHub", [C])]
    t["ThirdUmpire"] = [("LBWReplay", [C, If("LbwDrs")]), ("ReviewReplay", [C])]
    t["LBWReplay"] = [("ThirdUmpireReply", [C])]
    t["ReviewReplay"] = [("ThirdUmpireReply", [C])]
    t["ThirdUmpireReply"] = [("PostBall", [C])]
    # The highlight replay comes before the taunt: leaving the taunt clears Score and WicketType.
    t["ReplayHub"] = [("Highlight", [C, Gt("Score", 3)]), ("Highlight", [C, Eq("WicketType", 1)]),
                      ("Highlight", [C, Eq("WicketType", 3)]), ("PlayerTaunts", [C, If("Taunt")]),
                      ("PostBall", [C])]
    t["Highlight"] = [("PlayerTaunts", [C, If("Taunt")]), ("PostBall", [C])]
    t["PlayerTaunts"] = [("PostBall", [C])]

    # After the ball: match end, innings end, the wicket chain, the over's cards.
    t["PostBall"] = [("WinLose", [C, If("MatchComplete")]), ("SessionComplete", [C, If("SessionOver")])]
    if not skip_cutscenes:
        t["PostBall"].append(("WicketCeleb", [C, If("PlayerOut")]))
        t["WicketCeleb"] = [("DuckOut", [C, Eq("PlayerOutRunsScored", 0)]), ("BatsmanExit", [C])]
        t["DuckOut"] = [("OverHub", [C])]
        t["BatsmanExit"] = [("OverHub", [C])]
    t["PostBall"].append(("OverHub", [C]))
    t["OverHub"] = [("OverEconomy", [C, If("OverEconomyStats")]), ("Manhattan", [C, If("ManhattanGraph")]),
                    ("SelectUI", [C])]
    t["OverEconomy"] = [("Manhattan", [C, If("ManhattanGraph")]), ("SelectUI", [C])]
    t["Manhattan"] = [("SelectUI", [C])]
    t["SelectUI"] = [("NewBatsman", [C, If("PlayerOut")]), ("Situational", [C])]
    t["NewBatsman"] = [("Situational", [C])]
    t["Situational"] = []
    if not skip_cutscenes:
        t["Situational"].append(("Milestone", [C, Eq("SituationalCutscenesState", 1)]))
        t["Milestone"] = [("WagonWheel", [C, If("WagonWheel")]), ("BallInterval", [C])]
    t["Situational"] += [("WagonWheel", [C, If("WagonWheel")]), ("BallInterval", [C])]
    t["WagonWheel"] = [("BallInterval", [C])]
    # Rain would end the innings with a made-up target: a Test plays on instead.
    t["BallInterval"] = [] if test_match else [("Rain", [C, Eq(BICS, 20), IfNot("SecondInnings")])]
    if not skip_cutscenes:
        t["BallInterval"].append(("PowerPlay", [C, If("PowerPlay")]))
        t["PowerPlay"] = [("GamePlay", [C])]
    for value, state in INTERVAL_CUTSCENES:
        if skip_cutscenes:
            continue
        t["BallInterval"].append((state, [C, Eq(BICS, value)]))
        t[state] = [("GamePlay", [C])]
    t["BallInterval"].insert((1 if skip_cutscenes else 7) - (1 if test_match else 0),
                             ("BetweenBallsUI", [C, Eq(BICS, 10)]))
    t["BallInterval"].append(("GamePlay", [C]))
    if not test_match:
        t["Rain"] = [("BetweenBallsUI", [C, Eq(BICS, 10)]), ("GamePlay", [C])]
    # The screen completes on entry; its answer decides: stop the innings (19) or go on (-1).
    t["BetweenBallsUI"] = [("SessionComplete", [C, Eq(BICS, 19), If("SessionOver")]), ("GamePlay", [C, Lt(BICS, 0)])]

    # Innings change and match end.
    t["SessionComplete"] = [("SessionCompleteUI", [C])]
    # Waits for the next innings to start: its start clears SessionOver and sets the batting side.
    t["SessionCompleteUI"] = [("SelectStart", [IfNot("SessionOver")])]
    if test_match:
        # A Test's result comes after the innings ended, possibly while this screen waits.
        t["SessionCompleteUI"].insert(0, ("WinLose", [If("MatchComplete")]))
    t["WinLose"] = [("TeamCelebration", [C])]
    t["TeamCelebration"] = [("ManOfTheMatch", [C])]
    t["ManOfTheMatch"] = [("ResultUI", [C])]
    t["ResultUI"] = []
    return t


def controller(name, skip_cutscenes, test_match=False):
    table = transitions(skip_cutscenes, test_match)
    order = ["Initial"] + [s for s in STATES if s != "Initial" and s in table]
    states = []
    for s in order:
        cls, state_id, fields = STATES[s]
        entry = {"name": s, "length": 1, "loop": True,
                 "behaviours": [{"type": cls, "fields": dict({"stateID": state_id}, **fields)}],
                 "transitions": [{"to": d, "conditions": [{"parameter": p, "mode": m, "threshold": v}
                                                          for (p, m, v) in conds]}
                                 for (d, conds) in table[s]]}
        if s == "ResultUI":
            # Its scoreboard's button leaves the match scene.
            entry["terminal"] = True
        states.append(entry)
    return {"kind": "AnimatorController", "name": name,
            "parameters": [{"name": n, "type": k} for (n, k) in PARAMETERS],
            "layers": [{"name": "Base Layer", "defaultState": "Initial", "states": states}]}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, skip in (("QuickPlayModeController", False), ("ExhibitionModeControllerNew", False),
                       ("ExhibitionModeControllerSkip", True)):
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(controller(name, skip), f, indent=1)
            f.write("\n")
    # The Test match: the quick-play flow, with its result possibly after the innings ended.
    with open(os.path.join(OUT, "TestMatchModeController.json"), "w", encoding="utf-8") as f:
        json.dump(controller("TestMatchModeController", False, True), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
