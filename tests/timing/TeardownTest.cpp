#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The application goes away while a timer's worker still sleeps or waits with a tick in the
// queue, or while the timer itself still runs: the process neither crashes nor hangs.
TEST(TDravexTimer, ApplicationTeardownWithWorkersStillAbout) {
    for (const char *mode : {"forgotten-worker-sleeping", "forgotten-worker-with-queued-tick",
                             "timer-outlives-application"}) {
        SCOPED_TRACE(mode);
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral(TIMER_TEARDOWN), {QString::fromLatin1(mode)});
        ASSERT_TRUE(process.waitForStarted(10000));
        const bool finished = process.waitForFinished(20000);
        if (!finished)
            process.kill();
        ASSERT_TRUE(finished) << "hangs";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }
}

} // namespace
