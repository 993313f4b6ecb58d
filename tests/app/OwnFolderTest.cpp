// Where the program looks for the game's library: its own folder, or nowhere.
#include "app/main/OwnFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(OwnFolder, OnlyTheFolderOfTheProgramsOwnFile) {
    struct Case {
        const char *name;
        std::optional<std::string> self; // what the system says the program's file is
        std::optional<std::string> folder;
    };
    const Case cases[] = {
        {"installed", "/usr/lib/games/dravex-brikon/DravexBrikon3",
         "/usr/lib/games/dravex-brikon/"},
        {"folder with a space", "/home/p/my build/DravexBrikon3", "/home/p/my build/"},
        {"at the root", "/DravexBrikon3", "/"},
        // Without /proc the working directory is no substitute: it is wherever the player was.
        {"no /proc", std::nullopt, std::nullopt},
        {"empty", std::string(), std::nullopt},
        {"not a full path", "DravexBrikon3", std::nullopt},
        {"relative", "build/DravexBrikon3", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OwnFolder([&] { return c.self; }), c.folder);
    }
}

TEST(OwnFolder, TheRunningTestFindsItsOwn) {
    const std::optional<std::string> folder = OwnFolder();
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->front(), '/');
    EXPECT_EQ(folder->back(), '/');
}

} // namespace
