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
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = file.readAll();
        std::int64_t count = 0;
        for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4) {
            std::int16_t left, right;
            std::memcpy(&left, bytes.constData() + i, 2);
            std::memcpy(&right, bytes.constData() + i + 2, 2);
            if ((left == level || left == -level) && left == right)
                ++count;
        }
        return count;
    }

  private:
    QString path_;
};
