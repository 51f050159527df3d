// Screen-reader access offscreen: the accessible tree of every window through Qt's accessibility
// interfaces, the boards read as tables, the focus of the keyboard cursor and what the boards announce.
#include "app/qt/about_box.h"
#include "app/qt/game_menus.h"
#include "app/qt/launcher.h"
#include "blocks_fixtures.h"
#include "game/blocks/qt/blocks_window.h"
#include "game/ride/qt/options_dialog.h"
#include "game/ride/qt/ride_accessible.h"
#include "game/ride/qt/ride_window.h"
#include "scores/qt/score_list_accessible.h"
#include "scores/qt/score_windows.h"
#include "ui_support.h"

#include <QAccessible>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace prismvale;

namespace {

// Looks up the interface Qt keeps for `object`. A missing one ends the run through qFatal, since
// QVERIFY's bare return cannot be used in a function that returns a value; callers may therefore
// use the result without a null check. Qt hands out the same interface again for the same object,
// which is why the tests can compare these pointers with ==.
QAccessibleInterface* access(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr)
        qFatal("no accessible interface");
    return iface;
}

/* What the focused cell under `board` says: its name, then " | " and its description when it has
   one. */
QString focusedSays(QAccessibleInterface* board)
{
    // Finding no cell gives a marker text instead of a failure here, so the caller's QCOMPARE
    // fails and prints what went wrong next to the sentence it expected.
    QAccessibleInterface* cell = board->focusChild();
    if (cell == nullptr || cell->role() != QAccessible::Cell)
        return QStringLiteral("(no cell focused)");
    QString said = cell->text(QAccessible::Name);
    // focusChild() and the cell's own state are two separate answers about the focus. When they
    // disagree the marker spoils the comparison, so each call checks both.
    if (!cell->state().focused)
        said += QStringLiteral(" (not in the focused state)");
    // The description carries announcements such as the score; with none, the result is the bare
    // name without a trailing " | ".
    const QString line = cell->text(QAccessible::Description);
    return line.isEmpty() ? said : said + QStringLiteral(" | ") + line;
}

/* Every interface under `root`, itself included. */
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit)
{
    // The parent is visited before its children, depth first. A null child is skipped, so a hole
    // in the tree does not stop the walk.
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i))
            walk(child, visit);
    }
}

/* Roles a player meets and that must say what they are. */
bool needsName(QAccessible::Role role)
{
    // A role left out of this list is never reported by unnamed(), so a new kind of control needs
    // its role added here before the name check covers it.
    switch (role) {
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::ButtonMenu:
    case QAccessible::MenuItem:
    case QAccessible::PopupMenu:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::Cell:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Grouping:
    case QAccessible::EditableText:
    case QAccessible::Graphic:
    case QAccessible::StaticText:
        return true;
    default:
        return false;
    }
}

/* The controls under `root` that a player meets with no name, as "role objectName" lines. */
QStringList unnamed(QObject* root)
{
    QStringList missing;
    // Invisible controls are passed over but their children are still walked, each judged by its
    // own state. A name of blanks alone counts as missing. Items without a QObject behind them,
    // such as table cells, have no object name to print and appear as "(item)".
    walk(access(root), [&](QAccessibleInterface* iface) {
        const bool shown = !iface->state().invisible;
        if (shown && needsName(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
            missing << QStringLiteral("role %1 %2").arg(int(iface->role())).arg(iface->object() ? iface->object()->objectName() : QStringLiteral("(item)"));
    });
    return missing;
}

}  // namespace

// Drives real windows with key presses and clicks, then asks their accessibility interfaces what a
// screen reader would be told. Qt Test finds the private slots through the meta-object, so a new
// slot runs without being registered. Expected texts are compared whole, which means that a change
// of wording in a board, list or dialog has to be made here too.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    // The platform and the settings below are members that no slot resets, so a change one slot
    // makes to them is still there in the next.
    std::unique_ptr<prismvale::qt::QtPlatform> platform_ = prismvale::testing::makePlatform();
    GameSettings settings_;

    static QAccessibleInterface* boardOf(QWidget* board) { return access(board); }

    /* Puts `cells` in play in a Blocks window with their pictures, as the rules would show them. */
    void setBlocks(blocks::qt::BlocksWindow& window, const blocks::Cells& cells)
    {
        blocks::BlocksGame& game = window.game();
        // Writing the cells directly bypasses the rules, so the pictures have to be brought in
        // line by hand below: one picture per cell, NoPicture where the code is 0.
        game.cells = cells;
        for (int i = 0; i < blocks::CellCount; ++i) {
            const int code = cells[static_cast<std::size_t>(i)];
            game.Image1[static_cast<std::size_t>(i)] =
                code == 0 ? NoPicture : platform_->pictures.load(blocks::pictureFile(code));
        }
        // The board widget is not told of writes into the game's arrays, so a repaint is asked
        // for.
        window.board()->update();
    }

private slots:
    void rideBoardIsATableOfItsCells()
    {
        ride::qt::RideWindow window(settings_, *platform_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The strings are rows from top to bottom and the last one is the bottom row. The three 5s
        // touch one another at (0,0), (0,1) and (1,1), which gives the group of 3 worth 18
        // expected below.
        testing::putRideBoard(window, platform_->pictures, {"55..", "5123"});

        QAccessibleInterface* board = boardOf(window.board());
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Vuz Ezer board"));
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 20);
        QCOMPARE(table->columnCount(), 26);
        // 20 rows of 26 make 520 cells; widgets placed directly on the board count as further
        // children.
        QCOMPARE(board->childCount(), 520 + window.board()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
        // The board is not a direct child of the window in the tree, so it is searched for at any
        // depth. A board that is missing from the walk could not be reached by a screen reader
        // coming from the window.
        QVERIFY(access(&window)->indexOfChild(board) < 0); // the board sits in the client area
        bool boardInWindow = false;
        walk(access(&window), [&](QAccessibleInterface* iface) { boardInWindow |= iface == board; });
        QVERIFY(boardInWindow);

        struct Case {
            int column, row; /* row 0 at the bottom, as the rules count */
            const char* said;
        };
        // The spoken row counts from 1 at the top while `row` counts from 0 at the bottom: row 1
        // is spoken as 20 - 1 = 19, and column 1 as column 2.
        const Case cases[] = {
            {0, 0, "red triangle, row 20, column 1, group of 3, +18"},
            {1, 1, "red triangle, row 19, column 2, group of 3, +18"},
            {1, 0, "white dot, row 20, column 2, alone"},
            {3, 0, "brown square, row 20, column 4, alone"},
            {2, 1, "empty, row 19, column 3"},
            {25, 19, "empty, row 1, column 26"},
        };
        for (const Case& c : cases) {
            const int i = ride::fixtures::cell(c.column, c.row);
            // The table also counts rows from the top, but from 0, so the rules' row 0 is table
            // row 19.
            QAccessibleInterface* cell = table->cellAt(19 - c.row, c.column);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->text(QAccessible::Name), QString::fromLatin1(c.said));
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->parent(), board);
            // The child index is the position in the table, not the rules' cell number `i`;
            // tableIndex() converts between them. Both directions are checked, because a client
            // may go from cell to index or back.
            QCOMPARE(board->indexOfChild(cell), ride::qt::tableIndex(i));
            QCOMPARE(board->child(ride::qt::tableIndex(i)), cell);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), 19 - c.row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), c.column);
            const QRect view = ride::qt::BoardView::viewRect(i);
            // Accessibility rectangles are in screen coordinates, hence the mapping from the board
            // to global. The hit test that follows takes the same coordinates and must lead back
            // to the same cell.
            QCOMPARE(cell->rect(), QRect(window.board()->mapToGlobal(view.topLeft()), view.size()));
            QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
        // One past the last row or column gives null; the position is neither clamped nor wrapped.
        QVERIFY(table->cellAt(20, 0) == nullptr);
        QVERIFY(table->cellAt(0, 26) == nullptr);

        // The pair is all that stands on the board, so removing it would also earn the bonus for
        // clearing. `table` is not fetched again: the same interface has to describe the new
        // board.
        testing::putRideBoard(window, platform_->pictures, {"77"});
        QCOMPARE(table->cellAt(19, 1)->text(QAccessible::Name),
                 QStringLiteral("green plus, row 20, column 2, group of 2, +9, clears the board +5000"));
    }

    void rideKeyboardCursorIsTheFocusedCellAndTheScoreIsAnnounced()
    {
        ride::qt::RideWindow window(settings_, *platform_);
        window.show();
        // Active and not just exposed, since the keyboard focus and the focused state depend on
        // the window being active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // After the red group, the yellow pair keeps the game going.
        testing::putRideBoard(window, platform_->pictures, {"55....", "512366"});
        window.changeRules([] {}); // the scripted board is in play
        QAccessibleInterface* board = boardOf(window.board());
        // Until a key is used the cursor is hidden, and then no cell may claim the focus.
        QVERIFY(board->focusChild() == nullptr || board->focusChild()->role() != QAccessible::Cell);

        // The first arrow shows the cursor on the bottom-left cell, the next ones move it.
        QTest::keyClick(window.board(), Qt::Key_Up);
        QCOMPARE(focusedSays(board), QStringLiteral("red triangle, row 20, column 1, group of 3, +18"));
        QTest::keyClick(window.board(), Qt::Key_Right);
        QCOMPARE(focusedSays(board), QStringLiteral("white dot, row 20, column 2, alone"));
        // A cell the cursor is not on must not report the focus as well.
        QVERIFY(!board->child(0)->state().focused);

        // A move: the cell under the cursor tells what fell into it, and the new score is said there.
        QTest::keyClick(window.board(), Qt::Key_Left);
        // Space plays the cell under the cursor, back at the bottom left. The three 5s go, the
        // first column is left empty and the others close up: the bottom row 5 1 2 3 6 6 becomes 1
        // 2 3 6 6 and a free cell. So the cursor, which stays in column 1, now reads the 1.
        QTest::keyClick(window.board(), Qt::Key_Space);
        QCOMPARE(window.game().Ridescore, 18);
        QCOMPARE(focusedSays(board), QStringLiteral("white dot, row 20, column 1, alone | Score: 18"));
        QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Score: 18"));
        // The label that shows the score has its number as its accessible name, so the score can
        // also be read there without the announcement.
        QCOMPARE(access(window.findChild<QLabel*>(QStringLiteral("Label1")))->text(QAccessible::Name),
                 QStringLiteral("18"));
        // The rest of the moved row: the 2 is now in column 2, the second 6 in column 5, and
        // column 6 is empty.
        QCOMPARE(board->child(ride::qt::tableIndex(ride::fixtures::cell(1, 0)))->text(QAccessible::Name),
                 QStringLiteral("black cross, row 20, column 2, alone"));
        QCOMPARE(board->child(ride::qt::tableIndex(ride::fixtures::cell(4, 0)))->text(QAccessible::Name),
                 QStringLiteral("yellow star, row 20, column 5, group of 2, +9"));
        QCOMPARE(board->child(ride::qt::tableIndex(ride::fixtures::cell(5, 0)))->text(QAccessible::Name),
                 QStringLiteral("empty, row 20, column 6"));

        // The undo keeps the points; a new game starts from 0. Each says its score.
        window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(focusedSays(board),
                 QStringLiteral("red triangle, row 20, column 1, group of 3, +18 | Move taken back, score: 18"));
        window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QCOMPARE(board->text(QAccessible::Description), QStringLiteral("New game, score: 0"));
        // The new game deals its own board, so what the cell holds is not known here; only the
        // announcement at the end is compared.
        QVERIFY(focusedSays(board).endsWith(QStringLiteral(" | New game, score: 0")));

        // Moving on leaves the line with the cell it was said on.
        QTest::keyClick(window.board(), Qt::Key_Up);
        // The announcement belongs to the cell that had the focus when it was made. If it followed
        // the cursor, the old score would be read again on every step.
        QCOMPARE(board->focusChild()->text(QAccessible::Description), QString());
    }

    void blocksBoardIsATableWithTheSelectorFocused()
    {
        blocks::qt::BlocksWindow window(settings_, *platform_);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Fifteen rows of eight, top row first. Three free rows and four filled ones come before
        // the Playline, which makes it table row 7.
        setBlocks(window, blocks::fixtures::boardOf({
                              "........", "........", "........",                         //
                              "23456723", "34567123", "45671234", "56712345",             //
                              "12134567",                                                 // the Playline
                              "21765432", "34567123", "34567123", "34567123",             //
                              "........", "........", "........",                         //
                          }));
        QAccessibleInterface* board = boardOf(window.board());
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Blocks board"));
        QAccessibleTableInterface* table = board->tableInterface();
        QCOMPARE(table->rowCount(), 15);
        QCOMPARE(table->columnCount(), 8);
        QCOMPARE(table->rowDescription(7), QStringLiteral("Playline"));
        QCOMPARE(table->cellAt(7, 0)->text(QAccessible::Name), QStringLiteral("black cross, Playline, column 1"));
        QCOMPARE(table->cellAt(0, 7)->text(QAccessible::Name), QStringLiteral("free, row 1, column 8"));
        QCOMPARE(table->cellAt(14, 0)->text(QAccessible::Name), QStringLiteral("free, row 15, column 1"));
        QCOMPARE(table->cellAt(3, 7)->text(QAccessible::Name), QStringLiteral("pink dot, row 4, column 8"));
        // Cells are numbered along the rows, so the last cell of the Playline is 7 * 8 + 7 = 63.
        const QRect view = blocks::qt::BoardView::viewRect(63);
        QCOMPARE(table->cellAt(7, 7)->rect(), QRect(window.board()->mapToGlobal(view.topLeft()), view.size()));
        // Unlike the cursor of the ride board, the selector has the focus from the start, before
        // any key.
        QCOMPARE(board->focusChild(), table->cellAt(7, 0));

        // The selector moves: its cell has the focus.
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(window.game().Playcolumn, 1);
        QCOMPARE(board->focusChild(), table->cellAt(7, 1));
        QCOMPARE(focusedSays(board), QStringLiteral("blue diamond, Playline, column 2"));

        // On request: the column under the selector, the Playline and the score.
        const std::pair<Qt::Key, const char*> requests[] = {
            {Qt::Key_C, "Column 2, top to bottom: 3 free, pink dot, yellow star, orange square, green plus, "
                        "Playline blue diamond, black cross, yellow star, yellow star, yellow star, 3 free"},
            {Qt::Key_L, "Playline, left to right: black cross, blue diamond, black cross, pink dot, yellow star, "
                        "orange square, green plus, red triangle"},
            {Qt::Key_S, "Score: 0"},
        };
        // Each answer must replace the one before it, on the focused cell and on the board alike.
        // The column text follows the second character of each row: 3 4 5 6, then 2 on the
        // Playline, then 1 4 4 4, with the free cells at both ends counted instead of listed one
        // by one.
        for (const auto& [key, said] : requests) {
                QTest::keyClick(&window, key);
            QCOMPARE(focusedSays(board), QStringLiteral("blue diamond, Playline, column 2 | ") + QLatin1String(said));
            QCOMPARE(board->text(QAccessible::Description), QString::fromLatin1(said));
        }
        QCOMPARE(window.game().Playcolumn, 1); // the reading keys move nothing

        // A paused board hides its blocks from the ear as from the eye.
        QTest::keyClick(&window, Qt::Key_P);
        QVERIFY(window.game().Paused);
        const QString paused = QStringLiteral("Paused — press P");
        // Two cells holding different blocks give the same text, so the names do not reveal the
        // board during a pause.
        QCOMPARE(table->cellAt(7, 1)->text(QAccessible::Name), paused);
        QCOMPARE(table->cellAt(3, 7)->text(QAccessible::Name), paused);
        // These two keys would read the blocks out, so while paused they have to answer with the
        // pause text too.
        for (const Qt::Key key : {Qt::Key_C, Qt::Key_L}) {
            QTest::keyClick(&window, key);
            QCOMPARE(board->text(QAccessible::Description), paused);
        }
        QTest::keyClick(&window, Qt::Key_P);
        QVERIFY(!window.game().Paused);
        QCOMPARE(table->cellAt(7, 1)->text(QAccessible::Name), QStringLiteral("blue diamond, Playline, column 2"));

        // Up brings the black cross into the Playline: a line of three, said with its points.
        QTest::keyClick(&window, Qt::Key_Up);
        // Column 2 moves up by one, so the 1 below the Playline takes the place of the 2: 1 2 1 3
        // 4 5 6 7 becomes 1 1 1 3 4 5 6 7, and the three 1s at the left score 15.
        QCOMPARE(window.game().Blockscore, 15);
        QCOMPARE(focusedSays(board), QStringLiteral("black cross, Playline, column 2 | Line: +15, score: 15"));

        window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QCOMPARE(board->text(QAccessible::Description), QStringLiteral("New game, score: 0"));
    }

    void scoreListsReadAsFifteenRows()
    {
        scores::ScoreTable table;
        // Names are filled up with dots to ten characters. The three entries cover a short name, a
        // negative score and a name that takes up all ten.
        table.entries[0] = {"Alice.....", 540};
        table.entries[1] = {"Bob.......", -5};
        table.entries[2] = {"Wilhelmina", 77};
        // The second argument is the row to highlight, counted from 0: 1 means Bob's row, the
        // second.
        scores::qt::Scoreform window(scores::listLines(table, 1), {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QAccessibleInterface* dialog = access(&window);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Highscore Vuz Ezer"));
        QAccessibleInterface* list = dialog->child(0);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->parent(), dialog);
        QCOMPARE(list->childCount(), 15);
        // The dots are read as a comma and a space. "Wilhelmina" has no dots, so her score follows
        // directly; an empty entry reads as its number and 0. Row numbers are padded to two
        // places, hence the leading blank up to 9.
        const char* said[] = {" 1. Alice, 540", " 2. Bob, -5", " 3. Wilhelmina77", " 4. 0"};
        for (int row = 0; row < 4; ++row)
            QCOMPARE(list->child(row)->text(QAccessible::Name), QString::fromLatin1(said[row]));
        QCOMPARE(list->child(14)->text(QAccessible::Name), QStringLiteral("15. 0"));
        for (int row = 0; row < 15; ++row) {
            QAccessibleInterface* item = list->child(row);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(list->indexOfChild(item), row);
            QCOMPARE(item->state().selected, row == 1);
            // The highlight is told twice, as the selected state and in words, and both must be on
            // the one row only.
            QCOMPARE(item->text(QAccessible::Description), row == 1 ? QStringLiteral("highlighted") : QString());
            // The row's rectangle is in screen coordinates; mapped back, its centre has to lie
            // inside the window.
            QVERIFY(window.rect().contains(window.mapFromGlobal(item->rect().center())));
        }
        QVERIFY(list->child(1)->rect().top() > list->child(0)->rect().top());
        QAccessibleInterface* close = access(window.closeButton());
        // The dialog's children are the list at 0 and then the button at 1, so indexOfChild() has
        // to agree with the list taken from child(0) above.
        QCOMPARE(dialog->indexOfChild(close), 1);
        QCOMPARE(close->role(), QAccessible::PushButton);
        QCOMPARE(close->text(QAccessible::Name).trimmed(), QStringLiteral("Close"));
    }

    void messageBoxesAndTheNameBoxReadAsTheirText()
    {
        prismvale::qt::QtDialogs dialogs;
        QStringList read;
        QTimer answer;
        // Each dialog call below blocks until its box is closed, so the box can only be read from
        // within its own event loop. The repeating timer does that: it ticks while the box is
        // open, notes the texts and closes it, which lets the blocked call return.
        connect(&answer, &QTimer::timeout, [&] {
            // A tick may come before a box is up; it does nothing and the next tick tries again.
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr)
                return;
            QAccessibleInterface* iface = access(box);
            QString texts = iface->text(QAccessible::Name) + QLatin1Char('|') + iface->text(QAccessible::Description);
            // The name box also holds an edit field, which must carry the prompt as its own name,
            // because a screen reader landing in the field may say nothing of the dialog around
            // it.
            walk(iface, [&](QAccessibleInterface* item) {
                if (item->role() == QAccessible::EditableText)
                    texts += QStringLiteral("|edit:") + item->text(QAccessible::Name);
            });
            read << texts;
            box->close();
        });
        answer.start(20);
        dialogs.message("The high-score list cannot be read.", "Prismvale");
        dialogs.askYesNo("Do you want to play again?", "Game Over");
        dialogs.inputBox("Please enter your name for the high-score board.", "New High Score");
        answer.stop();
        // Exactly one reading for each box: a box that stayed open after close() would be read
        // again at the next tick, and one that never became modal would be absent.
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[0], QStringLiteral("Prismvale|The high-score list cannot be read."));
        QCOMPARE(read[1], QStringLiteral("Game Over|Do you want to play again?"));
        QCOMPARE(read[2], QStringLiteral("New High Score|Please enter your name for the high-score board."
                                         "|edit:Please enter your name for the high-score board."));
    }

    void everyWindowControlAndMenuHasANameAndARole()
    {
        ride::qt::RideWindow ride(settings_, *platform_);
        // The menu commands do nothing: only the names and roles of the entries matter here, and
        // none is run.
        prismvale::qt::buildRideMenu(*ride.menuBar(), {[] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}});
        ride.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ride));
        QTest::keyClick(ride.board(), Qt::Key_Up); // the cursor and the undo button show too
        QTest::keyClick(ride.board(), Qt::Key_Space);
        blocks::qt::BlocksWindow blocks(settings_, *platform_);
        prismvale::qt::buildBlocksMenu(*blocks.menuBar(), {[] {}, [] {}, [] {}, [] {}, [] {}, [] {}});
        blocks.show();
        // The panel has to be open, since unnamed() passes over invisible controls and would leave
        // its buttons unchecked.
        blocks.showOptionsPanel();
        settings::qt::OptionsDialog options(settings_, ride);
        options.show();
        prismvale::qt::AboutBox about;
        about.show();
        prismvale::qt::Launcher launcher;
        launcher.show();
        // An empty table gives the plainest list; its rows still have to read as something.
        scores::qt::ScFrmb list(scores::listLines(scores::ScoreTable{}, 0));
        list.show();

        for (QWidget* window : std::initializer_list<QWidget*>{&ride, &blocks, &options, &about, &launcher, &list}) {
            // Waiting comes first because the check of names skips whatever is not shown yet.
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QAccessibleInterface* iface = access(window);
            QVERIFY2(iface->role() == QAccessible::Window || iface->role() == QAccessible::Dialog,
                     qPrintable(window->objectName()));
            const QStringList missing = unnamed(window);
            // The message lists each nameless control by role number and object name, so one run
            // shows them all.
            QVERIFY2(missing.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") + missing.join(", ")));
            // The menus open as windows of their own.
            for (QMenu* menu : window->findChildren<QMenu*>()) {
                if (menu->objectName().isEmpty())
                    continue; // the menu bar's own overflow menu
                // Here walk() is used without unnamed(), whose filter on visibility would pass
                // over menus that have not been opened.
                walk(access(menu), [&](QAccessibleInterface* item) {
                    const QAccessible::Role role = item->role();
                    // QVERIFY2 returns from the lambda only, so after a failure the walk goes on
                    // to the remaining entries.
                    QVERIFY2(role == QAccessible::PopupMenu || role == QAccessible::MenuItem
                                 || role == QAccessible::Separator,
                             qPrintable(menu->objectName()));
                    // Separators are the one kind of entry that may go without a name.
                    QVERIFY2(role == QAccessible::Separator || !item->text(QAccessible::Name).isEmpty(),
                             qPrintable(menu->objectName()));
                });
            }
        }
    }
};

PRISMVALE_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
