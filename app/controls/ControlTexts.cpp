/*
 * Turns commands, pad button numbers and keys into the words the player reads, with a fallback
 * text where a number has no name.
 */
#include "app/controls/ControlTexts.h"

#include <QKeySequence>

QString TControlTexts::CommandName(TCommand command) {
    switch (command) {
    case TCommand::MoveLeft:
        return tr("Move left");
    case TCommand::MoveRight:
        return tr("Move right");
    case TCommand::Turn:
        return tr("Turn");
    case TCommand::Drop:
        return tr("Fast drop");
    case TCommand::Pause:
        return tr("Pause");
    case TCommand::NewGame:
        return tr("New game");
    case TCommand::Finish:
        return tr("Finish game");
    case TCommand::Listing:
        return tr("Best scores");
    case TCommand::Exit:
        // Exit leaves the switch for the return below it. With no default label, compilers can
        // warn when a new command lacks a name here.
        break;
    }
    return tr("Exit");
}

QString TControlTexts::PadButtonName(int button) {
    // Face and shoulder buttons by the letters most pads print on them.
    static constexpr const char *kPrinted[] = {"A",     "B",  "X",  "Y",  "Back", "Guide",
                                               "Start", "LS", "RS", "LB", "RB"};
    switch (button) {
    case kNoButton:
        return tr("(none)");
    case 11:
        return tr("D-pad up");
    case 12:
        return tr("D-pad down");
    case 13:
        return tr("D-pad left");
    case 14:
        return tr("D-pad right");
    default:
        break;
    }
    // The array is indexed by button number, so its order matters and 11 is its length: 0 gives
    // "A", 10 gives "RB", 12 was taken above as "D-pad down", and 15 falls through to "(none)".
    if (button >= 0 && button < 11)
        return QString::fromLatin1(kPrinted[button]);
    return tr("(none)");
}

QString KeyName(TKey key) {
    if (key == 0)
        return TControlTexts::tr("(none)");
    // The number holds the key and its modifiers together; fromCombined splits them again.
    return QKeySequence(QKeyCombination::fromCombined(key)).toString(QKeySequence::NativeText);
}
