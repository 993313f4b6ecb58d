#include "app/verify/VerifyCommand.h"

#include "app/verify/EscapedName.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayName.h"
#include "replay/ReplayStore.h"

int VerifyCommand(const QString &file, std::FILE *out, std::FILE *err) {
    const TReplayRead read = ReadReplayFile(file);
    if (!read.Replay) {
        std::fprintf(err, "%s\n", qPrintable(read.Error));
        return 2;
    }
    const TReplayVerdict verdict = VerifyReplay(*read.Replay);
    // The name is the file's: escaped, it cannot print a verdict of its own or hide this one.
    std::fprintf(out, "Name: %s\nScore reached: %d\nScore claimed: %d\n",
                 EscapedName(ReplayNameText(read.Replay->Name)).toUtf8().constData(),
                 verdict.Reached, verdict.Claimed);
    if (verdict.Verified()) {
        std::fprintf(out, "Verified.\n");
        return 0;
    }
    std::fprintf(out, "Not verified: %s.\n", qPrintable(verdict.Error));
    return 1;
}
