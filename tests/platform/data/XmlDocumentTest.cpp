/*
 * Checks how XmlDocument loads, queries, edits and saves XML, using only its public calls. A
 * typical test fills a document through Parse or LoadXml, performs one operation, then counts
 * nodes with Xql or reads attributes to see which content the document now holds. That is also how
 * failed loads are shown to keep the earlier content. Tests that need files put them in a
 * ScratchFolder of their own, so the tests share no changing state. The exception is
 * FileSizeLimit, which alters limits of the whole process and therefore has to live in a narrow
 * scope.
 */
#include "platform/data/XmlDocument.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"

using namespace platform;

namespace {

// Tests rely on the count of two Tracks to recognise this content after a refused load, so the
// texts they try to load should give a different count or a different Genre.
const char* const kTwoTracks =
    "<Catalog><Track Genre=\"Rock\" Title=\"One\" TrackId=\"0\"/>"
    "<Track Genre=\"Pop\" Title=\"Two\" TrackId=\"1\"/></Catalog>";

// An exception from LoadXml passes through to the caller, so a typing error in a test's XML fails
// that test instead of giving an empty document.
Ref<XmlDocument> Parse(const std::string& text) {
    auto doc = New<XmlDocument>();
    doc->LoadXml(text);
    return doc;
}

// Reads by index, so comparing the result with a list checks the order of the attributes as well
// as their presence.
std::vector<std::string> AttributeNames(const Ref<XmlNode>& node) {
    std::vector<std::string> names;
    for (int i = 0; i < node->AttributeCount(); ++i) names.push_back(node->AttributeName(i));
    return names;
}

// Appends a Track with the attributes a scan sets, in its order.
Ref<XmlNode> AddTrack(const Ref<XmlDocument>& doc, const Ref<XmlNode>& root, int id,
                      const std::string& genre) {
    // The element joins the tree first and gets its attributes through the returned handle. For id
    // 0 the image is "/p/Catalog/0.jpg" and the path "/music/0.mp3".
    auto track = root->AppendChild(doc->CreateElement("Track"));
    track->SetAttribute("TrackImage", "/p/Catalog/" + std::to_string(id) + ".jpg");
    track->SetAttribute("Path", "/music/" + std::to_string(id) + ".mp3");
    track->SetAttribute("Genre", genre);
    track->SetAttribute("TrackId", std::to_string(id));
    return track;
}

TEST(XmlDocument, RejectsTextThatIsNotWellFormedAndKeepsItsContent) {
    auto doc = Parse(kTwoTracks);
    // The cases are: no root at all, a root left open, a wrong end tag, two roots, bare text, an
    // attribute given twice on the root and on a child, and a declaration with nothing after it.
    for (const char* bad : {"", "   \n", "<Catalog>", "<a></b>", "<a/><b/>", "just text",
                            "<a x='1' x='2'/>", "<a><b y='1' x='2' y='3'/></a>", "<?xml version=\"1.0\"?>"}) {
        EXPECT_THROW(doc->LoadXml(std::string(bad)), XmlException) << '"' << bad << '"';
        // Two Tracks means the content from kTwoTracks is still there; a load that cleared the
        // document before parsing would give 0.
        EXPECT_EQ(doc->Xql("//Track")->Length(), 2) << bad;
    }
    // Any root is accepted, and a declaration, comments and white space are not children.
    doc->LoadXml(std::string("<?xml version=\"1.0\"?>\n<!-- c -->\n<Other>\n  <Track/>\n  "
                             "<Track/>\n  <!-- c -->\n  <Track/>\n</Other>\n"));
    EXPECT_EQ(doc->DocumentElement()->Name(), "Other");
    EXPECT_EQ(doc->ChildCount(), 1);
    EXPECT_EQ(doc->DocumentElement()->ChildCount(), 3);
}

// Only markup may stand around the root: pugixml skips text there and stops at a NUL, so a
// good document with garbage or a run of NULs after it would pass as good.
TEST(XmlDocument, RejectsAnythingButMarkupAroundTheRootAndAnyNul) {
    using namespace std::string_literals;
    ScratchFolder dir;
    auto doc = Parse(kTwoTracks);
    // Genre Jazz does not occur in kTwoTracks, so finding it further down proves that the new text
    // was loaded.
    const std::string good = "<Catalog><Track Genre=\"Jazz\"/></Catalog>";
    // The s suffix keeps the NULs inside the literals. Without it the conversion from a plain
    // literal would stop at the first NUL, and the case would test the good text alone.
    const std::string bad[] = {
        good + "garbage",
        "garbage" + good,
        good + "\n\0\0\0\0"s,
        good + "\0garbage"s,
        "<Catalog><Track Genre=\"Ja\0zz\"/></Catalog>"s,
        good + "<![CDATA[x]]>",
        good + "&amp;",
        good + "\x01\x02\x7F",
        std::string(4, '\0') + good,
    };
    // Each text is loaded both as a string and from a file, so neither way in can skip the check.
    for (const std::string& text : bad) {
        EXPECT_THROW(doc->LoadXml(text), XmlException) << '"' << text << '"';
        EXPECT_THROW(doc->LoadXml(FolderItem::FromPath(dir.Write("bad.xml", text))),
                     XmlException)
            << '"' << text << '"';
        EXPECT_EQ(doc->Xql("//Track")->Length(), 2) << text;
    }
    const std::string fine[] = {
        good + "  \n<!-- after -->\n<?pi after?>\n\t\r\n",
        "<?xml version=\"1.0\"?>\n<!-- before --><!DOCTYPE Catalog>\n" + good,
    };
    for (const std::string& text : fine) {
        doc->LoadXml(FolderItem::FromPath(dir.Write("fine.xml", text)));
        EXPECT_EQ(doc->Xql("//Track[@Genre='Jazz']")->Length(), 1) << text;
    }

    // In UTF-16 a NUL is a zero unit, not a zero byte.
    auto utf16 = [](const std::string& ascii) {
        // After the byte order mark each character takes two bytes, low byte first: '<' becomes 3C
        // 00. The braces matter, as they make a string of the two characters listed, while
        // parentheses would ask for c copies of NUL.
        std::string out = "\xFF\xFE";
        for (char c : ascii) out += std::string{c, '\0'};
        return out;
    };
    doc->LoadXml(FolderItem::FromPath(dir.Write("utf16.xml", utf16(good))));
    EXPECT_EQ(doc->Xql("//Track[@Genre='Jazz']")->Length(), 1);
    // The added NUL becomes the unit 00 00. The load above is full of zero bytes and must pass, so
    // the check has to look at whole units.
    EXPECT_THROW(doc->LoadXml(FolderItem::FromPath(dir.Write("utf16.xml", utf16(good + "\0"s)))),
                 XmlException);

    // A good document that a sparse tail of NULs made a megabyte long.
    const std::string tail = dir.Write("tail.xml", good);
    // Growing a file with resize_file fills the new part with NULs, here up to 1048576 bytes.
    std::filesystem::resize_file(tail, 1 << 20);
    // The UTF-16 load left one Track in doc, so the content is reset to make the count of 2 below
    // meaningful.
    doc = Parse(kTwoTracks);
    EXPECT_THROW(doc->LoadXml(FolderItem::FromPath(tail)), XmlException);
    EXPECT_EQ(doc->Xql("//Track")->Length(), 2);
}

// A file over the bound is refused by its size, before a byte is read; one of exactly the bound
// loads.
TEST(XmlDocument, RefusesAFileLargerThanTheBound) {
    ScratchFolder dir;
    auto doc = Parse(kTwoTracks);
    // Returns true when the load raises IOException and false when it succeeds. A wrong error
    // number or a message without the path is recorded as a failure but still counts as refused;
    // an exception of another type escapes and fails the test.
    auto refused = [&](const std::string& path, std::size_t limit) {
        try {
            doc->LoadXml(FolderItem::FromPath(path), limit);
        } catch (const IOException& e) {
            EXPECT_EQ(e.ErrorNumber(), EFBIG) << path;
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
            return true;
        }
        return false;
    };
    // One byte over the bound, then 2147483648 bytes, one more than a signed 32-bit int can hold.
    // The shift is done in uintmax_t because the result would not fit an int.
    for (std::uintmax_t size :
         {std::uintmax_t(XmlDocument::kLoadLimit) + 1, std::uintmax_t(2) << 30}) {
        // The inner block below closes the stream, so its bytes are on disk before the file is
        // resized.
        const std::string big = dir / "big.xml";
        { std::ofstream(big) << "<Catalog/>"; }
        std::filesystem::resize_file(big, size);  // sparse: costs no disk
        // The file now ends in NULs, which would raise XmlException if it were parsed. Getting
        // EFBIG instead shows that the size was checked first.
        EXPECT_TRUE(refused(big, XmlDocument::kLoadLimit)) << size;
    }
    // The bound counts every byte of the file, trailing white space included: 27 bytes of markup
    // and 4 after it make 31, so a limit of 30 refuses and 31 loads.
    const std::string text = "<Catalog><Track/></Catalog>   \n";
    const std::string exact = dir.Write("exact.xml", text);
    EXPECT_TRUE(refused(exact, text.size() - 1));
    EXPECT_EQ(doc->Xql("//Track")->Length(), 2);
    EXPECT_FALSE(refused(exact, text.size()));
    EXPECT_EQ(doc->Xql("//Track")->Length(), 1);
}

TEST(XmlDocument, LoadsFilesAndTellsBadXmlFromUnreadableFiles) {
    ScratchFolder dir;
    auto doc = Parse(kTwoTracks);

    doc->LoadXml(FolderItem::FromPath(dir.Write("ok.xml", "<Catalog><Track/></Catalog>")));
    EXPECT_EQ(doc->DocumentElement()->ChildCount(), 1);

    // An empty or cut file can be read, so the fault lies in its content and is an XmlException; a
    // path that cannot be read as a file gives IOException.
    EXPECT_THROW(doc->LoadXml(FolderItem::FromPath(dir.Write("empty.xml", ""))), XmlException);
    EXPECT_THROW(doc->LoadXml(FolderItem::FromPath(dir.Write("cut.xml", "<Catalog><Tr"))),
                 XmlException);
    // A try block is used because EXPECT_THROW would not give access to the error number.
    try {
        doc->LoadXml(FolderItem::FromPath(dir / "missing.xml"));
        ADD_FAILURE() << "no exception";
    } catch (const IOException& e) {
        EXPECT_EQ(e.ErrorNumber(), ENOENT);
    }
    // Joining an empty name gives the folder's own path with a slash at the end.
    EXPECT_THROW(doc->LoadXml(FolderItem::FromPath(dir / "")), IOException);  // a folder
    EXPECT_THROW(doc->LoadXml(Ref<FolderItem>()), NilObjectException);
    EXPECT_EQ(doc->DocumentElement()->ChildCount(), 1);  // still the last good load
}

// A file is read whole whatever its size and encoding, and an attribute given twice is found
// among many.
TEST(XmlDocument, ReadsLargeAndUtf16FilesAndFindsATwiceGivenAttributeAmongMany) {
    ScratchFolder dir;
    auto doc = New<XmlDocument>();
    std::string big = "<Catalog>";
    for (int i = 0; i < 5000; ++i) big += "<Track Path=\"/m/" + std::to_string(i) + ".mp3\"/>";
    big += "</Catalog>";
    // Guards the test itself: if the generated text ever shrank, the load below would no longer
    // say anything about large files.
    ASSERT_GT(big.size(), 65536u);
    doc->LoadXml(FolderItem::FromPath(dir.Write("big.xml", big)));
    EXPECT_EQ(doc->DocumentElement()->ChildCount(), 5000);
    EXPECT_EQ(doc->DocumentElement()->LastChild()->GetAttribute("Path"), "/m/4999.mp3");

    // A fault or a name counts wherever it stands among many elements alike.
    for (int at : {0, 2600, 4999}) {
        std::string twice = big;
        const std::string track = "<Track Path=\"/m/" + std::to_string(at) + ".mp3\"";
        // Rare stands between the two Path attributes, so a check that compared only neighbouring
        // attributes would miss the repetition.
        twice.replace(twice.find(track), track.size(), track + " Rare=\"1\" Path=\"x\"");
        EXPECT_THROW(doc->LoadXml(FolderItem::FromPath(dir.Write("twice.xml", twice))),
                     XmlException)
            << at;
        std::string rare = big;
        rare.replace(rare.find(track), track.size(),
                     track + " Rare=\"" + std::to_string(at) + "\"");
        doc->LoadXml(FolderItem::FromPath(dir.Write("rare.xml", rare)));
        std::vector<std::string> found;
        // The values arrive in the order of the names asked for, v[0] for Path and v[1] for Rare,
        // and an absent attribute is expected to be empty. The text is copied into found, so
        // nothing depends on the views after the callback. For 2600 the result is the single entry
        // "2600".
        doc->ForEachElement("Track", {"Path", "Rare"}, [&](const std::string_view* v) {
            if (!v[1].empty()) found.emplace_back(v[1]);
        });
        EXPECT_EQ(found, std::vector<std::string>{std::to_string(at)});
    }

    std::string utf16 = "\xFF\xFE";  // little-endian, with its byte order mark
    for (char c : std::string("<Catalog><Track Genre=\"Pop\"/></Catalog>")) {
        utf16 += c;
        utf16 += '\0';
    }
    doc->LoadXml(FolderItem::FromPath(dir.Write("utf16.xml", utf16)));
    EXPECT_EQ(doc->Xql("//Track[@Genre='Pop']")->Length(), 1);

    struct Case {
        int count, twice;  // twice: the attribute given again at the end, -1 for none
    };
    // Both sizes are tried without a repetition, with an early attribute repeated and with the
    // last one repeated. {40, 39} writes a0 to a39 and then a39 again, while {40, -1} must load
    // with all 40 attributes.
    for (Case c : {Case{40, -1}, {40, 0}, {40, 39}, {100, -1}, {100, 7}, {100, 99}}) {
        std::string many = "<Catalog><Track";
        for (int i = 0; i < c.count; ++i) many += " a" + std::to_string(i) + "=\"v\"";
        if (c.twice >= 0) many += " a" + std::to_string(c.twice) + "=\"w\"";
        many += "/></Catalog>";
        const auto file = FolderItem::FromPath(dir.Write("many.xml", many));
        if (c.twice < 0) {
            EXPECT_NO_THROW(doc->LoadXml(file)) << c.count;
            EXPECT_EQ(doc->DocumentElement()->FirstChild()->AttributeCount(), c.count);
        } else {
            EXPECT_THROW(doc->LoadXml(file), XmlException) << c.count << " " << c.twice;
        }
    }
}

// A pipe is refused at once, not waited on: nobody may ever write to it.
TEST(XmlDocument, RefusesAPipeWithoutWaitingForAWriter) {
    ScratchFolder dir;
    const std::string fifo = dir / "pipe.xml";
    // Has to be an ASSERT: without the pipe the path would be missing, which also raises
    // IOException, and the test would pass for the wrong reason.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto doc = New<XmlDocument>();
    // A plain blocking open of a pipe for reading waits until a writer opens it, so a loader that
    // did this would hang here rather than fail.
    EXPECT_THROW(doc->LoadXml(FolderItem::FromPath(fifo)), IOException);
    EXPECT_TRUE(doc->DocumentElement().IsNil());
}

TEST(XmlDocument, BuildsACatalogWithAttributesInTheOrderSet) {
    auto doc = New<XmlDocument>();
    EXPECT_TRUE(doc->DocumentElement().IsNil());
    EXPECT_EQ(doc->ChildCount(), 0);
    auto root = doc->AppendChild(doc->CreateElement("Catalog"));
    EXPECT_EQ(doc->DocumentElement()->Name(), "Catalog");

    auto track = AddTrack(doc, root, 0, "Rock");
    track->SetAttribute("Album", "Gold");
    track->SetAttribute("Genre", "Pop");  // replaces, keeps its place
    EXPECT_EQ(AttributeNames(track),
              (std::vector<std::string>{"TrackImage", "Path", "Genre", "TrackId", "Album"}));
    EXPECT_EQ(track->GetAttribute("Genre"), "Pop");
    // A missing attribute reads as empty text, the same as one set to ""; an index out of range
    // raises instead.
    EXPECT_EQ(track->GetAttribute("Missing"), "");
    // There are five attributes, numbered 0 to 4, so 5 is the first index out of range.
    EXPECT_THROW(track->AttributeName(5), OutOfBoundsException);

    AddTrack(doc, root, 1, "Rock");
    EXPECT_EQ(root->ChildCount(), 2);  // the import numbers on from here
    // The first track was changed to Pop above, so the only match for Rock is the second one, with
    // TrackId 1.
    EXPECT_EQ(doc->Xql("//Track[@Genre='Rock']")->Item(0)->GetAttribute("TrackId"), "1");
    EXPECT_EQ(root->Child(1)->GetAttribute("TrackId"), "1");
    EXPECT_THROW(root->Child(2), OutOfBoundsException);
    EXPECT_EQ(track->Parent()->Name(), "Catalog");
    // The root's parent is the document node itself; only above that does Parent give nil.
    EXPECT_EQ(root->Parent()->Name(), "#document");
    EXPECT_TRUE(doc->Parent().IsNil());
}

TEST(XmlDocument, SavedAttributeTextReadsBackUnchanged) {
    ScratchFolder dir;
    // XML parsers turn a raw tab, line feed or carriage return in an attribute into a space, so
    // these come back unchanged only if the writer escapes them. The other values cover markup
    // characters, both quotes, outer and double spaces, and characters of several bytes.
    const std::vector<std::string> values = {
        "",  " leading and trailing  ", "quote \" apostrophe ' both",  "<tag> & &amp; ]]>",
        "tab\there", "line\nbreak", "cr\rlf\r\n", "Édith Piaf — 東京 🎵", "AC/DC", "a  b"};
    auto doc = New<XmlDocument>();
    auto root = doc->AppendChild(doc->CreateElement("Catalog"));
    for (size_t i = 0; i < values.size(); ++i) {
        auto track = root->AppendChild(doc->CreateElement("Track"));
        track->SetAttribute("Title", values[i]);
        track->SetAttribute("TrackId", std::to_string(i));
    }
    auto file = FolderItem::FromPath(dir / "Catalog.xml");
    doc->SaveXml(file);
    // rfind with position 0 can match only at the start, so this asks whether the file begins with
    // the declaration.
    EXPECT_EQ(dir.Read("Catalog.xml").rfind("<?xml", 0), 0u);

    // A new document is used so that the values can only have come from the file.
    auto back = New<XmlDocument>();
    back->LoadXml(file);
    auto tracks = back->Xql("//Track");
    ASSERT_EQ(tracks->Length(), static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(tracks->Item(static_cast<int>(i))->GetAttribute("Title"), values[i]);
        EXPECT_EQ(AttributeNames(tracks->Item(static_cast<int>(i))),
                  (std::vector<std::string>{"Title", "TrackId"}));
    }
}

TEST(XmlDocument, SaveReplacesTheFileAndFailsWithXmlException) {
    ScratchFolder dir;
    // The old content is not XML, so the Parse below succeeds only if none of it is left in the
    // file.
    auto file = FolderItem::FromPath(dir.Write("Catalog.xml", "old"));
    auto doc = Parse(kTwoTracks);
    doc->SaveXml(file);
    EXPECT_EQ(Parse(dir.Read("Catalog.xml"))->Xql("//Track")->Length(), 2);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Catalog.xml"});

    // Saving reports file errors as XmlException, unlike loading, which raises IOException for
    // them; a nil file raises NilObjectException in both.
    EXPECT_THROW(doc->SaveXml(FolderItem::FromPath(dir / "no such folder/Catalog.xml")),
                 XmlException);
    EXPECT_THROW(doc->SaveXml(FolderItem::FromPath(dir / "")), XmlException);  // a folder
    EXPECT_THROW(doc->SaveXml(Ref<FolderItem>()), NilObjectException);
}

// Makes writes beyond a size fail with EFBIG for the scope, as a full disk would half-way.
class FileSizeLimit {
public:
    // Both settings belong to the process, so any other file written during the scope is limited
    // too. Check Ok before relying on the limit.
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process; once it is ignored, the write fails with EFBIG
        // instead.
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // The limit is restored before the handler, so the signal is never back to its earlier
    // handling while the low limit still holds.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    bool Ok() const { return ok_; }

private:
    rlimit old_{};
    sighandler_t oldHandler_;
    bool ok_ = false;
};

TEST(XmlDocument, SaveThatFailsHalfWayLeavesTheOldFileWhole) {
    ScratchFolder dir;
    auto file = FolderItem::FromPath(dir / "Catalog.xml");
    Parse(kTwoTracks)->SaveXml(file);
    const std::string before = dir.Read("Catalog.xml");

    auto big = New<XmlDocument>();
    auto root = big->AppendChild(big->CreateElement("Catalog"));
    // Each Track takes more than 80 bytes, so 500 of them make over 40000, far beyond the limit of
    // 4096 set below.
    for (int i = 0; i < 500; ++i) AddTrack(big, root, i, "Rock");
    {
        FileSizeLimit limit(4096);
        // If the limit could not be set, the save would succeed and replace the file, so the test
        // stops here.
        ASSERT_TRUE(limit.Ok());
        try {
            big->SaveXml(file);
            ADD_FAILURE() << "no exception";
        } catch (const XmlException& e) {
            EXPECT_EQ(e.ErrorNumber(), EFBIG);
        }
    }
    // Comparing the whole text rules out a save that empties or overwrites the old file before the
    // new one is complete.
    EXPECT_EQ(dir.Read("Catalog.xml"), before);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Catalog.xml"});  // no temporary left
}

TEST(XmlDocument, ListsAndNodesOutliveTheDocumentTheyCameFrom) {
    // As the catalog does it: the owner's document is replaced while a list is still shown.
    Ref<XmlDocument> doc = Parse(kTwoTracks);
    auto searchNodes = doc->Xql("//Track");
    auto root = doc->DocumentElement();
    // This drops the test's only direct reference to the first document; its content now lives on
    // through searchNodes and root.
    doc = Parse("<Catalog><Track Title=\"Other\"/></Catalog>");

    ASSERT_EQ(searchNodes->Length(), 2);
    EXPECT_EQ(searchNodes->Item(1)->GetAttribute("Title"), "Two");
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(doc->Xql("//Track")->Length(), 1);

    // Reloading the same document object leaves earlier lists alone too.
    auto list = doc->Xql("//Track");
    doc->LoadXml(std::string(kTwoTracks));
    EXPECT_EQ(list->Item(0)->GetAttribute("Title"), "Other");

    // A node alone keeps its document's content alive, and its neighbours reachable.
    auto first = searchNodes->Item(0);
    // All other references are dropped here, so first alone has to hold the tree. The last check
    // goes up to Catalog and still finds both Tracks, not just the node that was kept.
    searchNodes = nullptr;
    root = nullptr;
    doc = nullptr;
    EXPECT_EQ(first->NextSibling()->GetAttribute("Title"), "Two");
    EXPECT_EQ(first->Parent()->Xql("Track")->Length(), 2);
}

TEST(XmlDocument, RemovedNodesRaiseAndTheRestOfAListStaysValid) {
    auto doc = Parse(
        "<Catalog><Track Genre=\"New\" Album=\"New 20\" TrackId=\"0\"><Note>a</Note></Track>"
        "<Track Genre=\"Rock\" TrackId=\"1\"/><Track Genre=\"New\" TrackId=\"2\"/></Catalog>");
    auto all = doc->Xql("//Track");
    auto imported = doc->Xql("//Track[@Genre='New']");
    auto note = doc->Xql("//Note")->Item(0);
    auto doomed = imported->Item(0);

    // The removal is made through the parent, while doomed, note and both lists still refer to the
    // removed part.
    doomed->Parent()->RemoveChild(doomed);
    EXPECT_THROW(doomed->GetAttribute("Album"), XmlException);
    EXPECT_THROW(doomed->Parent(), XmlException);
    EXPECT_THROW(note->TextContent(), XmlException);  // below the removed node
    // Lists do not close up after a removal: position 0 raises, and position 1 still gives the
    // node it gave before.
    EXPECT_THROW(all->Item(0), XmlException);
    EXPECT_THROW(imported->Item(0), XmlException);
    EXPECT_EQ(all->Item(1)->GetAttribute("TrackId"), "1");
    EXPECT_EQ(imported->Item(1)->GetAttribute("TrackId"), "2");

    // New nodes made after the removal are valid, whatever memory they reuse.
    auto root = doc->DocumentElement();
    for (int i = 0; i < 20; ++i) root->AppendChild(doc->CreateElement("Track"));
    auto fresh = doc->Xql("//Track");
    // Two Tracks were left after the removal and twenty were added.
    EXPECT_EQ(fresh->Length(), 22);
    for (int i = 0; i < fresh->Length(); ++i) EXPECT_NO_THROW(fresh->Item(i)->Name());
    // Asked again because a new node may now occupy the removed one's memory; the old list must
    // not come to show it.
    EXPECT_THROW(all->Item(0), XmlException);

    // Removing what is not a child.
    auto other = Parse(kTwoTracks);
    // The four cases are a child of another document, the node itself, a node already removed, and
    // nil.
    EXPECT_THROW(root->RemoveChild(other->DocumentElement()->FirstChild()), XmlException);
    EXPECT_THROW(root->RemoveChild(root), XmlException);
    EXPECT_THROW(root->RemoveChild(doomed), XmlException);
    EXPECT_THROW(root->RemoveChild(Ref<XmlNode>()), NilObjectException);
}

TEST(XmlDocument, AppendChildRefusesWhatWouldBreakTheDocument) {
    auto doc = Parse(kTwoTracks);
    auto root = doc->DocumentElement();
    auto other = Parse(kTwoTracks);

    // An element belongs to the document that created it, even before it is appended anywhere.
    EXPECT_THROW(root->AppendChild(other->CreateElement("Track")), XmlException);
    EXPECT_THROW(root->AppendChild(other->DocumentElement()), XmlException);
    // A document holds one root element, and doc already has Catalog.
    EXPECT_THROW(doc->AppendChild(doc->CreateElement("Second")), XmlException);
    // Putting the root under its own child would make a loop cut off from the document.
    EXPECT_THROW(root->FirstChild()->AppendChild(root), XmlException);  // into itself
    EXPECT_THROW(root->AppendChild(root), XmlException);
    EXPECT_THROW(root->AppendChild(doc), XmlException);
    EXPECT_THROW(doc->CreateElement(""), XmlException);
    EXPECT_THROW(doc->CreateElement("two words"), XmlException);
    EXPECT_THROW(doc->CreateElement("1st"), XmlException);
    EXPECT_THROW(root->SetAttribute("bad name", "x"), XmlException);
    EXPECT_THROW(root->SetAttribute("", "x"), XmlException);
    // Writing the document out and parsing it again shows that none of the refused calls left a
    // partial change behind.
    EXPECT_EQ(Parse(doc->ToString())->Xql("//Track")->Length(), 2);  // still well-formed

    // A node of the document moves to the end.
    root->AppendChild(root->FirstChild());
    EXPECT_EQ(root->FirstChild()->GetAttribute("TrackId"), "1");
    EXPECT_EQ(root->LastChild()->GetAttribute("TrackId"), "0");
}

TEST(XmlDocument, DetachedElementsJoinTheDocumentWithTheirHandles) {
    auto doc = Parse("<Catalog/>");
    auto album = doc->CreateElement("Album");
    auto track = album->AppendChild(doc->CreateElement("Track"));
    track->SetAttribute("Title", "Inside");
    EXPECT_TRUE(album->Parent().IsNil());
    // A path starting with // searches the tree its node stands in. The loose Album is a tree of
    // its own, so the element and the document do not see each other's nodes.
    EXPECT_EQ(album->Xql("//Track")->Length(), 1);  // its own tree only
    EXPECT_EQ(doc->Xql("//Track")->Length(), 0);
    auto early = album->Xql("Track");

    auto appended = doc->DocumentElement()->AppendChild(album);
    // The handle returned equals the one passed in, so either can be used afterwards.
    EXPECT_EQ(appended, album);
    EXPECT_EQ(album->Parent()->Name(), "Catalog");
    // The handle taken before now edits the document's node.
    track->SetAttribute("Genre", "Rock");
    EXPECT_EQ(doc->Xql("//Track[@Genre='Rock']")->Item(0)->GetAttribute("Title"), "Inside");
    EXPECT_EQ(track->Parent()->Name(), "Album");
    // A list of the loose element's tree refers to nothing any more.
    EXPECT_THROW(early->Item(0), XmlException);

    // An element taken out of a loose tree leaves the rest of it behind.
    auto box = doc->CreateElement("Box");
    auto a = box->AppendChild(doc->CreateElement("A"));
    auto b = box->AppendChild(doc->CreateElement("B"));
    // Only B moves. Box was never appended, so A stays in the loose tree, still usable through its
    // handle but not found from the document.
    doc->DocumentElement()->AppendChild(b);
    EXPECT_EQ(box->ChildCount(), 1);
    EXPECT_EQ(a->Name(), "A");
    EXPECT_EQ(b->Parent()->Name(), "Catalog");
    EXPECT_EQ(doc->Xql("//A")->Length(), 0);
    EXPECT_EQ(doc->Xql("/Catalog/B")->Length(), 1);
}

TEST(XmlDocument, NamesValuesAndText) {
    auto doc = Parse("<a>x<b k=\"v\">y</b><![CDATA[<z>]]></a>");
    auto a = doc->DocumentElement();
    EXPECT_EQ(doc->Name(), "#document");
    EXPECT_EQ(a->Name(), "a");
    // The text of all levels is joined in document order: "x", then "y" from inside b, then the
    // CDATA content taken literally as "<z>".
    EXPECT_EQ(a->TextContent(), "xy<z>");
    // An element has no value of its own; its text belongs to the child nodes, as the "x" of the
    // first child shows.
    EXPECT_EQ(a->Value(), "");
    EXPECT_EQ(a->ChildCount(), 3);
    EXPECT_EQ(a->FirstChild()->Name(), "#text");
    EXPECT_EQ(a->FirstChild()->Value(), "x");
    EXPECT_EQ(a->LastChild()->Name(), "#cdata-section");
    EXPECT_EQ(a->LastChild()->PreviousSibling()->GetAttribute("k"), "v");
    EXPECT_TRUE(a->NextSibling().IsNil());
    // Only elements carry attributes, so setting one on a text node raises rather than being
    // ignored.
    EXPECT_THROW(a->FirstChild()->SetAttribute("k", "v"), XmlException);
    EXPECT_EQ(a->Xql("b")->Item(0)->ToString(), "<b k=\"v\">y</b>");
}

}  // namespace
