#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

// Short sound files that a test writes for itself: WAV, 44.1 kHz, mono, 16 bits, holding a
// square wave whose every sample is ±8000, so that each played frame reaches the device as a
// frame that is not silent.
class TSoundFiles {
  public:
    static constexpr int kRate = 44100;
    static constexpr std::int16_t kLevel = 8000;

    // A tone of `ms` milliseconds; the file's path.
    QString Tone(const QString &name, int ms) { return Write(name, ToneWav(ms)); }
    QString Write(const QString &name, const QByteArray &bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
    QString Dir() const { return dir_.path(); }

    static QByteArray ToneWav(int ms) {
        const std::uint32_t frames = static_cast<std::uint32_t>(std::int64_t{ms} * kRate / 1000);
        QByteArray pcm;
        for (std::uint32_t i = 0; i < frames; ++i)
            Put16(pcm, (i / 50) % 2 == 0 ? kLevel : -kLevel);
        QByteArray wav("RIFF");
        Put32(wav, 36 + static_cast<std::uint32_t>(pcm.size()));
        wav += "WAVEfmt ";
        Put32(wav, 16);
        Put16(wav, 1); // PCM
        Put16(wav, 1); // mono
        Put32(wav, kRate);
        Put32(wav, kRate * 2);
        Put16(wav, 2);
        Put16(wav, 16);
        wav += "data";
        Put32(wav, static_cast<std::uint32_t>(pcm.size()));
        return wav + pcm;
    }

  private:
    static void Put16(QByteArray &out, std::int16_t v) {
        const auto u = static_cast<std::uint16_t>(v);
        out.append(static_cast<char>(u & 0xFF)).append(static_cast<char>(u >> 8));
    }
    static void Put32(QByteArray &out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }

    QTemporaryDir dir_;
};
