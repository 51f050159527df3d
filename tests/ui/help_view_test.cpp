// Help without a browser: where the desktop's opener is missing or fails, the page opens in the game's
// own view, with its pictures, and Esc closes it; an opener that works keeps the page to itself.
#include "app/command_line.h"
#include "app/navigation.h"
#include "app/qt/program_shell.h"
#include "opener_stand_in.h"
#include "platform/qt/document_view.h"
#include "ui_support.h"

#include <QAction>
#include <QMainWindow>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <algorithm>
#include <sys/stat.h>

using namespace prismvale;

namespace {

// The data folder is a macro holding a string literal, which the compiler joins with the file name
// after it.
const QString RidePage = QStringLiteral(PRISMVALE_DATA_DIR "/prismval.htm");
const QString BlocksPage = QStringLiteral(PRISMVALE_DATA_DIR "/prismvalb.htm");

/* Every picture the page in `view` shows, as the view loaded it. */
QList<QImage> pictures(qt::DocumentView& view)
{
    // A picture that could not be loaded still gets an entry, as a null image, so the caller can
    // tell a broken picture from an absent one.
    QList<QImage> images;
    QTextDocument* document = view.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // A picture sits in the text as a fragment with an image format, whose name is the
            // address that the document's resources are looked up by.
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                images.push_back(document->resource(QTextDocument::ImageResource,
                                                    QUrl(format.toImageFormat().name())).value<QImage>());
        }
    return images;
}

// Searches the window's actions at any depth and gives nullptr if none has the name, so the caller
// has to check before triggering.
QAction* menuAction(QWidget* window, const char* name)
{
    for (QAction* action : window->findChildren<QAction*>())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

}  // namespace

class HelpViewTest final : public QObject {
    Q_OBJECT

private slots:
    void noOpenerShowsThePageInTheGamesOwnView()
    {
        // Declared before the platform, so it is in place when the platform is made and goes away
        // after it.
        testing::OpenerStandIn none(false);
        const std::unique_ptr<qt::QtPlatform> platform = testing::makePlatform();
        openHelpPage(platform->files, platform->documents, RideHelpPage);
        QTRY_VERIFY(platform->documents.opener().view() && platform->documents.opener().view()->isVisible());
        // This reference holds only until Escape closes the view. After that, view() is asked
        // again.
        qt::DocumentView& view = *platform->documents.opener().view();
        QCOMPARE(view.page(), QUrl::fromLocalFile(RidePage));
        QCOMPARE(view.windowTitle(), QStringLiteral("Vuz Ezer - Prismvale"));
        QVERIFY(view.isReadOnly());
        QVERIFY(view.toPlainText().contains(QStringLiteral("How to play")));

        // The nine colour tiles and the picture of the board, every one of them loaded.
        const QList<QImage> images = pictures(view);
        // Nine tiles and one board make ten. More pictures on the page are allowed.
        QVERIFY2(images.size() >= 10, qPrintable(QString::number(images.size())));
        for (const QImage& image : images)
            QVERIFY(!image.isNull());
        const auto widest = std::max_element(images.begin(), images.end(),
                                              [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
        // The width tells the board's picture from the small tiles, so a page with tiles alone
        // would fail here.
        QVERIFY2(widest->width() >= 400, "no picture of the board");
        view.grab().save(testing::artifactPath(QStringLiteral("help_view_ride.png")));

        QTest::keyClick(&view, Qt::Key_Escape);
        QTRY_VERIFY(!platform->documents.opener().view());
    }

    void openerDecidesWhetherTheOwnViewIsNeeded_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ownView");
        QTest::newRow("opener shows the page") << true << 0 << false;
        QTest::newRow("opener finds no viewer") << true << 3 << true;
        QTest::newRow("opener fails") << true << 4 << true;
        QTest::newRow("no opener") << false << 0 << true;
    }
    void openerDecidesWhetherTheOwnViewIsNeeded()
    {
        QFETCH(bool, present);
        QFETCH(int, status);
        QFETCH(bool, ownView);
        testing::OpenerStandIn opener(present, status);
        qt::DocumentOpener documents;
        documents.open(BlocksPage);
        if (present)
            QTRY_COMPARE(opener.opened(), QList<QUrl>{QUrl::fromLocalFile(BlocksPage)});
        if (ownView) {
            QTRY_VERIFY(documents.view() && documents.view()->isVisible());
            QCOMPARE(documents.view()->page(), QUrl::fromLocalFile(BlocksPage));
            QCOMPARE(documents.view()->windowTitle(), QStringLiteral("Blocks - Prismvale"));
        } else {
            // The opener has ended by now; its success leaves the game's view closed.
            QTest::qWait(200);
            // An absence cannot be awaited with QTRY, which would pass at once, before a late
            // fallback. Hence the fixed wait above.
            QVERIFY(!documents.view());
        }
    }

    void openerKilledBySignalFallsBackToo()
    {
        QTemporaryDir folder;
        const QString opener = folder.filePath(QStringLiteral("opener"));
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The shell kills itself, so the process ends by a signal and not with an exit code. A
        // fallback that looked at the code alone could miss this.
        script.write("#!/bin/sh\nkill -9 $$\n");
        // Closing writes out the buffer, and Linux refuses to run a file that is still open for
        // writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qt::DocumentOpener documents(opener);
        documents.open(RidePage);
        QTRY_VERIFY(documents.view() && documents.view()->isVisible());
    }

    void aPageThatIsNoOrdinaryFileOpensNoView()
    {
        QTemporaryDir folder;
        const QString fifo = folder.filePath(QStringLiteral("prismval.htm"));
        // Opening a fifo for reading blocks until a writer comes, and none does here, so the page
        // must be refused by its file type before such an open.
        QVERIFY(::mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
        qt::DocumentView view;
        QVERIFY(!view.showPage(fifo));
        QVERIFY(!view.showPage(folder.filePath(QStringLiteral("missing.htm"))));
        // A refused page leaves no trace in the view's address.
        QVERIFY(view.page().isEmpty());
    }

    void blocksHowOpensItsPageWithoutABrowser()
    {
        testing::OpenerStandIn none(false);
        const std::unique_ptr<qt::QtPlatform> platform = testing::makePlatform();
        GameSettings settings;
        // Declared before the shell, whose callback holds a reference to it.
        int ends = 0;
        qt::ProgramShell shell(settings, *platform, [&ends] { ++ends; });
        shell.start(StartWindow::Blocks);
        QTRY_VERIFY(shell.gameWindow());
        QWidget* window = shell.gameWindow();
        QAction* how = menuAction(window, "mnuhow");
        QVERIFY(how);
        how->trigger();
        QTRY_VERIFY(platform->documents.opener().view() && platform->documents.opener().view()->isVisible());
        qt::DocumentView& view = *platform->documents.opener().view();
        QCOMPARE(view.page(), QUrl::fromLocalFile(BlocksPage));
        view.grab().save(testing::artifactPath(QStringLiteral("help_view_blocks.png")));
        // The game goes on beside the page.
        QCOMPARE(shell.gameWindow(), window);
        // The callback has not run, so opening the help did not end the program.
        QCOMPARE(ends, 0);
    }
};

PRISMVALE_UI_TEST_MAIN(HelpViewTest)
#include "help_view_test.moc"
