// Window layout: the launcher's placement and the two resize steps in twips.
#include "app/window_layout.h"

#include <gtest/gtest.h>

using namespace prismvale;

namespace {

// Borders of 60 twips left, right and bottom, and 630 of title bar and menu bar.
TEST(ResizeStep, Form1WorkedExample)
{
    // The expected left is (12000 - 120 - 10215) / 2 + 40 = 872.5 and the top (8850 - 690 - 7455)
    // / 2 + 325 = 677.5. The labels stand 3600 and 4680 right of that left edge. Halves are exact
    // in a double, so plain equality works.
    RideLayout layout;
    resizeForm1(layout, 12000, 8850);
    EXPECT_EQ(layout.Picture1, (Box{872.5, 677.5, 10215, 7455}));
    EXPECT_EQ(layout.Line3, (Line{0, 0, 12000, 0}));
    EXPECT_EQ(layout.Label2, (Box{4472.5, 120, 975, 375}));
    EXPECT_EQ(layout.Label1, (Box{5552.5, 120, 2775, 375}));
}

TEST(ResizeStep, FrmblocksWorkedExample)
{
    // Here the left is (9030 - 120 - 4455) / 2 - 1840 = 387.5 and the top (8190 - 690 - 6855) / 2
    // - 30 = 292.5. The other controls keep fixed distances from that corner, such as 4700 and
    // 3700 for Frame3.
    BlocksLayout layout;
    resizeFrmblocks(layout, 9030, 8190);
    EXPECT_EQ(layout.Picture1, (Box{387.5, 292.5, 4455, 6855}));
    EXPECT_EQ(layout.Label3, (Box{5042.5, 1012.5, 2175, 495}));
    EXPECT_EQ(layout.Label2, (Box{6842.5, 1012.5, 2295, 495}));
    EXPECT_EQ(layout.Image4, (Box{4927.5, 3412.5, 480, 480}));
    EXPECT_EQ(layout.Label4, (Box{5327.5, 3412.5, 1815, 495}));
    EXPECT_EQ(layout.Frame3, (Box{5087.5, 3992.5, 2895, 2535}));
}

TEST(ResizeStep, MaximisedAndTinyWindows)
{
    struct Case {
        double W, H;
        double rideLeft, rideTop, blocksLeft, blocksTop;
    };
    // A 1920 x 1080 screen maximised with 8-pixel borders, a minimised-size window, no size at all.
    const Case cases[] = {
        {29040, 16440, 9392.5, 4472.5, 10392.5, 4417.5},
        {2400, 465, -3927.5, -3515, -2927.5, -3570},
        {0, 0, -5127.5, -3747.5, -4127.5, -3802.5},
    };
    // Positions are not clamped: a window smaller than the picture gives negative ones, and the
    // distances between controls still hold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        RideLayout ride;
        resizeForm1(ride, c.W, c.H);
        EXPECT_EQ(ride.Picture1.left, c.rideLeft);
        EXPECT_EQ(ride.Picture1.top, c.rideTop);
        EXPECT_EQ(ride.Label1.left - ride.Picture1.left, 4680);
        EXPECT_EQ(ride.Line3.x2, c.W);
        EXPECT_EQ(ride.Label2.top, 120) << "the labels only follow sideways";

        BlocksLayout blocks;
        resizeFrmblocks(blocks, c.W, c.H);
        EXPECT_EQ(blocks.Picture1.left, c.blocksLeft);
        EXPECT_EQ(blocks.Picture1.top, c.blocksTop);
        EXPECT_EQ(blocks.Label4.left - blocks.Picture1.left, 4940);
        EXPECT_EQ(blocks.Frame3.top - blocks.Picture1.top, 3700);
    }
}

// Places must follow from the window size alone. A step that added to the old positions would
// drift with each resize.
TEST(ResizeStep, RunTwiceGivesTheSamePlaces)
{
    RideLayout ride;
    resizeForm1(ride, 15000, 9000);
    RideLayout again = ride;
    resizeForm1(again, 15000, 9000);
    EXPECT_EQ(again, ride);
}

TEST(OptionsFrame, MenuPlacesIt4750RightOfTheBoardAndAResizeMovesItTo4700)
{
    BlocksLayout layout;
    resizeFrmblocks(layout, 9030, 8190);
    // Runs after a resize because the expected left builds on the board's 387.5.
    placeOptionsFrame(layout);
    EXPECT_EQ(layout.Frame3.left, 387.5 + 4750);
    EXPECT_EQ(layout.Frame3.top, 3992.5) << "the menu command leaves the top alone";
    resizeFrmblocks(layout, 9030, 8190);
    EXPECT_EQ(layout.Frame3.left, 387.5 + 4700);
}

TEST(Launcher, CentredThen20TwipsUpAndLeftUnrounded)
{
    // Both results fit a launcher of 5310 by 4005 twips: (19200 - 5310) / 2 - 20 = 6925. On a
    // screen smaller than that the position goes negative.
    EXPECT_EQ(launcherPosition(19200, 12000, LauncherWidth, LauncherHeight), (Point{6925, 3977.5}));
    EXPECT_EQ(launcherPosition(4000, 3000, LauncherWidth, LauncherHeight), (Point{-675, -522.5}));
}

TEST(Pixels, NearestPixelBothSigns)
{
    // A pixel is 15 twips. -3927.5 / 15 is about -261.8 and must give -262, where truncation would
    // give -261. Exact halves, such as 7.5 twips, round away from zero.
    EXPECT_EQ(toPixels(872.5), 58);
    EXPECT_EQ(toPixels(-3927.5), -262);
    EXPECT_EQ(toPixels(7.5), 1);
    EXPECT_EQ(toPixels(-7.5), -1);
}

}  // namespace
