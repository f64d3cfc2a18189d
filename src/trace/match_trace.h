#pragma once

#include <cstdio>
#include <memory>
#include <string>

// Writes the match as it is played, one JSON line a fixed step (docs/trace.md): the ball and every
// cricketer of the match as the match's recording took the step, and what happened at that step.
// Only reads the game.
class MatchTrace {
public:
    // Null, with `error` set, when the file cannot be written or is not one to write (a folder or
    // a device: engine::OutputFile); a fifo and the run's own output are written in place.
    static std::unique_ptr<MatchTrace> Open(const std::string& path, std::string& error);
    ~MatchTrace();
    MatchTrace(const MatchTrace&) = delete;
    MatchTrace& operator=(const MatchTrace&) = delete;

    // Flushes what was written and stops watching; the destructor does the same.
    void Close();
    // A write, the flush or the close failed (logged as an error once): the trace is not whole.
    bool Failed() const;

    struct State;

private:
    MatchTrace() = default;
    std::unique_ptr<State> state;
};
