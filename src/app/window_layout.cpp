// Window layout in twips: the launcher's placement and the resize steps of the two game windows.
#include "app/window_layout.h"

#include <cmath>

namespace prismvale {

Point launcherPosition(double screenWidth, double screenHeight, double outerWidth, double outerHeight)
{
    // Halves stay unrounded: a screen of 15360 x 11520 and a window of 5310 x 4005 give (5005,
    // 3737.5).
    return {(screenWidth - outerWidth) / 2 - 20, (screenHeight - outerHeight) / 2 - 20};
}

void resizeForm1(RideLayout& layout, double W, double H)
{
    layout.Picture1.left = (W - layout.Picture1.width) / 2 - 20;
    layout.Picture1.top = (H - layout.Picture1.height) / 2 - 20;
    layout.Line3.x2 = W;
    // Needs the board's new left edge. 3600 and 4680 are the design offsets from the board, 4680 -
    // 1080 and 5760 - 1080.
    layout.Label2.left = layout.Picture1.left + 3600;
    layout.Label1.left = layout.Picture1.left + 4680;
}

void resizeFrmblocks(BlocksLayout& layout, double W, double H)
{
    Box& board = layout.Picture1;
    board.left = (W - board.width - 3800) / 2;
    board.top = (H - board.height - 750) / 2;
    // Read only after the board has moved, since the panel hangs on its new place: W = 9000 gives
    // PL = 372.5 and Label3.left = 5027.5.
    const double PL = board.left;
    const double PT = board.top;
    const double PW = board.width;
    layout.Label3.left = PL + PW + 200;
    layout.Label3.top = PT + 720;
    layout.Label2.left = layout.Label3.left + 1800;
    layout.Label2.top = layout.Label3.top;
    layout.Image4.top = PT + 3120;
    layout.Image4.left = PL + 4540;
    layout.Label4.top = layout.Image4.top;
    layout.Label4.left = layout.Image4.left + 400;
    layout.Frame3.top = PT + 3700;
    layout.Frame3.left = PL + 4700;
}

void placeOptionsFrame(BlocksLayout& layout)
{
    layout.Frame3.left = layout.Picture1.left + 4750;
}

int toPixels(double twips)
{
    // Halves round away from zero, also for negative places: 7.5 twips give 1 pixel, -7.5 give -1.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

}  // namespace prismvale
