/*
 * Collects the keys by walking the menu bar's captions for their mnemonics, and each action with
 * its submenus for shortcuts. A shortcut bound to a command is left out. Nothing merges the
 * entries, so one key can appear several times with different holders.
 */
#include "app/controls/WindowKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// A caption as the menu shows it: "&&" is an ampersand, a single "&" marks the accelerator.
QString Plain(const QString &caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skipping the marker and copying what follows turns "&Game" into "Game" and "A && B" into
        // "A & B"; a lone "&" at the very end stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

void AddShortcuts(const QAction *action, const TKeyBindings &bindings,
                  std::vector<TWindowKey> &keys) {
    for (const QKeySequence &sequence : action->shortcuts()) {
        if (sequence.count() != 1)
            continue; // a chord starts with a key the game may still have alone
        const TKey key = sequence[0].toCombined();
        if (!bindings.CommandOfKey(key))
            keys.push_back({key, Plain(action->text())});
    }
    // Recurses, so the items of nested submenus count too.
    if (const QMenu *menu = action->menu())
        for (const QAction *item : menu->actions())
            AddShortcuts(item, bindings, keys);
}

} // namespace

std::vector<TWindowKey> KeysTheWindowTakes(const QWidget *window, const TKeyBindings &bindings) {
    std::vector<TWindowKey> keys;
    if (window == nullptr)
        return keys;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (const QAction *action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            // "&Game" gives Alt+G; a caption without a marked letter gives an empty sequence and
            // adds no entry.
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            if (!mnemonic.isEmpty())
                keys.push_back({mnemonic[0].toCombined(), Plain(action->text())});
            AddShortcuts(action, bindings, keys);
        }
    }
    for (const QAction *action : window->actions())
        AddShortcuts(action, bindings, keys);
    return keys;
}
