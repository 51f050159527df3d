// The Blocks window's rules: new game, keys, match check and removal, growth, game end, options panel and music.
#include "blocks_fixtures.h"
#include "fakes.h"
#include "game/blocks/blocks_game.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>

namespace prismvale::blocks {
namespace {

using namespace fixtures;
using prismvale::testing::FakeScoreLists;
using prismvale::testing::FakeServices;
using prismvale::testing::ProgramEnded;

// The sound the tests expect when Left or Right changes the selected column. It stands apart from
// the removal sound so that a log of both also shows their order.
const std::string MoveSound = "/prismvale/One3.wav";
const std::string RemovalSound = "/prismvale/One4.wav";

/* Rows 3 to 11 of a new game's board, the Playline in the middle. */
const std::vector<std::string> StartRows = {
    "12345671", "23456712", "34567123", "45671234", "11234567", "56712345", "67123456", "71234567", "12345671",
};

/* The draws that make a new game deal `rows` (rows 3 to 11). */
std::vector<double> dealOf(const std::vector<std::string>& rows)
{
    // Each draw aims at the middle of its colour's share of 0 to 1: code 1 gives 0.5 / 7, about
    // 0.071, and code 7 gives 6.5 / 7, about 0.929. Rounding therefore cannot tip a cell into the
    // neighbouring colour. Nine rows of 8 cells make 72 draws, in reading order.
    std::vector<double> draws;
    for (const std::string& row : rows)
        for (const char c : row)
            draws.push_back(drawFor(codeOf(c), ColourCount));
    return draws;
}

// The window under test with its surroundings faked. Tests call the key, button and timer handlers
// directly, so no time passes by itself: a removal or a growth step happens when a test calls
// Timer1_Timer or Timer2_Timer.
class BlocksGameTest : public ::testing::Test {
protected:
    /* Loads the window with a new game that deals `rows`, then forgets what the load played. */
    void load(const std::vector<std::string>& rows = StartRows)
    {
        // The numbers must be in place before Form_Load, since the load itself deals the board.
        fakes.random.numbers = dealOf(rows);
        game.Form_Load();
        // The used deal is dropped and the position rewound, so that a later test step counts its
        // own draws from 0. The MIDI log is emptied because the load leaves Close, Open and Play
        // in it.
        fakes.random.numbers.clear();
        fakes.random.position = 0;
        fakes.audio.midiLog.clear();
    }
    /* Puts `board` in play with matching views and the free-cell list of the board. */
    void setBoard(const Cells& board)
    {
        // The codes, the pictures and the free-cell list describe one board and have to change
        // together: growth picks its cell from List2, so a stale list could name an occupied cell.
        // Busy, List1, the timers, the score and the selector keep their values, which lets a test
        // set them separately.
        game.cells = board;
        for (int i = 0; i < CellCount; ++i)
            game.Image1[static_cast<std::size_t>(i)] = picture(board[static_cast<std::size_t>(i)]);
        freeCells(game.cells, game.List2);
    }
    // Free cells show NoPicture without a load. Comparing these ids with the game's own relies on
    // the fake giving the same id whenever the same file is read.
    PictureId picture(int code) { return code == 0 ? NoPicture : fakes.pictures.load(pictureFile(code)); }
    /* The views the board shows when every picture could be read. */
    CellViews viewsFor(const Cells& board)
    {
        CellViews views{};
        for (int i = 0; i < CellCount; ++i)
            views[static_cast<std::size_t>(i)] = picture(board[static_cast<std::size_t>(i)]);
        return views;
    }
    // Replaces the stream of random numbers and rewinds it, so the next draw takes the first
    // number given and fakes.random.position then tells how many were used.
    void script(std::vector<double> numbers)
    {
        fakes.random.numbers = std::move(numbers);
        fakes.random.position = 0;
    }

    // Declaration order matters: members are built from top to bottom and destroyed in reverse.
    // The lists need the fake dialogs, and the game needs the settings, services and lists, so the
    // game comes last.
    FakeServices fakes;
    GameSettings settings;
    FakeScoreLists lists{fakes.dialogs};
    // Counts the calls of the close callback handed to the game, which tells "the window closed"
    // from "the program ended".
    int windowClosed = 0;
    BlocksGame game{settings, fakes.services(), lists, [this] { ++windowClosed; }};
};

Cells startBoard()
{
    // Three free rows, the nine dealt rows and three free rows make the 15 that boardOf demands.
    // The dealt rows cover cells 24 to 95, with the Playline at 56 to 63.
    std::vector<std::string> rows(3, "........");
    rows.insert(rows.end(), StartRows.begin(), StartRows.end());
    rows.insert(rows.end(), 3, "........");
    return boardOf(rows);
}

// --- New game ---------------------------------------------------------------------------------

TEST_F(BlocksGameTest, TheLoadDealsRowsThreeToElevenAndWaitsForTheFirstRemoval)
{
    // A counter that is not 0 beforehand, so that the 0 expected below proves the load resets it.
    settings.musicTicks = 40;
    fakes.random.numbers = dealOf(StartRows);
    game.Form_Load();

    EXPECT_EQ(game.cells, startBoard());
    EXPECT_EQ(game.Image1, viewsFor(startBoard()));
    EXPECT_EQ(fakes.random.reseeds, 1);
    EXPECT_TRUE(settings.musicOnB && settings.soundOnB);
    EXPECT_EQ(game.Option1Selected, 0);
    EXPECT_EQ(game.Option2Selected, 0);
    EXPECT_EQ(game.Label2, "0");
    EXPECT_FALSE(game.Timer1.enabled);
    EXPECT_FALSE(game.Timer2.enabled) << "no growth before the first removal";
    EXPECT_EQ(game.Timer2.interval, 350);
    EXPECT_TRUE(game.Timer4.enabled);
    EXPECT_EQ(settings.musicTicks, 0);
    EXPECT_EQ(fakes.audio.midiLog, (std::vector<std::string>{"Close", "Open", "Play"}));

    // Moves that make no line do not start the growth either.
    for (const int key : {KeyUp, KeyDown, KeySpace, KeyRight, KeyUp})
        game.Picture1_KeyDown(key);
    // With the selector at column 0 the Playline goes from 11234567 to 51234567, back to 11234567,
    // then by Space to 71123456 and, after Right and Up, to 76123456. Two equal neighbours turn
    // up, but never the three a line needs.
    EXPECT_FALSE(game.Timer2.enabled);
    EXPECT_FALSE(game.Busy);
}

// The selector is the one piece of play that outlives a new game; the board, the score, the label
// and a removal that is still waiting are all reset.
TEST_F(BlocksGameTest, ANewGameKeepsTheSelectorAndDropsAPendingRemoval)
{
    load();
    for (int n = 0; n < 5; ++n)
        game.Picture1_KeyDown(KeyRight);
    Cells board = game.cells;
    setPlayline(board, "33312456");
    setBoard(board);
    // The 4 in column 5 is replaced by the 2 above it, giving 33312256, so 3-3-3 is the one line
    // found and Timer1 is left waiting to remove it.
    game.Picture1_KeyDown(KeyDown); // column 5 moves down; 3-3-3 stays
    ASSERT_TRUE(game.Busy);
    ASSERT_TRUE(game.Timer1.enabled);

    script(dealOf(StartRows));
    game.Command1_Click();
    EXPECT_EQ(game.cells, startBoard());
    EXPECT_TRUE(game.List1.empty());
    EXPECT_FALSE(game.Busy);
    EXPECT_FALSE(game.Timer1.enabled);
    EXPECT_EQ(game.Playcolumn, 5);
    // The selector's position follows from its column: 300 + 480 * 5 = 2700.
    EXPECT_EQ(game.Image2Left, 2700);
    EXPECT_EQ(game.Blockscore, 0);
    EXPECT_EQ(game.Label2, "0");
}

// A picture that cannot be read costs the player the sight of a block, not the block: the code
// goes on the board all the same, and the rules work on codes.
TEST_F(BlocksGameTest, AColourWhosePictureCannotBeReadPlaysUnseen)
{
    fakes.pictures.missing = {"\\Redb.bmp"};
    load();
    for (int i = 0; i < CellCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game.cells[static_cast<std::size_t>(i)], startBoard()[static_cast<std::size_t>(i)]);
        const bool red = game.cells[static_cast<std::size_t>(i)] == 7;
        // Compares two truth values, so it fails both when a red block shows a picture and when a
        // block of another colour shows none.
        EXPECT_EQ(game.Image1[static_cast<std::size_t>(i)] == NoPicture, red || game.cells[static_cast<std::size_t>(i)] == 0);
    }
}

TEST_F(BlocksGameTest, ANewGameStartsTheTuneOnlyWithMusicOnAndStopsTimer4WhenTheStartFails)
{
    load();
    // Button 1 is "OFF". It stops Timer4 at once, and the new game below leaves it stopped and
    // sends the player nothing, not even Close, yet still resets the counter.
    game.Option1_Click(1);
    settings.musicTicks = 7;
    script(dealOf(StartRows));
    game.Command1_Click();
    EXPECT_TRUE(fakes.audio.midiLog.empty());
    EXPECT_FALSE(game.Timer4.enabled);
    EXPECT_EQ(settings.musicTicks, 0);

    game.Option1_Click(0);
    fakes.audio.failingCommands = {"Open"};
    script(dealOf(StartRows));
    game.Command1_Click();
    EXPECT_FALSE(settings.musicOnB);
    EXPECT_FALSE(game.Timer4.enabled);
    // The first Close frees the player before the start; after Open fails, Play is not sent and a
    // second Close tidies up.
    EXPECT_EQ(fakes.audio.midiLog, (std::vector<std::string>{"Close", "Open", "Close"}));
}

// --- Keys -------------------------------------------------------------------------------------

TEST_F(BlocksGameTest, LeftAndRightMoveTheSelectorWithTheMoveSoundExceptAtTheEdges)
{
    struct Case {
        int from, key;
        bool soundOn;
        int to;
        bool sound;
    };
    // The edges differ: a step left from column 1 to 0 is silent, while a step right from 6 to 7
    // sounds. Keys at an edge leave the column as it is, and 65 and 13 stand for keys without a
    // meaning here.
    const Case cases[] = {
        {0, KeyLeft, true, 0, false},  {1, KeyLeft, true, 0, false}, {2, KeyLeft, true, 1, true},
        {7, KeyLeft, true, 6, true},   {0, KeyRight, true, 1, true}, {6, KeyRight, true, 7, true},
        {7, KeyRight, true, 7, false}, {2, KeyLeft, false, 1, false}, {6, KeyRight, false, 7, false},
        {3, 65, true, 3, false},       {4, 13, true, 4, false},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "column " << c.from << ", key " << c.key << ", sound " << c.soundOn);
        settings.soundOnB = c.soundOn;
        game.Playcolumn = static_cast<std::int16_t>(c.from);
        // No column gives -1, since column 0 already lies at 300, so any placing of the selector
        // shows, even when the column stays the same.
        game.Image2Left = -1;
        fakes.audio.sounds.clear();
        const Cells before = game.cells;
        game.Picture1_KeyDown(c.key);
        EXPECT_EQ(game.Playcolumn, c.to);
        EXPECT_EQ(game.Image2Left, 300 + 480 * c.to) << "every key re-places the selector";
        EXPECT_EQ(fakes.audio.sounds, c.sound ? std::vector<std::string>{MoveSound} : std::vector<std::string>{});
        EXPECT_EQ(game.cells, before);
    }
}

// Busy lasts from the moment a line is found until the removal step has dealt with it. Keys in
// between are dropped, not queued, because a moved column would no longer match the cells noted in
// List1.
TEST_F(BlocksGameTest, WhileBusyNoKeyDoesAnything)
{
    load();
    game.Playcolumn = 3;
    // Stays at -1 below, which shows that a dropped key does not even re-place the selector,
    // unlike a meaningless key when the game is not busy.
    game.Image2Left = -1;
    game.Busy = true;
    const Cells before = game.cells;
    for (const int key : {KeyLeft, KeyRight, KeyUp, KeyDown, KeySpace, 65}) {
        game.Picture1_KeyDown(key);
        EXPECT_EQ(game.Playcolumn, 3);
        EXPECT_EQ(game.Image2Left, -1);
        EXPECT_EQ(game.cells, before);
    }
    EXPECT_TRUE(fakes.audio.sounds.empty());
}

TEST_F(BlocksGameTest, UpDownAndSpaceMoveTheSelectedColumnOrThePlayline)
{
    load();
    game.Playcolumn = 2;
    game.Picture1_KeyDown(KeyUp);
    EXPECT_EQ(columnOf(game.cells, 2), "..345627123....");
    game.Picture1_KeyDown(KeyDown);
    game.Picture1_KeyDown(KeyDown);
    EXPECT_EQ(columnOf(game.cells, 2), "....345627123..");
    game.Picture1_KeyDown(KeySpace);
    // After one Up and two Downs column 2 stands one row lower than dealt, so the Playline reads
    // 11634567. Space turns it one cell to the right, and the 7 from column 7 comes round to
    // column 0.
    EXPECT_EQ(playlineOf(game.cells), "71163456");
    EXPECT_EQ(game.Image1, viewsFor(game.cells));
    EXPECT_EQ(game.Playcolumn, 2);
}

// The match check runs after the key whether or not the push moved anything, so a line that
// already lies on the Playline is found by a refused push too.
TEST_F(BlocksGameTest, ARefusedPushStillFindsALineOnThePlayline)
{
    for (const int key : {KeyUp, KeyDown}) {
        SCOPED_TRACE(key);
        load();
        Cells board = game.cells;
        // Up is refused when the top cell holds a block, Down when the bottom cell does.
        setColumn(board, 0, key == KeyUp ? "1234567123456.." : "......3.1234567");
        setPlayline(board, "33312456");
        // The Playline was written after the column, so row 7 of column 0 holds a 3 in both cases;
        // the other order would overwrite that 3 and break the line.
        setBoard(board);
        game.Playcolumn = 0;
        game.Picture1_KeyDown(key);
        EXPECT_EQ(columnOf(game.cells, 0), columnOf(board, 0)) << "the push is refused";
        EXPECT_TRUE(game.Busy);
        EXPECT_TRUE(game.Timer1.enabled);
        EXPECT_EQ(game.Blockscore, 15);
        // Columns 0 to 2 of the Playline, whose first cell is 7 * 8 = 56.
        EXPECT_EQ(game.List1, (CellList{56, 57, 58}));
        EXPECT_EQ(game.Label2, "0") << "the label waits for the removal step";
    }
}

// --- Match check and removal ------------------------------------------------------------------

TEST_F(BlocksGameTest, ALineVanishesOnTheNextTimer1TickAndThePlaylineIsRefilledFromOneToSix)
{
    // The first three columns cover the cases of a removal: column 0 has blocks right above the
    // Playline, column 1 has none above, and column 2 has one with a gap beneath it. The columns
    // from 3 on take no part and must stay as they are.
    load();
    Cells board{};
    setColumn(board, 0, "....1234567....");
    setColumn(board, 1, "...........1...");
    setColumn(board, 2, ".....6.........");
    for (int c = 3; c < 8; ++c)
        setColumn(board, c, "......5.4......");
    setPlayline(board, "33312456");
    setBoard(board);

    game.Control();
    ASSERT_EQ(game.List1, (CellList{56, 57, 58}));
    // Finding a line only notes its cells; until the removal step the board and its free-cell list
    // stay as they were.
    EXPECT_EQ(game.List2, [&] { CellList free; freeCells(board, free); return free; }());

    // One number for each Playline cell still free after the drop, in column order: 0.99 of six
    // gives colour 6 for column 1, and 0.5 of six gives colour 4 for column 2.
    script({0.99, 0.5});
    const int reseeds = fakes.random.reseeds;
    game.Timer1_Timer();
    // Blocks above a removed cell move down by one row, and those below it stay put, so the 3 from
    // row 6 now lies on the Playline.
    EXPECT_EQ(columnOf(game.cells, 0), ".....123567....");
    EXPECT_EQ(columnOf(game.cells, 1), ".......6...1...") << "refilled with a colour of six, never red";
    // The 6 moves from row 5 to row 6 only: a drop is one row, not a fall to the next block. The
    // Playline cell is therefore still free and takes the drawn 4.
    EXPECT_EQ(columnOf(game.cells, 2), "......64.......");
    EXPECT_EQ(playlineOf(game.cells), "36412456");
    EXPECT_EQ(game.Image1, viewsFor(game.cells));
    EXPECT_EQ(fakes.random.reseeds, reseeds + 1);
    EXPECT_EQ(fakes.audio.sounds, std::vector<std::string>{RemovalSound});
    EXPECT_TRUE(game.List1.empty());
    EXPECT_FALSE(game.Busy);
    EXPECT_FALSE(game.Timer1.enabled);
    EXPECT_TRUE(game.Timer2.enabled) << "the first removal starts the growth";
    EXPECT_EQ(game.Label2, "15");
    CellList free;
    freeCells(game.cells, free);
    // Order counts as well as content here, since a growth draw is turned into a position in this
    // list.
    EXPECT_EQ(game.List2, free);
}

// Nothing is scripted for the random numbers: the columns are tall enough that each removed cell
// is filled from above in both steps.
TEST_F(BlocksGameTest, AChainIsScoredByTheRemovalStepAndRemoved300msLater)
{
    load();
    setBoard(chainBoard());

    game.Control();
    EXPECT_EQ(game.Blockscore, 60) << "4-4-4-4-4 is three windows, 2-2-2 one";
    EXPECT_EQ(game.List1.size(), 8u);
    game.Timer1_Timer();
    // Every column dropped one row; the new Playline holds 3-3-2 and 4-4-4-4-4 again.
    EXPECT_EQ(playlineOf(game.cells), "23244444");
    // The removal step runs the match check again once the blocks have dropped: 60 plus three more
    // windows of 15 makes 105.
    EXPECT_EQ(game.Blockscore, 105);
    EXPECT_EQ(game.Label2, "105") << "already includes the line found by the step's own check";
    EXPECT_TRUE(game.Busy);
    EXPECT_TRUE(game.Timer1.enabled);
    EXPECT_EQ(game.List1, (CellList{59, 60, 61, 62, 63}));

    game.Timer1_Timer();
    // Only columns 3 to 7 drop this time, bringing 1-5-1-5-1 down beside the untouched 2-3-2. That
    // makes no line, so the chain ends.
    EXPECT_EQ(playlineOf(game.cells), "23215151");
    EXPECT_TRUE(game.Timer2.enabled) << "a later removal leaves the growth running";
    EXPECT_FALSE(game.Timer1.enabled);
    EXPECT_EQ(game.Label2, "105");
}

// Every run of three neighbours counts as its own window of 15 points. Eight equal blocks hold six
// such windows, and 6 * 15 = 90.
TEST_F(BlocksGameTest, EightEqualBlocksScoreNinetyAndAllVanish)
{
    load();
    Cells board{};
    for (int c = 0; c < 8; ++c)
        setColumn(board, c, c % 2 ? "......2444....." : ".......444.....");
    setPlayline(board, "44444444");
    setBoard(board);
    game.Control();
    EXPECT_EQ(game.Blockscore, 90);
    // The even columns have nothing above the Playline, so their cells are refilled, and 0.0 gives
    // colour 1. The odd columns bring down their 2.
    script({0.0});
    game.Timer1_Timer();
    EXPECT_EQ(playlineOf(game.cells), "12121212") << "blocks above drop in, free cells get a colour";
}

TEST_F(BlocksGameTest, TheScoreSetsTheGrowthSpeedAndStopsAt32760)
{
    struct Case {
        std::int16_t before;
        std::int16_t after;
        int interval;
    };
    // The interval follows the score after the line is added: 495 still gives 350, 510 gives 300.
    // The last case is the ceiling: 32760 + 15 would be 32775, past the 32767 that a 16-bit score
    // can hold, so the points are not added.
    const Case cases[] = {{480, 495, 350}, {495, 510, 300}, {3990, 4005, 50}, {32760, 32760, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        load();
        Cells board = game.cells;
        setPlayline(board, "11156745");
        setBoard(board);
        game.Blockscore = c.before;
        // Turns 11156745 into 51115674: the line survives the move, one column further right. Were
        // the second Space not dropped, the same three blocks would be scored twice.
        game.Picture1_KeyDown(KeySpace);
        game.Picture1_KeyDown(KeySpace);  // dropped: busy
        EXPECT_EQ(game.Blockscore, c.after);
        EXPECT_EQ(game.Timer2.interval, c.interval);
        game.Timer1_Timer();
        EXPECT_FALSE(game.Busy) << "the line is removed at the limit too";
    }
}

TEST_F(BlocksGameTest, SoundOffSilencesTheRemovalStep)
{
    load();
    game.Option2_Click(1);
    Cells board = game.cells;
    setPlayline(board, "11156745");
    setBoard(board);
    game.Control();
    game.Timer1_Timer();
    EXPECT_TRUE(fakes.audio.sounds.empty());
    // The sound switch works from the click itself; no "OK" is needed before the next move is
    // heard.
    game.Option2_Click(0);
    game.Picture1_KeyDown(KeyRight);
    EXPECT_EQ(fakes.audio.sounds, std::vector<std::string>{MoveSound});
}

// --- Growth and game end ----------------------------------------------------------------------

TEST_F(BlocksGameTest, AGrowthTickFillsThePickedCellOnlyAtTheOuterEndOfAStack)
{
    // The stacks fill rows 4 to 10 of each column, which leaves four free rows above and four
    // below: 8 * 8 = 64 free cells.
    load();
    Cells board{};
    for (int c = 0; c < 8; ++c)
        setColumn(board, c, "....1234567....");
    setBoard(board);
    const int free = static_cast<int>(game.List2.size());
    ASSERT_EQ(free, 64);
    // Turns a cell number into the draw that picks it: its position in List2 plus a half, divided
    // by the length. The list shrinks as cells grow, so this has to be worked out afresh before
    // each tick, and the cell must be free.
    auto pick = [&](int k) {
        const auto j = std::find(game.List2.begin(), game.List2.end(), k) - game.List2.begin();
        return (static_cast<double>(j) + 0.5) / static_cast<double>(game.List2.size());
    };

    // The top cell of a column whose stack reaches only row 4: nothing grows, one draw is used.
    script({pick(0), 0.99});
    game.Timer2_Timer();
    EXPECT_EQ(game.cells, board);
    // Had the tick gone on to choose a colour, the 0.99 would have been used as well.
    EXPECT_EQ(fakes.random.position, 1u);

    // Just above the stack of column 5: a colour of seven, red included.
    script({pick(29), drawFor(7, 7)});
    game.Timer2_Timer();
    board[29] = 7;
    EXPECT_EQ(game.cells, board);
    EXPECT_EQ(game.Image1, viewsFor(board));
    EXPECT_EQ(game.List2.size(), 63u);
    EXPECT_EQ(std::count(game.List2.begin(), game.List2.end(), 29), 0);

    // Just below the stack of column 1, with the picture missing: the cell takes the colour unseen.
    fakes.pictures.missing = {"\\Greenb.bmp"};
    // Cell 89 is row 11, column 1, directly under the stack that ends in row 10; the draw of 5.5 /
    // 7 gives colour 6.
    script({pick(89), drawFor(6, 7)});
    game.Timer2_Timer();
    EXPECT_EQ(game.cells[89], 6);
    EXPECT_EQ(game.Image1[89], NoPicture);
    EXPECT_EQ(playlineOf(game.cells), "44444444") << "growth never touches the Playline";
    EXPECT_FALSE(game.Busy) << "and never runs the match check";
}

// The game ends when a growth tick finds a single free cell left, not when the board is full.
TEST_F(BlocksGameTest, WithTwoFreeCellsOneGrowsAndTheNextTickEndsTheGame)
{
    load();
    Cells board{};
    board.fill(2);
    for (int i = PlaylineFirst; i <= PlaylineLast; ++i)
        board[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1 + i % 2);
    // Cells 0 and 119 are the top left and bottom right corners. Each touches a full column, so
    // whichever is picked can grow.
    board[0] = board[119] = 0;
    setBoard(board);
    game.Blockscore = 0;
    game.Timer2.enabled = true;
    game.Timer1.enabled = false;

    // 0.25 of two free cells gives position 0, which is cell 0; 0.5 then chooses its colour.
    script({0.25, 0.5});
    game.Timer2_Timer();
    EXPECT_NE(game.cells[0], 0);
    EXPECT_EQ(game.List2, CellList{119});

    fakes.dialogs.yesNoAnswers = {false};
    // The fake services throw ProgramEnded in place of ending the process, which lets the test
    // look at the state left behind.
    EXPECT_THROW(game.Timer2_Timer(), ProgramEnded);
    EXPECT_EQ(game.cells[119], 0) << "the last free cell stays free";
    EXPECT_FALSE(game.Timer2.enabled);
    EXPECT_TRUE(game.Timer4.enabled) << "the music tick goes on";
    ASSERT_EQ(fakes.dialogs.asked.size(), 1u) << "a score of 0 goes straight to the question";
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Game Over, Would you like to play again?");
    EXPECT_EQ(fakes.dialogs.asked[0].title, "Game Over");
    EXPECT_EQ(windowClosed, 1) << "No closes the window, then ends the program";
}

// The line is found before the end, so its 15 points count, but the new game clears the list and
// stops Timer1 before the removal can run.
TEST_F(BlocksGameTest, AGameThatEndsWithALinePendingDoesNotRemoveIt)
{
    load();
    Cells board{};
    board.fill(3);
    setPlayline(board, "55512121");
    board[5] = 0;
    setBoard(board);
    game.Control();
    ASSERT_TRUE(game.Busy);
    game.Timer2.enabled = true;

    fakes.dialogs.inputAnswers = {"ab"};
    fakes.dialogs.yesNoAnswers = {true};
    // The answer Yes deals a new board inside the same Timer2 tick, so its draws must be ready
    // before the tick.
    fakes.random.numbers = dealOf(StartRows);
    game.Timer2_Timer();
    // The list showed the new entry, its CLOSE asked the question, Yes started a new game.
    ASSERT_EQ(lists.shown.size(), 1u);
    // The 15 points of the line that was never removed are in the entry; the name is put in
    // capitals and filled up with dots to ten characters.
    EXPECT_EQ(lists.shown[0].lines[0].text, " 1. AB........15");
    EXPECT_EQ(game.cells, startBoard());
    EXPECT_FALSE(game.Busy);
    EXPECT_TRUE(game.List1.empty());
    EXPECT_FALSE(game.Timer1.enabled);
    EXPECT_FALSE(game.Timer2.enabled);
    EXPECT_EQ(game.Blockscore, 0);
}

// The play-again question hangs on the list's CLOSE button. Closing the list by its frame skips
// it, so the score and the board stay in play with the growth stopped.
TEST_F(BlocksGameTest, AfterTheListIsClosedByItsFrameTheEndedBoardPlaysOn)
{
    load();
    Cells board{};
    board.fill(3);
    for (int c = 0; c < BoardColumns; ++c)
        board[static_cast<std::size_t>(6 * BoardColumns + c)] = static_cast<std::int16_t>(1 + c % 2);
    setPlayline(board, "33121212");
    // The one free cell serves twice: it makes the next growth tick end the game, and it leaves
    // room at the top of column 2 for the push up further down.
    board[2] = 0;
    setBoard(board);
    // A score above 0 is what brings up the name box and the list; with 0 the game would go
    // straight to the question.
    game.Blockscore = 45;
    game.Timer2.enabled = true;
    lists.closeScFrmbByFrame = true;
    fakes.dialogs.inputAnswers = {""};

    game.Timer2_Timer();
    EXPECT_EQ(lists.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked.size(), 1u) << "only the name box: no question";
    EXPECT_FALSE(game.Timer2.enabled);
    EXPECT_EQ(game.Blockscore, 45);

    // The board still takes moves, and the next removal starts the growth again.
    game.Playcolumn = 1;
    game.Picture1_KeyDown(KeyRight);
    game.Picture1_KeyDown(KeyUp);
    EXPECT_EQ(playlineOf(game.cells), "33321212");
    EXPECT_TRUE(game.Busy);
    game.Timer1_Timer();
    // Columns 0 and 1 bring down 1 and 2 from row 6, and column 2 brings back the 1 that the push
    // had just lifted off the Playline. Nothing is left free, so no draw is needed.
    EXPECT_EQ(playlineOf(game.cells), "12121212");
    EXPECT_TRUE(game.Timer2.enabled);
    EXPECT_EQ(game.Label2, "60");
}

// --- Options panel and music ------------------------------------------------------------------

TEST_F(BlocksGameTest, TheMusicButtonsSwitchAndCountButNeverStartOrStopTheTune)
{
    // A music button acts on the switch, the counter and Timer4 at once. "Cancel" merely hides the
    // panel: it neither undoes the click nor sends the player a command.
    load();
    game.showOptionsPanel();
    EXPECT_TRUE(game.Frame3Visible);
    settings.musicTicks = 30;
    game.Option1_Click(1);
    EXPECT_FALSE(settings.musicOnB);
    EXPECT_EQ(settings.musicTicks, 0);
    EXPECT_FALSE(game.Timer4.enabled);
    game.Command3_Click();
    EXPECT_FALSE(game.Frame3Visible);
    EXPECT_TRUE(fakes.audio.midiLog.empty()) << "\"OFF\" then \"Cancel\": the tune plays on";

    game.showOptionsPanel();
    game.Option1_Click(0);
    EXPECT_TRUE(settings.musicOnB);
    EXPECT_TRUE(game.Timer4.enabled);
    game.Command3_Click();
    EXPECT_TRUE(fakes.audio.midiLog.empty());
    // Runs 84 ticks, one short of MusicPeriod, to show that the tune starts on the 85th and not
    // before.
    for (int tick = 1; tick < MusicPeriod; ++tick)
        game.Timer4_Timer();
    EXPECT_TRUE(fakes.audio.midiLog.empty());
    EXPECT_EQ(settings.musicTicks, 84);
    game.Timer4_Timer();
    EXPECT_EQ(fakes.audio.midiLog, (std::vector<std::string>{"Close", "Open", "Play"}))
        << "\"ON\" then \"Cancel\": the tune starts 85 ticks later";
    EXPECT_EQ(settings.musicTicks, 0);
    EXPECT_TRUE(game.Timer4.enabled);
}

TEST_F(BlocksGameTest, OkStopsTheTuneOrRestartsItWithoutTouchingTheCounter)
{
    load();
    settings.musicTicks = 12;
    game.showOptionsPanel();
    game.Command2_Click();
    EXPECT_FALSE(game.Frame3Visible);
    EXPECT_EQ(fakes.audio.midiLog, (std::vector<std::string>{"Close", "Open", "Play"}));
    // The restart by "OK" leaves the timed one where it was: from 12, Timer4 starts the tune again
    // 73 ticks later.
    EXPECT_EQ(settings.musicTicks, 12);

    fakes.audio.midiLog.clear();
    game.showOptionsPanel();
    game.Option1_Click(1);
    game.Command2_Click();
    EXPECT_EQ(fakes.audio.midiLog, std::vector<std::string>{"Close"}) << "\"OFF\" then \"OK\": stopped at once";
}

// A failed start turns the switch off wherever it comes from, but Timer4 depends on who asked: the
// tick stops it, and "OK" leaves it alone.
TEST_F(BlocksGameTest, AFailedMusicStartLeavesTimer4AsTheStarterFoundIt)
{
    load();
    fakes.audio.failingCommands = {"Play"};

    // By the tick: Timer4 stays stopped and nothing tries again.
    settings.musicTicks = MusicPeriod - 1;
    game.Timer4_Timer();
    EXPECT_FALSE(settings.musicOnB);
    EXPECT_FALSE(game.Timer4.enabled);
    EXPECT_EQ(game.Option1Selected, 0) << "the \"ON\" button stays selected";

    // By "OK" while Timer4 runs: it keeps running, and its 85th tick tries once more.
    game.Option1_Click(0);
    game.Command2_Click();
    EXPECT_FALSE(settings.musicOnB);
    EXPECT_TRUE(game.Timer4.enabled);
    fakes.audio.failingCommands.clear();
    fakes.audio.midiLog.clear();
    settings.musicTicks = MusicPeriod - 1;
    game.Timer4_Timer();
    EXPECT_EQ(fakes.audio.midiLog, (std::vector<std::string>{"Close", "Open", "Play"}))
        << "the tick goes by the selected button, not by the switch";
}

// A start can also fail after Play has returned, when the game already counts the music as on. The
// game must then remember where the start came from to know what to do with Timer4.
TEST_F(BlocksGameTest, AStartThatFailsAfterPlayReturnedActsAsAFailedStartOfTheSamePlace)
{
    // The switch goes off and the player closes at once; Timer4 ends as the same start would have
    // left it had it failed at once.
    struct Case {
        const char* place;
        std::function<void(BlocksGame&)> start;
        bool timer4;
    };
    const std::vector<Case> cases = {
        {"new game", [](BlocksGame& g) { g.Command1_Click(); }, false},
        {"the 85th tick", [this](BlocksGame& g) { settings.musicTicks = MusicPeriod - 1; g.Timer4_Timer(); }, false},
        {"\"OK\" with Timer4 running", [](BlocksGame& g) { g.showOptionsPanel(); g.Command2_Click(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // Form_Load puts the music switch back on and Timer4 back to running, so one case's
        // failure does not leak into the next.
        load();
        fakes.random.numbers = dealOf(StartRows);
        c.start(game);
        ASSERT_TRUE(settings.musicOnB);
        ASSERT_TRUE(game.Timer4.enabled);
        fakes.audio.midiLog.clear();

        // Reports the failure of the start made just before, after its handler has long returned.
        fakes.audio.failStartLate();

        EXPECT_FALSE(settings.musicOnB);
        EXPECT_EQ(fakes.audio.midiLog, std::vector<std::string>{"Close"});
        EXPECT_EQ(game.Timer4.enabled, c.timer4);
    }
}

// A click is newer than the start, so the late failure may still close the player but must no
// longer change the switch or Timer4.
TEST_F(BlocksGameTest, AClickOnAMusicButtonAfterAStartWinsOverTheStartsLateFailure)
{
    // The tune is closed, but the switch and Timer4 stay as the clicks left them.
    struct Case {
        const char* place;
        std::function<void(BlocksGame&)> start;
        std::vector<int> clicks;
        bool musicOnB, timer4;
    };
    // Each ending differs from an unclicked failure in at least one value, except for the new game
    // followed by OFF: after "OK" Timer4 would have gone on running, and after the 85th tick it
    // would have stopped.
    const std::vector<Case> cases = {
        {"\"OK\" with Timer4 running, then OFF", [](BlocksGame& g) { g.Command2_Click(); }, {1}, false, false},
        {"\"OK\" with Timer4 running, then OFF, ON", [](BlocksGame& g) { g.Command2_Click(); }, {1, 0}, true, true},
        {"the 85th tick, then ON", [this](BlocksGame& g) { settings.musicTicks = MusicPeriod - 1; g.Timer4_Timer(); },
         {0}, true, true},
        {"a new game, then OFF", [](BlocksGame& g) { g.Command1_Click(); }, {1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        load();
        fakes.random.numbers = dealOf(StartRows);
        c.start(game);
        ASSERT_TRUE(game.Timer4.enabled);
        for (const int button : c.clicks)
            game.Option1_Click(button);
        fakes.audio.midiLog.clear();

        fakes.audio.failStartLate();

        EXPECT_EQ(fakes.audio.midiLog, std::vector<std::string>{"Close"});
        EXPECT_EQ(settings.musicOnB, c.musicOnB);
        EXPECT_EQ(game.Timer4.enabled, c.timer4);
    }
}

TEST_F(BlocksGameTest, ANewWindowStartsWithBothSwitchesOn)
{
    load();
    game.Option1_Click(1);
    game.Option2_Click(1);
    EXPECT_FALSE(settings.musicOnB || settings.soundOnB);
    // The second window shares the settings that the first one switched off, so the values checked
    // below must come from its own load and not from the defaults.
    BlocksGame again(settings, fakes.services(), lists);
    fakes.random.numbers = dealOf(StartRows);
    again.Form_Load();
    EXPECT_TRUE(settings.musicOnB && settings.soundOnB);
    EXPECT_EQ(again.Option1Selected, 0);
    EXPECT_EQ(again.Option2Selected, 0);
}

}  // namespace
}  // namespace prismvale::blocks
