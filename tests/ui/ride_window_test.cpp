// The Vuz Ezer window offscreen: its controls, the Start button and the cell views.
#include "game/ride/qt/ride_window.h"
#include "ui_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace prismvale;

class RideWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        settings = {};
        settings.musicOn = true;
        settings.soundOn = true;
        platform = testing::makePlatform();
        window = std::make_unique<ride::qt::RideWindow>(settings, *platform);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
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
        QTest::newRow("Command2") << "Command2" << QRect(0, 0, 33, 33) << "" << false;
        QTest::newRow("Line3") << "Line3" << QRect(0, 0, 792, 2) << "" << true;
    }
    void controlsHaveTheirDesignNamesPlacesAndTexts()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, visible);
        auto* control = window->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isVisible(), visible);
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), text);
    }

    void windowHasCaptionClientSizeColourFontsAndTicker()
    {
        QCOMPARE(window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Prismvale"));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->centralWidget()->size(), QSize(792, 544));
        QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(240, 140, 40));

        const QFont score = window->findChild<QLabel*>("Label1")->font();
        QCOMPARE(score.pointSizeF(), 13.5);
        QVERIFY(score.bold());
        QCOMPARE(window->findChild<QLabel*>("Label3")->font().pointSizeF(), 48.0);

        auto* timer2 = window->findChild<QTimer*>("Timer2");
        QVERIFY(timer2);
        QCOMPARE(timer2->interval(), 2500);
        QVERIFY(timer2->isActive());
    }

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
        const QImage shot = board->grab().toImage();
        shot.save(testing::artifactPath("ride_window_board.png"));
        window->grab().save(testing::artifactPath("ride_window.png"));

        // The painted cell shows its own colour's picture: compare the middle pixel of two cells
        // with the pictures they should show.
        ride::RideGame& game = window->game();
        for (int i : {0, 25, 26, 260, 493, 519}) {
            const QPixmap& picture = platform->pictures.pixmap(game.Image1[static_cast<std::size_t>(i)].picture);
            QVERIFY(!picture.isNull());
            const QRect rect = ride::qt::BoardView::viewRect(i);
            QCOMPARE(shot.pixelColor(rect.center()), picture.toImage().pixelColor(picture.rect().center()));
        }

        QCOMPARE(board->cellAt(ride::qt::BoardView::viewRect(0).center()), 0);
        QCOMPARE(board->cellAt(ride::qt::BoardView::viewRect(519).topLeft()), 519);
        QCOMPARE(board->cellAt(ride::qt::BoardView::viewRect(27).bottomRight()), 27);
        QCOMPARE(board->cellAt(ride::qt::BoardView::viewRect(27).bottomRight() + QPoint(1, 0)), -1);
        QCOMPARE(board->cellAt(QPoint(5, 5)), -1);
        game.Image1[27].visible = false;
        QCOMPARE(board->cellAt(ride::qt::BoardView::viewRect(27).center()), -1);
    }

private:
    GameSettings settings;
    std::unique_ptr<qt::QtPlatform> platform;
    std::unique_ptr<ride::qt::RideWindow> window;
};

PRISMVALE_UI_TEST_MAIN(RideWindowTest)
#include "ride_window_test.moc"
