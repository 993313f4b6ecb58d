/*
 * Finds the command bound to a key or pad button by searching one table in TCommand order, so
 * where two commands share a binding the earlier one wins. Repair leans on that same order to
 * settle clashes, and takes the default table as its source when it must give a command a key.
 */
#include "options/KeyBindings.h"

#include <Qt>

TKey KeyWithModifiers(int key, int modifiers) {
    constexpr int kKept =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return key | (modifiers & kKept);
}

TKeyBindings TKeyBindings::Original() {
    // SDL's numbers: A 0, B 1, back 4, start 6, d-pad up 11, down 12, left 13, right 14.
    TKeyBindings original;
    original.Of(TCommand::MoveLeft) = {{Qt::Key_Left, 0}, 13};
    original.Of(TCommand::MoveRight) = {{Qt::Key_Right, 0}, 14};
    original.Of(TCommand::Turn) = {{Qt::Key_Up, 0}, 0};
    original.Of(TCommand::Drop) = {{Qt::Key_Down, 0}, 12};
    original.Of(TCommand::Pause) = {{Qt::Key_Space, 0}, 6};
    original.Of(TCommand::NewGame) = {{Qt::Key_F2, 0}, 4};
    original.Of(TCommand::Finish) = {{0, 0}, kNoButton}; // the original reaches it by menu only
    original.Of(TCommand::Listing) = {{Qt::Key_F12, 0}, kNoButton};
    original.Of(TCommand::Exit) = {{Qt::Key_F10, 0}, kNoButton};
    return original;
}

std::optional<TCommand> TKeyBindings::CommandOfKey(TKey key) const {
    // Unused slots hold 0, so without this test a key of 0 would match the first unused slot and
    // give a command.
    if (key == 0)
        return std::nullopt;
    for (std::size_t i = 0; i < kCommandCount; ++i)
        for (TKey bound : table_[i].Keys)
            if (bound == key)
                return static_cast<TCommand>(i);
    return std::nullopt;
}

std::optional<TCommand> TKeyBindings::CommandOfTyped(TKey key) const {
    if (const auto exact = CommandOfKey(key))
        return exact;
    // With Shift+Left unbound, the modifiers are masked off and plain Left gives MoveLeft; a
    // binding with the exact modifiers has already won above.
    return CommandOfKey(key & ~static_cast<int>(Qt::KeyboardModifierMask));
}

std::optional<TCommand> TKeyBindings::CommandOfButton(int button) const {
    if (button == kNoButton)
        return std::nullopt;
    for (std::size_t i = 0; i < kCommandCount; ++i)
        if (table_[i].PadButton == button)
            return static_cast<TCommand>(i);
    return std::nullopt;
}

TKey TKeyBindings::FirstKey(TCommand command) const {
    const TBinding &binding = Of(command);
    return binding.Keys[0] != 0 ? binding.Keys[0] : binding.Keys[1];
}

bool TKeyBindings::Repair() {
    bool clean = true;
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        TBinding &binding = table_[i];
        for (std::size_t k = 0; k < binding.Keys.size(); ++k) {
            const TKey key = binding.Keys[k];
            // The key stands in this very binding, so the search finds a holder whenever key is
            // not 0; one before i means an earlier command has it.
            const auto holder = CommandOfKey(key);
            const bool earlierSlot = k == 1 && binding.Keys[0] == key;
            if (key != 0 && (IndexOf(*holder) < i || earlierSlot)) {
                binding.Keys[k] = 0;
                clean = false;
            }
        }
        if (binding.PadButton != kNoButton &&
            (binding.PadButton < 0 || binding.PadButton >= kPadButtonCount ||
             IndexOf(*CommandOfButton(binding.PadButton)) < i)) {
            binding.PadButton = kNoButton;
            clean = false;
        }
    }
    // Needs the pass above done first: dropping a shared key can leave a command with none.
    const TKeyBindings original = Original();
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        if (table_[i].HasKey() || !NeedsKey(static_cast<TCommand>(i)))
            continue;
        clean = false;
        const auto command = static_cast<TCommand>(i);
        const TKey key = original.FirstKey(command);
        // If Turn lost its key and Up now drops, Up cannot be given back without a new clash, so
        // the whole table is reset, pad buttons included.
        if (CommandOfKey(key)) {
            *this = original;
            return false;
        }
        table_[i].Keys = {key, 0};
    }
    return clean;
}
