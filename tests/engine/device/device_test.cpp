/*
 * Exercises the device layer against real files and made-up input. The settings tests write with
 * one SettingsStore and read with another on the same file, so they see what reached the disk,
 * after a kill, damage or a full disk. The remaining tests cover reminders kept in that store,
 * mouse events gathered into frames, and which URLs count as confidential.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/temp_folder.h"
#include "engine/device/http.h"
#include "engine/device/platform.h"
#include "support/full_disk.h"
#include "support/test_world.h"

namespace varlo::device {
namespace {

struct SettingsStoreTest : testing::Test, test::TestWorld {
    TempFolder folder;
    // Built from folder, so it must be declared after it.
    std::filesystem::path file = folder.path() / "settings.db";
};

TEST_F(SettingsStoreTest, AKilledProcessKeepsEveryWriteAndNoHalfOfAGroup) {
    // EXPECT_EXIT runs this in a child process, and only the file is left for the parent to look
    // at.
    const auto writeAndDie = [&] {
        SettingsStore store{log, file};
        store.setInt("coins", 10);
        store.setString("name", "12");
        store.setInt("gone", 1);
        store.remove("gone");
        store.together([&] {
            store.setInt("coins", 0);
            // SIGKILL cannot be caught and no destructor runs, so nothing can be saved on the way
            // out. The group is still open, and its 0 must not replace the 10.
            std::raise(SIGKILL);
        });
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const SettingsStore store{log, file};
    EXPECT_EQ(store.getInt("coins"), 10);
    EXPECT_EQ(store.getString("name"), "12");
    // Text is not read as a number, even when it looks like one, so the fallback comes back.
    EXPECT_EQ(store.getInt("name", -1), -1);
    EXPECT_FALSE(store.has("gone"));
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndAFreshOneWorks) {
    std::ofstream{file} << std::string(5000, 'x');
    // The store is a temporary and is closed at the end of this statement, before the file is
    // opened again below.
    SettingsStore{log, file}.setInt("coins", 3);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("damaged")));
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), 5000);
    EXPECT_EQ(SettingsStore(log, file).getInt("coins"), 3);
}

TEST_F(SettingsStoreTest, WhatIsWrittenOnAFullDiskIsStoredOnceThereIsSpace) {
    test::FullDisk disk;
    // Creates the file while there is still room, so that the store below opens normally.
    SettingsStore{log, file}.setInt("coins", 10);
    {
        SettingsStore store{log, file};
        disk.full = true;
        store.setInt("coins", 20);
        store.together([&] {
            store.setInt("tickets", 2);
            store.setString("name", "ann");
        });
        // Removing and setting again checks that unsaved changes keep their order: replayed the
        // other way round, coins would be missing.
        store.remove("coins");
        store.setInt("coins", 20);
        EXPECT_EQ(store.getInt("coins"), 20);
        // Four changes have failed by now, but the log has one line for them.
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("cannot be saved")));

        disk.full = false;
        // This write carries the earlier ones with it, and they are all in the file before the
        // store closes.
        store.setInt("points", 5);
        EXPECT_THAT(lines, testing::ElementsAre(testing::_, testing::HasSubstr("saved again")));
        // Read beside it, as a killed process would leave it.
        const SettingsStore stored{log, file};
        EXPECT_EQ(stored.getInt("coins"), 20);
        EXPECT_EQ(stored.getInt("tickets"), 2);
        EXPECT_EQ(stored.getString("name"), "ann");
        EXPECT_EQ(stored.getInt("points"), 5);
    }
}

TEST_F(SettingsStoreTest, AStoreOpenedOnAFullDiskHoldsWhatTheFileHeldAndSavesItLater) {
    test::FullDisk disk;
    SettingsStore{log, file}.setInt("coins", 10);
    disk.full = true;
    {
        SettingsStore store{log, file};
        EXPECT_EQ(store.getInt("coins"), 10);
        store.setInt("coins", 11);
        EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("cannot be saved")));
        // No write follows, so it is the closing of the store at the end of this block that has to
        // save the 11.
        disk.full = false;
    }
    EXPECT_EQ(SettingsStore(log, file).getInt("coins"), 11);
}

TEST_F(SettingsStoreTest, AReminderOutlivesItsRunAndIsGivenOnceWhenDue) {
    {
        SettingsStore store{log, file};
        // Declared after the store it uses, so it is destroyed first.
        Notifications reminders{store, clock};
        reminders.initialise();
        reminders.schedule({.due = clock.localNow() + std::chrono::days{1}, .title = "Ticket"});
    }
    SettingsStore store{log, file};
    Notifications reminders{store, clock};
    // A new run finds the reminder in the file, but it is not due for another day.
    EXPECT_TRUE(reminders.takeDue().empty());
    clock.shiftDate(std::chrono::days{1});
    EXPECT_EQ(reminders.takeDue().at(0).title, "Ticket");
    EXPECT_TRUE(reminders.takeDue().empty());
}

TEST(Input, AClickWithinOneFrameStillBeginsAndEndsWhereItDid) {
    Input input;
    input.mouseMove({5, 5});
    // Press, move and release all arrive before the first beginFrame. The click is spread over two
    // frames: it begins at the press position and ends in the next with the whole movement, 9 - 5
    // = 4 each way.
    input.mouseButton(MouseButton::Left, true);
    input.mouseMove({9, 9});
    input.mouseButton(MouseButton::Left, false);

    input.beginFrame();
    EXPECT_EQ(input.touches().at(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touches().at(0).position, Vec2(5, 5));
    EXPECT_TRUE(input.mouse().left.pressed);
    input.beginFrame();
    EXPECT_EQ(input.touches().at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches().at(0).delta, Vec2(4, 4));
    input.mouseButton(MouseButton::Right, true);
    input.beginFrame();
    // The right button alone shows as two touches, and the left does not count as held.
    EXPECT_EQ(input.touches().size(), 2);
    EXPECT_FALSE(input.mouse().left.held);
}

TEST(Http, OnlyHttpsAndLoopbackAreConfidential) {
    for (const char* url : {"https://tracker.example", "http://127.0.0.1:80/a", "http://localhost", "http://[::1]:1"})
        EXPECT_TRUE(isConfidentialUrl(url)) << url;
    // The second only starts like a loopback address. In the third, localhost is the user name and
    // the host is a.example. So the host has to be taken apart properly, and ftp is refused even
    // on loopback.
    for (const char* url :
         {"http://tracker.example", "http://127.0.0.1.example", "http://localhost@a.example", "ftp://localhost", ""})
        EXPECT_FALSE(isConfidentialUrl(url)) << url;
}

}  // namespace
}  // namespace varlo::device
