// Qt's dialog that picks the file a game is saved to: the question before a file is replaced is
// about the name that will be written, suffix and all.
#include "Watchdog.h"

#include "app/window/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Runs `act` on the modal widget of type T once it is open, on the event loop that shows it.
template <typename T> void WhenModal(std::function<void(T *)> act) {
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto *widget = qobject_cast<T *>(QApplication::activeModalWidget());
        if (widget == nullptr || !widget->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(widget);
    });
    poll->start(10);
}

TEST(SaveFileDialog, AsksBeforeReplacingTheFileWithTheSuffixItAdds) {
    const struct {
        const char *typed;
        std::optional<QMessageBox::StandardButton> answer; // none: no question expected
        const char *chosen;                                // none: nothing chosen
    } cases[] = {
        {"target", QMessageBox::No, nullptr},
        {"target", QMessageBox::Yes, "target.dbr"},
        {"target.dbr", QMessageBox::No, nullptr},
        {"fresh", std::nullopt, "fresh.dbr"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        TWatchdog watchdog(std::string("the save dialog with ") + c.typed, 30s);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString mine = dir.filePath(QStringLiteral("target.dbr"));
        {
            QFile file(mine);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("the player's own");
        }
        QString question;
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            if (c.answer)
                WhenModal<QMessageBox>([&](QMessageBox *box) {
                    question = box->text();
                    box->button(*c.answer)->click();
                });
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromUtf8(c.typed));
            static_cast<QDialog *>(dialog)->accept(); // as its Save button does
            // Still open after a "No": the player cancels then.
            QTimer::singleShot(0, dialog, [dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
        });
        TQtDialogs dialogs;
        const std::optional<QString> chosen =
            dialogs.SaveFileName(QStringLiteral("Save"), dir.filePath(QStringLiteral("x.dbr")),
                                 QStringLiteral("Replays (*.dbr)"), QStringLiteral("dbr"));
        if (c.answer)
            EXPECT_TRUE(question.contains(QStringLiteral("target.dbr"))) << question.toStdString();
        else
            EXPECT_TRUE(question.isEmpty()) << question.toStdString();
        if (c.chosen)
            EXPECT_EQ(chosen, QDir(dir.path()).filePath(QString::fromUtf8(c.chosen)));
        else
            EXPECT_EQ(chosen, std::nullopt);
    }
}

} // namespace
