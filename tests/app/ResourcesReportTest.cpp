// With no resources folder, the first failing picture load (here from another thread) brings
// one message to the main thread, which offers to quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "app/NamedPictures.h"
#include "app/ResourcesReport.h"
#include "platform/io/ProgramFolder.h"
#include "support/OffscreenDriver.h"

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
