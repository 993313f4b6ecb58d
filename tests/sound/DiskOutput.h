#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <cstring>

// What SDL's disk driver has written so far: 16-bit stereo frames, silence while paused.
class TDiskOutput {
  public:
    explicit TDiskOutput(QString path) : path_(std::move(path)) {}

    // Frames whose two samples are both ±`level`, the mark of the test tones.
    std::int64_t ToneFrames(std::int16_t level) const {
        return Frames(0, [level](std::int16_t left, std::int16_t right) {
            return (left == level || left == -level) && left == right;
        });
    }

    // Frames from byte `from` on for which `counted(left, right)` holds.
    template <typename Counted> std::int64_t Frames(qint64 from, Counted counted) const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
            return -1;
        const QByteArray bytes = file.readAll();
        std::int64_t count = 0;
        for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4) {
            std::int16_t left, right;
            std::memcpy(&left, bytes.constData() + i, 2);
            std::memcpy(&right, bytes.constData() + i + 2, 2);
            count += counted(left, right) ? 1 : 0;
        }
        return count;
    }

    qint64 Bytes() const { return QFile(path_).size(); }

  private:
    QString path_;
};
