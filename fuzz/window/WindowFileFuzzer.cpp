// Any bytes as the window's settings file, read by a window as it opens. It either ends the
// program (the file deleted) or opens; a window that opened writes a file within the size bound
// (no larger than the most it could write, which the reader bounds), that file opens again the
// same way and, once settled, writes the same bytes.
#include "app/dialogs/Dialogs.h"
#include "app/window/GameForm.h"
#include "app/window/stored/GameFormClasses.h"
#include "app/settings/StreamLimits.h"
#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

class TSilentDialogs : public TDialogs {
  public:
    void ShowMessage(const QString &) override {}
    std::optional<QString> InputQuery(const QString &, const QString &,
                                      const QString &) override {
        return std::nullopt;
    }
};

void PutFile(QByteArrayView bytes) {
    QFile file(TGameForm::kSettingsFile);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Require(file.write(bytes.data(), bytes.size()) == bytes.size());
}

// The file a window writes after opening with `file`.
QByteArray Reopen(const QByteArray &file, const TComponentClasses &classes) {
    PutFile(file);
    TGameForm form(std::make_unique<TSilentDialogs>());
    Require(!form.Closed());
    return WriteWindowResource(&form, classes);
}

} // namespace

// The font configuration keeps caches of its own for the life of the process.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

// The window keeps its files in the working directory: a folder of its own while an input runs,
// and the fuzzer's own working directory for everything else (its corpus and artifacts).
class TScratchFolder {
  public:
    TScratchFolder() : previous_(QDir::currentPath()) { Require(QDir::setCurrent(Scratch())); }
    ~TScratchFolder() { QDir::setCurrent(previous_); }

  private:
    static QString Scratch() {
        static QTemporaryDir dir;
        return dir.path();
    }
    QString previous_;
};

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(*argc, *argv);
    return 0;
}

// Without an event loop, what a window hands to deleteLater (its menu bars) waits here.
struct TDeferredDeletes {
    ~TDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const TComponentClasses classes = GameFormClasses();
    TScratchFolder folder;
    TDeferredDeletes deletes;
    PutFile(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    QByteArray written;
    {
        TGameForm form(std::make_unique<TSilentDialogs>());
        if (form.Closed()) {
            Require(!QFile::exists(TGameForm::kSettingsFile));
            return 0;
        }
        try {
            written = WriteWindowResource(&form, classes);
            Require(written.size() <= LargestWindowResourceSize(&form, classes));
        } catch (const Exception &) {
            Require(false); // a window that opened could not be written
        }
    }
    Require(written.size() <= kMaxFileSize);
    try {
        // An emptied text reads back as the description's text: the first rewrite may differ.
        QByteArray settled = Reopen(Reopen(written, classes), classes);
        Require(Reopen(settled, classes) == settled);
    } catch (const Exception &) {
        Require(false);
    }
    return 0;
}
