#include "app/window/QtDialogs.h"

#include "app/controls/ControlsDialog.h"

#include "app/dialogs/AppTitle.h"
#include "app/replays/ReplayWatcher.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

QWidget *TQtDialogs::Parent() const {
    return window_ && window_->isVisible() ? window_.data() : nullptr;
}

void TQtDialogs::ShowMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, Parent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> TQtDialogs::InputQuery(const QString &caption, const QString &prompt,
                                              const QString &proposed) {
    QInputDialog query(Parent());
    query.setWindowTitle(caption);
    query.setLabelText(prompt);
    query.setInputMode(QInputDialog::TextInput);
    query.setTextValue(proposed);
    if (auto *field = query.findChild<QLineEdit *>()) {
        field->setMaxLength(kMaxQueryLength);
        field->selectAll();
    }
    query_ = &query;
    const int answer = query.exec();
    query_ = nullptr;
    if (answer != QDialog::Accepted)
        return std::nullopt;
    return query.textValue();
}

namespace {

// The marks belong to the table, so they go between the box's text and its buttons, across the
// box's columns; a box laid out otherwise gets them at the bottom.
void PlaceAboveButtons(QMessageBox &box, QWidget *widget) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid == nullptr)
        return;
    auto *buttons = box.findChild<QDialogButtonBox *>();
    const int index = buttons != nullptr ? grid->indexOf(buttons) : -1;
    if (index < 0) {
        grid->addWidget(widget, grid->rowCount(), 0, 1, grid->columnCount());
        return;
    }
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->removeWidget(buttons);
    grid->addWidget(widget, row, 0, 1, grid->columnCount());
    grid->addWidget(buttons, row + 1, column, rows, columns);
}

} // namespace

std::optional<int> TQtDialogs::ShowListing(const QString &text,
                                           const std::vector<TListedReplay> &entries) {
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, Parent());
    box.setTextFormat(Qt::PlainText);
    auto *list = new QListWidget(&box);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto *item = new QListWidgetItem(
            QObject::tr("%1. %2").arg(QString::number(i + 1), entries[i].Mark), list);
        if (!entries[i].Watchable)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    list->setVisible(!entries.empty());
    list->setToolTip(
        QCoreApplication::translate("TListing", "Watch or a double click shows an entry's replay"));
    QPushButton *watch = box.addButton(QObject::tr("&Watch"), QMessageBox::ActionRole);
    watch->setEnabled(false);
    // As the original's box: Enter, Esc, the close button and the window manager close it.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Only as tall as its rows, so a short table leaves no empty box.
    if (!entries.empty())
        list->setFixedHeight(list->sizeHintForRow(0) * static_cast<int>(entries.size()) +
                             2 * list->frameWidth());
    PlaceAboveButtons(box, list);
    std::optional<int> chosen;
    auto choose = [&] {
        const int row = list->currentRow();
        if (row >= 0 && entries[static_cast<std::size_t>(row)].Watchable) {
            chosen = row;
            box.done(QMessageBox::Ok);
        }
    };
    QObject::connect(list, &QListWidget::currentRowChanged, watch, [&](int row) {
        watch->setEnabled(row >= 0 && entries[static_cast<std::size_t>(row)].Watchable);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, &box, choose);
    // Watch would close the box by itself; it watches only what is chosen.
    watch->disconnect();
    QObject::connect(watch, &QPushButton::clicked, &box, choose);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Watchable) {
            list->setCurrentRow(static_cast<int>(i));
            list->setFocus();
            break;
        }
    box.exec();
    return chosen;
}

void TQtDialogs::Watch(const TReplay &replay) {
    TReplayWatcher watcher(replay, Parent());
    watcher.exec();
}

std::optional<QString> TQtDialogs::SaveFileName(const QString &caption, const QString &proposed,
                                                const QString &filter, const QString &suffix) {
    // Qt's own dialog, so that it is a modal widget CloseAll can close.
    QFileDialog dialog(Parent(), caption, proposed, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds it itself, so its question before replacing a file is about the real name.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool TQtDialogs::AskCloseWithoutSaving(const QString &reason) {
    QMessageBox box(QMessageBox::Warning, AppTitle(), reason, QMessageBox::Cancel, Parent());
    box.setTextFormat(Qt::PlainText);
    // Cancel, the safe answer, is what Enter and Escape give.
    const QPushButton *closeAnyway =
        box.addButton(QObject::tr("Close without saving"), QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == closeAnyway;
}

std::optional<QString> TQtDialogs::OpenQueryText() const {
    if (!query_)
        return std::nullopt;
    return query_->textValue();
}

void TQtDialogs::CloseAll() {
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal)
            break; // it would not go
    }
}

std::optional<TOptions> TQtDialogs::EditControls(const TOptions &current) {
    TControlsDialog dialog(current, Parent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options();
}
