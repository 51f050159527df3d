// What every window shows in its frame: the program icon (all but Options, which shows none), and the
// About box's text box without a scroll bar while its text fits.
#include "app/qt/about_box.h"
#include "app/qt/launcher.h"
#include "game/blocks/qt/blocks_window.h"
#include "game/ride/qt/options_dialog.h"
#include "platform/qt/document_view.h"
#include "scores/qt/score_windows.h"
#include "ui_support.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <functional>
#include <memory>

using namespace prismvale;

namespace {

/* A picture in the pixel format of the icons' pixmaps, so pictures compare pixel by pixel. */
QImage comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/* The 32-pixel picture of an icon. */
QImage iconImage(const QIcon& icon)
{
    return comparable(icon.pixmap(QSize(32, 32)).toImage());
}

}  // namespace

class WindowFramesTest final : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<qt::QtPlatform> platform_ = testing::makePlatform();
    GameSettings settings_;

private slots:
    void everyWindowButOptionsCarriesTheProgramIcon()
    {
        const QImage programIcon = comparable(QImage(QStringLiteral(":/window/program_icon.png")));
        QCOMPARE(programIcon.size(), QSize(32, 32));

        ride::qt::RideWindow ride(settings_, *platform_);
        struct Window {
            const char* name;
            std::function<std::unique_ptr<QWidget>()> make;
            bool hasIcon;
        };
        const scores::ListLines lines{};
        const Window windows[] = {
            {"Form3", [] { return std::make_unique<qt::Launcher>(); }, true},
            {"Form1", [&] { return std::make_unique<ride::qt::RideWindow>(settings_, *platform_); }, true},
            {"Frmblocks", [&] { return std::make_unique<blocks::qt::BlocksWindow>(settings_, *platform_); }, true},
            {"Form2", [] { return std::make_unique<qt::AboutBox>(); }, true},
            {"Scoreform", [&] { return std::make_unique<scores::qt::Scoreform>(lines, [] {}); }, true},
            {"ScFrmb", [&] { return std::make_unique<scores::qt::ScFrmb>(lines); }, true},
            {"DocumentView", [] { return std::make_unique<qt::DocumentView>(); }, true},
            {"frmOptions", [&] { return std::make_unique<settings::qt::OptionsDialog>(settings_, ride); }, false},
        };
        for (const Window& window : windows) {
            const std::unique_ptr<QWidget> widget = window.make();
            QCOMPARE(widget->objectName(), QString::fromLatin1(window.name));
            if (window.hasIcon)
                QVERIFY2(iconImage(widget->windowIcon()) == programIcon, window.name);
            else
                QVERIFY2(widget->windowIcon().isNull(), window.name);
        }
    }

    void aboutTextShowsNoScrollBarWhileItFits()
    {
        qt::AboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* text1 = box.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        QVERIFY(text1);
        QCOMPARE(text1->toPlainText().split(QLatin1Char('\n')).size(), 4);
        // Every line is in view, and nothing is left to scroll to.
        QCOMPARE(text1->verticalScrollBar()->maximum(), 0);
        QVERIFY(!text1->verticalScrollBar()->isVisible());
        box.grab().save(testing::artifactPath(QStringLiteral("about_box.png")));

        // A longer text in the same box brings the scroll bar back.
        text1->setPlainText(text1->toPlainText().repeated(3));
        QTRY_VERIFY(text1->verticalScrollBar()->isVisible());
    }
};

PRISMVALE_UI_TEST_MAIN(WindowFramesTest)
#include "window_frames_test.moc"
