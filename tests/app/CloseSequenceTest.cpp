// The close's order on its own: what each step may do to the close under way.
#include "app/session/CloseSequence.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace {

class CloseSequence : public testing::Test {
  protected:
    // Each step logs its name, then does what the case gives it.
    TCloseSequence close{
        {[this] { Step("query"); }, [this] { Step("settings"); }, [this] { Step("scores"); }}};
    QStringList log;
    std::function<void(const QString &)> during = [](const QString &) {};

  private:
    void Step(const QString &name) {
        log.append(name);
        during(name);
    }
};

TEST_F(CloseSequence, KeepsTheQueryThenSavesTheSettingsThenTheScores) {
    EXPECT_TRUE(close.Close());
    EXPECT_TRUE(close.Closed());
    EXPECT_EQ(log, (QStringList{"query", "settings", "scores"}));
    EXPECT_TRUE(close.Close()) << "closed stays closed";
    EXPECT_EQ(log.size(), 3) << "and saves nothing again";
}

TEST_F(CloseSequence, ARefusalAtTheSettingsKeepsTheWindowOpenWithTheScoresUnsaved) {
    during = [this](const QString &step) {
        if (step == "settings")
            close.Refuse();
    };
    EXPECT_FALSE(close.Close());
    EXPECT_FALSE(close.Closed());
    EXPECT_EQ(log, (QStringList{"query", "settings"}));

    during = [](const QString &) {}; // the next close finds the folder taking the file
    log.clear();
    EXPECT_TRUE(close.Close()) << "a refusal holds for its own close only";
    EXPECT_EQ(log, (QStringList{"query", "settings", "scores"}));
}

TEST_F(CloseSequence, ACloseAskedFromInsideTheCloseIsRefusedAndTheOuterOneDecides) {
    bool inner = true;
    during = [this, &inner](const QString &step) {
        if (step == "settings")
            inner = close.Close();
    };
    EXPECT_TRUE(close.Close());
    EXPECT_FALSE(inner);
    EXPECT_EQ(log, (QStringList{"query", "settings", "scores"}));
}

TEST_F(CloseSequence, AWindowClosedBeforeItsCloseSavesNothing) {
    close.SetClosed(); // as after a settings file that could not be read
    EXPECT_TRUE(close.Close());
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
