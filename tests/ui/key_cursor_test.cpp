// The keyboard cursor of the Vuz Ezer board offscreen: its frame stands out on every colour, on an
// empty cell, over a group's highlight and on a white board.
#include "game/ride/qt/key_cursor.h"
#include "game/ride/qt/ride_window.h"
#include "ride_fixtures.h"
#include "ui_support.h"

#include <QImage>

#include <algorithm>
#include <cmath>

using namespace prismvale;

namespace {

double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

/* The average colour of `area` in `image`. */
QRgb average(const QImage& image, QRect area)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    }
    return qRgb(int(r / n), int(g / n), int(b / n));
}

/* The weakest side of the frame round `view` against colour `against`: for each side, the best of
   the lines of pixels running along it at 1 to 5 pixels from the view, each line as good as its
   weakest pixel. */
double weakestSide(const QImage& image, QRect view, QRgb against)
{
    double weakest = 1e9;
    for (int side = 0; side < 4; ++side) {
        double best = 0;
        for (int d = 1; d <= 5; ++d) {
            const QRect ring = view.adjusted(-d, -d, d, d);
            double line = 1e9;
            for (int t = 0; t < (side < 2 ? ring.width() : ring.height()); ++t) {
                const QPoint p = side == 0   ? QPoint(ring.left() + t, ring.top())
                                 : side == 1 ? QPoint(ring.left() + t, ring.bottom())
                                 : side == 2 ? QPoint(ring.left(), ring.top() + t)
                                             : QPoint(ring.right(), ring.top() + t);
                line = std::min(line, contrast(image.pixel(p), against));
            }
            best = std::max(best, line);
        }
        weakest = std::min(weakest, best);
    }
    return weakest;
}

}  // namespace

class KeyCursorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<prismvale::qt::QtPlatform> platform_ = prismvale::testing::makePlatform();
    GameSettings settings_;

private slots:
    void frameStandsOutOnEveryColour()
    {
        ride::qt::RideWindow window(settings_, *platform_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Row 0: the nine colours alone, a gap, then the nine in pairs (with the group's highlight).
        std::string alone, pairs;
        for (char code = '1'; code <= '9'; ++code) {
            alone += code;
            alone += '.';
            pairs += code;
            pairs += code;
            pairs += '.';
        }
        const std::vector<std::string> rows = {pairs.substr(0, 26), alone};
        for (const bool whiteBoard : {false, true}) {
            window.changeRules([&] {
                window.game().Picture1BackColor = whiteBoard ? Rgb{255, 255, 255} : Rgb{0, 0, 64};
                if (whiteBoard)
                    window.game().Picture1Picture = NoPicture;
            });
            testing::putRideBoard(window, platform_->pictures, rows);
            window.changeRules([] {});
            // Every cell of the two rows, the empty ones among them: the cursor walks along each row.
            for (int row = 1; row >= 0; --row) {
                const auto cursor = [&] { return window.board()->overlay().keyCursor; };
                if (cursor() < 0)
                    QTest::keyClick(window.board(), Qt::Key_Left); // shows the cursor
                while (cursor() % ride::BoardColumns > 0)
                    QTest::keyClick(window.board(), Qt::Key_Left);
                while (cursor() / ride::BoardColumns < row)
                    QTest::keyClick(window.board(), Qt::Key_Up);
                while (cursor() / ride::BoardColumns > row)
                    QTest::keyClick(window.board(), Qt::Key_Down);
                for (int column = 0; column < 26; ++column) {
                    const int cell = cursor();
                    QCOMPARE(cell, ride::fixtures::cell(column, row));
                    const QImage shot = window.board()->grab().toImage();
                    const QRect view = ride::qt::BoardView::viewRect(cell);
                    const QRgb face = average(shot, view);
                    // The board just beyond the frame, in the gap before the next cell.
                    const QRgb around = average(shot, QRect(view.left() - 6, view.top(), 1, view.height()));
                    const QString where = QStringLiteral("cell %1, colour %2, %3 board")
                                              .arg(cell)
                                              .arg(window.game().board.present[cell] ? window.game().board.Ridecells[cell] : 0)
                                              .arg(whiteBoard ? "white" : "default");
                    QVERIFY2(weakestSide(shot, view, face) >= 3.0, qPrintable(where + " against the cell"));
                    QVERIFY2(weakestSide(shot, view, around) >= 3.0, qPrintable(where + " against its surround"));
                    if (row == 1 && (column == 0 || column == 2 || column == 3))
                        shot.save(testing::artifactPath(QStringLiteral("key_cursor_%1_%2.png")
                                                            .arg(whiteBoard ? "white" : "default")
                                                            .arg(column)));
                    QTest::keyClick(window.board(), Qt::Key_Right);
                }
            }
        }
    }
};

PRISMVALE_UI_TEST_MAIN(KeyCursorTest)
#include "key_cursor_test.moc"
