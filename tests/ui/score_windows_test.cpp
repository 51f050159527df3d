// The high-score list windows offscreen: layout, drawn lines and colours, and what closing each one does.
#include "scores/qt/score_windows.h"
#include "platform/disk_files.h"
#include "ui_support.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <deque>

using namespace prismvale;
using namespace prismvale::scores;
using scores::qt::QtScoreLists;
using scores::qt::ScoreListWindow;

namespace {

/* A full table: ranks 10..15 with two-digit ranks, a 32767 score and a negative one. */
ListLines fullLines(int highlightRow)
{
    // Two equal scores, 4500 at rows 3 and 4, are in the table as well, so a tie is drawn as two
    // full lines.
    ScoreTable table;
    const char* names[] = {"ANNA......", "BOB.......", "CLAIRE....", "DAVID.....", "EVE.......",
                           "FRANK.....", "GRETA.....", "HUGO......", "IRIS......", "JULES.....",
                           "KARL......", "LEA.......", "MAX.......", "NORA......", "OTTO......"};
    const int scores[] = {32767, 9120, 8000, 4500, 4500, 3210, 1999, 1200, 980, 640, 512, 300, 77, 9, -3};
    // Both arrays hold 15 entries and are indexed up to TableSize, so they must grow with it. The
    // cast is needed because braces do not allow the narrowing from int to int16_t.
    for (int i = 0; i < TableSize; ++i)
        table.entries[static_cast<std::size_t>(i)] = {names[i], static_cast<std::int16_t>(scores[i])};
    // The row counts from 0: highlightRow 0 marks ANNA, 11 marks LEA.
    return listLines(table, highlightRow);
}

/* The visible modal window, if any, or nullptr. */
QWidget* activeModal()
{
    return QApplication::activeModalWidget();
}

/* Answers the modal windows that come up, in order: each step waits for a window `ready` accepts,
   then `act`s on it. Polls every 10 ms from the event loops the windows run. */
class ModalScript : public QObject {
public:
    // `ready` may be asked on many ticks before it accepts, so it should only look. `act` runs at
    // most once, on the window that was accepted.
    struct Step {
        std::function<bool(QWidget*)> ready;
        std::function<void(QWidget*)> act;
    };
    // Polling starts here, but a tick needs a running event loop. Build the script before the call
    // that shows the window, because that call does not return until the window is closed.
    explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    // True once the last step has been handed over for execution. The step leaves the queue before
    // its action runs, so this alone does not say that the action has finished.
    bool done() const { return steps_.empty(); }

private:
    void poll()
    {
        QWidget* modal = activeModal();
        // The order of the tests matters: the queue must have a front and the window must exist
        // before `ready` is called with it. A modal window of another kind is left alone and
        // looked at again on the next tick.
        if (steps_.empty() || !modal || !modal->isVisible() || !steps_.front().ready(modal))
            return;
        // Acted on from a queued call: an action that opens the next box waits inside it, and a timer
        // does not fire again while its own slot still runs.
        QMetaObject::invokeMethod(
            this,
            [act = std::move(steps_.front().act), window = QPointer<QWidget>(modal)] {
                // Between queuing and running, the window may have been destroyed; the QPointer is
                // then null and the step is dropped.
                if (!window)
                    return;
                // The action often closes the window, or opens another one and stays inside it
                // until that one is answered. That is why `window` is tested again afterwards.
                act(window);
                // A check that failed inside a window must not leave the test waiting on it.
                if (QTest::currentTestFailed() && window && window->isVisible())
                    window->close();
            },
            Qt::QueuedConnection);
        // Taken off at once, while the queued call is still pending. Otherwise the next tick would
        // find the same window still open and queue the same step again, with its action already
        // moved out.
        steps_.pop_front();
    }
    std::deque<Step> steps_;
    QTimer timer_;
};

/* Closes a list window by its close button, or by its frame. */
void closeList(QWidget* w, bool byButton)
{
    // The button is found by its object name, and click() runs its handlers before it returns. The
    // other path sends the window a close event, as its frame would.
    if (byButton)
        w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    else
        w->close();
}

bool isWindow(QWidget* w, const char* name)
{
    return w->objectName() == QLatin1String(name);
}

int topLevelsNamed(const char* name)
{
    // Hidden windows are counted too, as long as the object exists. A result of 0 therefore means
    // that the window was destroyed, not merely hidden.
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->objectName() == QLatin1String(name) ? 1 : 0;
    return count;
}

/* Smoothed text over the light background: blue ink keeps its blue and loses red and green; black
   ink loses all three alike. `strong` asks for pixels mostly covered by the glyph. */
bool blueInk(QColor c, bool strong = false)
{
    // Worked on a grey background of 240: a pixel half covered by blue ink is about (120, 120,
    // 247), a difference of 127, which passes the plain test but not `strong`. Three quarters
    // covered gives about (60, 60, 251), a difference of 191, which passes both. Bare background
    // has a difference of 0.
    return c.blue() >= 200 && c.red() == c.green() && c.blue() - c.red() > (strong ? 180 : 60);
}
bool blackInk(QColor c)
{
    // The limit of 160 leaves out the background and the faint edges of glyphs: on a grey of 240,
    // a pixel must be more than a third covered to count. Half-covered blue ink fails on the first
    // test, since its blue stands about 127 above its red.
    return std::abs(c.blue() - c.red()) <= 8 && std::abs(c.green() - c.red()) <= 8 && c.red() < 160;
}

/* Number of pixels in rows y0..y1-1 of the image, over its whole width, that `is`. */
template <typename Test>
int countPixels(const QImage& image, int y0, int y1, Test is)
{
    // y1 is exclusive, so neighbouring rows can be counted without sharing a pixel line. The
    // caller keeps y0 and y1 within the image.
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += is(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase first, and runs a
// slot once for each row of its `_data` twin. Most cases start a ModalScript, then make a blocking
// call that shows the window; the checks after that call see the state once everything is closed.
class ScoreWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform_ = testing::makePlatform(); // registers the design font substitutions
        // The name differs from those of the list windows, so topLevelsNamed does not count this
        // window among them.
        gameWindow_.setObjectName(QStringLiteral("game"));
        // Kept away from the screen's corner, so that a list placed relative to this window can be
        // told from one placed relative to the screen.
        gameWindow_.setGeometry(130, 90, 600, 400);
        gameWindow_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gameWindow_));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QRect>("buttonGeometry");
        QTest::addColumn<bool>("buttonBold");
        QTest::addColumn<int>("textPixels");
        QTest::addColumn<bool>("textBold");
        QTest::addColumn<int>("highlightRow");
        // The two windows differ in button weight, text size and text weight, and each row marks a
        // different line: the first one here, and index 11, which has a two-digit rank, in the
        // other.
        QTest::newRow("Scoreform") << "Scoreform" << "Highscore Vuz Ezer" << QSize(234, 265) << " Close"
                                   << QRect(21, 224, 193, 33) << false << 13 << true << 0;
        QTest::newRow("ScFrmb") << "ScFrmb" << "Highscore Blocks" << QSize(230, 295) << "CLOSE"
                                << QRect(8, 256, 193, 33) << true << 11 << false << 11;
    }

    // Size, caption, button, placement, and the lines drawn in the kept picture at their positions.
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QString, button);
        QFETCH(QRect, buttonGeometry);
        QFETCH(bool, buttonBold);
        QFETCH(int, textPixels);
        QFETCH(bool, textBold);
        QFETCH(int, highlightRow);
        const ListLines lines = fullLines(highlightRow);
        // Set by the script's action. Without it, a list that closed before the script reached it
        // would let the test pass with nothing checked.
        bool inspected = false;

        ModalScript script({{[&](QWidget* w) { return w->objectName() == name; },
                             [&](QWidget* w) {
                                 inspected = true;
                                 auto* window = qobject_cast<ScoreListWindow*>(w);
                                 // A failed check leaves only this lambda, not the test function.
                                 // ModalScript then sees the failure and closes the window, so the
                                 // blocking show call can return.
                                 QVERIFY(window);
                                 QCOMPARE(window->windowTitle(), caption);
                                 QCOMPARE(window->size(), client);
                                 // Equal minimum and maximum sizes are what fix the window's size.
                                 QCOMPARE(window->minimumSize(), client);
                                 QCOMPARE(window->maximumSize(), client);
                                 QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
                                 // Placed 7 pixels right of and below the game window, both
                                 // measured at the outer corner, since pos() includes the frame.
                                 QCOMPARE(window->pos(), gameWindow_.pos() + QPoint(7, 7));
                                 QVERIFY(window->isModal());
                                 QVERIFY(!window->parentWidget());
                                 auto* command1 = window->findChild<QPushButton*>(QStringLiteral("Command1"));
                                 QVERIFY(command1);
                                 QCOMPARE(command1->text(), button);
                                 QCOMPARE(command1->geometry(), buttonGeometry);
                                 QCOMPARE(command1->font().bold(), buttonBold);
                                 QCOMPARE(window->lines(), lines);
                                 // A failure in there returns only from checkDrawing; the picture
                                 // is still saved and the button still clicked. The picture has to
                                 // be taken before the click, which ends the window.
                                 checkDrawing(*window, textPixels, textBold, highlightRow);
                                 window->grab().save(testing::artifactPath(name.toLower() + QStringLiteral(".png")));
                                 command1->click();
                             }}});
        QtScoreLists lists(&gameWindow_);
        if (name == QLatin1String("Scoreform"))
            lists.showScoreform(lines, [] {});
        else
            lists.showScFrmb(lines, [] {});
        QVERIFY(inspected);
        QCOMPARE(topLevelsNamed(name.toLatin1().constData()), 0);
    }

    void closingScoreform_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("by its Close button") << true;
        QTest::newRow("by its frame") << false;
    }

    // Both ways run the closing step once, while the list is still on the screen.
    void closingScoreform()
    {
        QFETCH(bool, byButton);
        // Counted rather than flagged, so that a closing step run twice, once for the button and
        // once for the close event that follows, would show.
        int runs = 0;
        bool visibleWhileClosing = false;
        ModalScript script({{[](QWidget* w) { return isWindow(w, "Scoreform"); },
                             [&](QWidget* w) { closeList(w, byButton); }}});
        QtScoreLists lists(&gameWindow_);
        lists.showScoreform(fullLines(0), [&] {
            ++runs;
            // Checks that the list still exists and is still the active modal window, which is
            // what lets a question appear over it.
            visibleWhileClosing = topLevelsNamed("Scoreform") == 1 && activeModal()
                                  && activeModal()->objectName() == QLatin1String("Scoreform");
        });
        QCOMPARE(runs, 1);
        QVERIFY(visibleWhileClosing);
        QCOMPARE(topLevelsNamed("Scoreform"), 0);
    }

    void closingScFrmb_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("by CLOSE: asks after the window is gone") << true;
        QTest::newRow("by its frame: asks nothing") << false;
    }

    void closingScFrmb()
    {
        QFETCH(bool, byButton);
        int runs = 0;
        // -1 stands for "never asked", so it cannot be mistaken for the 0 that means no list was
        // left.
        int listsOpenWhenAsked = -1;
        ModalScript script({{[](QWidget* w) { return isWindow(w, "ScFrmb"); },
                             [&](QWidget* w) { closeList(w, byButton); }}});
        QtScoreLists lists(&gameWindow_);
        lists.showScFrmb(fullLines(3), [&] {
            ++runs;
            listsOpenWhenAsked = topLevelsNamed("ScFrmb");
        });
        // Unlike Scoreform, this list runs its step only for the button. Closing by the frame
        // leaves runs at 0 and listsOpenWhenAsked at -1, so the latter is compared only in the
        // button case.
        QCOMPARE(runs, byButton ? 1 : 0);
        if (byButton)
            QCOMPARE(listsOpenWhenAsked, 0);
        QCOMPARE(topLevelsNamed("ScFrmb"), 0);
    }

    // The whole game end with the real boxes and a real file: name box, list, question over the list.
    void gameEndWithRealBoxes()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        DiskFiles files(folder.path().toStdString());
        // Everything comes from the real platform except the files, which point to the temporary
        // folder. The score file is thus written there, and the test starts without one.
        Services services{platform_->pictures, files,           *platform_->audio, platform_->dialogs,
                          platform_->random,   platform_->documents, platform_->process};
        bool listUnderQuestion = false;
        QString question;
        // The steps nest. The click on Command1 in the second step opens the question from within,
        // so that action is still running while the third step answers the box. Only after Yes do
        // both return and the list go away.
        ModalScript script({
            {[](QWidget* w) { return qobject_cast<QInputDialog*>(w) != nullptr; },
             [](QWidget* w) {
                 auto* box = static_cast<QInputDialog*>(w);
                 QCOMPARE(box->windowTitle(), QStringLiteral("New High Score"));
                 QCOMPARE(box->labelText(), QStringLiteral("Please enter your name for the high-score board."));
                 QCOMPARE(box->textValue(), QString());
                 // A short name with a lower-case, non-ASCII letter covers three things at once:
                 // the change to capitals, the one-byte encoding and the filling up with dots. All
                 // three are checked in the bytes of the file below.
                 box->setTextValue(QStringLiteral("Zoë"));
                 box->accept();
             }},
            {[](QWidget* w) { return isWindow(w, "Scoreform"); },
             [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }},
            {[](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
             [&](QWidget* w) {
                 auto* box = static_cast<QMessageBox*>(w);
                 question = box->windowTitle() + QLatin1Char('|') + box->text();
                 listUnderQuestion = topLevelsNamed("Scoreform") == 1;
                 box->button(QMessageBox::Yes)->click();
             }},
        });
        int starts = 0;
        // A global shared with the menu path, where closing the list asks nothing. It is set here
        // so that the result does not depend on what ran before.
        scoreListFromMenu = false;
        AddToScoreFile(4321, services, lists_, [&] { ++starts; });

        QVERIFY(script.done());
        QCOMPARE(question, QStringLiteral("Game Over|Do you want to play again?"));
        QVERIFY(listUnderQuestion);
        QCOMPARE(starts, 1);
        QFile file(folder.filePath(QStringLiteral("highscore.dat")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 70);
        // The first two bytes are the length, low byte first: 0x0a 0x00 is 10. Ten characters
        // follow, three of the name and seven dots, which makes 12 bytes. The explicit 12 is
        // needed because the zero byte would otherwise end the literal.
        QCOMPARE(bytes.mid(0, 12), QByteArray("\x0a\x00ZO\xCB.......", 12));
        QCOMPARE(topLevelsNamed("Scoreform"), 0);
    }

    // From the menu: rank 1 in blue, and closing asks nothing.
    void fromTheMenu()
    {
        QTemporaryDir folder;
        DiskFiles files(folder.path().toStdString());
        Services services{platform_->pictures, files,           *platform_->audio, platform_->dialogs,
                          platform_->random,   platform_->documents, platform_->process};
        bool firstRowBlue = false;
        ModalScript script({{[](QWidget* w) { return isWindow(w, "Scoreform"); },
                             [&](QWidget* w) {
                                 auto* window = static_cast<ScoreListWindow*>(w);
                                 // Read while the window is open and kept in a local, since the
                                 // window is gone when the call below returns.
                                 firstRowBlue = window->lines()[0].colour == Rgb{0, 0, 255};
                                 w->close();
                             }}});
        // The script has just one step, so a question box after the list would find no answer.
        // That this call returns is part of what is tested.
        showScoreListFromMenu(services, lists_);
        QVERIFY(script.done());
        QVERIFY(firstRowBlue);
        QVERIFY(!activeModal());
        QVERIFY(!scoreListFromMenu);
    }

private:
    /* The kept picture holds each line at its place: dark text from x 20 and from its own y, blue
       only on the highlighted row, and the window shows that picture. */
    void checkDrawing(ScoreListWindow& window, int textPixels, bool textBold, int highlightRow)
    {
        // Converted to a format without alpha, so that the exact colour comparisons below do not
        // depend on how the picture is stored.
        const QImage canvas = window.canvas().convertToFormat(QImage::Format_RGB32);
        const QColor background = window.palette().color(QPalette::Window);
        const auto blue = [](QColor c) { return blueInk(c); };
        const auto strongBlue = [](QColor c) { return blueInk(c, true); };
        const auto black = [](QColor c) { return blackInk(c); };
        // The left margin and then the top one must be untouched background, which shows that no
        // glyph begins before x 20 or y 20.
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 220; ++y)
                QCOMPARE(canvas.pixelColor(x, y), background);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < canvas.width(); ++x)
                QCOMPARE(canvas.pixelColor(x, y), background);
        for (int i = 0; i < TableSize; ++i) {
            // Lines are 12 pixels apart: row 0 covers y 20 to 31, row 11 covers y 152 to 163, and
            // the last, row 14, ends at y 199.
            const int top = 20 + 12 * i;
            const int blues = countPixels(canvas, top, top + 12, blue);
            const int blacks = countPixels(canvas, top, top + 12, black);
            if (i == highlightRow) {
                // Solid blue pixels are asked for, so a row with only a bluish tint at the glyph
                // edges does not count as highlighted. The opposite ink must be wholly absent from
                // each row.
                QVERIFY2(countPixels(canvas, top, top + 12, strongBlue) > 20,
                         qPrintable(QStringLiteral("row %1 not blue").arg(i)));
                QCOMPARE(blacks, 0);
            } else {
                QCOMPARE(blues, 0);
                QVERIFY2(blacks > 30, qPrintable(QStringLiteral("row %1 not black").arg(i)));
            }
            // The glyphs start a little under the drawing position, not above it.
            int firstInk = -1;
            // Scans downwards and stops at the first pixel that is not background. In an empty row
            // firstInk stays -1 and fails the check below, with that -1 in the message.
            for (int y = top; y < top + 12 && firstInk < 0; ++y)
                for (int x = 20; x < canvas.width() && firstInk < 0; ++x)
                    if (canvas.pixelColor(x, y) != background)
                        firstInk = y;
            QVERIFY2(firstInk >= top && firstInk <= top + 4,
                     qPrintable(QStringLiteral("row %1 ink at %2").arg(i).arg(firstInk)));
        }
        // With 15 rows this starts at y 204, leaving 4 pixels below the last row for the tails of
        // letters. Nothing black may be drawn from there to the bottom.
        QCOMPARE(countPixels(canvas, 20 + 12 * TableSize + 4, canvas.height(), black), 0);
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int highlightTop = 20 + 12 * highlightRow;
        // The same count of blue pixels at the same height shows that the window paints the kept
        // picture without shifting or recolouring the marked row.
        QCOMPARE(countPixels(shown, highlightTop, highlightTop + 12, blue),
                 countPixels(canvas, highlightTop, highlightTop + 12, blue));
        QCOMPARE(window.textFont().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(window.textFont().pixelSize(), textPixels);
        QCOMPARE(window.textFont().bold(), textBold);
    }

    std::unique_ptr<prismvale::qt::QtPlatform> platform_;
    QWidget gameWindow_;
    // Declared after gameWindow_, whose address it takes, so it is built after that window and
    // destroyed before it.
    QtScoreLists lists_{&gameWindow_};
};

PRISMVALE_UI_TEST_MAIN(ScoreWindowsTest)
#include "score_windows_test.moc"
