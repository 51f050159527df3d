// The Blocks window in play, offscreen: the pace of a chain with a slow removal sound, the menu bar
// from the keyboard, keys held into the name box, and the pause.
#include "app/qt/game_menus.h"
#include "blocks_fixtures.h"
#include "game/blocks/qt/blocks_window.h"
#include "media/silent_audio.h"
#include "ui_support.h"

#include <QAction>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

using namespace prismvale;
using namespace prismvale::blocks;
using namespace prismvale::blocks::fixtures;

namespace {

/* Silent sound output whose removal sound takes as long as the real "One4.wav" (280 ms), and
   which runs `afterWave` once a wave has ended. */
class SlowRemovalAudio final : public Audio {
public:
    void playSync(const std::string& path) override
    {
        if (path.ends_with("One4.wav"))
            QThread::msleep(280);
        if (afterWave)
            afterWave();
    }
    std::unique_ptr<MidiPlayer> createMidiPlayer() override { return silent_.createMidiPlayer(); }

    std::function<void()> afterWave;

private:
    media::SilentAudio silent_;
};

/* The chain of the fixtures, its Playline turned back one cell: Space makes the chain. */
Cells chainBeforeSpace()
{
    Cells board = chainBoard();
    setPlayline(board, "22444442");
    return board;
}

}  // namespace

class BlocksPlayTest : public QObject {
    Q_OBJECT

private:
    GameSettings settings_;

    /* Shows `window` and gives it the focus, as the player sees it. */
    static bool showActive(QWidget& window)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    /* Puts `cells` in play with their pictures. */
    static void setBoard(blocks::qt::BlocksWindow& window, prismvale::qt::QtPictures& pictures, const Cells& cells)
    {
        BlocksGame& game = window.game();
        game.cells = cells;
        for (int i = 0; i < CellCount; ++i) {
            const int code = cells[static_cast<std::size_t>(i)];
            game.Image1[static_cast<std::size_t>(i)] = code == 0 ? NoPicture : pictures.load(pictureFile(code));
        }
        freeCells(game.cells, game.List2);
        window.board()->update();
    }

private slots:
    void aChainsNextRemovalCountsItsDelayFromTheCheckThatFoundIt()
    {
        auto owned = std::make_unique<SlowRemovalAudio>();
        SlowRemovalAudio& audio = *owned;
        prismvale::qt::QtPlatform platform(PRISMVALE_DATA_DIR, std::move(owned));
        blocks::qt::BlocksWindow window(settings_, platform);
        QVERIFY(showActive(window));
        auto* timer1 = window.findChild<QTimer*>(QStringLiteral("Timer1"));
        setBoard(window, platform.pictures, chainBeforeSpace());

        // Right after each removal step: how long until Timer1's next tick.
        std::vector<int> remaining;
        audio.afterWave = [&] {
            QTimer::singleShot(0, timer1, [&] { remaining.push_back(timer1->isActive() ? timer1->remainingTime() : -1); });
        };
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(timer1->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(remaining.size(), std::size_t{2}, 5000);
        // The removal step stopped Timer1 and its check started it again: a whole delay from the
        // end of the step (a countdown kept from before the sound would have 20 ms left).
        QVERIFY2(remaining[0] >= 200, qPrintable(QString::number(remaining[0])));
        QCOMPARE(remaining[1], -1);
        QCOMPARE(playlineOf(window.game().cells).substr(3), std::string("15151"));
    }

    void theMenuBarTakesTheKeysWhileThePlayerGoesThroughIt()
    {
        auto platform = prismvale::testing::makePlatform();
        blocks::qt::BlocksWindow window(settings_, *platform);
        int exits = 0;
        prismvale::qt::BlocksMenuCommands commands;
        commands.exit = [&] { ++exits; };
        prismvale::qt::buildBlocksMenu(*window.menuBar(), commands);
        QVERIFY(showActive(window));
        BlocksGame& game = window.game();
        QMenuBar* bar = window.menuBar();
        const auto keyToFocus = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, key, modifiers);
        };
        keyToFocus(Qt::Key_Right);
        keyToFocus(Qt::Key_Right);
        QCOMPARE(game.Playcolumn, 2);

        // Alt highlights the first menu; Right moves the highlight, not the selector.
        keyToFocus(Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("mnunew"));
        keyToFocus(Qt::Key_Right);
        QVERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("mnuoptions"));
        QCOMPARE(game.Playcolumn, 2);
        QCOMPARE(game.Image2Left, selectorLeft(2));

        // Esc leaves the menu bar, and the arrows move the selector again.
        keyToFocus(Qt::Key_Escape);
        QVERIFY(!bar->activeAction());
        keyToFocus(Qt::Key_Left);
        QCOMPARE(game.Playcolumn, 1);
        keyToFocus(Qt::Key_Left);
        QCOMPARE(game.Playcolumn, 0);

        // An access key of an entry on the bar still runs it.
        keyToFocus(Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(exits, 1);
        QCOMPARE(game.Playcolumn, 0);
    }

    void aKeyHeldAsTheGameEndsTypesNothingIntoTheNameBox()
    {
        // A program folder of its own for the high-score file.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(prismvale::testing::copyBlocksPictures(folder.path()));
        prismvale::qt::QtPlatform platform(folder.path().toStdString(), std::make_unique<media::SilentAudio>());
        blocks::qt::BlocksWindow window(settings_, platform);
        QVERIFY(showActive(window));
        BlocksGame& game = window.game();

        // One free cell left and the growth running: its next tick ends the game.
        Cells full{};
        full.fill(2);
        setPlayline(full, "12121212");
        full[0] = 0;
        setBoard(window, platform.pictures, full);
        game.Blockscore = 30;
        game.Timer2.start();

        // The player holds Space down, turning the Playline, as the name box opens.
        QTest::keyPress(&window, Qt::Key_Space);
        QString typedWhileHeld;
        QString typedAfter;
        prismvale::testing::ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                QLineEdit* edit = input->findChild<QLineEdit*>();
                for (int repeat = 0; repeat < 3; ++repeat) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
                    QApplication::sendEvent(edit, &press);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
                    QApplication::sendEvent(edit, &release);
                }
                typedWhileHeld = input->textValue();
                // Let go, then the player's own name, with a space pressed anew.
                QTest::keyRelease(edit, Qt::Key_Space);
                QTest::keyClicks(edit, QStringLiteral("a b"));
                typedAfter = input->textValue();
                QTimer::singleShot(0, input, &QInputDialog::accept);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QTimer::singleShot(0, box->button(QMessageBox::Yes), &QAbstractButton::click);
            } else {
                QTimer::singleShot(0, modal, &QWidget::close);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(!typedAfter.isEmpty(), 5000);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(typedWhileHeld, QString());
        QCOMPARE(typedAfter, QStringLiteral("a b"));
        QFile file(folder.filePath(QStringLiteral("highscoreB.dat")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().left(12), QByteArray("\x0a\x00" "A B.......", 12));
    }

    void aPausedBoardHidesItsCellsAndHoldsTheTimersUntilPOrAClick()
    {
        auto platform = prismvale::testing::makePlatform();
        blocks::qt::BlocksWindow window(settings_, *platform);
        QVERIFY(showActive(window));
        BlocksGame& game = window.game();
        auto* timer4 = window.findChild<QTimer*>(QStringLiteral("Timer4"));
        QVERIFY(timer4->isActive());
        const QImage background = prismvale::qt::windowPicture(QStringLiteral(":/window/blocks_backgr.png")).toImage();
        // Cells of the dealt rows away from the middle, where the line saying so stands.
        const int cells[] = {24, 31, 40, 88, 95};
        const auto centreOf = [](int i) { return blocks::qt::BoardView::viewRect(i).center(); };

        QImage shown = window.board()->grab().toImage();
        for (const int i : cells)
            QVERIFY2(shown.pixelColor(centreOf(i)) != background.pixelColor(centreOf(i)), qPrintable(QString::number(i)));

        QTest::keyClick(&window, Qt::Key_P);
        QVERIFY(game.Paused);
        QVERIFY(!timer4->isActive());
        QImage paused = window.board()->grab().toImage();
        paused.save(prismvale::testing::artifactPath(QStringLiteral("blocks_paused.png")));
        for (const int i : cells)
            QCOMPARE(paused.pixelColor(centreOf(i)), background.pixelColor(centreOf(i)));
        QVERIFY(paused.pixelColor(window.board()->rect().center()) != background.pixelColor(window.board()->rect().center()));

        // No key moves anything; P lets the game go on.
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(game.Playcolumn, 0);
        QTest::keyClick(&window, Qt::Key_P);
        QVERIFY(!game.Paused);
        QVERIFY(timer4->isActive());
        QTest::keyClick(&window, Qt::Key_Right);
        QCOMPARE(game.Playcolumn, 1);

        // Pause, then a click on the board lets it go on.
        QTest::keyClick(&window, Qt::Key_Pause);
        QVERIFY(game.Paused);
        QTest::mouseClick(window.board(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!game.Paused);
        QTRY_VERIFY(window.board()->grab().toImage().pixelColor(centreOf(24)) != background.pixelColor(centreOf(24)));
    }

    void theGamePausesWhenMinimisedOrLeftForAnotherWindowButNotForItsOwnBoxes()
    {
        auto platform = prismvale::testing::makePlatform();
        blocks::qt::BlocksWindow window(settings_, *platform);
        QVERIFY(showActive(window));
        BlocksGame& game = window.game();

        // A box of the game over it: the game goes on.
        bool pausedUnderBox = true;
        prismvale::testing::ModalAnswerer answerer([&](QWidget* modal) {
            pausedUnderBox = game.Paused;
            QTimer::singleShot(0, modal, &QWidget::close);
        });
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Box"), QStringLiteral("A box of the game"),
                        QMessageBox::Ok, &window);
        box.exec();
        QVERIFY(!pausedUnderBox);
        QVERIFY(!game.Paused);
        window.activateWindow(); // as a window manager gives the focus back
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Another window takes the focus.
        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(game.Paused);
        other.hide();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY2(game.Paused, "it stays paused until the player lets it go on");
        QTest::keyClick(&window, Qt::Key_P);
        QVERIFY(!game.Paused);

        // Minimised.
        window.showMinimized();
        QTRY_VERIFY(game.Paused);
        window.showNormal();
    }
};

PRISMVALE_UI_TEST_MAIN(BlocksPlayTest)
#include "blocks_play_test.moc"
