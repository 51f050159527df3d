// The standard shortcuts of the two game windows: Ctrl+N, Ctrl+Z (Vuz Ezer), F1 and Ctrl+Q reach
// the same commands as their menu entries and the undo button, and the menus show them.
#include "game/blocks/qt/blocks_window.h"
#include "game/ride/qt/ride_window.h"
#include "ride_fixtures.h"
#include "app/qt/program_shell.h"
#include "opener_stand_in.h"
#include "ui_support.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace prismvale;
using ride::fixtures::boardOf;
using ride::fixtures::cell;
using ride::fixtures::rowsOf;

// Drives the windows of both games by simulated keys and checks what changes: board, score, help
// page opened, end of the program. QtTest runs init, one test function or data row, then cleanup,
// so each run gets its own shell on the shared platform. Tests enter through open, which starts
// the shell in one mode and waits for an active window. The two command tests finish in
// helpAndExit, which ends the program and so has to come last.
class ShortcutsTest final : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest runs every test function on one object, so what an earlier run left here is
        // cleared before the new shell is built.
        settings = {};
        ends = 0;
        shell = std::make_unique<qt::ProgramShell>(settings, *platform, [this] { ++ends; });
    }
    void cleanup() { shell.reset(); }

    void menusShowTheShortcutsBesideTheirCaptions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("newGame");
        // The second column names the action that carries Ctrl+N in that window; the test expects
        // the other game's action to have no shortcut.
        QTest::newRow("Vuz Ezer") << static_cast<int>(StartWindow::VuzEzer) << "mnuride";
        QTest::newRow("Blocks") << static_cast<int>(StartWindow::Blocks) << "mnublocks";
    }
    void menusShowTheShortcutsBesideTheirCaptions()
    {
        QFETCH(int, mode);
        QFETCH(QString, newGame);
        QMainWindow* window = open(static_cast<StartWindow>(mode));
        QVERIFY(window);
        const std::pair<QString, QKeySequence> wanted[] = {
            {newGame, QKeySequence(QStringLiteral("Ctrl+N"))},
            {QStringLiteral("mnuhow"), QKeySequence(QStringLiteral("F1"))},
            {QStringLiteral("mnuexit"), QKeySequence(QStringLiteral("Ctrl+Q"))},
        };
        for (const auto& [name, keys] : wanted) {
            QAction* action = actionOf(window, name);
            QVERIFY2(action, qPrintable(name));
            QCOMPARE(action->shortcut(), keys);
            // Qt menus draw text after a tab in the shortcut column, so a caption could look right
            // with no working key behind it.
            QVERIFY(!action->text().contains(QLatin1Char('\t'))); /* the caption itself is unchanged */
        }
        // The other game's entry has none.
        QVERIFY(actionOf(window, newGame == QLatin1String("mnuride") ? QStringLiteral("mnublocks") : QStringLiteral("mnuride"))
                    ->shortcut()
                    .isEmpty());
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnunew"));
        QVERIFY(menu);
        // popup returns at once, unlike exec, so the test can go on to wait for the menu and grab
        // it.
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->grab().save(testing::artifactPath(QStringLiteral("menu_shortcuts_%1.png").arg(newGame)));
        menu->hide();
    }

    void rideShortcutsReachTheirCommands()
    {
        auto* window = qobject_cast<ride::qt::RideWindow*>(open(StartWindow::VuzEzer));
        QVERIFY(window);
        ride::RideGame& game = window->game();
        auto* undo = window->findChild<QPushButton*>(QStringLiteral("Command2"));

        // Ctrl+Z does nothing while the undo button is hidden ...
        put(window, {"22", "11"});
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rowsOf(game.board), rowsOf(boardOf({"22", "11"})));
        // ... and takes the move back while it shows.
        QTest::mouseClick(window->board(), Qt::LeftButton, {}, ride::qt::BoardView::viewRect(cell(0, 0)).center());
        // The click on cell (0, 0) takes the pair of 1s, the last row listed, and leaves "22".
        QCOMPARE(rowsOf(game.board), rowsOf(boardOf({"22"})));
        QVERIFY(undo->isVisible());
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rowsOf(game.board), rowsOf(boardOf({"22", "11"})));
        QVERIFY(!undo->isVisible());
        // The undo leaves the score at 9, so the wait for 0 after Ctrl+N cannot pass before a new
        // game has begun.
        QCOMPARE(game.Ridescore, 9);

        // Ctrl+N: a new game of Vuz Ezer, as "Vuz Ezer" under "New &Game".
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(game.Ridescore, 0);
        QCOMPARE(shell->gameWindow(), window);
        QVERIFY(std::all_of(game.board.present.begin(), game.board.present.end(), [](bool p) { return p; }));

        helpAndExit(window, QStringLiteral("prismval.htm"));
    }

    void blocksShortcutsReachTheirCommands()
    {
        auto* window = qobject_cast<blocks::qt::BlocksWindow*>(open(StartWindow::Blocks));
        QVERIFY(window);
        // A score other than 0 makes the reset visible.
        window->game().Blockscore = 120;
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(window->game().Blockscore, std::int16_t{0});
        QCOMPARE(shell->gameWindow(), window);

        helpAndExit(window, QStringLiteral("prismvalb.htm"));
    }

private:
    // Window shortcuts fire only in the active window, hence the wait. Returns null when there is
    // no window or it does not become active, so callers check the result first.
    QMainWindow* open(StartWindow mode)
    {
        shell->start(mode);
        QMainWindow* window = shell->gameWindow();
        if (window) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                return nullptr;
        }
        return window;
    }

    // Skips actions that open a submenu, so a menu's own entry is not taken for a command of the
    // same name. Returns null when nothing matches.
    static QAction* actionOf(QWidget* window, const QString& name)
    {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->objectName() == name && !action->menu())
                return action;
        return nullptr;
    }

    /* F1 hands the window's help page to the viewer; Ctrl+Q leaves as "Exit" does. */
    void helpAndExit(QMainWindow* window, const QString& page)
    {
        // Has to exist before F1 is pressed, to catch the page being opened.
        testing::OpenerStandIn viewer;
        QTest::keyClick(window, Qt::Key_F1);
        QTRY_COMPARE(viewer.opened().size(), 1);
        QCOMPARE(viewer.opened()[0], QUrl::fromLocalFile(QStringLiteral(PRISMVALE_DATA_DIR "/") + page));
        // Help must not end the program; the single end counted below then comes from Ctrl+Q
        // alone.
        QCOMPARE(ends, 0);
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QTRY_COMPARE(ends, 1);
        QCOMPARE(shell->screen(), Screen::Ended);
    }

    void put(ride::qt::RideWindow* window, const std::vector<std::string>& rows)
    {
        prismvale::testing::putRideBoard(*window, platform->pictures, rows);
    }

    // Declared before the shell, which uses it, so it is destroyed after it.
    std::unique_ptr<qt::QtPlatform> platform = testing::makePlatform();
    GameSettings settings;
    std::unique_ptr<qt::ProgramShell> shell;
    int ends = 0;
};

PRISMVALE_UI_TEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
