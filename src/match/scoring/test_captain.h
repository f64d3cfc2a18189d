#pragma once

namespace GameLogic {

// What a Test captain weighs before he declares his side's innings.
struct DeclarationState {
    // The innings being played, 0 to 3.
    int innings = 0;
    // The innings' runs and wickets so far.
    int runs = 0;
    int wickets = 0;
    // The batting side's runs in the match less the other side's; the first innings' own runs.
    int lead = 0;
    // Overs the match has left for the other side once the innings is closed now (the change of
    // innings taken off), and those of them played today.
    int oversLeftInMatch = 0;
    int oversLeftToday = 0;
};

// Whether the captain of the batting side closes its innings now. He declares when the runs he
// has are enough to win and the time left is enough to bowl the other side out: a target set in
// the third innings the other side may be tempted by but should not reach in the overs left, a
// big first or second innings once the time to win the match with it runs short, and a few
// overs earlier when they let his bowlers at the other side before the close. He never declares
// batting last, behind, or with too little time left to win.
bool ShouldDeclare(const DeclarationState& state);

// Whether the batting side bats for quick runs because its captain means to declare: he would
// close the innings within the next session at a Test's own scoring rate. A side batting on to a
// declaration goes after the bowling in that session, as real sides do; one he would never
// close (batting last, behind, or out of time to win) bats as the match asks.
bool PressesToDeclare(const DeclarationState& state);

// The lead a third innings needs before it is closed with `oversLeft` overs for the chase.
int TargetLead(int oversLeft);

}  // namespace GameLogic
