// Vuz Ezer: the rules of the Form1 window, its board, score and controls, as plain data and handlers.
#include "game/ride/ride_game.h"

#include "media/music.h"

#include <exception>

namespace prismvale::ride {

namespace {

// Indexed directly by colour code. Slot 0 is a filler, since codes start at 1, and pictureFile
// never hands it out as a real name.
constexpr std::array<std::string_view, ColourCount + 1> PictureFiles = {
    "",           "White.bmp", "Black.bmp",  "Brown.bmp",  "Blue.bmp",
    "Red.bmp",    "Yellow.bmp", "Green.bmp", "Purple.bmp", "Blugreen.bmp",
};

// Timer2 has an interval of 2500, so the tune starts again after 81 * 2500 = 202500 interval
// units.
constexpr int MusicPeriod = 81; /* ticks of Timer2 between two starts of the tune */
// previewText spells this amount out as "+5000", so the two must change together.
constexpr std::int32_t ClearedBonus = 5000;

/* Runs one step of a move. A step that fails is abandoned without a word and the move goes on with
   the next one; ending the program is no failure and passes through. */
template <typename Step>
void moveStep(Step step)
{
    // Nothing is rolled back: what the step changed before it threw stays, and the next step works
    // on that. Only exceptions derived from std::exception stop here.
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

std::string_view pictureFile(int code)
{
    return code >= 1 && code <= ColourCount ? PictureFiles[static_cast<std::size_t>(code)] : std::string_view();
}

scores::ScoreLists& RideGame::unshownScoreLists()
{
    class Unshown final : public scores::ScoreLists {
    public:
        void showScoreform(const scores::ListLines&, const std::function<void()>& closing) override { closing(); }
        void showScFrmb(const scores::ListLines&, const std::function<void()>& closedByButton) override
        {
            closedByButton();
        }
    };
    // One shared object that lives until the program ends, so the reference a RideGame keeps to it
    // stays valid.
    static Unshown lists;
    return lists;
}

RideGame::RideGame(GameSettings& settings, const Services& services, scores::ScoreLists& lists)
    : settings_(settings), services_(services), lists_(lists), MMControl1(services.audio.createMidiPlayer())
{
    // The callback holds this object's address, so the game must stay where it was built for as
    // long as the player exists.
    MMControl1->onStartFailed([this] { MMControl1_StartFailed(); });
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
    // A count of 0 would leave no colours to deal and make every group worth nothing, so it
    // becomes 9 before the deal below uses it.
    if (settings_.colorCount == 0)
        settings_.colorCount = 9;
    List3.clear();
    List4.clear();
    snapshotColumnlimit = Columnlimit;
    services_.random.reseed();
    // Forgetting the pictures makes the deal read the files afresh, each at the first cell of its
    // colour: at most 9 reads for 520 cells.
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
    // NoPicture marks a colour not read yet. The reference lets the load fill the slot itself, and
    // at() throws on a code beyond the table.
    PictureId& picture = dealtPictures_.at(static_cast<std::size_t>(code));
    if (picture == NoPicture)
        picture = loadCellPicture(code);
    return picture;
}

PictureId RideGame::loadCellPicture(int code)
{
    const PictureId picture = services_.pictures.load(pictureFile(code));
    if (picture == NoPicture)
        services_.process.fatalError("The picture file \"" + dataPath(services_.files.dataFolder(), pictureFile(code))
                                     + "\" cannot be loaded.\nPrismvale has to end.");
    return picture;
}

void RideGame::Image1_Click(int k)
{
    // The board settles before the group sound plays, so the window can show the settled board
    // while the sound holds the move up.
    moveStep([&] { Takesnapshot(); });
    // Runs after the snapshot because the search empties cells. The at() call also guards the
    // search: an index off the board throws here, before removeGroup could use it unchecked.
    moveStep([&] {
        Searchdone = false;
        Searchcolor = board.Ridecells.at(static_cast<std::size_t>(k));
        Searchcell = static_cast<std::int16_t>(k);
        Checkneighbors();
    });
    moveStep([&] { Movecolor(); });
    moveStep([&] { Groupsound(); });
    moveStep([&] { Controle(); });
}

void RideGame::Takesnapshot()
{
    List3.clear();
    List4.clear();
    for (int i = 0; i < CellCount; ++i) {
        if (board.present[i]) {
            // The two lists run in parallel: List4[j] is the colour of cell List3[j]. Empty cells
            // are left out, and Undomove relies on that to keep them empty.
            List3.push_back(i);
            List4.push_back(board.Ridecells[i]);
        }
    }
    snapshotColumnlimit = Columnlimit;
    Command2Visible = true;
}

void RideGame::Checkneighbors()
{
    // removeGroup changes only the board, so the views of the removed cells are hidden here. A
    // lone cell gives count 0, and then neither views nor score change.
    const Group group = removeGroup(board, Searchcell);
    for (int j = 0; j < group.count; ++j)
        Image1[group.cells[j]].visible = false;
    // The clicked cell earns nothing: with 9 colours a group of 4 has scored = 3 and brings 27
    // points.
    Ridescore += settings_.colorCount * group.scored;
    if (group.scored > 0)
        Groupfound = true;
    Searchdone = true;
}

void RideGame::Movecolor()
{
    // Each column closed lowers Columnlimit for the rest of the game, so closing two takes it from
    // 24 to 22.
    collapse(board, Columnlimit, Image1);
    Label1 = std::to_string(Ridescore);
}

void RideGame::Groupsound()
{
    if (settings_.soundOn && Groupfound) {
        media::Playsound(services_.audio, services_.files.dataFolder(),
                         settings_.cursorStyle == 3 ? "\\One2.wav" : "\\One1.wav");
        // Reached only once Playsound has returned, so a sound that throws leaves the flag set for
        // the next move.
        Groupfound = false;
    }
}

void RideGame::Controle()
{
    switch (endCheck(board)) {
    case EndCheck::Cleared:
        // The bonus must be in before gameOver passes the score on. Movecolor has already written
        // the label, so it is written again: 1200 becomes 6200.
        Ridescore += ClearedBonus;
        Label1 = std::to_string(Ridescore);
        Label3Visible = true;
        gameOver();
        break;
    case EndCheck::NoMove:
        gameOver();
        break;
    case EndCheck::MoveExists:
        break;
    }
}

void RideGame::gameOver()
{
    // The callback deals a new board and sets Ridescore to 0. Controle does nothing after this
    // call, so the new game is left alone even if the callback runs before the call returns.
    scores::AddToScoreFile(Ridescore, services_, lists_, [this] { Command1_Click(); });
}

void RideGame::Command2_Click()
{
    Undomove();
}

void RideGame::Undomove()
{
    for (int i = 0; i < CellCount; ++i) {
        Image1[i] = View{};
        board.present[i] = false;
    }
    std::array<PictureId, ColourCount + 1> pictures{};
    for (std::size_t j = 0; j < List3.size(); ++j) {
        const int i = List3[j];
        const int code = List4[j];
        // Such a cell stays empty, as the loop above left it.
        if (code < 1 || code > ColourCount)
            continue;
        auto& picture = pictures[static_cast<std::size_t>(code)];
        if (picture == NoPicture)
            picture = loadCellPicture(code);
        Image1[i] = View{true, picture};
        board.Ridecells[i] = static_cast<std::int16_t>(code);
        board.present[i] = true;
    }
    // The column limit goes back with the board, or a column closed by the undone move could never
    // close again.
    Columnlimit = snapshotColumnlimit;
    Command2Visible = false;
}

void RideGame::Playmusic()
{
    media::startMusic(*MMControl1, services_.files.dataFolder(), settings_.musicOn);
}

void RideGame::Stopmusic()
{
    MMControl1->close();
}

void RideGame::Loadbackground()
{
    Picture1Picture = services_.pictures.load(BackgroundFile);
}

void RideGame::Removebackground()
{
    Picture1Picture = NoPicture;
}

// The loaded picture serves only as a test; the cursor keeps its own copy of the file name.
void RideGame::Setcursor(std::string_view iconFile)
{
    // The icon is read here so that one that is missing or damaged leaves the default cursor.
    if (iconFile.empty() || services_.pictures.load(iconFile) == NoPicture)
        Picture1Cursor = Cursor{};
    else
        Picture1Cursor = Cursor{std::string(iconFile)};
}

void RideGame::MMControl1_StartFailed()
{
    // With the setting off, Timer2_Timer does not try the tune again at the end of its period.
    settings_.musicOn = false;
    MMControl1->close();
}

void RideGame::Timer2_Timer()
{
    // Ticks count with music off too, so music switched on midway waits here for the period to run
    // out.
    ++settings_.musicTicks;
    if (settings_.musicTicks >= MusicPeriod) {
        settings_.musicTicks = 0;
        if (settings_.musicOn)
            Playmusic();
    }
}

}  // namespace prismvale::ride
