// The end of a game on the high-score tables: the name box, the saved file, the list and the question.
#include "fakes.h"
#include "scores/score_entry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace prismvale::scores {
namespace {

using testing::FakeScoreLists;
using testing::FakeServices;
using testing::ProgramEnded;

// The two games word their texts differently ("high-score" here, "High-Score" below), and the
// tests compare them letter for letter, so a text taken from the wrong game fails.
const std::string RidePrompt = "Please enter your name for the high-score board.";
const std::string BlocksPrompt = "Please enter your name for the High-Score board.";
const std::string RideQuestion = "Do you want to play again?";
const std::string BlocksQuestion = "Game Over, Would you like to play again?";

/* A table whose rows hold the given scores, named "P1........", "P2........" and so on. */
ScoreTable tableOf(const std::vector<int>& scores)
{
    // Rows past the given scores keep the default entry, which the list shows as a bare 0. At most
    // TableSize scores may be given, because every score is written to a row without a bounds
    // check.
    ScoreTable table;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        std::string name = "P" + std::to_string(i + 1);
        // The resize pads or cuts to exactly NameLength, so "P1" becomes "P1........". The number
        // in the name is the row's old rank, which lets a test tell rows with equal scores apart
        // after an insertion.
        name.resize(NameLength, '.');
        table.entries[i] = {name, static_cast<std::int16_t>(scores[i])};
    }
    return table;
}

// Fifteen falling scores leave no free row, so the last one, 10, is the mark to beat: 15 gets in
// and pushes it out, while another 10 does not.
const std::vector<int> FullList = {150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

// Plays whole game ends against fakes. Answers are queued first, then one call runs from the name
// box to the final question, and the test reads what was asked, listed and stored. The three
// counters tell which callback ran.
class ScoreEntryFlow : public ::testing::Test {
protected:
    // Puts the bytes straight into the map behind the fake files, so preparing a test neither
    // counts as a read nor meets the failures a test has switched on.
    void store(std::string_view file, const ScoreTable& table)
    {
        fakes.files.files[std::string(file)] = encodeTable(table);
    }
    // A file that was never made throws from at() and fails the test, instead of passing for an
    // empty table.
    ScoreTable stored(std::string_view file) { return decodeTable(fakes.files.files.at(std::string(file))); }

    /* Vuz Ezer's game end with `score`; the name box answers `name` and the question `again`. */
    void endRide(std::int32_t score, std::optional<std::string> name, bool again)
    {
        // With no name nothing is queued, for game ends that should never open the name box. Both
        // answers must be queued before the call, since it returns only after the question has
        // been dealt with.
        if (name)
            fakes.dialogs.inputAnswers.push_back(*name);
        fakes.dialogs.yesNoAnswers.push_back(again);
        AddToScoreFile(score, services, lists, [this] { ++starts; });
    }
    // Blocks takes a 16-bit score where the other game takes 32 bits, and it has a second
    // callback, for closing its window when the answer is no.
    void endBlocks(std::int16_t score, std::optional<std::string> name, bool again)
    {
        if (name)
            fakes.dialogs.inputAnswers.push_back(*name);
        fakes.dialogs.yesNoAnswers.push_back(again);
        AddToScoreFileB(score, services, lists, [this] { ++inits; }, [this] { ++windowCloses; });
    }
    // Gives the boxes in the order they opened. Comparing the whole list also catches a box too
    // many or one in the wrong place.
    std::vector<std::string> kindsAsked() const
    {
        std::vector<std::string> kinds;
        for (const auto& asked : fakes.dialogs.asked)
            kinds.push_back(asked.kind);
        return kinds;
    }

    // This flag is a global, not a member, so it outlives the fixture; without the reset a test
    // could start with the value an earlier one left.
    void SetUp() override { scoreListFromMenu = false; }

    // Members are initialised in the order they are declared, and services and lists are both
    // built from fakes, so fakes must stay above them. Tests that need a fresh start assign a new
    // FakeServices to this same object, which keeps its address.
    FakeServices fakes;
    Services services = fakes.services();
    FakeScoreLists lists{fakes.dialogs};
    int starts = 0;
    int inits = 0;
    int windowCloses = 0;
};

TEST_F(ScoreEntryFlow, FirstResultInAFreshFolderTakesRankOneAndShowsTheList)
{
    endRide(25, "ab", true);

    ASSERT_EQ(fakes.dialogs.asked.size(), 2u);
    EXPECT_EQ(fakes.dialogs.asked[0].kind, "input");
    EXPECT_EQ(fakes.dialogs.asked[0].text, RidePrompt);
    EXPECT_EQ(fakes.dialogs.asked[0].title, "New High Score");
    EXPECT_EQ(fakes.dialogs.asked[1].kind, "yesno");
    EXPECT_EQ(fakes.dialogs.asked[1].text, RideQuestion);
    EXPECT_EQ(fakes.dialogs.asked[1].title, "Game Over");

    EXPECT_EQ(fakes.files.files.at("highscore.dat").size(), 70u);
    ScoreTable expected;
    expected.entries[0] = {"AB........", 25};
    EXPECT_EQ(stored("highscore.dat"), expected);

    // A line is rank, name and score with nothing between the last two: "AB........" and 25 give
    // "AB........25". A row without a name shows only its rank and 0.
    ASSERT_EQ(lists.shown.size(), 1u);
    EXPECT_EQ(lists.shown[0].window, "Scoreform");
    EXPECT_EQ(lists.shown[0].lines[0].text, " 1. AB........25");
    EXPECT_EQ(lists.shown[0].lines[0].colour, (Rgb{0, 0, 255}));
    EXPECT_EQ(lists.shown[0].lines[1].text, " 2. 0");
    EXPECT_EQ(lists.shown[0].boxesWhileOpen, 1u) << "the question comes while the list is still on the screen";
    EXPECT_EQ(starts, 1);
    // A result of one game must not create the other game's file.
    EXPECT_FALSE(fakes.files.files.contains("highscoreB.dat"));
}

TEST_F(ScoreEntryFlow, ScoreThatRanksIsInsertedWhereTheRuleSays)
{
    struct Case {
        const char* what;
        std::vector<int> before;
        std::int32_t score;
        std::vector<int> after;
        int row;
    };
    // The row is the first whose score is lower than the new one. 135 passes 150 and 140 and takes
    // row 2; 50 passes both equal 50s and takes row 3. 70000 is compared before it is cut to 16
    // bits, so it takes row 0 above 32767; compared after the cut it would be an equal score and
    // land in row 1.
    const std::vector<Case> cases = {
        {"beats rank 3: 3..14 move down, old 15 drops", FullList, 135,
         {150, 140, 135, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20}, 2},
        {"equal scores go below the last equal one", {100, 50, 50, 10}, 50, {100, 50, 50, 50, 10}, 3},
        {"beats only rank 15", FullList, 15, {150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 15},
         14},
        {"a 32-bit score ranks by full value and is stored as 32767", {32767, 100}, 70000, {32767, 32767, 100}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh fakes drop the files, queued answers and recorded boxes of the case before. The
        // recorded lists live outside fakes and have to be cleared separately.
        fakes = FakeServices();
        lists.shown.clear();
        store(RideScoreFile, tableOf(c.before));

        endRide(c.score, "new", true);

        const ScoreTable after = stored(RideScoreFile);
        // Rows past the end of the expected scores must still be 0, so a stray row further down is
        // caught as well.
        for (std::size_t i = 0; i < TableSize; ++i)
            EXPECT_EQ(after.entries[i].score, i < c.after.size() ? c.after[i] : 0) << i;
        EXPECT_EQ(after.entries[static_cast<std::size_t>(c.row)].name, "NEW.......");
        // Scores alone cannot show the order of equal rows. In the second case row 2 must still be
        // "P3........", which proves that the new 50 went below the old one and not above it.
        if (c.row > 0) {
            const auto above = static_cast<std::size_t>(c.row) - 1;
            EXPECT_EQ(after.entries[above].name, tableOf(c.before).entries[above].name);
        }
        ASSERT_EQ(lists.shown.size(), 1u);
        // Exactly one row is blue, the new one; checking all the rows catches a highlight left on
        // the wrong rank.
        for (int i = 0; i < TableSize; ++i)
            EXPECT_EQ(lists.shown[0].lines[static_cast<std::size_t>(i)].colour,
                      i == c.row ? (Rgb{0, 0, 255}) : (Rgb{0, 0, 0}))
                << i;
    }
}

TEST_F(ScoreEntryFlow, ScoreThatDoesNotRankGoesStraightToTheQuestion)
{
    struct Case {
        const char* what;
        std::optional<std::vector<int>> before; /* nothing: no file yet */
        std::int32_t score;
    };
    // A score has to beat a row, not equal it: 10 against a last row of 10 stays out, and so does
    // 0 against unused rows, which count as 0.
    const std::vector<Case> cases = {
        {"0 in a fresh folder", std::nullopt, 0},
        {"0 in an empty file", std::vector<int>{}, 0},
        {"equal to rank 15", FullList, 10},
        {"below rank 15", FullList, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes = FakeServices();
        lists.shown.clear();
        starts = 0;
        if (c.before)
            store(RideScoreFile, tableOf(*c.before));
        const auto before = fakes.files.files[std::string(RideScoreFile)];

        endRide(c.score, std::nullopt, true);

        // No name box, no list and unchanged bytes: a result that does not rank leaves no trace
        // except the question.
        EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"yesno"}));
        EXPECT_TRUE(lists.shown.empty());
        EXPECT_EQ(fakes.files.files.at(std::string(RideScoreFile)), before);
        EXPECT_EQ(starts, 1);
    }
}

TEST_F(ScoreEntryFlow, TypedNamesAreStoredNormalised)
{
    // Names are put in capitals, cut or filled with dots to ten characters, and stored as one byte
    // each. In the last case ë becomes the single byte CB, and the Japanese character, which has
    // no such byte, becomes a question mark; five dots fill the rest.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ab", "AB........"}, {"abcdefghijkl", "ABCDEFGHIJ"}, {"", ".........."}, {"Zoë 日", "ZO\xCB ?....."}};
    for (const auto& [typed, name] : cases) {
        SCOPED_TRACE(typed);
        fakes = FakeServices();
        endRide(500, typed, true);
        EXPECT_EQ(stored(RideScoreFile).entries[0].name, name);
    }
}

TEST_F(ScoreEntryFlow, NoEndsTheProgramWithoutStartingAGame)
{
    // The end of the program arrives here as an exception, so the test can go on and look at the
    // file afterwards.
    EXPECT_THROW(endRide(25, "ab", false), ProgramEnded);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(stored(RideScoreFile).entries[0].score, 25) << "the result was saved before the question";
}

TEST_F(ScoreEntryFlow, BlocksAsksAgainAfterItsListIsGone)
{
    endBlocks(40, "blocks", true);

    ASSERT_EQ(fakes.dialogs.asked.size(), 2u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, BlocksPrompt);
    EXPECT_EQ(fakes.dialogs.asked[0].title, "New High Score");
    EXPECT_EQ(fakes.dialogs.asked[1].text, BlocksQuestion);
    EXPECT_EQ(fakes.dialogs.asked[1].title, "Game Over");
    ASSERT_EQ(lists.shown.size(), 1u);
    EXPECT_EQ(lists.shown[0].window, "ScFrmb");
    // The other game asks while its list is still open; here the count of 0 shows that the list
    // closes first.
    EXPECT_EQ(lists.shown[0].boxesWhileOpen, 0u);
    EXPECT_EQ(lists.shown[0].lines[0].text, " 1. BLOCKS....40");
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(windowCloses, 0);
    EXPECT_FALSE(fakes.files.files.contains("highscore.dat"));
}

TEST_F(ScoreEntryFlow, BlocksListClosedByItsFrameAsksNothing)
{
    // The frame button is the way out of this list that leads to no question. No yes/no answer is
    // queued, which is why the call is made directly and not through endBlocks. The result is
    // still saved, as that happens before the list opens.
    lists.closeScFrmbByFrame = true;
    fakes.dialogs.inputAnswers.push_back("x");
    AddToScoreFileB(40, services, lists, [this] { ++inits; }, [this] { ++windowCloses; });

    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"input"}));
    EXPECT_EQ(inits, 0);
    EXPECT_EQ(stored(BlocksScoreFile).entries[0], (ScoreEntry{"X.........", 40}));
}

TEST_F(ScoreEntryFlow, BlocksNoClosesTheWindowThenEndsTheProgram)
{
    store(BlocksScoreFile, tableOf(FullList));
    // 10 only equals the last row, so the question comes at once. The exception leaves the call as
    // the program ends, so the count of 1 below shows that the window was closed before that.
    EXPECT_THROW(endBlocks(10, std::nullopt, false), ProgramEnded);
    EXPECT_EQ(windowCloses, 1);
    EXPECT_EQ(inits, 0);
    EXPECT_TRUE(lists.shown.empty());
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"yesno"}));
}

TEST_F(ScoreEntryFlow, TheTwoModesNeverTouchEachOthersFile)
{
    store(RideScoreFile, tableOf({300, 200}));
    store(BlocksScoreFile, tableOf({30, 20}));
    // The file names are spelled out here while store uses the constants, so this also pins each
    // constant to its name on disk.
    const auto rideBefore = fakes.files.files.at("highscore.dat");
    const auto blocksBefore = fakes.files.files.at("highscoreB.dat");

    endBlocks(25, "b", true);
    EXPECT_EQ(fakes.files.files.at("highscore.dat"), rideBefore);
    EXPECT_EQ(stored(BlocksScoreFile).entries[1], (ScoreEntry{"B.........", 25}));

    endRide(250, "r", true);
    EXPECT_EQ(stored(RideScoreFile).entries[1], (ScoreEntry{"R.........", 250}));
    // The Blocks file did change, through its own save, so the row check after it compares against
    // a real result and not an untouched file.
    EXPECT_NE(fakes.files.files.at("highscoreB.dat"), blocksBefore);
    EXPECT_EQ(stored(BlocksScoreFile).entries[1], (ScoreEntry{"B.........", 25}));
}

TEST_F(ScoreEntryFlow, FileThatFailsIsReportedAndTheQuestionStillComes)
{
    // The file is opened for reading and writing before any name is asked: only a write that fails
    // afterwards (a full disk) comes after the name box.
    struct Case {
        const char* what;
        // Points to the set in the fake files that makes one kind of access fail, so a single loop
        // body can switch on a different failure in each case.
        std::set<std::string> testing::FakeFiles::*failing;
        const char* told;
        std::vector<std::string> kinds;
    };
    // The first three failures show up when the file is opened, so the player is not asked for a
    // name that could not be kept. Only the failing write has "input" before its message.
    const std::vector<Case> cases = {
        {"unreadable", &testing::FakeFiles::unreadable, "cannot be read:", {"message", "yesno"}},
        {"read-only", &testing::FakeFiles::readOnly, "cannot be written:", {"message", "yesno"}},
        {"cannot be created", &testing::FakeFiles::uncreatable, "cannot be created:", {"message", "yesno"}},
        {"write fails", &testing::FakeFiles::unwritable, "cannot be saved", {"input", "message", "yesno"}},
    };
    for (const Case& c : cases) {
        for (const bool blocks : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (blocks ? " (Blocks)" : " (Vuz Ezer)"));
            fakes = FakeServices();
            lists.shown.clear();
            starts = inits = 0;
            const std::string file(blocks ? BlocksScoreFile : RideScoreFile);
            store(file, tableOf({100, 50}));
            const auto before = fakes.files.files.at(file);
            (fakes.files.*c.failing).insert(file);

            if (blocks)
                endBlocks(75, "name", true);
            else
                endRide(75, "name", true);

            EXPECT_EQ(kindsAsked(), c.kinds);
            // The question is always last and the message just before it: index 0 of two boxes,
            // index 1 of three.
            const auto& message = fakes.dialogs.asked[c.kinds.size() - 2];
            EXPECT_NE(message.text.find("\"/home/player/.local/share/prismvale/" + file + "\""), std::string::npos)
                << message.text;
            EXPECT_NE(message.text.find(c.told), std::string::npos) << message.text;
            EXPECT_NE(message.text.find("Permission denied"), std::string::npos) << message.text;
            // After a failed save no list may appear, as it would show a result that is not in the
            // file, and the old bytes must be intact.
            EXPECT_TRUE(lists.shown.empty());
            EXPECT_EQ(fakes.files.files.at(file), before);
            EXPECT_EQ(blocks ? inits : starts, 1);
        }
    }
}

TEST_F(ScoreEntryFlow, TheWholeGameEndReadsTheFileBeforeTheNameAndToSaveAndListsWhatItWrote)
{
    store(RideScoreFile, tableOf({100, 50}));
    store(BlocksScoreFile, tableOf({100, 50}));
    endRide(75, "r", true);
    endBlocks(75, "b", true);
    // One read decides whether the score ranks, and a second one just before saving picks up
    // changes made meanwhile. The list is drawn from the table just written, so a third read would
    // be a mistake. Comparing the whole map also rules out reads of other files.
    EXPECT_EQ(fakes.files.reads, (std::map<std::string, int>{{"highscore.dat", 2}, {"highscoreB.dat", 2}}));
    ASSERT_EQ(lists.shown.size(), 2u);
    for (const auto& shown : lists.shown) {
        SCOPED_TRACE(shown.window);
        // 75 falls between 100 and 50, so row 1 is the new one in both games.
        EXPECT_EQ(shown.lines[1].colour, (Rgb{0, 0, 255}));
        EXPECT_TRUE(shown.lines[1].text.ends_with(".........75")) << shown.lines[1].text;
    }
}

/* The fake boxes, with something else happening while the name box is open. */
class NameBoxMeanwhile final : public Dialogs {
public:
    // Keeps a reference to the boxes, so they must outlive this object. Every call is passed on to
    // them, and the test finds the questions recorded in the usual place.
    NameBoxMeanwhile(testing::FakeDialogs& boxes, std::function<void()> meanwhile)
        : boxes_(boxes), meanwhile_(std::move(meanwhile))
    {
    }
    bool askYesNo(const std::string& text, const std::string& title) override { return boxes_.askYesNo(text, title); }
    void message(const std::string& text, const std::string& title) override { boxes_.message(text, title); }
    std::string inputBox(const std::string& prompt, const std::string& title) override
    {
        // Runs before the answer is given, so the file changes after the game has read it to rank
        // the score and before it reads it again to save.
        meanwhile_();
        return boxes_.inputBox(prompt, title);
    }
    Rgb pickColour(Rgb current) override { return boxes_.pickColour(current); }

private:
    testing::FakeDialogs& boxes_;
    std::function<void()> meanwhile_;
};

TEST_F(ScoreEntryFlow, ResultSavedByAnotherGameWhileTheNameIsTypedIsKept)
{
    // Raises the full list to 250 down to 110, so that 75 no longer ranks by the time the name has
    // been typed.
    ScoreTable higher = tableOf(FullList);
    for (auto& entry : higher.entries)
        entry.score = static_cast<std::int16_t>(entry.score + 100);
    const struct {
        const char* name;
        ScoreTable other; /* what the other game saved */
        int row;          /* where 75 lands then */
    } cases[] = {
        {"the other result ranks above", tableOf({100, 90, 50}), 2},
        {"the other results fill the list", higher, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(RideScoreFile, tableOf({100, 50}));
        // The queues need no clearing: every round adds one name and one yes/no answer and uses up
        // both.
        fakes.dialogs.asked.clear();
        lists.shown.clear();
        NameBoxMeanwhile boxes(fakes.dialogs, [&] { store(RideScoreFile, c.other); });
        // The same fakes as in the fixture except for the dialogs. The fields are filled by
        // position, so the order must match that of Services.
        const Services meanwhile{fakes.pictures, fakes.files, fakes.audio, boxes,
                                 fakes.random,   fakes.documents, fakes.process};
        fakes.dialogs.inputAnswers.push_back("me");
        fakes.dialogs.yesNoAnswers.push_back(true);
        AddToScoreFile(75, meanwhile, lists, [] {});

        // The expected table is built from what the other game saved, not from the one read first.
        // With 100, 90, 50 the score of 75 goes to row 2; in the earlier 100, 50 it would have
        // been row 1, and saving that table would have lost the 90.
        ScoreTable after = c.other;
        if (c.row >= 0)
            insertAt(after, c.row, {"ME........", 75});
        EXPECT_EQ(stored(RideScoreFile), after);
        // The name was asked for, but the score has dropped out since: nothing is inserted, no
        // list is shown, and the game goes on to the question.
        if (c.row < 0) {
            EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"input", "yesno"}));
            EXPECT_TRUE(lists.shown.empty());
        } else {
            ASSERT_EQ(lists.shown.size(), 1u);
            EXPECT_EQ(lists.shown[0].lines[static_cast<std::size_t>(c.row)].colour, (Rgb{0, 0, 255}));
            EXPECT_EQ(lists.shown[0].lines[static_cast<std::size_t>(c.row)].text, " 3. ME........75");
        }
    }
}

TEST_F(ScoreEntryFlow, OutOfMemoryIsToldAndTheQuestionStillComes)
{
    for (const bool blocks : {false, true}) {
        SCOPED_TRACE(blocks ? "Blocks" : "Vuz Ezer");
        fakes = FakeServices();
        starts = inits = 0;
        // Running out of memory is met when the file is first read, before the name box, so no
        // name is queued in either call below.
        fakes.files.outOfMemory = {std::string(blocks ? BlocksScoreFile : RideScoreFile)};
        if (blocks)
            endBlocks(75, std::nullopt, true);
        else
            endRide(75, std::nullopt, true);
        EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"message", "yesno"}));
        EXPECT_NE(fakes.dialogs.asked[0].text.find("not enough memory"), std::string::npos);
        EXPECT_EQ(blocks ? inits : starts, 1);
    }
}

TEST_F(ScoreEntryFlow, AFailureOfTheNewGameAfterTheQuestionIsNotAskedTwice)
{
    // Yes starts a new game; what goes wrong there belongs to the new game, not to the entry.
    fakes.dialogs.yesNoAnswers = {true};
    // A score of 0 does not rank, so the question is the only box. If the handling of failed
    // entries also covered the start of the new game, this exception would be swallowed and the
    // question asked again.
    EXPECT_THROW(AddToScoreFile(0, services, lists, [] { throw std::runtime_error("new game failed"); }),
                 std::runtime_error);
    EXPECT_EQ(kindsAsked(), std::vector<std::string>{"yesno"});
}

TEST_F(ScoreEntryFlow, ListFromTheMenuShowsRankOneInBlueAndAsksNothing)
{
    store(RideScoreFile, tableOf({300, 200}));

    showScoreListFromMenu(services, lists);

    EXPECT_TRUE(fakes.dialogs.asked.empty());
    ASSERT_EQ(lists.shown.size(), 1u);
    EXPECT_EQ(lists.shown[0].window, "Scoreform");
    EXPECT_EQ(lists.shown[0].lines[0].colour, (Rgb{0, 0, 255}));
    EXPECT_EQ(lists.shown[0].lines[1].colour, (Rgb{0, 0, 0}));
    // The flag has to be cleared once the list is gone, or the list of the next game end would
    // still count as opened from the menu.
    EXPECT_FALSE(scoreListFromMenu);

    // The next game end asks again.
    endRide(250, "r", true);
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"input", "yesno"}));
    EXPECT_EQ(lists.shown[1].boxesWhileOpen, 1u);
}

TEST_F(ScoreEntryFlow, ListFromTheMenuWithAFreshOrFailingFile)
{
    showScoreListFromMenu(services, lists);
    ASSERT_EQ(lists.shown.size(), 1u);
    // With no rows to show, all fifteen lines are only a rank and 0.
    for (const ListLine& line : lists.shown[0].lines)
        EXPECT_TRUE(line.text.ends_with(". 0")) << line.text;
    EXPECT_TRUE(fakes.files.files.contains("highscore.dat")) << "a missing file is created empty";

    // A read-only file still lists, a missing one that cannot be created lists as empty; only a
    // file that cannot be read is told.
    store(RideScoreFile, tableOf({300}));
    // Showing the list needs no write access, so a read-only file is listed without a message,
    // unlike at a game end, where the same file is reported.
    fakes.files.readOnly.insert("highscore.dat");
    showScoreListFromMenu(services, lists);
    ASSERT_EQ(lists.shown.size(), 2u);
    EXPECT_EQ(lists.shown[1].lines[0].text, " 1. P1........300");
    fakes.files.readOnly.clear();
    fakes.files.uncreatable.insert("highscore.dat");
    showScoreListFromMenu(services, lists);
    ASSERT_EQ(lists.shown.size(), 3u);
    EXPECT_EQ(lists.shown[2].lines[0].text, " 1. 0");
    EXPECT_TRUE(fakes.dialogs.asked.empty());

    fakes.files.unreadable.insert("highscore.dat");
    showScoreListFromMenu(services, lists);
    // The count stays at 3: a file that cannot be read opens no list at all, only the message. The
    // flag must be cleared on this path too.
    EXPECT_EQ(lists.shown.size(), 3u);
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"message"}));
    EXPECT_FALSE(scoreListFromMenu);
}

TEST(ScoreListLines, RankTextNameAndScoreAtTheirPixelPositions)
{
    // The filled rows cover the edges: the largest 16-bit score, the step from one-digit to
    // two-digit ranks, a negative score, and a name with bytes outside ASCII. The gaps between
    // them show that empty rows keep their place.
    ScoreTable table;
    table.entries[0] = {"AB........", 32767};
    table.entries[8] = {"NINE......", 9};
    table.entries[9] = {"TEN.......", -5};
    table.entries[11] = {"\xC9T\xC9.......", 12};
    const ListLines lines = listLines(table, 11);

    // Ranks are padded to two places, so " 9." and "10." line up. The stored byte C9 comes out as
    // É in UTF-8, so the text has more bytes than the name in the table.
    const std::vector<std::string> expected = {
        " 1. AB........32767", " 2. 0", " 3. 0", " 4. 0", " 5. 0", " 6. 0", " 7. 0", " 8. 0",
        " 9. NINE......9", "10. TEN.......-5", "11. 0", "12. ÉTÉ.......12", "13. 0", "14. 0", "15. 0"};
    for (int i = 0; i < TableSize; ++i) {
        SCOPED_TRACE(i);
        const ListLine& line = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(line.text, expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(line.x, 20);
        // Lines are 12 pixels apart from a top of 20: row 0 is at 20, row 11 at 152 and the last,
        // row 14, at 188.
        EXPECT_EQ(line.y, 20 + 12 * i);
        EXPECT_EQ(line.colour, i == 11 ? (Rgb{0, 0, 255}) : (Rgb{0, 0, 0}));
    }
}

}  // namespace
}  // namespace prismvale::scores
