// Window layout in twips: the launcher's placement and the resize steps of the two game windows.
#pragma once

namespace prismvale {

inline constexpr double TwipsPerPixel = 15.0;

/* A control's place in twips, relative to its window's client area. */
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

/* A straight line from (x1, y1) to (x2, y2). */
struct Line {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    friend bool operator==(const Line&, const Line&) = default;
};

/* A screen point in twips. */
struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

/* The launcher Form3: a borderless window whose client area is the whole window. */
inline constexpr double LauncherWidth = 5310;
inline constexpr double LauncherHeight = 4005;

/* The launcher's start-up placement: centred on the screen from its outer size, then 20 twips up
   and to the left. Not rounded. */
Point launcherPosition(double screenWidth, double screenHeight, double outerWidth, double outerHeight);

/* The controls of the Vuz Ezer window Form1 that its resize step moves, at their design places. */
struct RideLayout {
    Box Picture1{1080, 600, 10215, 7455};
    Line Line3{0, 0, 11880, 0};
    Box Label2{4680, 120, 975, 375};
    Box Label1{5760, 120, 2775, 375};
    friend bool operator==(const RideLayout&, const RideLayout&) = default;
};

/* The controls of the Blocks window Frmblocks that its resize step moves, at their design places. */
struct BlocksLayout {
    Box Picture1{480, 120, 4455, 6855};
    Box Label3{4800, 840, 2175, 495};
    Box Label2{6600, 840, 2295, 495};
    Box Image4{5040, 3240, 480, 480};
    Box Label4{5640, 3240, 1815, 495};
    Box Frame3{5400, 3840, 2895, 2535};
    friend bool operator==(const BlocksLayout&, const BlocksLayout&) = default;
};

/* Client areas of the two game windows at their design size. */
inline constexpr double RideClientWidth = 11880;
inline constexpr double RideClientHeight = 8160;
inline constexpr double BlocksClientWidth = 8910;
inline constexpr double BlocksClientHeight = 7500;

/* The resize step of Form1 for an outer window size of W x H twips (border, title bar and menu bar
   included): the board is centred on that size, shifted 20 twips up and left, and the score labels
   follow it sideways. Any size is fine; a small window gives negative places. */
void resizeForm1(RideLayout& layout, double W, double H);

/* The resize step of Frmblocks: the board and a side panel 3800 twips wide are centred together,
   and the panel's controls keep their offsets from the board. The options frame is placed whether
   it is shown or not. */
void resizeFrmblocks(BlocksLayout& layout, double W, double H);

/* The "Options" menu command of Frmblocks places the options frame 4750 twips right of the board's
   left edge (the resize step uses 4700); its top stays. */
void placeOptionsFrame(BlocksLayout& layout);

/* Pixels of a length in twips, to the nearest pixel. */
int toPixels(double twips);

}  // namespace prismvale
