// With no resources folder, the first failing picture load (here from another thread) brings
// one message to the main thread, which offers to quit; on the main thread it is asked at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/App.h"
#include "app/GameForm.h"
#include "app/NamedPictures.h"
#include "app/ResourcesReport.h"
#include "app/Startup.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopApplication.h"
#include "support/OffscreenDriver.h"
#include "support/TempProgramHome.h"
#include "support/WindowState.h"

namespace fs = std::filesystem;

TEST(ResourcesReportTest, ShownOnceOnTheMainThreadAndQuitQuits) {
    test::OffscreenDriver driver;
    fs::path empty = fs::temp_directory_path() / ("zelvora-nores-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    platform::SetProgramFolder(empty.string());
    Pictures::ForgetAll();
    InstallMissingResourcesReport();

    std::thread render([] {
        EXPECT_FALSE(Pictures::Back1());
        EXPECT_FALSE(Pictures::Back1());
    });
    render.join();
    EXPECT_FALSE(Pictures::Home());
    EXPECT_TRUE(driver.DialogRequests().empty()) << "nothing shown off the main loop";

    driver.QueueDialogReply({0, ""});  // "Quit"
    driver.RunPending();
    ASSERT_EQ(driver.DialogRequests().size(), 1u);
    EXPECT_EQ(driver.DialogRequests()[0].buttons.at(0), "Quit");
    EXPECT_TRUE(platform::DesktopApplication::Quitting());

    platform::SetProgramFolder("");
    fs::remove_all(empty);
}

// The whole start with no resources folder: the question comes at the first picture the window
// asks for, while it is made, and is answered before anything else opens. Quit ends the start
// there, once the window is made (its closing reads its controls); Continue lets it go on, its
// boxes coming after.
TEST(ResourcesReportTest, TheQuestionIsAnsweredBeforeTheStartGoesOn) {
    for (bool quit : {false, true}) {  // Quit last: it stays for the process
        SCOPED_TRACE(quit ? "Quit" : "Continue");
        test::OffscreenDriver driver{false};
        test::TempProgramHome temp(quit ? "nores-quit" : "nores-continue");
        fs::remove_all(temp.Resources());
        fs::create_directories(temp.Home() / "Zelvora");
        std::ofstream(temp.Home() / "Zelvora" / "Zelvora.pref") << "{\"GameState\": false}";
        platform::SetProgramFolder(temp.Program().string());
        Pictures::ForgetAll();
        auto app = platform::New<App>();
        platform::DesktopApplication::Register(app);
        InstallMissingResourcesReport();
        int termsShown = 0;
        driver.OnShowModal<GameForm>([&](GameForm& form) {
            ++termsShown;
            form.Close();
        });
        driver.QueueDialogReply({quit ? 0 : 1, ""});
        for (int i = 0; i < 3; ++i) driver.QueueDialogReply({0, ""});
        ::testing::internal::CaptureStderr();
        Startup::_LateStartup();
        ASSERT_EQ(driver.DialogRequests().size(), 1u) << "asked while the window is made";
        EXPECT_EQ(driver.DialogRequests()[0].message, "The resources folder is missing.");
        driver.RunPending();
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(told.find("NilObjectException in Window.Closing"), std::string::npos) << told;
        const auto& asked = driver.DialogRequests();
        if (quit) {
            EXPECT_TRUE(platform::DesktopApplication::Quitting());
            EXPECT_EQ(asked.size(), 1u) << "nothing opens after Quit: " << asked.back().message;
            EXPECT_EQ(termsShown, 0);
            EXPECT_TRUE(platform::DesktopApplication::Windows().empty()) << "the window is closed";
        } else {
            EXPECT_FALSE(platform::DesktopApplication::Quitting());
            ASSERT_GE(asked.size(), 2u);
            EXPECT_EQ(asked[0].message, "The resources folder is missing.");
            EXPECT_EQ(termsShown, 1) << "the start goes on, after the question";
            EXPECT_TRUE(MainWindow::Instance()->DoneLoading);
            MainWindow::Instance()->Close();
        }
        test::ForgetWindowState();
        platform::SetProgramFolder("");
    }
}
