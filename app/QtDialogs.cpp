/*
 * Runs each box as a modal dialog with its own event loop, so a call blocks until the player
 * answers while other events are still handled. During that wait OpenQueryText can read the open
 * query through query_, and CloseAll can dismiss whatever is up.
 */
#include "app/QtDialogs.h"

#include "app/AppTitle.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

// With the window missing or hidden, the box gets no parent and stands alone.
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
    // The limit comes before the selection, because cutting a text that is too long drops the
    // selection.
    if (auto *field = query.findChild<QLineEdit *>()) {
        field->setMaxLength(kMaxQueryLength);
        field->selectAll();
    }
    // Set only while exec runs: the dialog is a local, and the pointer would dangle after the
    // return.
    query_ = &query;
    const int answer = query.exec();
    query_ = nullptr;
    if (answer != QDialog::Accepted)
        return std::nullopt;
    return query.textValue();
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
    // Leaving by Escape or through CloseAll is not this button, so it gives false.
    return box.clickedButton() == closeAnyway;
}

std::optional<QString> TQtDialogs::OpenQueryText() const {
    if (!query_)
        return std::nullopt;
    return query_->textValue();
}

void TQtDialogs::CloseAll() {
    // Each pass dismisses the active modal widget, which brings up the one beneath it. One that
    // stays active would keep the loop going forever, hence the break.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal)
            break; // it would not go
    }
}
