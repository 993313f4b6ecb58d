/*
 * Runs the two menu items for the last finished game. Watch and SaveAs both start with ReadKept,
 * which returns the replay or shows a message and returns nothing, so they have only to stop. The
 * last game and the dialogs are held by reference and must outlive this object.
 */
#include "app/replays/LastGameMenu.h"

#include "app/dialogs/Dialogs.h"
#include "replay/LastGame.h"
#include "replay/ReplayStore.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {

const QString kSuffix = QStringLiteral("dbr");

} // namespace

TLastGameMenu::TLastGameMenu(const TLastGame &lastGame, TDialogs &dialogs,
                             std::function<void(const TReplay &)> watch, QObject *parent)
    : QObject(parent), lastGame_(lastGame), dialogs_(dialogs), watchReplay_(std::move(watch)),
      watch_(new QAction(tr("&Watch last game"), this)),
      save_(new QAction(tr("Save last game &as..."), this)) {
    watch_->setObjectName(QStringLiteral("WatchLastGame"));
    save_->setObjectName(QStringLiteral("SaveLastGame"));
    connect(watch_, &QAction::triggered, this, &TLastGameMenu::Watch);
    connect(save_, &QAction::triggered, this, &TLastGameMenu::SaveAs);
}

void TLastGameMenu::AddTo(QMenu *menu, QAction *before) {
    if (menu == nullptr)
        return;
    // A null `before` makes insertAction append, and inserting both items before the same action
    // keeps Watch above Save.
    if (!menu->actions().contains(before))
        before = nullptr;
    menu->insertAction(before, watch_);
    menu->insertAction(before, save_);
}

std::optional<TReplay> TLastGameMenu::ReadKept() {
    if (!lastGame_.Exists()) {
        dialogs_.ShowMessage(tr("No game has been finished yet."));
        return std::nullopt;
    }
    TReplayRead read = lastGame_.Read();
    if (!read.Replay)
        dialogs_.ShowMessage(read.Error);
    // The move is spelled out because a member of a local variable is not moved by a plain return.
    return std::move(read.Replay);
}

void TLastGameMenu::Watch() {
    if (const std::optional<TReplay> replay = ReadKept())
        watchReplay_(*replay);
}

void TLastGameMenu::SaveAs() {
    // Reading comes before the file dialog, so the game written is the one whose score is in the
    // proposed name, even if the kept file is replaced meanwhile. A score of 1200 proposes
    // dravex-brikon-1200.dbr.
    const std::optional<TReplay> replay = ReadKept();
    if (!replay)
        return;
    // The game's own folder is no place to pick a file to send from.
    const QString proposed = QDir::home().filePath(
        QStringLiteral("dravex-brikon-%1.%2").arg(replay->Score).arg(kSuffix));
    const std::optional<QString> file =
        dialogs_.SaveFileName(tr("Save last game"), proposed, tr("Replays (*.dbr)"), kSuffix);
    // No answer and an empty name both end the command without a message.
    if (!file || file->isEmpty())
        return;
    if (!WriteReplayFile(*file, *replay))
        dialogs_.ShowMessage(tr("The last game could not be saved to %1.").arg(*file));
}
