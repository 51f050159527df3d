// Play comfort in the Vuz Ezer window: the preview of the group under the pointer or the keyboard
// cursor, and keyboard play.
#include "game/ride/qt/ride_window.h"
#include "ride_fixtures.h"
#include "ui_support.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <set>

using namespace prismvale;
using ride::fixtures::boardOf;
using ride::fixtures::cell;
using ride::fixtures::rowsOf;
using ride::qt::BoardView;

namespace {

QPoint centre(int i)
{
    return BoardView::viewRect(i).center();
}

/* A pixel in the gap just left of a cell's view: the highlight of its group reaches it, the
   highlight of a neighbour's group does not. */
QPoint besideCell(int i)
{
    return BoardView::viewRect(i).topLeft() + QPoint(-2, 8);
}

}  // namespace

class RideComfortTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        settings = {};
        platform = testing::makePlatform();
        window = std::make_unique<ride::qt::RideWindow>(settings, *platform);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        preview = window->findChild<QLabel*>(QStringLiteral("Preview"));
        QVERIFY(preview);
        QCOMPARE(settings.colorCount, 9);
    }
    void cleanup() { window.reset(); }

    void hoverHighlightsExactlyTheGroupAndShowsWhatAClickEarns()
    {
        put({"3", "11", "2355"});
        const QImage plain = window->board()->grab().toImage();

        hover(window->board(), centre(cell(1, 1)));

        const std::set<int> pair = {cell(0, 1), cell(1, 1)};
        QCOMPARE(highlighted(), pair);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->text(), QStringLiteral("+9"));
        QVERIFY(preview->geometry().left() > window->findChild<QLabel*>(QStringLiteral("Label1"))->geometry().left());
        const QImage shot = window->board()->grab().toImage();
        shot.save(testing::artifactPath("ride_preview_pair.png"));
        for (int i = 0; i < 4 * ride::BoardColumns; ++i) {
            const bool lit = shot.pixel(besideCell(i)) != plain.pixel(besideCell(i));
            QVERIFY2(lit == pair.contains(i), qPrintable(QStringLiteral("cell %1").arg(i)));
            // The cells themselves, marks and all, are drawn as they are.
            QCOMPARE(shot.pixel(centre(i)), plain.pixel(centre(i)));
        }

        // A lone cell, the gap between two cells and the world outside the board preview nothing.
        for (const QPoint point : {centre(cell(0, 0)), besideCell(cell(1, 1))}) {
            hover(window->board(), point);
            QVERIFY(highlighted().empty());
            QVERIFY(!preview->isVisible());
        }
        hover(window->board(), centre(cell(3, 0)));
        QCOMPARE(preview->text(), QStringLiteral("+9"));
        hover(window->centralWidget(), QPoint(4, 300));
        QVERIFY(highlighted().empty());
        QVERIFY(!preview->isVisible());
        QCOMPARE(window->board()->grab().toImage(), plain);
    }

    void aMoveThatWouldClearTheBoardSaysSo()
    {
        put({"7", "77"});
        hover(window->board(), centre(cell(0, 0)));
        QCOMPARE(highlighted(), (std::set<int>{cell(0, 0), cell(1, 0), cell(0, 1)}));
        QCOMPARE(preview->text(), QStringLiteral("+18 \u00b7 clears the board +5000"));
        window->grab().save(testing::artifactPath("ride_preview_clearing.png"));
    }

    void theHighlightShowsInEveryColourOnThePictureAndOnAPlainBoard()
    {
        // A pair of every colour, one above the other.
        put({"123456789", "123456789"});
        for (const bool picture : {true, false}) {
            ride::RideGame& game = window->game();
            game.Picture1Picture = picture ? platform->pictures.load(ride::BackgroundFile) : NoPicture;
            game.Picture1BackColor = picture ? Rgb{0, 0, 64} : Rgb{255, 255, 255};
            hover(window->centralWidget(), QPoint(4, picture ? 310 : 320));
            const QImage plain = window->board()->grab().toImage();
            for (int code = 1; code <= ride::ColourCount; ++code) {
                hover(window->board(), centre(cell(code - 1, 0)));
                const QImage shot = window->board()->grab().toImage();
                if (code == 1)
                    shot.save(testing::artifactPath(picture ? "ride_preview_picture.png" : "ride_preview_plain.png"));
                const QString where = QStringLiteral("colour %1, %2").arg(code).arg(picture ? "picture" : "plain");
                // Round the pair the board clearly changes: the light plate or its dark edge stands
                // out from the board ...
                const QPoint left = BoardView::viewRect(cell(code - 1, 0)).topLeft() + QPoint(0, 8);
                int change = 0;
                for (const QPoint point : {left + QPoint(-3, 0), left + QPoint(-5, 0)})
                    change = std::max(change, distance(shot.pixel(point), plain.pixel(point)));
                QVERIFY2(change >= 80, qPrintable(where + QStringLiteral(": %1").arg(change)));
                // ... and every pixel of the two cells is its picture's own.
                for (const int i : {cell(code - 1, 0), cell(code - 1, 1)}) {
                    const QRect view = BoardView::viewRect(i);
                    QCOMPARE(shot.copy(view), plain.copy(view));
                }
            }
        }
    }

    void thePreviewFollowsTheBoardAfterAMoveAnUndoAndANewGame()
    {
        put({"2", "2", "31", "11"});
        hover(window->board(), centre(cell(0, 0)));
        QCOMPARE(preview->text(), QStringLiteral("+18"));

        // The 1s go; the 3 and the 2s fall and close up, and the pointer now rests on the 3.
        QTest::mouseClick(window->board(), Qt::LeftButton, {}, centre(cell(0, 0)));
        QCOMPARE(rowsOf(window->game().board), rowsOf(boardOf({"2", "2", "3"})));
        QVERIFY(highlighted().empty());
        QVERIFY(!preview->isVisible());
        hover(window->board(), centre(cell(0, 1)));
        QCOMPARE(highlighted(), (std::set<int>{cell(0, 1), cell(0, 2)}));

        // The undo brings the lone 3 back under the pointer.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(rowsOf(window->game().board), rowsOf(boardOf({"2", "2", "31", "11"})));
        QVERIFY(highlighted().empty());
        hover(window->board(), centre(cell(1, 1)));
        QCOMPARE(highlighted(), (std::set<int>{cell(0, 0), cell(1, 0), cell(1, 1)}));
        QCOMPARE(preview->text(), QStringLiteral("+18"));

        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        hover(window->board(), centre(cell(0, 1)));
        const ride::MovePreview expected = ride::previewMove(window->game().board, cell(0, 1), 9);
        QCOMPARE(highlighted(), std::set<int>(expected.group.cells.begin(), expected.group.cells.begin() + expected.group.count));
        QCOMPARE(preview->text(), QString::fromStdString(ride::previewText(expected)));
        QCOMPARE(preview->isVisible(), expected.group.count > 0);
    }

    void anOpenBoxHidesThePreview()
    {
        put({"11"});
        hover(window->board(), centre(cell(0, 0)));
        QVERIFY(preview->isVisible());
        bool hiddenWhileOpen = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            hiddenWhileOpen = box != nullptr && highlighted().empty() && !preview->isVisible();
            if (box)
                box->close();
        });
        QMessageBox::information(window.get(), QStringLiteral("Box"), QStringLiteral("A box over the board"));
        QVERIFY(hiddenWhileOpen);
        QCOMPARE(highlighted(), (std::set<int>{cell(0, 0), cell(1, 0)}));
        QVERIFY(preview->isVisible());
    }

    void theKeyboardCursorMovesOverTheBoardAndSpaceOrEnterMakesTheMove()
    {
        put({"4", "11.", "223"});
        QWidget* keys = QApplication::focusWidget();
        QCOMPARE(keys, window->board());
        QCOMPARE(window->board()->overlay().keyCursor, -1);

        // The first arrow shows the cursor on the bottom-left cell; the next ones move it, up
        // the board and over empty cells too, stopping at the edges.
        struct Step {
            Qt::Key key;
            int cursor;
        };
        const Step steps[] = {
            {Qt::Key_Up, cell(0, 0)},    {Qt::Key_Left, cell(0, 0)}, {Qt::Key_Down, cell(0, 0)},
            {Qt::Key_Right, cell(1, 0)}, {Qt::Key_Up, cell(1, 1)},   {Qt::Key_Right, cell(2, 1)},
            {Qt::Key_Up, cell(2, 2)},
        };
        for (const Step& step : steps) {
            QTest::keyClick(keys, step.key);
            QCOMPARE(window->board()->overlay().keyCursor, step.cursor);
        }
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(keys, Qt::Key_Up);
            QTest::keyClick(keys, Qt::Key_Right);
        }
        QCOMPARE(window->board()->overlay().keyCursor, ride::CellCount - 1);
        window->board()->grab().save(testing::artifactPath("ride_keyboard_cursor_corner.png"));

        // Space on an empty cell does what a click there does: nothing.
        QTest::keyClick(keys, Qt::Key_Space);
        QCOMPARE(window->game().List3.size(), 0u);

        // Back to the 1s: the preview follows the cursor, and Space makes the move.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(keys, Qt::Key_Down);
            QTest::keyClick(keys, Qt::Key_Left);
        }
        QTest::keyClick(keys, Qt::Key_Up);
        QCOMPARE(window->board()->overlay().keyCursor, cell(0, 1));
        QCOMPARE(highlighted(), (std::set<int>{cell(0, 1), cell(1, 1)}));
        QCOMPARE(preview->text(), QStringLiteral("+9"));
        window->board()->grab().save(testing::artifactPath("ride_keyboard_cursor.png"));
        QTest::keyClick(keys, Qt::Key_Space);
        QCOMPARE(rowsOf(window->game().board), rowsOf(boardOf({"4", "223"})));
        QCOMPARE(window->game().Ridescore, 9);
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("Command2"))->isVisible());
        QCOMPARE(highlighted(), (std::set<int>{}));

        // The undo clicked with the mouse leaves the keyboard with the board: Enter makes the move
        // under the cursor again, it does not press a button.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), window->board());
        QTest::keyClick(keys, Qt::Key_Down);
        QCOMPARE(window->board()->overlay().keyCursor, cell(0, 0));
        QTest::keyClick(keys, Qt::Key_Return);
        QCOMPARE(rowsOf(window->game().board), rowsOf(boardOf({"4", "113"})));
        QCOMPARE(window->game().Ridescore, 18);

        // A mouse move hides the cursor and hands the preview to the pointer.
        hover(window->board(), centre(cell(0, 0)));
        QCOMPARE(window->board()->overlay().keyCursor, -1);
        QCOMPARE(highlighted(), (std::set<int>{cell(0, 0), cell(1, 0)}));
    }

private:
    /* Puts `rows` on the board with the pictures of their colours, the rest empty. */
    void put(const std::vector<std::string>& rows)
    {
        prismvale::testing::putRideBoard(*window, platform->pictures, rows);
        // The pointer starts off the board, so that every test's first move over it is a move.
        hover(window->centralWidget(), QPoint(4, 300));
    }

    /* Moves the pointer to `point` of `widget`, as the window system reports it to the window,
       and the screen's cursor with it. */
    void hover(QWidget* widget, QPoint point)
    {
        QTest::mouseMove(window->windowHandle(), widget->mapTo(window.get(), point));
        QCursor::setPos(widget->mapToGlobal(point));
        QCoreApplication::processEvents();
    }

    std::set<int> highlighted() const
    {
        const std::vector<int>& group = window->board()->overlay().group;
        return {group.begin(), group.end()};
    }

    static int distance(QRgb a, QRgb b)
    {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }

    GameSettings settings;
    std::unique_ptr<qt::QtPlatform> platform;
    std::unique_ptr<ride::qt::RideWindow> window;
    QLabel* preview = nullptr;
};

PRISMVALE_UI_TEST_MAIN(RideComfortTest)
#include "ride_comfort_test.moc"
