// Loading the catalog: the two messages, what is handed over to the window, and which errors
// pass on to the caller.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "catalog/CatalogLoad.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "support/MediaFixtures.h"

namespace {

using catalog::LoadStatus;
using platform::Ref;
using platform::XmlDocument;
using support::media::MediaScratch;
using support::media::WriteTextFile;

class CatalogLoad : public ::testing::Test {
  protected:
    void WithCatalog(const std::string& text) {
        std::filesystem::create_directory(scratch_.Path("Catalog"));
        WriteTextFile(scratch_.Path("Catalog/Catalog.xml"), text);
    }
    catalog::LoadOutcome Load() {
        installed_ = nullptr;
        return catalog::LoadCatalogDocument(platform::FolderItem::FromPath(scratch_.Dir()),
                                            [this](Ref<XmlDocument> doc) { installed_ = doc; });
    }

    MediaScratch scratch_;
    Ref<XmlDocument> installed_;
};

TEST(CatalogLoadMessages, HeadingBlankLineExplanation) {
    EXPECT_EQ(catalog::kCatalogNotFoundMessage,
              "Music catalog not found\n\nScan your music files to create a new catalog");
    EXPECT_EQ(catalog::kCatalogUnreadableMessage,
              "Could not read the music catalog\n\nRe-scan your music files to create a new "
              "catalog");
}

TEST_F(CatalogLoad, MissingFolderOrFileIsNotFound) {
    auto outcome = Load();
    EXPECT_EQ(outcome.status, LoadStatus::NotFound);
    EXPECT_EQ(outcome.message, catalog::kCatalogNotFoundMessage);
    std::filesystem::create_directory(scratch_.Path("Catalog"));
    EXPECT_EQ(Load().status, LoadStatus::NotFound);
    EXPECT_FALSE(installed_);
}

TEST_F(CatalogLoad, MalformedFilesAreUnreadableAndNothingIsInstalled) {
    for (const char* text : {"", "<Catalog><Track Genre='Pop'>", "not xml at all", "<a></b>"}) {
        WithCatalog(text);
        auto outcome = Load();
        EXPECT_EQ(outcome.status, LoadStatus::Unreadable) << text;
        EXPECT_EQ(outcome.message, catalog::kCatalogUnreadableMessage);
        EXPECT_FALSE(installed_) << text;
    }
}

// None of these is waited on or read without end.
TEST_F(CatalogLoad, AFolderFifoOrDeviceInPlaceOfTheFileIsUnreadable) {
    const std::string file = scratch_.Path("Catalog/Catalog.xml");
    const std::function<void()> makers[] = {
        [&] { std::filesystem::create_directory(file); },
        [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", file); },
    };
    for (const auto& make : makers) {
        std::filesystem::remove_all(scratch_.Path("Catalog"));
        std::filesystem::create_directory(scratch_.Path("Catalog"));
        make();
        EXPECT_EQ(Load().status, LoadStatus::Unreadable);
        EXPECT_FALSE(installed_);
    }
}

TEST_F(CatalogLoad, AnyWellFormedRootLoads) {
    WithCatalog("<Music><Track Genre='Jazz' TrackId='0'/><Track Genre='Pop' TrackId='1'/></Music>");
    auto outcome = Load();
    EXPECT_TRUE(outcome.Loaded());
    EXPECT_EQ(outcome.message, "");
    ASSERT_TRUE(installed_);
    EXPECT_EQ(installed_->Xql("//Track")->Length(), 2);

    WithCatalog("<Catalog/>");
    EXPECT_TRUE(Load().Loaded());
    EXPECT_EQ(installed_->Xql("//Track")->Length(), 0);
}

TEST_F(CatalogLoad, XmlErrorOfALaterStepIsUnreadableOtherErrorsPassOn) {
    WithCatalog("<Catalog/>");
    auto folder = platform::FolderItem::FromPath(scratch_.Dir());
    bool reached = false;
    auto outcome = catalog::LoadCatalogDocument(folder, [&](Ref<XmlDocument> doc) {
        reached = true;
        doc->Xql("//Track[");  // a malformed query raises the XML layer's own error
    });
    EXPECT_TRUE(reached);
    EXPECT_EQ(outcome.status, LoadStatus::Unreadable);

    EXPECT_THROW(catalog::LoadCatalogDocument(
                     folder, [](Ref<XmlDocument>) { throw platform::NilObjectException("nil"); }),
                 platform::NilObjectException);
}

}  // namespace
