/*
 * Checks the helpers that prepare dialog text, file filters and video frames, all on plain values
 * without a window or a scripted dialog. Message splitting and frame fitting depend on their
 * arguments alone. File types also depend on a registry that converting a type to a string fills
 * and filter lookup reads, so those tests share a fixture that empties it around each one.
 */
#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/ui/FileType.h"
#include "platform/ui/MessageText.h"
#include "platform/ui/VideoFit.h"

using namespace platform;

namespace {

TEST(MessageText, FirstLineIsTheHeading) {
    struct Case {
        const char* text;
        const char* heading;
        const char* explanation;
    };
    const Case cases[] = {
        {"Music catalog not found\n\nScan your music files to create a new catalog",
         "Music catalog not found", "Scan your music files to create a new catalog"},
        {"One line only", "One line only", ""},
        {"Head\nline 1\n\nline 3", "Head", "line 1\n\nline 3"},
        {"Head\n\n", "Head", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        MessageText m = SplitMessageText(c.text);
        EXPECT_EQ(m.heading, c.heading);
        EXPECT_EQ(m.explanation, c.explanation);
    }
}

class FileTypeTest : public ::testing::Test {
  protected:
    void SetUp() override { ClearRegisteredFileTypes(); }
    void TearDown() override { ClearRegisteredFileTypes(); }

    static Ref<FileType> Make(const char* name, const char* ext) {
        Ref<FileType> t = New<FileType>();
        t->SetName(name);
        t->SetExtensions(ext);
        return t;
    }
};

TEST_F(FileTypeTest, TheStringFormRegistersTheTypeForFilters) {
    Ref<FileType> text = Make("text/plain", ".txt");
    Ref<FileType> png = Make("image/png", ".png");
    EXPECT_TRUE(ResolveFilter("text/plain").empty());  // not yet converted
    EXPECT_EQ(text->ToString(), "text/plain");
    // The implicit conversion must register the type just as ToString does. Nothing else converts
    // png, so finding it in the filter below depends on this line.
    std::string s = *png;
    EXPECT_EQ(s, "image/png");

    auto one = ResolveFilter("text/plain");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].patterns, std::vector<std::string>{"*.txt"});
    // The result follows the order of the filter string, not that of registration: text was
    // registered first but comes second. The unknown name is left out without an error.
    auto both = ResolveFilter("image/png;text/plain;unknown/type");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].name, "image/png");
    EXPECT_EQ(both[0].patterns, std::vector<std::string>{"*.png"});
    EXPECT_TRUE(ResolveFilter("").empty());
}

TEST_F(FileTypeTest, SeveralExtensions) {
    // Semicolon and comma both separate, blanks are trimmed and a missing dot is supplied. Letter
    // case is kept, so ".jpg" and ".JPG" stay two patterns.
    Ref<FileType> t = Make("image/jpeg", ".jpg; jpeg,.JPG");
    EXPECT_EQ(t->Patterns(), (std::vector<std::string>{"*.jpg", "*.jpeg", "*.JPG"}));
    EXPECT_TRUE(Make("none", "").Get().Patterns().empty());
}

TEST(VideoFit, FramesFitCentredWithTheirAspect) {
    // The smaller scale wins: 582 / 1920 is 0.303125 against 380 / 1080, about 0.352. The height
    // is then 1080 * 0.303125 = 327.375, and the rest is split above and below.
    FitRect wide = AspectFit(1920, 1080, 582, 380);  // letterboxed
    EXPECT_DOUBLE_EQ(wide.width, 582);
    EXPECT_NEAR(wide.height, 327.375, 1e-9);
    EXPECT_NEAR(wide.y, (380 - 327.375) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(wide.x, 0);
    // Here the height decides: 300 / 200 is 1.5, so the width is 150 and 75 remains on each side.
    FitRect tall = AspectFit(100, 200, 300, 300);  // pillarboxed
    EXPECT_DOUBLE_EQ(tall.width, 150);
    EXPECT_DOUBLE_EQ(tall.x, 75);
    // A frame without a size has no aspect to keep and gives an empty rectangle.
    FitRect none = AspectFit(0, 0, 300, 300);
    EXPECT_EQ(none.width, 0);
}

}  // namespace
