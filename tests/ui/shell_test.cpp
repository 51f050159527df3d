// The program's shell offscreen: the launcher, the About box, Vuz Ezer's menu bar and resize step,
// and the navigation through the real windows.
#include "game/blocks/qt/blocks_window.h"
#include "game/ride/qt/ride_window.h"
#include "app/navigation.h"
#include "app/qt/about_box.h"
#include "app/qt/game_layout.h"
#include "app/qt/launcher.h"
#include "app/qt/program_shell.h"
#include "opener_stand_in.h"
#include "ui_support.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <functional>
#include <array>

using namespace prismvale;
using prismvale::qt::px;

namespace {

/* Runs `inspect` on the next modal window once it is open, then closes it. */
void whenModalOpens(std::function<void(QWidget*)> inspect)
{
    // On the heap, because this function returns before the window opens. The lambda keeps its own
    // copy of `inspect`, but whatever `inspect` captures by reference must live until the window
    // has been handled.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before `inspect` runs: if that enters an event loop, a further tick would
            // inspect the same window again. deleteLater is used because the timer's own slot is
            // still running.
            timer->stop();
            timer->deleteLater();
            inspect(modal);
            // Also reached when a check inside `inspect` fails, since such a check returns only
            // from `inspect`. The blocking call that opened the window can therefore always go on.
            modal->close();
        }
    });
    // The timer runs until some modal window appears. Each call therefore has to be followed by
    // one, or it would act on a window opened later for another purpose.
    timer->start(10);
}

QColor backColour(const QWidget* widget)
{
    // Buttons carry their background in the palette's Button role, other widgets in Window; asking
    // for the wrong role would return an unrelated colour.
    return widget->palette().color(qobject_cast<const QAbstractButton*>(widget) ? QPalette::Button : QPalette::Window);
}

/* Text colour of a label as the About box paints it. */
QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Level 0 is an entry of the bar itself, 1 an entry of its menu. A separator has the caption "-"
// whatever its action's text is.
struct MenuRow {
    QString name, caption;
    int level;
};

/* The menu bar as rows of design name, caption and level, in order. */
QList<MenuRow> menuRows(const QMenuBar* bar)
{
    QList<MenuRow> rows;
    // A std::function, because the lambda has to call itself for submenus. Each entry is added
    // before its submenu is entered, so "New &Game" at level 0 is followed directly by its own
    // entries at level 1.
    std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions, int level) {
        for (QAction* action : actions) {
            rows.push_back({action->objectName(), action->isSeparator() ? QStringLiteral("-") : action->text(), level});
            if (action->menu())
                walk(action->menu()->actions(), level + 1);
        }
    };
    walk(bar->actions(), 0);
    return rows;
}

QAction* menuAction(QWidget* window, const QString& name)
{
    // Searches the window's whole tree of children, so entries inside menus are found without
    // opening them. The result is nullptr when the name is unknown, and the tests trigger it
    // unchecked.
    for (QAction* action : window->findChildren<QAction*>())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

}  // namespace

// Each test builds its own shell on the shared platform_ and settings_, starts it at one of the
// windows and drives it through menu actions, keys or clicks. A changed setting lasts into the
// tests after it, while ends_ starts again with each makeShell.
class ShellTest final : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<qt::QtPlatform> platform_ = testing::makePlatform();
    GameSettings settings_;
    // How often the shell has reported the end of the program: 0 while it runs or switches
    // windows, 1 after an exit.
    int ends_ = 0;

    std::unique_ptr<qt::ProgramShell> makeShell()
    {
        ends_ = 0;
        // The callback captures this test object, which outlives the shell, as the shells are
        // locals of the test functions.
        return std::make_unique<qt::ProgramShell>(settings_, *platform_, [this] { ++ends_; });
    }

private slots:
    void launcherLayout()
    {
        qt::Launcher launcher;
        QCOMPARE(launcher.objectName(), QStringLiteral("Form3"));
        QVERIFY(launcher.windowFlags() & Qt::FramelessWindowHint);
        // The mask cuts out the bits for the window type; the frameless hint tested above lies
        // outside it and does not disturb the comparison.
        QCOMPARE(launcher.windowFlags() & Qt::WindowType_Mask, Qt::Tool); // no taskbar button
        QCOMPARE(launcher.size(), QSize(354, 267));
        QCOMPARE(backColour(&launcher), QColor(255, 224, 192));

        struct Control {
            const char* name;
            const char* caption;
            QRect geometry;
            QColor back;
        };
        const Control controls[] = {
            {"Command1(0)", "Vuz Ezer", {px(848), 176, 121, 81}, QColor(255, 192, 128)},
            {"Command1(1)", "Blocks", {176, 176, 121, 81}, QColor(192, 192, 255)},
            {"Command2", "Exit", {8, 24, 73, 33}, QColor(255, 255, 192)},
            {"Command3", "About", {264, 24, 73, 33}, QColor(255, 128, 128)},
        };
        for (const Control& c : controls) {
            auto* button = launcher.findChild<QAbstractButton*>(QString::fromLatin1(c.name));
            // Stops before the pointer is used and names the control that is missing.
            QVERIFY2(button, c.name);
            QCOMPARE(button->text(), QString::fromLatin1(c.caption));
            QCOMPARE(button->geometry(), c.geometry);
            QCOMPARE(backColour(button), c.back);
            QVERIFY(button->font().bold());
            QCOMPARE(button->font().pointSizeF(), 12.0);
        }
        for (int i = 0; i < 2; ++i) {
            // The launcher's game buttons have to be tool buttons, since the icon above the text
            // is a tool button's style.
            auto* button = qobject_cast<QToolButton*>(launcher.gameButton(i));
            QCOMPARE(button->iconSize(), QSize(32, 32));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY(!button->icon().pixmap(32, 32).isNull());
        }
        auto* picture = launcher.findChild<QLabel*>(QStringLiteral("Animatedgif(0)"));
        QCOMPARE(picture->geometry(), QRect(96, 24, 150, 127));
        QCOMPARE(picture->pixmap().size(), QSize(150, 127));
        // One pixel narrower than the window, which is 354 wide: the shape covers columns 0 to
        // 352.
        QCOMPARE(launcher.findChild<QWidget*>(QStringLiteral("Shape1"))->geometry(), QRect(0, 0, 353, 267));

        // The black frame, 2 pixels wide, shows on the window.
        const QImage shot = launcher.grab().toImage();
        // Row 100 has no control at its left end, so these three pixels show just the frame's two
        // columns and the background next to them. Row 266, checked last, is the bottom row of a
        // window 267 high.
        QCOMPARE(shot.pixelColor(0, 100), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(1, 100), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(2, 100), QColor(255, 224, 192));
        QCOMPARE(shot.pixelColor(100, 266), QColor(Qt::black));
        shot.save(testing::artifactPath(QStringLiteral("launcher.png")));
    }

    void launcherFocusTabOrderAndPlacement()
    {
        qt::Launcher launcher;
        QList<int> chosen;
        connect(&launcher, &qt::Launcher::gameChosen, [&](int index) { chosen.push_back(index); });
        launcher.placeOnScreen();
        launcher.show();
        // Focus is given only in an active window, so the focus check below needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        // Centred on the offscreen screen of 800 x 800, then 20 twips up and left.
        QCOMPARE(launcher.screen()->geometry(), QRect(0, 0, 800, 800));
        // In twips, at 15 to the pixel. Across: (800 - 354) / 2 = 223 pixels is 3345, less 20 is
        // 3325, or 221.7, rounded to 222. Down: (800 - 267) / 2 = 266.5 pixels is 3997.5, less 20
        // is 3977.5, or 265.2, rounded to 265.
        QCOMPARE(launcher.pos(), QPoint(222, 265));

        QCOMPARE(QApplication::focusWidget(), launcher.gameButton(0));
        QStringList order;
        QWidget* widget = launcher.gameButton(0);
        for (int i = 0; i < 4; ++i, widget = widget->nextInFocusChain()) {
            // The focus chain is a ring that also holds widgets the Tab key passes over, such as
            // labels. These are skipped, so `order` lists only the real stops.
            while (!(widget->focusPolicy() & Qt::TabFocus))
                widget = widget->nextInFocusChain();
            order << widget->objectName();
        }
        QCOMPARE(order, (QStringList{"Command1(0)", "Command1(1)", "Command2", "Command3"}));

        // Both keys must choose a game. The events go straight to the given button, so the focus
        // need not move between the two.
        QTest::keyClick(launcher.gameButton(0), Qt::Key_Return);
        QTest::keyClick(launcher.gameButton(1), Qt::Key_Space);
        QCOMPARE(chosen, (QList<int>{0, 1}));
    }

    void aboutBox()
    {
        qt::Launcher opener;
        bool inspected = false;
        // Set up before showAboutBox, which returns only when the box is closed. For the same
        // reason the lambda may capture the locals by reference.
        whenModalOpens([&](QWidget* modal) {
            inspected = true;
            QCOMPARE(modal->objectName(), QStringLiteral("Form2"));
            QCOMPARE(modal->windowTitle(), QStringLiteral("About Prismvale 1.2"));
            QCOMPARE(modal->size(), QSize(232, 238));
            QCOMPARE(modal->geometry().topLeft(), QPoint(225, 81)); // the client area's corner
            const Qt::WindowFlags flags = modal->windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            // The box has no minimise or maximise button, yet its size is not fixed: the minimum
            // and maximum differ.
            QVERIFY(modal->minimumSize() != modal->maximumSize());

            const QString word = QStringLiteral("Prismvale");
            // One colour for each letter. The first and the sixth, P and v, have none of their own
            // and follow the text colour of the box, so they are read from it rather than written
            // as numbers.
            const QColor colours[9] = {textColour(modal), QColor(0, 255, 255), QColor(255, 255, 255),
                                       QColor(255, 0, 255), QColor(255, 255, 0), textColour(modal),
                                       QColor(0, 255, 0),   QColor(255, 0, 0),   QColor(0, 0, 255)};
            QLabel* previous = nullptr;
            for (int i = 0; i < 9; ++i) {
                auto* letter = modal->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(i));
                QVERIFY(letter);
                QCOMPARE(letter->text(), QString(word[i]));
                QCOMPARE(textColour(letter), colours[i]);
                QCOMPARE(letter->y(), 8);
                // One row, each letter right after the one before: no gap, no overlap.
                if (previous)
                    QCOMPARE(letter->x(), previous->x() + previous->fontMetrics().horizontalAdvance(previous->text()));
                else
                    QCOMPARE(letter->x(), 16);
                // A label narrower than its letter would clip it, even with its left edge in the
                // right place.
                QVERIFY(letter->width() >= letter->fontMetrics().horizontalAdvance(letter->text()));
                previous = letter;
            }
            auto* version = modal->findChild<QLabel*>(QStringLiteral("Label3"));
            QCOMPARE(version->text(), QStringLiteral("1.2"));
            QCOMPARE(textColour(version), QColor(192, 0, 0));
            // After the loop, `previous` is the last letter; the version number must start at or
            // after its right edge.
            QVERIFY(previous->x() + previous->width() <= version->x());

            auto* text = modal->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
            QVERIFY(text->isReadOnly());
            QCOMPARE(text->geometry(), QRect(8, 72, 209, 89));
            // The text begins with a line break, so the first of the four parts is empty.
            QCOMPARE(text->toPlainText().split(QLatin1Char('\n')),
                     (QStringList{"", "Although this software is tested throughly there still might be some bugs", "",
                                  "caused by using this software."}));
            QCOMPARE(modal->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("OK"));
            modal->grab().save(testing::artifactPath(QStringLiteral("about.png")));
        });
        qt::showAboutBox(&opener);
        QVERIFY(inspected);
        QVERIFY(!QApplication::activeModalWidget());
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(widget->objectName() != QLatin1String("Form2"), "the About box outlives its showing");
    }

    void aboutOkClosesAndTheNextOpeningIsFresh()
    {
        // The first round alters the text and the second checks how it begins. A box kept and
        // shown again would start with "changed" and fail there.
        for (int round = 0; round < 2; ++round) {
            whenModalOpens([](QWidget* modal) {
                auto* text = modal->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
                QVERIFY(text->toPlainText().startsWith(QLatin1Char('\n')));
                // Setting the text from code works although the field is read-only, which only
                // keeps the user from typing.
                text->setPlainText(QStringLiteral("changed"));
                modal->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            });
            // A null opener is allowed: the box must open and close without a window to belong to.
            qt::showAboutBox(nullptr);
        }
        QVERIFY(!QApplication::activeModalWidget());
    }

    void rideMenuTree()
    {
        auto shell = makeShell();
        shell->start(StartWindow::VuzEzer);
        QMainWindow* window = shell->gameWindow();
        QVERIFY(window);
        const QList<MenuRow> rows = menuRows(window->menuBar());
        const QList<MenuRow> wanted = {
            {"mnunew", "New &Game", 0},  {"mnuride", "Vuz Ezer", 1},     {"mnublocks", "Blocks", 1},
            {"mnuoptions", "&Options", 0}, {"mnuhighscore", "H&ighscore", 0}, {"mnuhelp", "&Help", 0},
            {"mnuhow", "Ho&w", 1},       {"mnus", "-", 1},               {"mnuabout", "&About", 1},
            {"mnuexit", "E&xit", 0},
        };
        // Compared before the loop, which uses the index of one list in the other.
        QCOMPARE(rows.size(), wanted.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].name, wanted[i].name);
            QCOMPARE(rows[i].caption, wanted[i].caption);
            QCOMPARE(rows[i].level, wanted[i].level);
        }
        // Goes through the actions of the whole window, not just those in the rows above, so a
        // disabled or checkable one anywhere would be found.
        for (QAction* action : window->findChildren<QAction*>()) {
            QVERIFY(action->isEnabled());
            QVERIFY(!action->isCheckable());
        }
    }

    void rideMenuCommands()
    {
        auto shell = makeShell();
        shell->start(StartWindow::VuzEzer);
        auto* window = qobject_cast<ride::qt::RideWindow*>(shell->gameWindow());
        QVERIFY(window);

        // "Vuz Ezer": a new board at once, without a question.
        window->game().Ridescore = 77;
        // The score and the label are first set to values a new board does not have, so the reset
        // can be seen.
        window->game().Label3Visible = true;
        menuAction(window, QStringLiteral("mnuride"))->trigger();
        // QTRY keeps the event loop running until the value is right or time runs out, so the test
        // holds whether the command acts at once or from a queued call.
        QTRY_COMPARE(window->game().Ridescore, 0);
        QVERIFY(!window->game().Label3Visible);

        // "Ho&w": the page of the program folder goes to the viewer; the game goes on.
        testing::OpenerStandIn viewer;
        menuAction(window, QStringLiteral("mnuhow"))->trigger();
        QTRY_COMPARE(viewer.opened().size(), 1);
        QCOMPARE(viewer.opened()[0], QUrl::fromLocalFile(QStringLiteral(PRISMVALE_DATA_DIR "/prismval.htm")));
        QCOMPARE(shell->gameWindow(), window);

        // "&Options", "&About" over the game window; "H&ighscore" by its access key.
        QString seen;
        // Each of these three calls waits for one window and closes it again. The name noted in
        // `seen` changes every time, so the value left by the step before cannot satisfy the next
        // comparison.
        whenModalOpens([&](QWidget* modal) { seen = modal->objectName(); });
        menuAction(window, QStringLiteral("mnuoptions"))->trigger();
        QTRY_COMPARE(seen, QStringLiteral("frmOptions"));
        whenModalOpens([&](QWidget* modal) { seen = modal->objectName(); });
        menuAction(window, QStringLiteral("mnuabout"))->trigger();
        QTRY_COMPARE(seen, QStringLiteral("Form2"));
        // The window that was just closed had the activation. Access keys reach the menu bar only
        // in the active window, so it is taken back first.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        whenModalOpens([&](QWidget* modal) { seen = modal->objectName(); });
        // Alt+I, because the ampersand in "H&ighscore" stands before the i.
        QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(seen, QStringLiteral("Scoreform"));
        // The list was opened from the menu and closed again; by then the flag must be cleared, or
        // the list after the next game would be taken for one from the menu.
        QVERIFY(!scores::scoreListFromMenu);
        QCOMPARE(ends_, 0);

        // "E&xit" by its access key: the window's close step, then the end.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
        QTRY_COMPARE(ends_, 1);
        QCOMPARE(shell->screen(), Screen::Ended);
        QVERIFY(!shell->gameWindow());
    }

    void helpPageMissingOpensNothing()
    {
        QTemporaryDir folder;
        // A platform of its own, rooted in the empty folder, since the shared one would find the
        // real page.
        qt::QtPlatform platform(folder.path().toStdString(), std::make_unique<media::SilentAudio>());
        testing::OpenerStandIn viewer;
        openHelpPage(platform.files, platform.documents, RideHelpPage);
        // A folder with the page's name: something exists under that path, but it is not a file,
        // and it must not be opened either.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("prismval.htm")));
        openHelpPage(platform.files, platform.documents, RideHelpPage);
        // Gives a request queued by either call the time to arrive; without the wait, the empty
        // list would prove little.
        QTest::qWait(20);
        QVERIFY(viewer.opened().isEmpty());
        QVERIFY(!platform.documents.opener().view());
    }

    void rideWindowRowAndResize()
    {
        auto shell = makeShell();
        shell->start(StartWindow::VuzEzer);
        QMainWindow* window = shell->gameWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Prismvale"));
        QCOMPARE(window->centralWidget()->size(), QSize(792, 544));
        QVERIFY(window->menuBar()->geometry().bottom() < window->centralWidget()->geometry().top());
        // No minimum size beyond the menu bar's own height.
        QCOMPARE(window->centralWidget()->minimumSize(), QSize(0, 0));
        QCOMPARE(window->minimumWidth(), 0);
        QVERIFY(window->minimumHeight() <= window->menuBar()->height());
        QCOMPARE(window->pos(), QPoint(0, 0));
        for (const auto hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            QVERIFY(window->windowFlags() & hint);

        auto* board = window->findChild<QWidget*>(QStringLiteral("Picture1"));
        auto* label1 = window->findChild<QWidget*>(QStringLiteral("Label1"));
        auto* label2 = window->findChild<QWidget*>(QStringLiteral("Label2"));
        auto* line3 = window->findChild<QWidget*>(QStringLiteral("Line3"));
        auto* start = window->findChild<QWidget*>(QStringLiteral("Command1"));
        // The board centred on the outer size (frame and menu bar included), 20 twips up and left;
        // the score labels 3600 and 4680 twips right of it; the line as wide as the outer size.
        const auto expect = [&](QPoint boardAt, int label2Left, int label1Left, int lineWidth) {
            // Divided by 15, the 3600 and 4680 twips are 240 and 312 pixels. With the board at 56
            // the labels stand at 296 and 368, with it at 360 at 600 and 672. The start button
            // stays where it is at every size.
            QCOMPARE(board->pos(), boardAt);
            QCOMPARE(label2->pos(), QPoint(label2Left, 8));
            QCOMPARE(label1->pos(), QPoint(label1Left, 8));
            QCOMPARE(line3->width(), lineWidth);
            QCOMPARE(start->pos(), QPoint(8, 120));
        };
        // Laid out already when first shown, not at the design place (72, 40). The offscreen frame
        // is 2 pixels on each side.
        const int menu = window->menuBar()->height();
        QCOMPARE(window->frameGeometry().size(), QSize(796, 548 + menu));
        // The height of the menu bar depends on the font, so it enters the expected position: half
        // of it is added, rounded up. A bar of 21 pixels puts the board at 24 + 11 = 35.
        expect({56, 24 + (menu + 1) / 2}, 296, 368, 796);
        window->resize(1400, 900);
        QTRY_COMPARE(window->size(), QSize(1400, 900));
        // The outer width is 1400 + 4 = 1404, which is 608 more than at first. Half of that, 304,
        // moves the board from 56 to 360.
        expect({360, 202}, 600, 672, 1404);
        window->resize(200, 100);
        QTRY_COMPARE(window->size(), QSize(200, 100));
        // Smaller than the board: the centring goes on into negative positions and is not held at
        // 0. The outer height falls from 904 to 104, and half of those 800 pixels takes the board
        // from 202 to -198.
        expect({-240, -198}, 0, 72, 204);
        window->grab().save(testing::artifactPath(QStringLiteral("ride_small.png")));
    }

    void blocksMenuTreeAndCommands()
    {
        auto shell = makeShell();
        shell->start(StartWindow::Blocks);
        auto* window = qobject_cast<blocks::qt::BlocksWindow*>(shell->gameWindow());
        QVERIFY(window);
        const QList<MenuRow> rows = menuRows(window->menuBar());
        const QList<MenuRow> wanted = {
            {"mnunew", "&New Game", 0}, {"mnublocks", "Blocks", 1}, {"mnuride", "Vuz Ezer", 1},
            {"mnuoptions", "Options", 0}, {"mnuhelp", "&Help", 0},   {"mnuhow", "How?", 1},
            {"f", "-", 1},              {"mnuabout", "&About", 1},   {"mnuexit", "&Exit", 0},
        };
        QCOMPARE(rows.size(), wanted.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].name, wanted[i].name);
            QCOMPARE(rows[i].caption, wanted[i].caption);
            QCOMPARE(rows[i].level, wanted[i].level);
        }

        // "Blocks": a new game at once.
        window->game().Blockscore = 120;
        menuAction(window, QStringLiteral("mnublocks"))->trigger();
        // QCOMPARE wants both sides to have the same type, and the score is a 16-bit integer.
        QTRY_COMPARE(window->game().Blockscore, std::int16_t(0));

        // "How?" hands its own page to the viewer.
        testing::OpenerStandIn viewer;
        menuAction(window, QStringLiteral("mnuhow"))->trigger();
        QTRY_COMPARE(viewer.opened().size(), 1);
        QCOMPARE(viewer.opened()[0], QUrl::fromLocalFile(QStringLiteral(PRISMVALE_DATA_DIR "/prismvalb.htm")));

        // "&Exit": the window goes, the program ends.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(ends_, 1);
        QVERIFY(!shell->gameWindow());
    }

    void blocksWindowRowResizeAndOptionsFrame()
    {
        auto shell = makeShell();
        shell->start(StartWindow::Blocks);
        QMainWindow* window = shell->gameWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->objectName(), QStringLiteral("Frmblocks"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Prismvale 'BLOCKS'"));
        QCOMPARE(window->centralWidget()->size(), QSize(594, 500));
        QCOMPARE(window->pos(), QPoint(23, 0));
        QCOMPARE(window->minimumWidth(), 0);

        auto* board = window->findChild<QWidget*>(QStringLiteral("Picture1"));
        auto* frame3 = window->findChild<QWidget*>(QStringLiteral("Frame3"));
        // The board and a side panel 3800 twips wide centred together on the outer size; the
        // panel's controls keep their offsets from the board.
        const char* const names[] = {"Picture1", "Label3", "Label2", "Image4", "Label4", "Frame3"};
        // The six places are in the order of `names`, and the array's fixed size keeps a call from
        // leaving one out. On a mismatch the message names the control and where it really is.
        const auto expect = [&](const std::array<QPoint, 6>& places) {
            for (std::size_t i = 0; i < places.size(); ++i) {
                const QPoint shown = window->findChild<QWidget*>(QString::fromLatin1(names[i]))->pos();
                QVERIFY2(shown == places[i], qPrintable(QStringLiteral("%1 at %2, %3").arg(names[i]).arg(shown.x()).arg(shown.y())));
            }
        };
        // First shown; the offscreen frame is 2 pixels on each side.
        const int menu = window->menuBar()->height();
        QCOMPARE(window->frameGeometry().size(), QSize(598, 504 + menu));
        // In the order of `names`. Less the board's 24, the offsets are 310, 430, 303, 329 and
        // 313, the same as after the resizes below.
        const int firstLefts[] = {24, 334, 454, 327, 353, 337};
        for (std::size_t i = 0; i < std::size(firstLefts); ++i)
            QCOMPARE(window->findChild<QWidget*>(QString::fromLatin1(names[i]))->x(), firstLefts[i]);
        // The outer height is 504 plus the menu bar, so half the bar's height goes into the
        // position: a bar of 20 pixels puts the board at 9.
        QCOMPARE(board->y(), menu / 2 - 1);
        QVERIFY(!frame3->isVisible());

        // "Options" places the frame 4750 twips right of the board; a resize moves it to 4700.
        menuAction(window, QStringLiteral("mnuoptions"))->trigger();
        QTRY_VERIFY(frame3->isVisible());
        // 4750 twips are 316.7 pixels, so 24 + 317 = 341. Before the command the frame stood at
        // 337, which is the 4700 twips, or 313 pixels, that a resize uses.
        QCOMPARE(frame3->x(), 341);
        window->resize(1100, 760);
        QTRY_COMPARE(window->size(), QSize(1100, 760));
        // The outer width grows from 598 to 1104; half of those 506 pixels moves the board from 24
        // to 277. The frame is at 277 + 313 = 590.
        expect({QPoint(277, 129), QPoint(587, 177), QPoint(707, 177), QPoint(580, 337), QPoint(606, 337), QPoint(590, 375)});
        QVERIFY(frame3->isVisible());
        window->grab().save(testing::artifactPath(QStringLiteral("blocks_resized.png")));
        window->resize(150, 120);
        QTRY_COMPARE(window->size(), QSize(150, 120));
        expect({QPoint(-198, -192), QPoint(112, -144), QPoint(232, -144), QPoint(105, 17), QPoint(131, 17), QPoint(115, 55)});
    }

    void switchingReplacesTheGameWindow()
    {
        auto shell = makeShell();
        shell->start(StartWindow::VuzEzer);
        settings_.colorCount = 7;
        for (int round = 0; round < 3; ++round) {
            // A QPointer turns null when the window is destroyed, which is how the test sees that
            // the old one has really gone.
            QPointer<QMainWindow> before = shell->gameWindow();
            // The old window is moved and resized first, so that a new one taking over its place
            // or size would fail the checks below.
            before->move(300, 200);
            before->resize(500, 400);
            // Rounds 0 and 2 go to Blocks and round 1 goes back, so each direction is covered and
            // the last screen is Blocks.
            menuAction(before, QString::fromLatin1(round % 2 == 0 ? "mnublocks" : "mnuride"))->trigger();
            QTRY_VERIFY(!before);
            QMainWindow* after = shell->gameWindow();
            QVERIFY(after);
            QCOMPARE(after->objectName(), QString::fromLatin1(round % 2 == 0 ? "Frmblocks" : "Form1"));
            QCOMPARE(after->centralWidget()->size(), round % 2 == 0 ? QSize(594, 500) : QSize(792, 544));
            QCOMPARE(after->pos(), round % 2 == 0 ? QPoint(23, 0) : QPoint(0, 0));
            int gameWindows = 0;
            // Exactly one main window may be left: the old one must not linger hidden, and the new
            // one must not be made twice.
            for (QWidget* widget : QApplication::topLevelWidgets())
                gameWindows += qobject_cast<QMainWindow*>(widget) != nullptr;
            QCOMPARE(gameWindows, 1);
        }
        QCOMPARE(settings_.colorCount, 7);
        // Closing the old window during a switch must not count as the player leaving, although
        // closing it by the frame ends the program.
        QCOMPARE(ends_, 0);
        QCOMPARE(shell->screen(), Screen::Blocks);
    }

    void launcherToGameAndOut()
    {
        auto shell = makeShell();
        shell->start(StartWindow::Launcher);
        QPointer<qt::Launcher> launcher = shell->launcher();
        QVERIFY(launcher && launcher->isVisible());
        QVERIFY(settings_.musicOn && settings_.soundOn);

        // A double click: the second click finds the launcher on its way out.
        launcher->gameButton(0)->click();
        // The launcher still exists at this point, because it is removed only later from the event
        // loop. The second click must neither open a second game nor fail.
        launcher->gameButton(0)->click();
        QTRY_VERIFY(!launcher);
        QCOMPARE(shell->screen(), Screen::VuzEzer);
        QCOMPARE(QApplication::topLevelWidgets().count(shell->gameWindow()), 1);
        QCOMPARE(shell->gameWindow()->objectName(), QStringLiteral("Form1"));

        // The player closes the window by its frame: the program ends.
        QPointer<QMainWindow> window = shell->gameWindow();
        // Here nothing in the menu is used; the window's own close event has to lead to the end of
        // the program.
        window->close();
        QTRY_COMPARE(ends_, 1);
        QCOMPARE(shell->screen(), Screen::Ended);
    }

    void launcherExitAndAbout()
    {
        auto shell = makeShell();
        shell->start(StartWindow::Launcher);
        QPointer<qt::Launcher> launcher = shell->launcher();
        bool aboutSeen = false;
        // The click below returns only after the About box has closed, so aboutSeen can be checked
        // directly, without waiting.
        whenModalOpens([&](QWidget* modal) { aboutSeen = modal->objectName() == QLatin1String("Form2"); });
        launcher->findChild<QAbstractButton*>(QStringLiteral("Command3"))->click();
        QVERIFY(aboutSeen);
        QVERIFY(launcher && launcher->isVisible());
        QCOMPARE(ends_, 0);
        launcher->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        // The end is reported during the click itself, while the launcher is destroyed afterwards
        // from the event loop. That is why only the second check waits.
        QCOMPARE(ends_, 1);
        QTRY_VERIFY(!launcher);
    }
};

PRISMVALE_UI_TEST_MAIN(ShellTest)
#include "shell_test.moc"
