// The listing's box as the player sees it: Enter, Esc, the close button and the window manager
// close it as the original's box does; Watch's own accelerator and a double click watch.
#include "Watchdog.h"

#include "app/window/QtDialogs.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;

// Runs `act` on the box once it is open and active, on the event loop that shows it.
void WhenActive(std::function<void(QMessageBox *)> act) {
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isActiveWindow())
            return;
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start(10);
}

TEST(ListingBox, ClosesOnEnterEscAndCloseAndWatchesOnItsOwnKeys) {
    const struct {
        const char *what;
        std::function<void(QMessageBox *)> act;
        std::optional<int> watched;
    } cases[] = {
        {"Enter", [](QMessageBox *box) { QTest::keyClick(box->focusWidget(), Qt::Key_Return); },
         std::nullopt},
        {"Esc", [](QMessageBox *box) { QTest::keyClick(box->focusWidget(), Qt::Key_Escape); },
         std::nullopt},
        // What the title bar's button and the window manager's close (Alt+F4) send.
        {"a close event", [](QMessageBox *box) { box->close(); }, std::nullopt},
        {"Watch's accelerator",
         [](QMessageBox *box) { QTest::keyClick(box->focusWidget(), Qt::Key_W, Qt::AltModifier); },
         1},
        {"a double click",
         [](QMessageBox *box) {
             auto *list = box->findChild<QListWidget *>();
             const QPoint row = list->visualItemRect(list->item(1)).center();
             // As a window system sends it: a click, then the second press as a double click.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
         },
         1},
    };
    const std::vector<TListedReplay> entries = {{QStringLiteral("unverified: no replay"), false},
                                                {QStringLiteral("verified"), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TWatchdog watchdog(std::string("the listing closed by ") + c.what, 30s);
        bool okIsDefault = false;
        WhenActive([&](QMessageBox *box) {
            okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
            c.act(box);
            // A box that stayed open fails the case rather than hold the test.
            QTimer::singleShot(2000, box, [box] {
                ADD_FAILURE() << "still open";
                box->done(0);
            });
        });
        TQtDialogs dialogs;
        EXPECT_EQ(dialogs.ShowListing(QStringLiteral("Top10 players:"), entries), c.watched);
        EXPECT_TRUE(okIsDefault);
    }
}

} // namespace
