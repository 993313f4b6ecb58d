/*
 * Checks each change to the bindings before making it. A refused change leaves the table as it was
 * and returns the text to show, so a caller can redraw from the table after either outcome.
 */
#include "app/controls/BindingEdit.h"

#include "app/controls/ControlTexts.h"
#include "options/OptionsFile.h"

#include <Qt>

namespace {

// A key the window keeps for itself even where it is not told: About.
constexpr TKey kAboutKey = Qt::Key_F1;

QString HeldBy(const QString &what, const QString &holder) {
    return TControlTexts::tr("%1 is already bound to %2.").arg(what, holder);
}

} // namespace

QString TBindingEdit::SetKey(TCommand command, int slot, TKey key) {
    TBinding &binding = bindings_.Of(command);
    // Choosing the key the slot already has is no change. Without this early return, the command
    // would be reported as holding its own key.
    if (binding.Keys[static_cast<std::size_t>(slot)] == key)
        return {};
    // Not named: such a key often has no name to show.
    if (!KeyFitsOptionsFile(key))
        return TControlTexts::tr("That key cannot be kept in the options file; choose another.");
    for (const TWindowKey &taken : windowKeys_)
        if (taken.Key == key)
            return HeldBy(KeyName(key), taken.Holder);
    if (key == kAboutKey)
        return HeldBy(KeyName(key), TControlTexts::tr("About"));
    // A holder that is this same command refuses too, so its two slots cannot share a key.
    if (const auto holder = bindings_.CommandOfKey(key))
        return HeldBy(KeyName(key), TControlTexts::CommandName(*holder));
    binding.Keys[static_cast<std::size_t>(slot)] = key;
    return {};
}

QString TBindingEdit::ClearKey(TCommand command, int slot) {
    TBinding &binding = bindings_.Of(command);
    // Slots are 0 and 1, so 1 - slot is the other one, and 0 means no key. A command that needs a
    // key and has only slot 0 filled cannot clear it; with both filled it can.
    const TKey other = binding.Keys[static_cast<std::size_t>(1 - slot)];
    if (NeedsKey(command) && other == 0)
        return TControlTexts::tr("%1 needs a key: bind another one before clearing this one.")
            .arg(TControlTexts::CommandName(command));
    binding.Keys[static_cast<std::size_t>(slot)] = 0;
    return {};
}

QString TBindingEdit::SetButton(TCommand command, int button) {
    const auto holder = bindings_.CommandOfButton(button);
    // The command's own button may be chosen again; only another holder refuses.
    if (holder && *holder != command)
        return HeldBy(TControlTexts::PadButtonName(button), TControlTexts::CommandName(*holder));
    bindings_.Of(command).PadButton = button;
    return {};
}
