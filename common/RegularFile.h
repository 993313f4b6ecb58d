#pragma once

#include <QFile>
#include <QString>

// A file opened for reading only when what stands under its name, after any links, is a
// regular file. A pipe, socket, device or directory is refused without ever being waited for:
// the open does not block, and the kind is told from what was opened, so nothing can be put
// in its place between a look and the open.
class TRegularFile {
  public:
    enum class TStatus { Open, Missing, Refused };

    explicit TRegularFile(const QString &fileName);

    TStatus Status() const { return status_; }
    bool IsOpen() const { return status_ == TStatus::Open; }
    // Why it is not open, as the system words it; empty when it is.
    const QString &ErrorString() const { return error_; }
    // Open for reading from its start when IsOpen(), closed otherwise.
    QFile &File() { return file_; }
    // Its size when it was opened.
    qint64 Size() const { return size_; }

  private:
    QFile file_;
    TStatus status_ = TStatus::Refused;
    QString error_;
    qint64 size_ = 0;
};

// True when a save may put its file under the name: nothing stands there, or a regular file
// (after links). A save renames its file over what the name leads to, and a pipe, a device or a
// directory there is not the game's to replace.
bool MayReplace(const QString &fileName);
