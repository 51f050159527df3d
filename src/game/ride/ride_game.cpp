// Vuz Ezer: the rules of the Form1 window, its board, score and controls, as plain data and handlers.
#include "game/ride/ride_game.h"

#include "media/music.h"

namespace prismvale::ride {

namespace {

constexpr std::array<std::string_view, ColourCount + 1> PictureFiles = {
    "",           "White.bmp", "Black.bmp",  "Brown.bmp",  "Blue.bmp",
    "Red.bmp",    "Yellow.bmp", "Green.bmp", "Purple.bmp", "Blugreen.bmp",
};

constexpr int MusicPeriod = 81; /* ticks of Timer2 between two starts of the tune */

}  // namespace

std::string_view pictureFile(int code)
{
    return code >= 1 && code <= ColourCount ? PictureFiles[static_cast<std::size_t>(code)] : std::string_view();
}

RideGame::RideGame(GameSettings& settings, const Services& services)
    : settings_(settings), services_(services), MMControl1(services.audio.createMidiPlayer())
{
}

void RideGame::Form_Load()
{
    settings_.cursorStyle = 1;
    BackColor = {240, 140, 40};
    settings_.backgroundPicture = 1;
    init();
}

void RideGame::Form_Unload()
{
    MMControl1->close();
}

void RideGame::Command1_Click()
{
    init();
}

void RideGame::init()
{
    Ridescore = 0;
    Columnlimit = 24;
    Label3Visible = false;
    if (settings_.colorCount == 0)
        settings_.colorCount = 9;
    List3.clear();
    List4.clear();
    services_.random.reseed();
    dealtPictures_.fill(NoPicture);
    for (int i = 0; i < CellCount; ++i) {
        board.present[i] = true;
        Image1[i].visible = true;
        const int code = randomColour(services_.random, settings_.colorCount);
        Image1[i].picture = cellPicture(code);
        board.Ridecells[i] = static_cast<std::int16_t>(code);
    }
    Label1 = std::to_string(Ridescore);
    settings_.musicTicks = 0;
    if (settings_.musicOn)
        Playmusic();
    Command2Visible = false;
}

PictureId RideGame::cellPicture(int code)
{
    PictureId& picture = dealtPictures_.at(static_cast<std::size_t>(code));
    if (picture == NoPicture) {
        picture = services_.pictures.load(pictureFile(code));
        if (picture == NoPicture)
            services_.process.fatalError("The picture file \"" + dataPath(services_.files.folder(), pictureFile(code))
                                         + "\" cannot be loaded.\nPrismvale has to end.");
    }
    return picture;
}

void RideGame::Playmusic()
{
    media::startMusic(*MMControl1, services_.files.folder(), settings_.musicOn);
}

void RideGame::Timer2_Timer()
{
    ++settings_.musicTicks;
    if (settings_.musicTicks >= MusicPeriod) {
        settings_.musicTicks = 0;
        if (settings_.musicOn)
            Playmusic();
    }
}

}  // namespace prismvale::ride
