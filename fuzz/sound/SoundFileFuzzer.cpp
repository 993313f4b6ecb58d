// Any bytes as a sound file, opened in-process the way the game opens its sounds. The file must
// open, or fail with one of the layer's own error texts; an opened one must answer for its length
// and mode and close. SDL_mixer's decoders are not instrumented, so the fuzzer's guidance ends
// at their door; the sanitizers still watch every copy they make through the C library.
#include "common/Exception.h"
#include "sound/DravexSound.h"
#include "sound/MediaError.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

const QString &FilePath() {
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("sound.mp3"));
    return path;
}

} // namespace

// SDL_mixer 2.6 leaks SDL's conversion buffers (about 14 KB) when a decoder fails part way
// through a damaged flac file; that is theirs to fix. The component's own leaks are checked by
// the sound tests under the address sanitizer.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    {
        QFile file(FilePath());
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    TDravexSound sound;
    sound.SetFileName(FilePath());
    try {
        sound.Open();
    } catch (const Exception &e) {
        Require(!sound.Opened());
        Require(e.Message() != MediaErrorText(-1)); // one of the layer's own texts
        Require(e.Message() != MediaErrorText(TMediaError::NoDevice));
        return 0;
    }
    Require(sound.Opened());
    Require(sound.GetTrackCount() == 1);
    (void)sound.GetLength();
    Require(sound.GetMode() == smStopped);
    sound.Close();
    Require(!sound.Opened());
    return 0;
}
