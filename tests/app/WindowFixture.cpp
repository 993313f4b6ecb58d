/*
 * Lets tests drive a real game window with scripted dialogs in a folder of its own. TFakeDialogs
 * notes what it is asked in the log shared with the test and takes its answers from queues the
 * test has filled there. WindowTest makes a temporary folder the current one before each test, so
 * files with relative names land in it, and Open gives each new window a TFakeDialogs on the same
 * log.
 */
#include "WindowFixture.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

std::optional<QString> TFakeDialogs::SaveFileName(const QString &, const QString &,
                                                 const QString &, const QString &suffix) {
    if (log_->saveNames.empty())
        return std::nullopt;
    const bool cancelled = !log_->saveNames.front().has_value();
    // Copied before pop_front destroys the entry. A queued nullopt is a cancelled dialog, and so
    // is an empty queue.
    QString name = cancelled ? QString() : *log_->saveNames.front();
    log_->saveNames.pop_front();
    if (cancelled)
        return std::nullopt;
    // As Qt's dialog does with its default suffix.
    if (!suffix.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += '.' + suffix;
    return name;
}

std::optional<QString> TFakeDialogs::InputQuery(const QString &caption, const QString &prompt,
                                                const QString &proposed) {
    log_->queries.append(caption + '|' + prompt + '|' + proposed);
    if (log_->whileQueryOpen) {
        // Set only while the callback runs, so OpenQueryText has a text to give just then. The
        // query then ends as cancelled and uses up no queued answer.
        queryOpen_ = true;
        log_->whileQueryOpen();
        queryOpen_ = false;
        return std::nullopt;
    }
    if (log_->answers.empty())
        return std::nullopt;
    const bool cancelled = !log_->answers.front().has_value();
    QString text = cancelled ? QString() : *log_->answers.front();
    log_->answers.pop_front();
    if (cancelled)
        return std::nullopt;
    return text;
}

bool TFakeDialogs::AskCloseWithoutSaving(const QString &reason) {
    log_->messages.append(reason);
    if (log_->whileCloseBoxOpen)
        log_->whileCloseBoxOpen();
    // With no choice queued, the window stays open.
    if (log_->closeChoices.empty())
        return false;
    const bool close = log_->closeChoices.front();
    log_->closeChoices.pop_front();
    return close;
}

std::optional<QString> TFakeDialogs::OpenQueryText() const {
    if (!queryOpen_)
        return std::nullopt;
    return log_->typing;
}

void WindowTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    previousDir_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    // Each test its own options file, as each has its own working directory.
    previousConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toLocal8Bit());
}

void WindowTest::TearDown() {
    // The window goes first, while the working folder and the options path are still the test's
    // own.
    form.reset();
    QDir::setCurrent(previousDir_);
    qputenv("XDG_CONFIG_HOME", previousConfig_);
}

std::unique_ptr<TGameForm> WindowTest::Open(const QString &padDevices) {
    auto opened = std::make_unique<TGameForm>(std::make_unique<TFakeDialogs>(log), padDevices);
    // A form that closed itself during its construction is returned unshown; waiting for it to
    // become active would only run into the timeout.
    if (!opened->Closed()) {
        opened->show();
        opened->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(opened.get()));
    }
    return opened;
}

void WindowTest::Restart() {
    ASSERT_TRUE(form->close());
    // close() came first, so the new window reads what the old one saved. The old object is
    // destroyed only at this assignment, after Open has returned.
    form = Open();
}

QAction *WindowTest::MenuAction(const QString &path) const {
    QList<QAction *> actions = form->menuBar()->actions();
    QAction *found = nullptr;
    for (const QString &caption : path.split('/')) {
        found = nullptr;
        for (QAction *action : actions)
            if (QString(action->text()).remove('&') == caption) // the shown text, accelerator aside
                found = action;
        if (found == nullptr)
            return nullptr;
        // A further part of the path below an item without a menu meets an empty list, and the
        // result is nullptr.
        actions = found->menu() ? found->menu()->actions() : QList<QAction *>();
    }
    return found;
}

void WindowTest::Click(const QString &path) const {
    QAction *action = MenuAction(path);
    ASSERT_NE(action, nullptr) << path.toStdString();
    action->trigger();
}

// qWait never lets the event loop block, so it would never be idle.
void WindowTest::Idle() {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

QByteArray WindowTest::ReadFile(const QString &name) {
    QFile file(name);
    // A missing file and an empty one look the same to the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WindowTest::WriteFile(const QString &name, const QByteArray &bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
