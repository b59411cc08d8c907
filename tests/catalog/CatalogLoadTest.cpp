// Loading the catalog: the two messages, what is handed over to the window, and which errors
// pass on to the caller.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "catalog/CatalogLoad.h"
#include "catalog/import/ImportRemoval.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Utf8.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "platform/tags/TagReader.h"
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

// A catalog over the bound is refused by its size (a sparse file: nothing is read), and one
// with anything but markup after its root, NULs or garbage, counts as damaged: both are told
// as unreadable, with the cause, and nothing is installed.
TEST_F(CatalogLoad, ACatalogTooLargeOrWithAnythingAfterItsRootIsUnreadable) {
    const std::string good = "<Catalog><Track Genre='Pop' TrackId='0'/></Catalog>\n";
    const std::string file = scratch_.Path("Catalog/Catalog.xml");
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* cause;
    };
    const Case cases[] = {
        {"2 GB of NULs after it",
         [&] { std::filesystem::resize_file(file, std::uintmax_t(2) << 30); }, "bytes"},
        {"1 MB of NULs after it", [&] { std::filesystem::resize_file(file, 1 << 20); }, "NUL"},
        {"garbage after it", [&] { WriteTextFile(file, good + "garbage"); }, "outside the root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithCatalog(good);
        c.make();
        for (bool ahead : {false, true}) {
            if (ahead) catalog::ReadCatalogAhead(Folder());
            auto outcome = Load();
            EXPECT_EQ(outcome.status, LoadStatus::Unreadable);
            EXPECT_EQ(outcome.message, catalog::kCatalogUnreadableMessage);
            EXPECT_NE(outcome.cause.find(c.cause), std::string::npos) << outcome.cause;
            EXPECT_FALSE(installed_);
        }
    }
}

// Tag texts longer than a scan keeps are cut as the scan cuts them, whether the catalog was
// read ahead or not; the paths stay whole, and the next save keeps the cut texts.
TEST_F(CatalogLoad, TagTextsAreCutAsTheScanCutsThemAndTheNextSaveKeepsThem) {
    auto text = [](const std::string& piece, std::size_t count) {
        std::string t;
        for (std::size_t i = 0; i < count; ++i) t += piece;
        return t;
    };
    const std::string title = text("\xC3\xA9t\xC3\xA9 ", 700);  // 2,100 code points
    const std::string artist = text("a", platform::kTagTextLimit + 1);
    const std::string album = text("\xE6\x97\xA5", platform::kTagTextLimit);  // kept whole
    const std::string genre = text("\xF0\x9F\x8E\xB8", 5000);
    const std::string other = text("b", 300000);
    const std::string path = "/m/" + text("p", 3000) + ".mp3";
    const std::string image = "/p/Catalog/" + text("i", 3000) + ".jpg";
    auto track = [&](int id) {
        return "<Track TrackImage='" + image + "' Path='" + path + "' Format='mp3' Year='0' "
               "SubGenre='" + other + "' Genre='" + genre + "' AlbumArtist='" + other +
               "' Album='" + album + "' Artist='" + artist + "' Title='" + title +
               "' TrackId='" + std::to_string(id) + "'/>";
    };
    WithCatalog("<Catalog><Track Genre='Pop' Title='Short' TrackId='0'/>" + track(1) +
                "<Track Genre='Pop' Title='Also short' TrackId='2'/>" + track(3) + "</Catalog>");
    auto cut = [](const std::string& t) {
        return platform::FirstCodePoints(t, platform::kTagTextLimit);
    };
    // Compared whole, told by their lengths: the texts are too long to print.
    auto expectCut = [&](const Ref<XmlDocument>& doc) {
        auto tracks = doc->Xql("//Track");
        ASSERT_EQ(tracks->Length(), 4);
        EXPECT_EQ(tracks->Item(0)->GetAttribute("Title"), "Short");
        EXPECT_EQ(tracks->Item(2)->GetAttribute("Title"), "Also short");
        for (int i : {1, 3}) {
            auto t = tracks->Item(i);
            auto expect = [&](const char* name, const std::string& want) {
                const std::string got = t->GetAttribute(name);
                EXPECT_TRUE(got == want)
                    << name << " of track " << i << ": " << platform::DecodeUtf8(got).size()
                    << " code points, not " << platform::DecodeUtf8(want).size();
            };
            expect("Title", cut(title));
            expect("Artist", cut(artist));
            expect("Album", album);
            expect("Genre", cut(genre));
            expect("SubGenre", cut(other));
            expect("AlbumArtist", cut(other));
            expect("Path", path);
            expect("TrackImage", image);
            expect("TrackId", std::to_string(i));
        }
    };
    ASSERT_TRUE(Load().Loaded());
    expectCut(installed_);

    std::optional<catalog::GenreFirstTracks> handed;
    catalog::ReadCatalogAhead(Folder());
    ASSERT_TRUE(catalog::LoadCatalogDocument(
                    Folder(), [&](Ref<XmlDocument> doc, const catalog::GenreFirstTracks* genres) {
                        installed_ = doc;
                        if (genres) handed = *genres;
                    })
                    .Loaded());
    expectCut(installed_);
    ASSERT_TRUE(handed);
    EXPECT_EQ(*handed, (catalog::GenreFirstTracks{{"Pop", ""}, {cut(genre), path}}));

    // A removal that finds nothing imported still saves the catalog: the texts it holds now.
    std::filesystem::create_directory(scratch_.Path("music"));
    auto saved = catalog::RemoveImportedAlbums(
        *installed_, "New", scratch_.Path("music"),
        platform::FolderItem::FromPath(scratch_.Path("Catalog/Catalog.xml")));
    ASSERT_TRUE(saved.saved);
    auto onDisk = platform::New<XmlDocument>();
    onDisk->LoadXml(platform::FolderItem::FromPath(scratch_.Path("Catalog/Catalog.xml")));
    expectCut(onDisk);
    EXPECT_EQ(onDisk->Xql("//Track")->Item(1)->AttributeCount(), 11);
}

}  // namespace
