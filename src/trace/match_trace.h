#pragma once

#include <cstdio>
#include <memory>
#include <string>

// Writes the match as it is played, one JSON line a fixed step (docs/trace.md): the ball, every
// cricketer of the match and what happened at that step. Only reads the game.
class MatchTrace {
public:
    // Null, with `error` set, when the file cannot be written.
    static std::unique_ptr<MatchTrace> Open(const std::string& path, std::string& error);
    ~MatchTrace();
    MatchTrace(const MatchTrace&) = delete;
    MatchTrace& operator=(const MatchTrace&) = delete;

    // Flushes what was written and stops watching; the destructor does the same.
    void Close();
    long long StepsWritten() const;

    struct State;

private:
    MatchTrace() = default;
    std::unique_ptr<State> state;
};
