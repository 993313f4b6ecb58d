#pragma once

// A pad target that writes down what it is told: "L" a press of MoveLeft, "L*" its repeat,
// "-L" its release (L R T D P N: left, right, turn, drop, pause, new game).

#include "input/PadCommand.h"

#include <string>
#include <utility>
#include <vector>

inline char LetterOf(TPadCommand command) {
    return "LRTDPNFSX"[IndexOf(command)];
}

// "LD" holds MoveLeft and Drop.
inline TCommandSet CommandsOf(const std::string &letters) {
    TCommandSet set;
    for (char letter : letters)
        set.set(std::string("LRTDPN").find(letter));
    return set;
}

class TRecordingTarget : public TPadTarget {
  public:
    bool accepts = true;
    std::vector<std::string> log;

    bool Accepts() const override { return accepts; }
    void Press(TPadCommand command, bool repeat) override {
        log.push_back(std::string(1, LetterOf(command)) + (repeat ? "*" : ""));
    }
    void Release(TPadCommand command) override {
        log.push_back(std::string("-") + LetterOf(command));
    }
    // What was told since the last call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};
