#pragma once

#include <string>

namespace GameLogic {

// The local user as online play knows them, answered by MySocialDetailsEvent.
class SocialUserDetails {
public:
    // The user's equipped bat, sent to the opponent when ready to play.
    int batId = 100;
    bool isOpponentBot = false;
    // -1 until the server's game response; 1 the user won the toss, 0 the user lost it.
    int tossResult = -1;
    // The toss winner's choice when the opponent won: 1 they bat, 0 they bowl; -1 none yet.
    int battingDecision = -1;
    // Who the server matched us with (the bot's own id in a bot match). Received packets carry
    // their sender, and only this one's are played.
    std::string opponentID;
    // The opponent's level from its experience points.
    int opponentLevel = 1;
    int opponetLevel() const { return opponentLevel; }
};

}  // namespace GameLogic
