// Loading the catalog: the two messages, what is handed over to the window, and which errors
// pass on to the caller.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "catalog/CatalogLoad.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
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
    // As every writer of the catalog does: a new file renamed over the old one.
    void ReplaceCatalog(const std::string& text) {
        WriteTextFile(scratch_.Path("Catalog/Catalog.xml.new"), text);
        std::filesystem::rename(scratch_.Path("Catalog/Catalog.xml.new"),
                                scratch_.Path("Catalog/Catalog.xml"));
    }
    Ref<platform::FolderItem> Folder() { return platform::FolderItem::FromPath(scratch_.Dir()); }
    catalog::LoadOutcome Load(const Ref<platform::FolderItem>& folder = nullptr) {
        installed_ = nullptr;
        return catalog::LoadCatalogDocument(folder ? folder : Folder(),
                                            [this](Ref<XmlDocument> doc) { installed_ = doc; });
    }
    std::string FirstGenre() const {
        return installed_->Xql("//Track")->Item(0)->GetAttribute("Genre");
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

// The catalog read while the window is made: taken by the load of that file while the file is
// still the version read; another file or a replaced one is read again.
TEST_F(CatalogLoad, ACatalogReadAheadIsTakenByTheLoadOfItsFileWhileUnchanged) {
    WithCatalog("<Catalog><Track Genre='Pop'/></Catalog>");
    catalog::ReadCatalogAhead(Folder());
    EXPECT_TRUE(catalog::CatalogReadAheadHeld());
    ASSERT_TRUE(Load().Loaded());
    EXPECT_FALSE(catalog::CatalogReadAheadHeld());
    EXPECT_EQ(FirstGenre(), "Pop");

    catalog::ReadCatalogAhead(Folder());
    ASSERT_TRUE(catalog::CatalogReadAheadHeld());
    ReplaceCatalog("<Catalog><Track Genre='Jazz'/></Catalog>");
    ASSERT_TRUE(Load().Loaded());
    EXPECT_EQ(FirstGenre(), "Jazz");
    EXPECT_FALSE(catalog::CatalogReadAheadHeld());

    MediaScratch other;
    std::filesystem::create_directory(other.Path("Catalog"));
    WriteTextFile(other.Path("Catalog/Catalog.xml"), "<Catalog><Track Genre='Folk'/></Catalog>");
    catalog::ReadCatalogAhead(platform::FolderItem::FromPath(other.Dir()));
    ASSERT_TRUE(Load().Loaded());
    EXPECT_EQ(FirstGenre(), "Jazz");
    EXPECT_TRUE(catalog::CatalogReadAheadHeld());
    ASSERT_TRUE(Load(platform::FolderItem::FromPath(other.Dir())).Loaded());
    EXPECT_EQ(FirstGenre(), "Folk");
}

// The genres are found on the reading thread while the document is fresh in its memory; a
// catalog the load reads itself leaves them to be found in the document.
TEST_F(CatalogLoad, TheGenresOfACatalogReadAheadAreFoundOnItsThread) {
    WithCatalog("<Catalog><Track Genre='Pop' Path='/m/1.mp3'/><Track Genre='Jazz' Path='/m/2.mp3'/>"
                "<Track Genre='POP' Path='/m/3.mp3'/></Catalog>");
    std::optional<catalog::GenreFirstTracks> handed;
    auto load = [&] {
        handed.reset();
        return catalog::LoadCatalogDocument(
            Folder(), [&](Ref<XmlDocument> doc, const catalog::GenreFirstTracks* genres) {
                installed_ = doc;
                if (genres) handed = *genres;
            });
    };
    catalog::ReadCatalogAhead(Folder());
    ASSERT_TRUE(load().Loaded());
    ASSERT_TRUE(handed);
    EXPECT_EQ(*handed, (catalog::GenreFirstTracks{{"Pop", "/m/1.mp3"}, {"Jazz", "/m/2.mp3"}}));

    ASSERT_TRUE(load().Loaded());
    ASSERT_TRUE(installed_);
    EXPECT_FALSE(handed);
}

// What could not be read ahead leaves nothing, and the load finds out why, as ever.
TEST_F(CatalogLoad, WhatCouldNotBeReadAheadIsFoundOutByTheLoad) {
    struct Case {
        const char* name;
        std::function<void()> make;
        LoadStatus status;
    };
    const std::string file = scratch_.Path("Catalog/Catalog.xml");
    const Case cases[] = {
        {"missing", [] {}, LoadStatus::NotFound},
        {"malformed", [&] { WriteTextFile(file, "<Catalog><Track Genre='Pop'>"); },
         LoadStatus::Unreadable},
        {"a folder", [&] { std::filesystem::create_directory(file); }, LoadStatus::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(scratch_.Path("Catalog"));
        std::filesystem::create_directory(scratch_.Path("Catalog"));
        c.make();
        catalog::ReadCatalogAhead(Folder());
        EXPECT_FALSE(catalog::CatalogReadAheadHeld());
        EXPECT_EQ(Load().status, c.status);
        EXPECT_FALSE(installed_);
    }
}

}  // namespace

