// Blocks: the rules of the Frmblocks window, its board, score, options panel and timers, as plain data and handlers.
#include "game/blocks/blocks_game.h"

#include "media/music.h"

#include <array>
#include <exception>

namespace prismvale::blocks {

namespace {

constexpr std::array<std::string_view, ColourCount + 1> PictureFiles = {
    "", "\\Blackb.bmp", "\\Blueb.bmp", "\\Pinkb.bmp", "\\Yellowb.bmp", "\\Orangeb.bmp", "\\Greenb.bmp", "\\Redb.bmp",
};

constexpr std::string_view MoveSound = "\\One3.wav";
constexpr std::string_view RemovalSound = "\\One4.wav";

/* First and last cell of the rows a new game fills (rows 3 to 11). */
constexpr int FirstFilled = 24;
constexpr int LastFilled = 95;

/* Runs one statement of a procedure that carries on past a failing statement: the failure is
   passed over without a word. Ending the program is no failure and passes through. */
template <typename Statement>
void carryOn(Statement statement)
{
    try {
        statement();
    } catch (const std::exception&) {
    }
}

}  // namespace

std::string_view pictureFile(int code)
{
    return code >= 1 && code <= ColourCount ? PictureFiles[static_cast<std::size_t>(code)] : std::string_view();
}

BlocksGame::BlocksGame(GameSettings& settings, const Services& services, scores::ScoreLists& lists,
                       std::function<void()> closeWindow)
    : settings_(settings),
      services_(services),
      lists_(lists),
      closeWindow_(std::move(closeWindow)),
      MMControl1(services.audio.createMidiPlayer())
{
    MMControl1->onStartFailed([this] { MMControl1_StartFailed(); });
    List1.reserve(CellCount);
    List2.reserve(CellCount);
}

void BlocksGame::Form_Load()
{
    settings_.musicOnB = true;
    settings_.soundOnB = true;
    init();
}

void BlocksGame::Form_Unload()
{
    MMControl1.reset();
}

void BlocksGame::Command1_Click()
{
    init();
}

void BlocksGame::init()
{
    // A new game is never paused.
    resumeGame();
    Timer1.stop();
    Timer2.stop();
    Blockscore = 0;
    Label2 = std::to_string(Blockscore);
    settings_.musicTicks = 0;
    Image1.fill(NoPicture);
    Busy = false;
    List1.clear();
    for (int i = 0; i < FirstFilled; ++i)
        cells[static_cast<std::size_t>(i)] = 0;
    for (int i = LastFilled + 1; i < CellCount; ++i)
        cells[static_cast<std::size_t>(i)] = 0;
    Timer2.interval = FirstGrowthInterval;
    carryOn([&] { services_.random.reseed(); });
    for (int i = FirstFilled; i <= LastFilled; ++i)
        carryOn([&] { placeBlock(i, randomColour(services_.random, ColourCount)); });
    if (settings_.musicOnB) {
        carryOn([&] { PlaymusicB(); });
        afterFailure_.timer4 = false;
        settings_.musicTicks = 0;
        Timer4.start();
    }
    // Tested again: a start that just failed has turned the switch off.
    if (!settings_.musicOnB) {
        settings_.musicTicks = 0;
        Timer4.stop();
    }
}

void BlocksGame::placeBlock(int i, int code)
{
    const PictureId picture = services_.pictures.load(pictureFile(code));
    if (picture != NoPicture)
        Image1[static_cast<std::size_t>(i)] = picture;
    cells[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(code);
}

void BlocksGame::Picture1_KeyDown(int keyCode)
{
    // Pausing also works while a line waits for its removal, which then comes on time in play.
    if (keyCode == KeyP || keyCode == KeyPause) {
        if (Paused)
            resumeGame();
        else
            pauseGame();
        return;
    }
    if (Busy || Paused)
        return;
    if (keyCode == KeyUp)
        Moveup();
    else if (keyCode == KeyDown)
        Movedown();
    else if (keyCode == KeySpace)
        Rotateline();
    if (keyCode == KeyLeft) {
        --Playcolumn;
        // A step that arrives in column 0 is silent, as is a press against either edge.
        if (settings_.soundOnB && Playcolumn > 0)
            moveSound();
    }
    if (keyCode == KeyRight) {
        ++Playcolumn;
        if (settings_.soundOnB && Playcolumn < BoardColumns)
            moveSound();
    }
    if (Playcolumn <= 0)
        Playcolumn = 0;
    else if (Playcolumn > BoardColumns - 1)
        Playcolumn = BoardColumns - 1;
    Image2Left = selectorLeft(Playcolumn);
}

void BlocksGame::moveSound()
{
    media::Playsound(services_.audio, services_.files.dataFolder(), MoveSound);
}

void BlocksGame::Moveup()
{
    pushUp(cells, Image1, Playcolumn);
    Control();
}

void BlocksGame::Movedown()
{
    pushDown(cells, Image1, Playcolumn);
    Control();
}

void BlocksGame::Rotateline()
{
    rotatePlayline(cells, Image1);
    Control();
}

void BlocksGame::Control()
{
    freeCells(cells, List2);
    const int windows = findLines(cells, List1);
    if (windows > 0) {
        Busy = true;
        Blockscore = addLinePoints(Blockscore, windows);
    }
    if (List1.size() > 2)
        Timer1.start();
    Timer2.interval = growthInterval(Blockscore, Timer2.interval);
}

void BlocksGame::Timer1_Timer()
{
    Movecolor();
}

void BlocksGame::Movecolor()
{
    dropColumns(cells, Image1, List1);
    List1.clear();
    carryOn([&] { services_.random.reseed(); });
    for (int i = PlaylineFirst; i <= PlaylineLast; ++i) {
        if (cells[static_cast<std::size_t>(i)] == 0)
            carryOn([&] { placeBlock(i, randomColour(services_.random, RefillColourCount)); });
    }
    if (settings_.soundOnB)
        carryOn([&] { media::Playsound(services_.audio, services_.files.dataFolder(), RemovalSound); });
    Busy = false;
    freeCells(cells, List2);
    Timer2.start();
    // Stopped, then started again by the check when it finds the next line of a chain: the next
    // removal comes a whole delay after this check, however long this step's sound took.
    Timer1.stop();
    Control();
    Label2 = std::to_string(Blockscore);
}

void BlocksGame::Timer2_Timer()
{
    if (List2.size() <= 1) {
        carryOn([&] { Gameend(); });
        return;
    }
    int k = -1;
    carryOn([&] {
        const auto count = static_cast<double>(List2.size());
        auto j = static_cast<std::size_t>(services_.random.next() * count);
        k = List2.at(j);
    });
    if (k >= 0 && canGrow(cells, k))
        carryOn([&] { placeBlock(k, randomColour(services_.random, ColourCount)); });
    freeCells(cells, List2);
}

void BlocksGame::Gameend()
{
    Timer1.stop();
    Timer2.stop();
    scores::AddToScoreFileB(Blockscore, services_, lists_, [this] { init(); }, closeWindow_);
}

void BlocksGame::Timer4_Timer()
{
    ++settings_.musicTicks;
    if (settings_.musicTicks >= MusicPeriod) {
        settings_.musicTicks = 0;
        Timer4.stop();
        // The selected button decides here, not the switch.
        if (Option1Selected == 0)
            carryOn([&] { PlaymusicB(); });
    }
}

void BlocksGame::PlaymusicB()
{
    if (!MMControl1)
        return;
    afterFailure_ = {false, Timer4.enabled};
    media::PlaymusicB(*MMControl1, services_.files.dataFolder(), settings_.musicOnB, Timer4);
    // Started while the game is paused ("OK" of the options panel): held until the game goes on.
    if (Paused)
        MMControl1->pause();
}

void BlocksGame::pauseGame()
{
    if (Paused)
        return;
    Paused = true;
    if (MMControl1)
        MMControl1->pause();
}

void BlocksGame::resumeGame()
{
    if (!Paused)
        return;
    Paused = false;
    if (MMControl1)
        MMControl1->resume();
}

void BlocksGame::Picture1_MouseDown()
{
    resumeGame();
}

void BlocksGame::MMControl1_StartFailed()
{
    if (!MMControl1)
        return;
    settings_.musicOnB = afterFailure_.musicOnB;
    MMControl1->close();
    if (afterFailure_.timer4)
        Timer4.start();
    else
        Timer4.stop();
}

void BlocksGame::Option1_Click(int index)
{
    if (index != 0 && index != 1)
        return;
    Option1Selected = index;
    settings_.musicOnB = index == 0;
    settings_.musicTicks = 0;
    if (index == 0)
        Timer4.start();
    else
        Timer4.stop();
    // A start that fails late must not undo this click.
    afterFailure_ = {index == 0, index == 0};
}

void BlocksGame::Option2_Click(int index)
{
    if (index != 0 && index != 1)
        return;
    Option2Selected = index;
    settings_.soundOnB = Option2Selected == 0;
}

void BlocksGame::Command2_Click()
{
    Frame3Visible = false;
    if (Option1Selected == 0)
        PlaymusicB();
    else if (MMControl1)
        MMControl1->close();
}

void BlocksGame::Command3_Click()
{
    Frame3Visible = false;
}

void BlocksGame::showOptionsPanel()
{
    Frame3Visible = true;
}

}  // namespace prismvale::blocks
