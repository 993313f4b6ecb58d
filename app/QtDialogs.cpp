#include "app/QtDialogs.h"

#include "app/AppTitle.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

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
    if (query.exec() != QDialog::Accepted)
        return std::nullopt;
    return query.textValue();
}
