// The spinning CD's turn and frame geometry against the worked table for a 300 x 300 face.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/CdFrameGeometry.h"
#include "controls/CdTurn.h"

namespace {

using namespace controls;

struct Row {
    int frameCount;
    double angle;
    int diameter, band, left;
    double leftHeight, rightHeight;
};

TEST(CdFrameGeometry, WorkedTableFor300Face) {
    const Row rows[] = {
        {0, 0, 300, 300, 0, 300, 300},
        {2, 0.034889, 299, 299, 0, 301.570, 298.430},
        {30, 0.523333, 259, 259, 20, 322.490, 277.510},
        {88, 1.535111, 10, 10, 145, 344.971, 255.029},
        {90, 1.57, 0, 1, 149, 345.000, 255.000},
        {92, 1.604889, 10, 10, 145, 255.024, 344.976},
        {180, 3.14, 299, 299, 0, 299.857, 300.143},
        {270, 4.71, 0, 1, 149, 345.000, 255.000},
        {360, 6.28, 299, 299, 0, 299.857, 300.143},
    };
    const double p = PerspectiveFactor(150);
    EXPECT_DOUBLE_EQ(p, 0.3);
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << r.frameCount);
        double angle = TurnAngle(r.frameCount);
        EXPECT_NEAR(angle, r.angle, 5e-7);
        auto band = FrameBandFor(300, 300, angle, p);
        ASSERT_TRUE(band);
        EXPECT_EQ(band->diameter, r.diameter);
        EXPECT_EQ(band->width, r.band);
        EXPECT_EQ(band->left, r.left);
        EXPECT_EQ(band->depth, 345);
        // The band's edges: pos 0 at column 0 and pos W at column I.
        EXPECT_EQ(ColumnFacePosition(0, 300, band->width), 0);
        EXPECT_EQ(ColumnFacePosition(band->width, 300, band->width), 300);
        EXPECT_NEAR(GetSizeOfPoint(300, 0, 300, angle, p), r.leftHeight, 5e-4);
        EXPECT_NEAR(GetSizeOfPoint(300, 300, 300, angle, p), r.rightHeight, 5e-4);
        // The middle of the face keeps its own height.
        EXPECT_NEAR(GetSizeOfPoint(300, 150, 300, angle, p), 300, 1e-9);
    }
}

TEST(CdFrameGeometry, ComparisonsAreStrict) {
    // At exactly 3.14 and 1.57 the angle is not shifted: frame 180 tilts the other way than
    // a shifted angle would, and frame 90 has its tall edge at the left.
    EXPECT_EQ(TurnAngle(180), 3.14);
    EXPECT_EQ(TurnAngle(90), 1.57);
    EXPECT_LT(GetSizeOfPoint(300, 0, 300, 3.14, 0.3), 300);
    EXPECT_GT(GetSizeOfPoint(300, 0, 300, 1.57, 0.3), 344.99);
    // Just past 1.57 the right edge is the tall one.
    EXPECT_LT(GetSizeOfPoint(300, 0, 300, std::nextafter(1.57, 2.0), 0.3), 255.01);
}

TEST(CdFrameGeometry, DepthAndPerspective) {
    EXPECT_EQ(GetDepth(300, 0.3), 345);
    EXPECT_EQ(GetDepth(600, 0.3), 690);
    EXPECT_EQ(GetDepth(300, 0), 300);
    EXPECT_EQ(GetDepth(300, -0.3), 255);
    // Perspective 0: every column keeps the face's height.
    EXPECT_DOUBLE_EQ(GetSizeOfPoint(300, 0, 300, 0.5, 0), 300);
    // A negative perspective makes the right edge the tall one in the first quarter.
    EXPECT_GT(GetSizeOfPoint(300, 300, 300, 0.5, -0.3), 300);
    EXPECT_LT(GetSizeOfPoint(300, 0, 300, 0.5, -0.3), 300);
}

TEST(CdFrameGeometry, ExtremePerspectiveGivesNoFrame) {
    // -996 still leaves one row; -997 and below leave none.
    auto thin = FrameBandFor(300, 300, 0, PerspectiveFactor(-996));
    ASSERT_TRUE(thin);
    EXPECT_EQ(thin->depth, 1);
    EXPECT_FALSE(FrameBandFor(300, 300, 0, PerspectiveFactor(-997)));
    EXPECT_FALSE(FrameBandFor(300, 300, 0, PerspectiveFactor(-1000)));
    EXPECT_FALSE(FrameBandFor(300, 300, 0, PerspectiveFactor(-2000000000)));
    // Too tall for a picture.
    EXPECT_FALSE(FrameBandFor(300, 300, 0, PerspectiveFactor(2000000000)));
    EXPECT_FALSE(FrameBandFor(300, 300, 0, std::nan("")));
    EXPECT_TRUE(FrameBandFor(300, 300, 0, PerspectiveFactor(108000)));  // 32700 rows
}

TEST(CdTurn, FrameCountsAndFaceSwaps) {
    int fc = 0, frames = 0, toBack = 0, toFront = 0;
    bool saw360 = false;
    // One whole turn from a new control: 2, 4, ..., 360, 0.
    do {
        fc = NextFrameCount(fc);
        ++frames;
        saw360 = saw360 || fc == 360;
        if (FaceSwapAt(fc) == FaceSwap::ToBack) {
            ++toBack;
            EXPECT_EQ(fc, 90);
        }
        if (FaceSwapAt(fc) == FaceSwap::ToFront) {
            ++toFront;
            EXPECT_EQ(fc, 270);
        }
    } while (fc != 0);
    EXPECT_EQ(frames, 181);
    EXPECT_TRUE(saw360);
    EXPECT_EQ(toBack, 1);
    EXPECT_EQ(toFront, 1);
    EXPECT_EQ(NextFrameCount(358), 360);
    EXPECT_EQ(NextFrameCount(360), 0);
    EXPECT_EQ(NextFrameCount(361), 0);
    EXPECT_EQ(FaceSwapAt(89), FaceSwap::None);
}

}  // namespace
