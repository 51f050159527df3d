// The Blocks window offscreen: its controls, the keys from any focus, the timers and the options panel.
#include "blocks_fixtures.h"
#include "game/blocks/qt/blocks_window.h"
#include "ui_support.h"
#include "paint_counter.h"

#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace prismvale;
using namespace prismvale::blocks;
using prismvale::testing::ModalAnswerer;
using prismvale::testing::PaintCounter;
using blocks::fixtures::setPlayline;

namespace {

/* A board with a free top row and bottom row and no line on the Playline. */
Cells quietBoard()
{
    // A row is 8 cells wide, so cells 0 to 23 and those from 96 on stay 0, which leaves a column
    // room to be pushed either way.
    Cells cells{};
    // The colour steps by one along a row and by two from one row to the next, so no two
    // neighbours are equal: cell 24 gives (24 + 3) % 7 = 6 and colour 7, cell 25 gives 28 % 7 = 0
    // and colour 1, and cell 32 gives 36 % 7 = 1 and colour 2.
    for (int i = 24; i < 96; ++i)
        cells[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1 + (i + i / 8) % 7);
    // The Playline is written last because the loop has already filled its row.
    setPlayline(cells, "12345671");
    return cells;
}

}  // namespace

// Drives a real window with synthetic keys and clicks, then compares three things: the game's own
// fields, the Qt widgets and timers that mirror them, and the settings. Qt Test runs the slots in
// order on one object, so what a test leaves in the settings is what the next one starts with.
class BlocksWindowTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests, apart from the end-of-game test, which makes a platform over its own
    // folder.
    std::unique_ptr<prismvale::qt::QtPlatform> platform_ = prismvale::testing::makePlatform();
    // The window writes its switches straight into this object, and it outlives each window. A
    // test that needs the default music and sound must assign a fresh GameSettings before it makes
    // its window, or rely on the test before it having left them on.
    GameSettings settings_;

    // Finds a control by its object name at any depth. A missing name, or a control of another
    // class than T, ends the whole run through qFatal, so callers use the result without a null
    // check. Timers are no widgets by default lookup, so the tests fetch those with findChild
    // directly.
    template <typename T = QWidget>
    static T* child(QWidget& window, const char* name)
    {
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr)
            qFatal("no control %s", name);
        return widget;
    }

    /* Puts `cells` in play with their pictures. */
    void setBoard(blocks::qt::BlocksWindow& window, const Cells& cells)
    {
        // Writes the game's state directly, with no key and no line check, so a line already on
        // the Playline stays there until a key brings about a check.
        BlocksGame& game = window.game();
        game.cells = cells;
        for (int i = 0; i < CellCount; ++i) {
            // Image1 runs parallel to the cells and must be changed with them: code 0 takes
            // NoPicture, and other codes take the picture loaded for their file.
            const int code = cells[static_cast<std::size_t>(i)];
            game.Image1[static_cast<std::size_t>(i)] = code == 0 ? NoPicture : platform_->pictures.load(pictureFile(code));
        }
        window.board()->update();
    }

private slots:
    void controlsHaveTheirDesignNamesCaptionsAndPlaces()
    {
        // This test comes first, while the settings still have their defaults, which the checked
        // ON switches below depend on.
        blocks::qt::BlocksWindow window(settings_, *platform_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.objectName(), QStringLiteral("Frmblocks"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Prismvale 'BLOCKS'"));
        QCOMPARE(window.centralWidget()->size(), QSize(594, 500));
        QVERIFY(!window.windowIcon().isNull());
        QCOMPARE(window.centralWidget()->palette().color(QPalette::Window), QColor(128, 128, 255));
        // A size fixed at the design size would have its maximum width at 594, so a larger maximum
        // shows that the window can grow.
        QVERIFY2(window.minimumSize() == QSize(0, 0) && window.maximumWidth() > 594, "the window is sizable");

        struct Control {
            const char* name;
            QRect geometry;
            QString text;
        };
        // An empty initializer gives a null text, which means that there is no caption to compare.
        // That differs from a caption that is expected to be empty.
        const Control controls[] = {
            {"Picture1", {32, 8, 297, 457}, {}},
            {"Label3", {320, 56, 145, 33}, QStringLiteral("Score :")},
            {"Label2", {440, 56, 153, 33}, QStringLiteral("0")},
            {"Image4", {336, 216, 32, 32}, {}},
            {"Label4", {376, 216, 121, 33}, QStringLiteral("  Playline")},
            {"Frame3", {360, 256, 193, 169}, QStringLiteral("Options")},
        };
        for (const Control& c : controls) {
            QWidget* widget = child(window, c.name);
            QCOMPARE(widget->geometry(), c.geometry);
            // Frame3 is a group box and fails this cast, so its caption in the table is not
            // compared here but through title() below.
            if (auto* label = qobject_cast<QLabel*>(widget); label && !c.text.isNull())
                QCOMPARE(label->text(), c.text);
        }
        QCOMPARE(child<QGroupBox>(window, "Frame3")->title(), QStringLiteral("Options"));
        QCOMPARE(child<QGroupBox>(window, "Frame2")->title(), QStringLiteral("SoundFX"));
        QCOMPARE(child<QGroupBox>(window, "Frame1")->title(), QStringLiteral("Music"));
        // Index 0 is the ON button of its pair and index 1 the OFF button.
        for (const char* name : {"Option1(0)", "Option2(0)"}) {
            QCOMPARE(child<QRadioButton>(window, name)->text(), QStringLiteral("ON"));
            QVERIFY(child<QRadioButton>(window, name)->isChecked());
        }
        for (const char* name : {"Option1(1)", "Option2(1)"})
            QCOMPARE(child<QRadioButton>(window, name)->text(), QStringLiteral("OFF"));
        QCOMPARE(child<QPushButton>(window, "Command2")->text(), QStringLiteral("OK"));
        QCOMPARE(child<QPushButton>(window, "Command3")->text(), QStringLiteral("Cancel"));
        QVERIFY(!child(window, "Frame3")->isVisible());
        QVERIFY(!child(window, "Command1")->isVisible());
        // Reading the pixmap as a property needs no knowledge of the widget's class. A widget
        // without such a property gives an invalid value, hence a null pixmap, and fails here too.
        QVERIFY(!child(window, "Image4")->property("pixmap").value<QPixmap>().isNull());

        const QLabel* score = child<QLabel>(window, "Label2");
        QVERIFY(score->font().bold() && score->font().italic());
        QCOMPARE(score->font().pointSizeF(), 24.0);
        QCOMPARE(score->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        QCOMPARE(child<QLabel>(window, "Label3")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(child<QLabel>(window, "Label4")->font().pointSizeF(), 18.0);

        // Cell views at their twips positions, rounded alike; the selector frames the Playline cell.
        QCOMPARE(blocks::qt::BoardView::viewRect(0), QRect(24, 8, 25, 25));
        // Columns are 32 pixels apart and rows about 29.33, so rounding shows between rows: row 1
        // is at 8 + 29.33 = 37, row 2 at 8 + 58.67 = 67 and row 14 at 8 + 410.67 = 419. Adding a
        // rounded 29 per row would put row 14 at 414.
        QCOMPARE(blocks::qt::BoardView::viewRect(9), QRect(56, 37, 25, 25));
        QCOMPARE(blocks::qt::BoardView::viewRect(16), QRect(24, 67, 25, 25));
        QCOMPARE(blocks::qt::BoardView::viewRect(56), QRect(24, 213, 25, 25));
        QCOMPARE(blocks::qt::BoardView::viewRect(119), QRect(248, 419, 25, 25));
        // The selector reaches 4 pixels beyond the cell on each side: cell 56 at (24, 213) with
        // size 25 gives (20, 209) with size 33.
        QCOMPARE(blocks::qt::BoardView::selectorRect(selectorLeft(0)), QRect(20, 209, 33, 33));
        QCOMPARE(blocks::qt::BoardView::selectorRect(selectorLeft(7)), QRect(244, 209, 33, 33));

        window.grab().save(prismvale::testing::artifactPath(QStringLiteral("blocks_window.png")));
    }

    void arrowKeysReachTheBoardWhateverHadTheFocus()
    {
        blocks::qt::BlocksWindow window(settings_, *platform_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        BlocksGame& game = window.game();
        setBoard(window, quietBoard());

        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(game.Playcolumn, 1);

        // Through the panel: a click on a switch and on "OK" leaves the focus on a hidden button.
        window.showOptionsPanel();
        auto* off = child<QRadioButton>(window, "Option2(1)");
        QTest::mouseClick(off, Qt::LeftButton);
        QVERIFY(!settings_.soundOnB);
        QTest::mouseClick(child<QPushButton>(window, "Command2"), Qt::LeftButton);
        QVERIFY(!child(window, "Frame3")->isVisible());
        // Starting from column 1, the two Rights lead to 3, Tab moves nothing, Left goes back to 2
        // and the last Right ends at 3.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right}) {
            // The focus is looked up again for each key, since a key such as Tab could move it.
            // With no focus widget the key goes to the window itself.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            QTest::keyClick(target, key);
        }
        QCOMPARE(game.Playcolumn, 3);
        QCOMPARE(game.Image2Left, selectorLeft(3));

        // Down and Up push the selected column; Space turns the Playline.
        const Cells before = game.cells;
        // Up has to restore the board exactly, so the step between must not complete a line. The
        // quiet board's unequal neighbours and its free rows see to that.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Down);
        QVERIFY(game.cells != before);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Up);
        QCOMPARE(game.cells, before);
        QTest::keyClick(&window, Qt::Key_Space);
        // The turn is one place to the right, and the last cell comes round to the front: 12345671
        // becomes 11234567.
        QCOMPARE(blocks::fixtures::playlineOf(game.cells), QByteArray("11234567").toStdString());

        // While the panel is open, its focused control keeps the arrow keys; the board takes them back
        // after a click on it.
        window.showOptionsPanel();
        QTest::mouseClick(child<QRadioButton>(window, "Option1(0)"), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(game.Playcolumn, 3);
        QTest::mouseClick(window.board(), Qt::LeftButton, {}, {5, 5});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(game.Playcolumn, 4);
    }

    void aLineVanishesOnTheTimerAndTheBoardIsRepainted()
    {
        // The test before this one switched the sound off in the shared settings.
        settings_ = GameSettings{};
        blocks::qt::BlocksWindow window(settings_, *platform_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BlocksGame& game = window.game();
        Cells cells = quietBoard();
        // One turn makes this 63331245, so the three 3s still stand side by side when the key's
        // check runs.
        setPlayline(cells, "33312456");
        setBoard(window, cells);
        auto* timer1 = window.findChild<QTimer*>(QStringLiteral("Timer1"));
        auto* timer2 = window.findChild<QTimer*>(QStringLiteral("Timer2"));
        QVERIFY(!timer2->isActive());

        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(game.Busy);
        QVERIFY(timer1->isActive());
        QCOMPARE(timer1->interval(), 300);
        window.board()->grab().save(prismvale::testing::artifactPath(QStringLiteral("blocks_line_pending.png")));
        // Installed after the grab above, because grabbing a widget paints it and would be
        // counted.
        PaintCounter counter(window.board());
        QTRY_VERIFY_WITH_TIMEOUT(!game.Busy, 3000);
        QTRY_VERIFY(counter.paints > 0);
        QCOMPARE(child<QLabel>(window, "Label2")->text(), QStringLiteral("15"));
        QVERIFY(!timer1->isActive());
        QVERIFY(timer2->isActive());
        QCOMPARE(timer2->interval(), 350);

        // A check that assigns the interval the growth timer already has does not restart it.
        // Caught well inside a countdown, so no tick of its own comes during the key.
        QTRY_VERIFY(timer2->remainingTime() >= 100 && timer2->remainingTime() <= 250);
        // Between 100 and 250 of the 350 ms are left here. A restart would put the remaining time
        // back near 350, clearly above this value, while an undisturbed countdown can only have
        // gone down.
        const int left = timer2->remainingTime();
        QTest::keyClick(&window, Qt::Key_Up);
        QVERIFY2(timer2->remainingTime() <= left,
                 qPrintable(QStringLiteral("%1 ms left before the key, %2 after").arg(left).arg(timer2->remainingTime())));

        // A growth tick repaints the board too.
        const int before = counter.paints;
        // The game grows cells by itself here, with no key sent, so a further paint can come only
        // from a timer.
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints > before, 2000);

        // A changed interval takes effect from the next tick: the running countdown is kept.
        QTRY_VERIFY_WITH_TIMEOUT(!game.Busy, 3000);
        // The score is set by hand, and the key that follows makes the game choose its interval
        // anew from it.
        game.Blockscore = 4005;
        QTest::keyClick(&window, Qt::Key_Down);
        // The game's Timer2 is a plain record of what it wants, and the QTimer is what really
        // runs. The record changes to 50 at once, while the QTimer keeps 350 until its tick has
        // come.
        QCOMPARE(game.Timer2.interval, 50);
        QCOMPARE(timer2->interval(), 350);
        QTRY_COMPARE_WITH_TIMEOUT(timer2->interval(), 50, 2000);
        window.grab().save(prismvale::testing::artifactPath(QStringLiteral("blocks_growing.png")));
    }

    void theOptionsPanelSwitchesMusicAndSound()
    {
        blocks::qt::BlocksWindow window(settings_, *platform_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* timer4 = window.findChild<QTimer*>(QStringLiteral("Timer4"));
        QVERIFY(timer4->isActive());
        QCOMPARE(timer4->interval(), 2500);

        window.showOptionsPanel();
        QWidget* frame3 = child(window, "Frame3");
        QVERIFY(frame3->isVisible());
        // Showing the panel places it relative to the board: with the board at x 32 that gives
        // 349, not the design position of 360.
        QCOMPARE(frame3->x(), window.board()->x() + 317);
        window.grab().save(prismvale::testing::artifactPath(QStringLiteral("blocks_options.png")));

        QTest::mouseClick(child<QRadioButton>(window, "Option1(1)"), Qt::LeftButton);
        // A switch works as soon as it is clicked: the setting and the ticker have changed before
        // OK or Cancel is pressed.
        QVERIFY(!settings_.musicOnB);
        QVERIFY(!timer4->isActive());
        QTest::mouseClick(child<QPushButton>(window, "Command3"), Qt::LeftButton);
        QVERIFY(!frame3->isVisible());
        // Cancel hides the panel but takes nothing back, so the OFF button stays checked.
        QVERIFY(child<QRadioButton>(window, "Option1(1)")->isChecked());

        window.showOptionsPanel();
        // Music and sound are separate pairs, so choosing in one leaves the other's choice alone.
        QTest::mouseClick(child<QRadioButton>(window, "Option1(0)"), Qt::LeftButton);
        QTest::mouseClick(child<QRadioButton>(window, "Option2(1)"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(window, "Command2"), Qt::LeftButton);
        QVERIFY(settings_.musicOnB);
        QVERIFY(!settings_.soundOnB);
        QVERIFY(timer4->isActive());
        QVERIFY(!frame3->isVisible());

        // The hidden Command1 is the new-game command.
        window.game().Blockscore = 90;
        // A hidden button gets no mouse clicks, but click() still emits its signal.
        child<QPushButton>(window, "Command1")->click();
        QCOMPARE(window.game().Blockscore, 0);
        QCOMPARE(child<QLabel>(window, "Label2")->text(), QStringLiteral("0"));

        // Closing the window stops its timers.
        window.close();
        // close() handles the close event before it returns, so no waiting is needed.
        QVERIFY(!timer4->isActive());
    }

    void aTickThatChangesNothingOnTheBoardRepaintsNothing()
    {
        settings_ = GameSettings{};
        blocks::qt::BlocksWindow window(settings_, *platform_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* timer4 = window.findChild<QTimer*>(QStringLiteral("Timer4"));
        QVERIFY(timer4->isActive());
        QTest::qWait(50); // the first paints are done
        PaintCounter counter(window.board());

        // The count lives in the shared settings and may have begun in an earlier test, so it is
        // compared with its present value and not with zero.
        const int ticks = settings_.musicTicks;
        // Setting the interval of a running QTimer restarts it, so this does not wait out the 2500
        // ms.
        timer4->setInterval(1); // the music ticker's next tick at once
        QTRY_VERIFY(settings_.musicTicks > ticks);
        // update() only queues a paint. The wait lets a queued one arrive before the count is
        // read.
        QTest::qWait(50);
        QCOMPARE(counter.paints, 0);

        // A move of the selector is painted.
        QTest::keyClick(&window, Qt::Key_Right);
        // This also proves that the counter sees the board's paints, so the zero above means
        // something.
        QTRY_VERIFY(counter.paints > 0);
    }

    void aTuneThatFailsAfterItsStartStopsTheMusicTickerBeforeItCountsAgain()
    {
        blocks::qt::BlocksWindow window(settings_, *platform_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* timer4 = window.findChild<QTimer*>(QStringLiteral("Timer4"));
        QVERIFY(timer4->isActive());

        // The player reports the failure on its own, outside any event of the window.
        window.game().MMControl1_StartFailed();
        // The call went to the game and not through a window event, so its record is already off
        // while the QTimer still runs and has one more tick to come.
        QVERIFY(!settings_.musicOnB);
        QVERIFY(!window.game().Timer4.enabled);
        // Zeroed after the failure, so that any count found later must come from that last tick.
        settings_.musicTicks = 0;
        timer4->setInterval(1); // the next tick at once
        QTRY_VERIFY(!timer4->isActive());
        // The tick has to notice the disabled record before it counts. Counting first and stopping
        // afterwards would leave 1 here.
        QCOMPARE(settings_.musicTicks, 0);
    }

    void theFullBoardEndsTheGameThroughTheNameBoxTheListAndTheQuestion_data()
    {
        // The flag tells how the score list is left: by its button, which leads on to the
        // question, or by its window frame, which does not.
        QTest::addColumn<bool>("byClose");
        QTest::newRow("CLOSE, then Yes") << true;
        QTest::newRow("closed by its frame") << false;
    }

    void theFullBoardEndsTheGameThroughTheNameBoxTheListAndTheQuestion()
    {
        QFETCH(bool, byClose);
        // A program folder of its own for the high-score file.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(prismvale::testing::copyBlocksPictures(folder.path()));
        prismvale::qt::QtPlatform platform(folder.path().toStdString(), std::make_unique<media::SilentAudio>());
        // Declared after the folder and the platform, so it is destroyed before both of them,
        // which it uses by reference.
        blocks::qt::BlocksWindow window(settings_, platform);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BlocksGame& game = window.game();
        auto* timer2 = window.findChild<QTimer*>(QStringLiteral("Timer2"));

        // One free cell left and the growth running: its next tick ends the game.
        Cells full{};
        full.fill(2);
        // Alternating colours keep a line off the Playline, which a row of 2s would be.
        setPlayline(full, "12121212");
        full[0] = 0;
        game.cells = full;
        // The cells were written directly, so the list of free cells must be brought in step by
        // hand.
        freeCells(game.cells, game.List2);
        game.Blockscore = 30;
        // This sets the game's record alone. The QTimer starts when the window handles the next
        // key, and Left in column 0 moves nothing.
        game.Timer2.enabled = true;
        QTest::keyClick(&window, Qt::Key_Left); // brings the timers in step

        std::vector<QString> opened;
        // The answerer only records, and the checks follow after it: a failing QVERIFY inside the
        // lambda would return from the lambda and not from the test.
        bool growthStoppedAtNameBox = false;
        int columnAtNameBox = -1;
        ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                opened.push_back(input->windowTitle() + ": " + input->labelText());
                // The name box runs its own event loop, in which a growth timer still active would
                // go on ticking.
                growthStoppedAtNameBox = !timer2->isActive();
                // Keys sent to the game window while the box is open do nothing.
                QTest::keyClick(&window, Qt::Key_Right);
                columnAtNameBox = game.Playcolumn;
                input->setTextValue(QStringLiteral("ab"));
                // The answer is posted, so it arrives once this handler has returned and the
                // dialog's own loop is running.
                QTimer::singleShot(0, input, &QInputDialog::accept);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                opened.push_back(box->windowTitle() + ": " + box->text());
                QTimer::singleShot(0, box->button(QMessageBox::Yes), &QAbstractButton::click);
            } else if (modal->objectName() == QLatin1String("ScFrmb")) {
                opened.push_back(QStringLiteral("ScFrmb"));
                modal->grab().save(prismvale::testing::artifactPath(QStringLiteral("blocks_score_list.png")));
                if (byClose)
                    QTimer::singleShot(0, modal->findChild<QPushButton*>(QStringLiteral("Command1")), &QAbstractButton::click);
                else
                    QTimer::singleShot(0, modal, &QWidget::close);
            } else {
                // An unknown dialog is recorded, so the comparison below names it, and closed, so
                // the test does not hang on it.
                opened.push_back(QStringLiteral("unexpected ") + modal->metaObject()->className());
                QTimer::singleShot(0, modal, &QWidget::close);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(opened.size() >= (byClose ? 3u : 2u), 5000);
        // The last dialog is recorded before its answer is delivered, so the test still has to
        // wait for it to go.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

        std::vector<QString> expected = {
            QStringLiteral("New High Score: Please enter your name for the High-Score board."),
            QStringLiteral("ScFrmb"),
        };
        if (byClose)
            expected.push_back(QStringLiteral("Game Over: Game Over, Would you like to play again?"));
        QCOMPARE(opened, expected);
        QVERIFY(growthStoppedAtNameBox);
        QCOMPARE(columnAtNameBox, 0);
        QFile file(folder.filePath(QStringLiteral("highscoreB.dat")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 70);
        // The name comes back in capitals, filled up with dots to ten characters. The literal is
        // split because \x00 followed by AB would be read as one longer hex number, and the length
        // is given because of the zero byte inside.
        QCOMPARE(bytes.left(12), QByteArray("\x0a\x00" "AB........", 12));
        // The score of 30 is 0x1e, stored low byte first.
        QCOMPARE(bytes.mid(40, 2), QByteArray("\x1e\x00", 2));
        QVERIFY(!timer2->isActive());
        if (byClose) {
            // Yes: a new game in the same window.
            QCOMPARE(child<QLabel>(window, "Label2")->text(), QStringLiteral("0"));
            // Growth is stopped at this point, so the number of free cells cannot change while it
            // is counted.
            QCOMPARE(std::count(game.cells.begin(), game.cells.end(), 0), 48);
        } else {
            // No question: the ended board stays and still takes keys.
            QCOMPARE(game.cells, full);
            QTest::keyClick(&window, Qt::Key_Right);
            QCOMPARE(game.Playcolumn, 1);
        }
    }
};

// The moc file comes last because the Q_OBJECT class is defined in this .cpp, and the generated
// code needs its full definition.
PRISMVALE_UI_TEST_MAIN(BlocksWindowTest)
#include "blocks_window_test.moc"
