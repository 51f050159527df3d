// Drawing at device pixel ratio 2: the board, the undo arrow and the window pictures come from
// pictures made for that size, with cell edges as sharp as at ratio 1.
#include "game/ride/qt/ride_window.h"
#include "ride_fixtures.h"
#include "app/qt/launcher.h"
#include "ui_support.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace prismvale;
using ride::fixtures::cell;

namespace {

QString dataFile(const QString& name)
{
    return QStringLiteral(PRISMVALE_DATA_DIR "/") + name;
}

/* Pixels of `part` that differ from `picture`, which must have its size. */
int differingPixels(const QImage& part, const QImage& picture)
{
    if (part.size() != picture.size())
        return part.width() * part.height() + 1;
    int differing = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x)
            differing += part.pixel(x, y) != picture.pixel(x, y);
    }
    return differing;
}

/* The device pixels along row `y`, from x0 to x1 (exclusive). */
std::vector<QRgb> profile(const QImage& image, int y, int x0, int x1)
{
    std::vector<QRgb> values;
    for (int x = x0; x < x1; ++x)
        values.push_back(image.pixel(x, y));
    return values;
}

/* How far apart two colours are: the sum of the differences of their components. */
int step(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        platform = testing::makePlatform();
        window = std::make_unique<ride::qt::RideWindow>(settings, *platform);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->devicePixelRatioF(), 2.0);
    }
    void cleanup() { window.reset(); }

    void cellsAndBoardAreDrawnFromPicturesMadeForTheRatio()
    {
        // One cell of every colour along the bottom row.
        ride::RideGame& game = window->game();
        for (int i = 0; i < ride::CellCount; ++i)
            game.Image1[i] = View{};
        for (int code = 1; code <= ride::ColourCount; ++code)
            game.Image1[cell(code - 1, 0)] = View{true, platform->pictures.load(ride::pictureFile(code))};
        ride::qt::BoardView* board = window->board();
        const QImage atTwo = board->grab().toImage();
        QCOMPARE(atTwo.size(), board->size() * 2);
        QPixmap one(board->size());
        one.setDevicePixelRatio(1.0);
        board->render(&one);
        const QImage atOne = one.toImage();
        atTwo.save(testing::artifactPath(QStringLiteral("board-ratio2.png")));

        for (int code = 1; code <= ride::ColourCount; ++code) {
            const QString file = QString::fromLatin1(ride::pictureFile(code).data(),
                                                     static_cast<qsizetype>(ride::pictureFile(code).size()));
            const QRect view = ride::qt::BoardView::viewRect(cell(code - 1, 0));
            const QRect device(view.topLeft() * 2, view.size() * 2);
            QCOMPARE(differingPixels(atOne.copy(view), QImage(dataFile(file))), 0);
            QCOMPARE(differingPixels(atTwo.copy(device), QImage(dataFile(qt::companionName(file)))), 0);

            // Across the cell's left edge, from four pixels of board into the cell: the step from
            // the board to the cell's rim is as big at ratio 2 as at ratio 1 and is taken within
            // one device pixel, the board beside it staying flat.
            const int y = view.top() + view.height() / 2;
            const std::vector<QRgb> one = profile(atOne, y, view.left() - 4, view.left() + 4);
            const std::vector<QRgb> two = profile(atTwo, 2 * y + 1, 2 * view.left() - 8, 2 * view.left() + 8);
            const int stepOne = step(one[4], one[3]);
            const int stepTwo = step(two[8], two[7]);
            const QString where = QStringLiteral("colour %1: edge step %2 at ratio 2, %3 at 1").arg(code).arg(stepTwo).arg(stepOne);
            QVERIFY2(stepOne >= 30, qPrintable(where));
            QVERIFY2(stepTwo * 10 >= stepOne * 9, qPrintable(where));
            QVERIFY2(step(two[7], two[6]) * 4 < stepTwo, qPrintable(where));
        }

        // The board background between the cells is the @2x background's own pixels.
        const QRect gap(ride::qt::BoardView::viewRect(cell(12, 10)).topLeft() - QPoint(40, 40), QSize(80, 80));
        const QImage background2x = QImage(dataFile(QStringLiteral("Backgr@2x.gif"))).convertToFormat(atTwo.format());
        QCOMPARE(differingPixels(atTwo.copy(QRect(gap.topLeft() * 2, gap.size() * 2)),
                                 background2x.copy(QRect(gap.topLeft() * 2, gap.size() * 2))),
                 0);
    }

    void windowPicturesComeAtTwiceTheirSize()
    {
        const auto* undo = window->findChild<QPushButton*>(QStringLiteral("Command2"));
        QVERIFY(undo);
        const QImage arrow = undo->icon().pixmap(QSize(24, 24), 2.0).toImage();
        QCOMPARE(differingPixels(arrow.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                 QImage(QStringLiteral(":/window/undo@2x.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied)),
                 0);

        for (const char* name : {"launcher", "launcher_ride", "launcher_blocks", "blocks_backgr", "selector", "undo"}) {
            const QString resource = QStringLiteral(":/window/%1.png").arg(QLatin1String(name));
            const QPixmap plain(resource);
            const QPixmap picture = qt::windowPicture(resource);
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            QCOMPARE(picture.size(), plain.size() * 2);
            QCOMPARE(picture.deviceIndependentSize(), QSizeF(plain.size()));
        }
    }

    void theLaunchersPicturesAreTheirCompanions()
    {
        qt::Launcher launcher;
        const auto* picture = launcher.findChild<QLabel*>(QStringLiteral("Animatedgif(0)"));
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(picture->pixmap().size(), QSize(300, 254));
    }

    void aCompanionThatDoesNotFitIsPassedOver()
    {
        struct Case {
            const char* name;
            QString companionFrom; /* file copied as Red@2x.bmp; "" none, "fifo" a named pipe */
            bool used;
        };
        const Case cases[] = {
            {"fitting companion", dataFile(QStringLiteral("Red@2x.bmp")), true},
            {"no companion", QString(), false},
            {"companion of the wrong size", dataFile(QStringLiteral("White.bmp")), false},
            {"not a picture", dataFile(QStringLiteral("prismval.htm")), false},
            {"named pipe", QStringLiteral("fifo"), false},
        };
        for (const Case& c : cases) {
            QTemporaryDir folder;
            QVERIFY(QFile::copy(dataFile(QStringLiteral("Red.bmp")), folder.filePath(QStringLiteral("Red.bmp"))));
            const QString companion = folder.filePath(QStringLiteral("Red@2x.bmp"));
            if (c.companionFrom == QStringLiteral("fifo"))
                QCOMPARE(::mkfifo(companion.toLocal8Bit().constData(), 0600), 0);
            else if (!c.companionFrom.isEmpty())
                QVERIFY(QFile::copy(c.companionFrom, companion));

            qt::QtPictures pictures(folder.path().toStdString());
            const PictureId id = pictures.load("Red.bmp");
            QVERIFY2(id != NoPicture, c.name);
            QCOMPARE(pictures.pixmap(id, 1.0).size(), QSize(17, 17));
            QCOMPARE(pictures.pixmap(id, 2.0).size(), c.used ? QSize(34, 34) : QSize(17, 17));
            QCOMPARE(pictures.pixmap(id, 2.0).deviceIndependentSize(), QSizeF(17, 17));
        }
    }

private:
    GameSettings settings;
    std::unique_ptr<qt::QtPlatform> platform;
    std::unique_ptr<ride::qt::RideWindow> window;
};

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every window of this test is on a screen of device pixel ratio 2.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
