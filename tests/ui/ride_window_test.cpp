// The Vuz Ezer window offscreen: its controls, the Start button, the cell views, a move and the undo.
#include "game/ride/qt/ride_window.h"
#include "ride_fixtures.h"
#include "ui_support.h"

#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

using namespace prismvale;
using prismvale::testing::ModalAnswerer;
using ride::fixtures::boardOf;
using ride::fixtures::cell;
using ride::fixtures::rowsOf;

namespace {

/* Silent sound that lets a test look at the window while a wave "plays". */
class WatchedAudio final : public Audio {
public:
    // The callback is kept for the life of the object, so whatever it captures must live at least
    // as long as the platform that owns this audio.
    explicit WatchedAudio(std::function<void(const std::string&)> playing) : playing_(std::move(playing)) {}
    // The callback runs inside the window's own call and nothing goes on until it returns. A test
    // can therefore look at the game and at the paints so far at the very moment a sound starts.
    void playSync(const std::string& path) override { playing_(path); }
    std::unique_ptr<MidiPlayer> createMidiPlayer() override { return silent_.createMidiPlayer(); }

private:
    std::function<void(const std::string&)> playing_;
    media::SilentAudio silent_;
};

/* Notes what the board showed at each of its paints. */
class PaintWatcher final : public QObject {
public:
    // The filter sees a paint event before the board handles it. What gets noted is the state of
    // the game's board at that moment, not the pixels drawn. Qt drops the filter by itself when
    // the watcher is destroyed, so a watcher local to a test needs no clean-up.
    PaintWatcher(ride::qt::BoardView* board, const ride::RideGame& game) : game_(game) { board->installEventFilter(this); }
    std::vector<std::vector<std::string>> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back(rowsOf(game_.board));
        // False lets the event go on to the board; with true the board would not be painted at
        // all.
        return false;
    }

private:
    // A reference, not a copy: the rows are read afresh at each paint, and the game must outlive
    // the watcher.
    const ride::RideGame& game_;
};

// The colour of the middle pixel stands for the whole tile when a test compares a painted cell
// with the picture it should show.
QColor centreOf(const QPixmap& picture)
{
    return picture.toImage().pixelColor(picture.rect().center());
}

}  // namespace

// QtTest runs each test slot, and each row of a slot with a `_data` partner, between its own
// init() and cleanup(). A test thus starts with a fresh window and may change the game's fields
// directly without disturbing the next one.
class RideWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Builds the settings, the platform and the window in that order, because the window is given
    // the first two and works on them while it lives. Replacing `platform` destroys the old one,
    // which is possible here because cleanup() has already released the window that used it.
    void init()
    {
        settings = {};
        settings.musicOn = true;
        settings.soundOn = true;
        sounds.clear();
        // A callback left over from the previous test holds references to locals that are gone, so
        // it must be dropped before a new window can play anything.
        onSound = nullptr;
        // The lambda looks up `onSound` at the time of the sound, so a test can set it after the
        // window has been built. The path is noted first, so the callback already finds it in
        // `sounds`.
        platform = std::make_unique<qt::QtPlatform>(PRISMVALE_DATA_DIR, std::make_unique<WatchedAudio>([this](const std::string& path) {
            sounds.push_back(path);
            if (onSound)
                onSound();
        }));
        window = std::make_unique<ride::qt::RideWindow>(settings, *platform);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Destroys the window while the platform and the settings it works on are still there.
    void cleanup() { window.reset(); }

    void controlsHaveTheirDesignNamesPlacesAndTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");
        QTest::newRow("Picture1") << "Picture1" << QRect(72, 40, 681, 497) << "" << true;
        QTest::newRow("Label2") << "Label2" << QRect(312, 8, 65, 25) << "Score :" << true;
        QTest::newRow("Label1") << "Label1" << QRect(384, 8, 185, 25) << "0" << true;
        QTest::newRow("Label3") << "Label3" << QRect(192, 176, 297, 97) << "Winner" << false;
        QTest::newRow("Command1") << "Command1" << QRect(8, 120, 57, 25) << "Start" << true;
        // The undo button carries an icon instead of a text and stays hidden until there is a move
        // to take back.
        QTest::newRow("Command2") << "Command2" << QRect(0, 0, 33, 33) << "" << false;
        QTest::newRow("Line3") << "Line3" << QRect(0, 0, 792, 2) << "" << true;
    }
    void controlsHaveTheirDesignNamesPlacesAndTexts()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        // The lookup goes by object name and asks only for a QWidget, so one test body serves
        // labels, buttons, the board and the line alike.
        auto* control = window->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isVisible(), visible);
        // The text is compared only where the control is a label or a push button; for other kinds
        // of widget the text column of the row has no effect.
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), text);
    }

    void windowHasCaptionClientSizeColourFontsAndTicker()
    {
        QCOMPARE(window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Prismvale"));
        QVERIFY(!window->windowIcon().pixmap(32).isNull());
        QVERIFY(!window->findChild<QPushButton*>("Command2")->icon().pixmap(24).isNull());
        QCOMPARE(window->centralWidget()->size(), QSize(792, 544));
        QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(240, 140, 40));

        const QFont score = window->findChild<QLabel*>("Label1")->font();
        // pointSizeF() gives -1 for a font sized in pixels, so this also holds the label to a size
        // in points.
        QCOMPARE(score.pointSizeF(), 13.5);
        QVERIFY(score.bold());
        QCOMPARE(window->findChild<QLabel*>("Label3")->font().pointSizeF(), 48.0);

        auto* timer2 = window->findChild<QTimer*>("Timer2");
        QVERIFY(timer2);
        QCOMPARE(timer2->interval(), 2500);
        QVERIFY(timer2->isActive());
    }

    // Counts the paints of the board and of the central widget separately, waits until both are
    // quiet, and then fires ticks by hand. The last part is the counter-check: a real change must
    // still lead to a paint, or the zeros before it would prove nothing.
    void aTickThatChangesNothingOnScreenPaintsNothing()
    {
        auto* timer2 = window->findChild<QTimer*>("Timer2");
        QVERIFY(timer2);
        QTest::qWait(50);
        PaintWatcher watcher(window->board(), window->game());
        int paints = 0;
        struct Counter final : QObject {
            int& count;
            explicit Counter(int& c) : count(c) {}
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == QEvent::Paint;
                return false;
            }
        } counter(paints);
        // A filter sees only the events of the object it is installed on, hence one for the
        // central widget besides the watcher on the board.
        window->centralWidget()->installEventFilter(&counter);
        // Let what the window still had to paint (on a busy machine) come first.
        for (int settle = 0; settle < 20; ++settle) {
            // Both counts are added up, and a round of 150 ms in which the sum does not grow ends
            // the wait. At most 20 rounds are made, 3 seconds in all, so a window that keeps
            // painting cannot hold the test forever.
            const std::size_t before = watcher.painted.size() + static_cast<std::size_t>(paints);
            QTest::qWait(150);
            if (watcher.painted.size() + static_cast<std::size_t>(paints) == before)
                break;
        }
        watcher.painted.clear();
        paints = 0;

        // The 81st tick restarts the tune: still nothing to paint.
        settings.musicTicks = 78;
        // Firing the timer's signal by name runs the connected code at once, without waiting 2500
        // ms for a real tick. From 78 the three ticks are the 79th, the 80th and the 81st, and the
        // last one sets the count back to 0.
        for (int i = 0; i < 3; ++i)
            QVERIFY(QMetaObject::invokeMethod(timer2, "timeout"));
        // Paints are delivered later through the event loop, so the loop must run for a while
        // before a count of zero means anything.
        QTest::qWait(50);
        QCOMPARE(settings.musicTicks, 0);
        QCOMPARE(watcher.painted.size(), std::size_t{0});
        QCOMPARE(paints, 0);

        // A tick after the board changed behind the window's back does paint it.
        window->game().Image1[0].visible = false;
        QVERIFY(QMetaObject::invokeMethod(timer2, "timeout"));
        // The tick only asks for a paint, so the check keeps the event loop running until the
        // paint has arrived.
        QTRY_COMPARE(watcher.painted.size(), std::size_t{1});
    }

    void closingTheWindowStopsItsTickerAndALateTickCountsNothing()
    {
        auto* timer2 = window->findChild<QTimer*>("Timer2");
        QVERIFY(timer2->isActive());
        settings.musicTicks = 5;
        // The window object stays owned by `window` after closing, so `timer2` can still be asked
        // and fired below.
        window->close();
        QVERIFY(!timer2->isActive());
        // A tick already on its way as the window closed (a switch, before its release).
        QVERIFY(QMetaObject::invokeMethod(timer2, "timeout"));
        QCOMPARE(settings.musicTicks, std::int16_t{5});
    }

    // Fakes a game in progress by giving it a score and emptying the board. With no cell left, the
    // full board found after the click can only come from the new deal.
    void startInTheMiddleOfAGameDealsANewBoard()
    {
        ride::RideGame& game = window->game();
        game.Ridescore = 77;
        game.Label1 = "77";
        game.board.present.fill(false);
        for (auto& view : game.Image1)
            view.visible = false;

        QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);

        QCOMPARE(window->findChild<QLabel*>("Label1")->text(), QStringLiteral("0"));
        QCOMPARE(game.Ridescore, 0);
        for (int i = 0; i < ride::CellCount; ++i)
            QVERIFY(game.board.present[static_cast<std::size_t>(i)]);
    }

    void theBoardShowsEveryCellAndOnlyShownViewsTakeClicks()
    {
        ride::qt::BoardView* board = window->board();
        // Positions in the widget are used below as pixel positions in the image, which fits as
        // long as the display scale is 1.
        const QImage shot = board->grab().toImage();
        shot.save(testing::artifactPath("ride_window_board.png"));
        window->grab().save(testing::artifactPath("ride_window.png"));

        // The painted cell shows its own colour's picture: compare the middle pixel of two cells
        // with the pictures they should show.
        ride::RideGame& game = window->game();
        for (int i : {0, 25, 26, 260, 493, 519}) {
            // The test lays out no board of its own, so the expected picture is taken from the
            // game's record of the cell and not from a fixed colour.
            const QPixmap& picture = platform->pictures.pixmap(game.Image1[static_cast<std::size_t>(i)].picture);
            QVERIFY(!picture.isNull());
            const QRect rect = ride::qt::BoardView::viewRect(i);
            QCOMPARE(shot.pixelColor(rect.center()), picture.toImage().pixelColor(picture.rect().center()));
        }

        QCOMPARE(board->cellAt(ride::qt::BoardView::viewRect(0).center()), 0);
        QCOMPARE(board->cellAt(ride::qt::BoardView::viewRect(519).topLeft()), 519);
        // bottomRight() of a QRect is the last pixel inside it, so this point still belongs to
        // cell 27 and the one a pixel further right, checked next, does not.
        QCOMPARE(board->cellAt(ride::qt::BoardView::viewRect(27).bottomRight()), 27);
        QCOMPARE(board->cellAt(ride::qt::BoardView::viewRect(27).bottomRight() + QPoint(1, 0)), -1);
        QCOMPARE(board->cellAt(QPoint(5, 5)), -1);
        // Only the view is hidden and the board's own data is left alone: a hit depends on the
        // view being shown, and cellAt() reads that at the time of the call.
        game.Image1[27].visible = false;
        QCOMPARE(board->cellAt(ride::qt::BoardView::viewRect(27).center()), -1);
    }

    // Rows are written from the top down, while cell(column, row) counts rows from the bottom, so
    // cell(1, 1) is the right-hand 1. When the pair goes, the 3 falls from row 2 to row 1 and
    // leaves "3" over "2355".
    void aClickOnACellViewMakesTheMoveAndTheUndoTakesItBack()
    {
        put({"3", "11", "2355"});
        const std::vector<std::string> before = rowsOf(window->game().board);
        // A start value that no board can give: if no sound is played, the comparison below fails
        // instead of passing by chance.
        std::vector<std::string> paintedBeforeSound = {"no sound"};
        PaintWatcher watcher(window->board(), window->game());
        // Takes the last paint before the sound, or an empty list if the board had not been
        // painted since the watcher was set up.
        onSound = [&] { paintedBeforeSound = watcher.painted.empty() ? std::vector<std::string>{} : watcher.painted.back(); };

        QTest::mouseClick(window->board(), Qt::LeftButton, {}, ride::qt::BoardView::viewRect(cell(1, 1)).center());

        QCOMPARE(rowsOf(window->game().board), rowsOf(boardOf({"3", "2355"})));
        QCOMPARE(window->findChild<QLabel*>("Label1")->text(), QStringLiteral("9"));
        QVERIFY(window->findChild<QPushButton*>("Command2")->isVisible());
        QCOMPARE(sounds, (std::vector<std::string>{std::string(PRISMVALE_DATA_DIR) + "/One1.wav"}));
        // The settled board was on the screen when the group sound started.
        QCOMPARE(paintedBeforeSound, rowsOf(boardOf({"3", "2355"})));

        const QImage shot = window->board()->grab().toImage();
        shot.save(testing::artifactPath("ride_window_after_move.png"));
        window->grab().save(testing::artifactPath("ride_window_after_move_whole.png"));
        const QRect emptied = ride::qt::BoardView::viewRect(cell(1, 1));
        const QImage background = platform->pictures.pixmap(window->game().Picture1Picture).toImage();
        // Column 1 is only one cell high now, so the background shows through at cell(1, 1), at
        // the same coordinates as in the picture itself.
        QCOMPARE(shot.pixelColor(emptied.center()), background.pixelColor(emptied.center()));
        // The 3 has landed here, and its picture is the brown tile.
        QCOMPARE(shot.pixelColor(ride::qt::BoardView::viewRect(cell(0, 1)).center()),
                 centreOf(platform->pictures.pixmap(platform->pictures.load("Brown.bmp"))));

        QTest::mouseClick(window->findChild<QPushButton*>("Command2"), Qt::LeftButton);

        QCOMPARE(rowsOf(window->game().board), before);
        QVERIFY(!window->findChild<QPushButton*>("Command2")->isVisible());
        // The undo gives the cells back but leaves the points: the score stays at 9.
        QCOMPARE(window->findChild<QLabel*>("Label1")->text(), QStringLiteral("9"));
        const QImage undone = window->board()->grab().toImage();
        QCOMPARE(undone.pixelColor(emptied.center()), centreOf(platform->pictures.pixmap(platform->pictures.load("White.bmp"))));
    }

    void aClickBetweenViewsOrOnAHiddenViewDoesNothing_data()
    {
        QTest::addColumn<QPoint>("point");
        const QRect first = ride::qt::BoardView::viewRect(cell(0, 0));
        // topRight() is still inside the view, so one pixel further right is the first one in the
        // gap; the 8 pixels down keep the point away from the corner.
        QTest::newRow("right of a view") << first.topRight() + QPoint(1, 8);
        QTest::newRow("below a view") << first.bottomLeft() + QPoint(8, 1);
        QTest::newRow("left of the board") << QPoint(first.left() - 1, first.center().y());
        QTest::newRow("hidden view") << ride::qt::BoardView::viewRect(cell(0, 1)).center();
    }
    void aClickBetweenViewsOrOnAHiddenViewDoesNothing()
    {
        QFETCH(QPoint, point);
        // Cell (0, 1) is empty but keeps the code of the pair below and beside it.
        put({"1", "11", "22"});
        ride::RideGame& game = window->game();
        // Cells (0, 2) and (1, 1) next to it also hold a 1, so a click that went by the code alone
        // would find a group here. The cell is taken off the board and its view hidden, as for a
        // cell that is really empty.
        game.board.present[cell(0, 1)] = false;
        game.Image1[cell(0, 1)].visible = false;
        // A copy by value, so it keeps the old state whatever the click does to the game.
        const ride::Board before = game.board;

        QTest::mouseClick(window->board(), Qt::LeftButton, {}, point);

        QVERIFY(game.board == before);
        QCOMPARE(game.Ridescore, 0);
        QVERIFY(!window->findChild<QPushButton*>("Command2")->isVisible());
        QVERIFY(sounds.empty());
    }

    void aDoubleClickIsOneClickAndAPressReleasedOnAnotherCellIsNone()
    {
        // The pair of 3s goes; the 1s fall into its place and must stay there.
        put({"22", "11", "33"});
        ride::RideGame& game = window->game();
        QWindow* handle = window->windowHandle();
        // Events sent to the window's handle are in window coordinates, so a cell's centre must be
        // translated from those of the board.
        const auto at = [&](int i) { return window->board()->mapTo(window.get(), ride::qt::BoardView::viewRect(i).center()); };

        QTest::mousePress(window->board(), Qt::LeftButton, {}, ride::qt::BoardView::viewRect(cell(0, 0)).center());
        // The release goes to the same widget as the press, and only the cell under the pointer
        // differs, so the board itself must compare the two cells.
        QTest::mouseRelease(window->board(), Qt::LeftButton, {}, ride::qt::BoardView::viewRect(cell(0, 1)).center());
        QCOMPARE(rowsOf(game.board), rowsOf(boardOf({"22", "11", "33"})));
        QVERIFY(sounds.empty());

        // Press, release, double-click press, release: as the window system delivers a double-click.
        QTest::mouseDClick(handle, Qt::LeftButton, {}, at(cell(0, 0)));
        // If the second press counted as a click of its own, it would hit the 1s that have just
        // fallen to the bottom row and leave only "22".
        QCOMPARE(rowsOf(game.board), rowsOf(boardOf({"22", "11"})));
        QCOMPARE(sounds.size(), std::size_t{1});

        auto* undo = window->findChild<QPushButton*>("Command2");
        QTest::mouseDClick(handle, Qt::LeftButton, {}, undo->mapTo(window.get(), undo->rect().center()));
        QCOMPARE(rowsOf(game.board), rowsOf(boardOf({"22", "11", "33"})));
        QVERIFY(!undo->isVisible());

        // A click after the double-click is a click again.
        QTest::mouseClick(handle, Qt::LeftButton, {}, at(cell(1, 1)));
        QCOMPARE(rowsOf(game.board), rowsOf(boardOf({"22", "33"})));
    }

    void aPictureFileThatCannotBeReadWholeIsNoPicture()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile tile(QStringLiteral(PRISMVALE_DATA_DIR "/Red.bmp"));
        QVERIFY(tile.open(QIODevice::ReadOnly));
        const QByteArray whole = tile.readAll();
        // A QVERIFY that fails in here leaves only the lambda, not the test, though the failure is
        // still recorded.
        const auto put = [&](const char* name, const QByteArray& bytes) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        put("whole.bmp", whole);
        put("cut.bmp", whole.left(whole.size() - 60)); // the last rows are missing
        put("empty.bmp", {});
        // 900 bytes with none of the structure of a bitmap, whereas the cut file has a proper
        // beginning and breaks off later.
        put("garbage.bmp", QByteArray(900, 'x'));
        {
            QFile huge(folder.filePath("huge.bmp"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            huge.write(whole);
            // Stretches a complete picture to 200 << 20 = 209715200 bytes. Its beginning is in
            // order, so the size is all that sets it apart from whole.bmp.
            QVERIFY(huge.resize(qint64{200} << 20));
        }
        // Nobody ever writes to this pipe, so a plain attempt to open it for reading would wait
        // forever; zero.bmp below opens at once but has no end.
        QVERIFY(::mkfifo(QFile::encodeName(folder.filePath("fifo.bmp")).constData(), 0600) == 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder.filePath("zero.bmp")));

        const std::vector<std::string> bad = {"cut.bmp", "empty.bmp", "garbage.bmp", "huge.bmp", "fifo.bmp", "zero.bmp", "missing.bmp"};
        // Loaded as the window asks, and read ahead on another thread first: the same answers.
        for (const bool ahead : {false, true}) {
            // A new object for each round, so that the second one cannot answer from pictures the
            // first has loaded.
            qt::QtPictures pictures(folder.path().toStdString());
            if (ahead) {
                std::vector<std::string> all = bad;
                all.push_back("whole.bmp");
                pictures.preload(all);
            }
            // Shows that the folder and the way of loading work, so the failures below are due to
            // the files themselves.
            QVERIFY(pictures.load("whole.bmp") != NoPicture);
            for (const std::string& name : bad)
                QVERIFY2(pictures.load(name) == NoPicture, name.c_str());
        }
    }

    void aPictureReadAheadThatChangedMeanwhileIsReadAnew()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("tile.bmp");
        QVERIFY(QFile::copy(QStringLiteral(PRISMVALE_DATA_DIR "/Red.bmp"), path));
        QVERIFY(QFile::copy(QStringLiteral(PRISMVALE_DATA_DIR "/Green.bmp"), folder.filePath("other.bmp")));
        qt::QtPictures pictures(folder.path().toStdString());
        pictures.preload({"tile.bmp", "other.bmp"});
        // The load of one picture of the batch waits for all of it: the tile has been read.
        QVERIFY(pictures.load("other.bmp") != NoPicture);
        // The player puts another picture in its place before the window asks for it.
        QVERIFY(QFile::remove(path));
        // QFile::copy() does not overwrite an existing file, which is why the old tile is removed
        // first.
        QVERIFY(QFile::copy(QStringLiteral(PRISMVALE_DATA_DIR "/Blue.bmp"), path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A minute ahead, the time surely differs from the old tile's, even if both files were
        // written within one step of the file system's clock.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();
        const PictureId id = pictures.load("tile.bmp");
        QVERIFY(id != NoPicture);
        const QImage blue(QStringLiteral(PRISMVALE_DATA_DIR "/Blue.bmp"));
        // Images in different pixel formats do not compare as equal, so both sides are brought to
        // the same one.
        QCOMPARE(pictures.pixmap(id, 1.0).toImage().convertToFormat(QImage::Format_RGB32),
                 blue.convertToFormat(QImage::Format_RGB32));
    }

    // Plays a whole end of game in one click: the name box, the score list and the question about
    // another game each open within it and are answered by the callback below.
    void theLastMoveLeadsThroughTheNameBoxAndTheListToANewGame()
    {
        // A program folder of its own for the high-score file.
        QTemporaryDir folder;
        // The game writes highscore.dat next to its pictures, so the pictures are copied here and
        // the shared data folder stays unchanged.
        QVERIFY(folder.isValid());
        for (const char* name : {"White.bmp", "Black.bmp", "Brown.bmp", "Blue.bmp", "Red.bmp", "Yellow.bmp", "Green.bmp",
                                 "Purple.bmp", "Blugreen.bmp", "Backgr.gif"})
            QVERIFY(QFile::copy(QStringLiteral(PRISMVALE_DATA_DIR "/") + name, folder.filePath(name)));
        // The window must go before the platform it uses is replaced on the next line.
        window.reset();
        platform = std::make_unique<qt::QtPlatform>(folder.path().toStdString(), std::make_unique<media::SilentAudio>());
        window = std::make_unique<ride::qt::RideWindow>(settings, *platform);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // The pair of 3s goes; the 2 and the 1 fall into column 0 and no pair is left.
        put({"1", "2", "33"});
        ride::RideGame& game = window->game();
        std::vector<QString> opened;
        std::vector<std::string> boardAtNameBox = {"not asked"};
        std::vector<int> snapshotAtNameBox;
        // Called while a box is open and the click on the board has not yet returned. It notes
        // what was opened and schedules an answer with a zero timer, so that the box is closed
        // from its own event loop after the callback has finished.
        ModalAnswerer answerer([&](QWidget* modal) {
            // Boxes without an object name are listed under their class name, which is why the
            // expected list mixes "QInputDialog" with "Scoreform".
            opened.push_back(modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                           : modal->objectName());
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                opened.back() += " " + input->windowTitle() + ": " + input->labelText();
                boardAtNameBox = rowsOf(game.board);
                window->grab().save(testing::artifactPath("ride_window_game_over.png"));
                // A click on a shown cell while the box is open does not start another move: the
                // box is modal, and a click that reached the board anyway would be dropped.
                snapshotAtNameBox = game.List3;
                QTest::mouseClick(window->board(), Qt::LeftButton, {}, ride::qt::BoardView::viewRect(cell(0, 0)).center());
                // A signal raised by hand is not held back by the modal box and goes straight to
                // whatever the window has connected to it.
                emit window->board()->cellClicked(cell(0, 0));
                if (game.List3 != snapshotAtNameBox)
                    opened.push_back("a move ran under the box");
                input->setTextValue(QStringLiteral("ab"));
                QTimer::singleShot(0, input, &QInputDialog::accept);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                opened.back() += " " + box->windowTitle() + ": " + box->text();
                QTimer::singleShot(0, box->button(QMessageBox::Yes), &QAbstractButton::click);
            } else if (modal->objectName() == QLatin1String("Scoreform")) {
                modal->grab().save(testing::artifactPath("ride_window_score_list.png"));
                QTimer::singleShot(0, modal->findChild<QPushButton*>(QStringLiteral("Command1")), &QAbstractButton::click);
            } else {
                // An unexpected box is closed so that the test does not hang; its name is already
                // in `opened` and makes the comparison fail.
                QTimer::singleShot(0, modal, &QWidget::close);
            }
        });

        // Returns only when the last box has been closed, so everything below sees the finished
        // sequence.
        QTest::mouseClick(window->board(), Qt::LeftButton, {}, ride::qt::BoardView::viewRect(cell(1, 0)).center());

        const std::vector<QString> expected = {
            "QInputDialog New High Score: Please enter your name for the high-score board.",
            "Scoreform",
            "QMessageBox Game Over: Do you want to play again?",
        };
        QCOMPARE(opened, expected);
        // The cells had already fallen when the name was asked for: the 2 to the bottom and the 1
        // on top of it.
        QCOMPARE(boardAtNameBox, rowsOf(boardOf({"1", "2"})));
        QFile file(folder.filePath("highscore.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 70);
        // The typed "ab" is stored in capitals and filled with dots to ten characters, after a
        // two-byte 10 with its low byte first. The literal is split because A and B are hex digits
        // and would be read as part of \x00; the length is given because that zero byte would
        // otherwise end the text.
        QCOMPARE(bytes.left(12), QByteArray("\x0a\x00" "AB........", 12));
        // The 9 points for the pair, again with the low byte first.
        QCOMPARE(bytes.mid(40, 2), QByteArray("\x09\x00", 2));
        // Yes dealt a new board.
        QCOMPARE(window->findChild<QLabel*>("Label1")->text(), QStringLiteral("0"));
        QVERIFY(!window->findChild<QPushButton*>("Command2")->isVisible());
        for (bool present : game.board.present)
            QVERIFY(present);
    }

private:
    /* Puts `rows` on the board with the pictures of their colours, the rest empty. */
    void put(const std::vector<std::string>& rows) { prismvale::testing::putRideBoard(*window, platform->pictures, rows); }

    // Declared before `platform`, like `onSound`, because the audio callback uses both and members
    // are destroyed in reverse order.
    std::vector<std::string> sounds;
    std::function<void()> onSound;
    GameSettings settings;
    std::unique_ptr<qt::QtPlatform> platform;
    // Declared last so that it is destroyed first, before the settings and the platform it works
    // with.
    std::unique_ptr<ride::qt::RideWindow> window;
};

PRISMVALE_UI_TEST_MAIN(RideWindowTest)
#include "ride_window_test.moc"
