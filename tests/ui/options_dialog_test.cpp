// The Options dialog offscreen: its controls, keys and closing, and the Vuz Ezer window following it.
#include "game/ride/qt/ride_window.h"
#include "game/ride/qt/options_dialog.h"
#include "ui_support.h"

#include <QColorDialog>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <set>

using namespace prismvale;
using settings::qt::OptionsDialog;

namespace {

/* Runs `answer` once on the first modal window other than `except` that opens, polling every 10 ms. */
class ModalAnswerer final : public QObject {
public:
    // Polling needs a running event loop, so the object is built before the call that opens the
    // modal window; the ticks then arrive inside that window's own loop, while the caller is still
    // blocked.
    ModalAnswerer(const QWidget* except, std::function<void(QWidget*)> answer)
        : except_(except), answer_(std::move(answer))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != except_ && !answered) {
                // Set before the call, because the answer may run an event loop in which the timer
                // ticks again; set afterwards, the same window could be answered twice.
                answered = true;
                answer_(modal);
            }
        });
        timer_.start(10);
    }
    // Public so that a caller can check afterwards that a modal window did open.
    bool answered = false;

private:
    // Compared by address only and not owned; null means that the first modal window of any kind
    // is answered.
    const QWidget* except_;
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
};

// Renders the widget afresh instead of reading the screen. The point is in pixels of the rendered
// image, which match widget coordinates at device pixel ratio 1.
QColor pixelAt(QWidget* widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point);
}

/* The window's frame is centred on its screen, give or take the rounding of a pixel. */
bool centred(const QWidget* window)
{
    // QRect::center() rounds to whole pixels, so an odd width on an even screen can't match
    // exactly. The frame is measured, title bar included, against the full screen area and not the
    // part left free by panels.
    const QPoint offset = window->frameGeometry().center() - window->screen()->geometry().center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

/* A point of the board between the cell views, where the picture or the plain colour shows. */
constexpr QPoint BetweenCells{10, 10};

}  // namespace

// The dialog works directly on the `settings` and window held here, so the tests click its
// controls and then read the effect from `settings`, the window's pixels or the game.
class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each row of a data table, so
    // each row gets a new window.
    void init()
    {
        // The same test object serves all tests, so the values left by the last one are cleared
        // before the new window reads them.
        settings = {};
        settings.musicOn = true;
        settings.soundOn = true;
        openWindow(PRISMVALE_DATA_DIR);
    }
    void cleanup()
    {
        // The dialog is a child of the window. Deleting the window first would delete the dialog
        // too, and the unique_ptr would then delete it a second time.
        dialog.reset();
        window.reset();
    }

    // Each geometry is relative to the parent named in the same row, so a control inside a frame
    // is measured from that frame's corner and not from the dialog's.
    void controlsHaveTheirDesignNamesPlacesAndCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Frame1") << "Frame1" << "frmOptions" << QRect(16, 16, 265, 97) << "Number of Colors" << true;
        QTest::newRow("Option1(0)") << "Option1(0)" << "Frame1" << QRect(40, 32, 41, 25) << "6" << true;
        QTest::newRow("Option1(3)") << "Option1(3)" << "Frame1" << QRect(176, 32, 41, 25) << "9" << true;
        // The leading space belongs to the expected caption, as the texts are compared exactly.
        QTest::newRow("Command2") << "Command2" << "Frame1" << QRect(40, 64, 169, 21) << " OK" << false;
        QTest::newRow("Frame3") << "Frame3" << "frmOptions" << QRect(16, 136, 265, 161) << "Background" << true;
        QTest::newRow("Picture1(0)") << "Picture1(0)" << "Frame3" << QRect(8, 32, 33, 9) << "" << false;
        // The Picture1 indexes do not run from top to bottom: index 2 is at y 56 and index 1 at y
        // 80, level with HScroll1(2).
        QTest::newRow("Picture1(2)") << "Picture1(2)" << "Frame3" << QRect(8, 56, 33, 9) << "" << false;
        QTest::newRow("Picture1(1)") << "Picture1(1)" << "Frame3" << QRect(8, 80, 33, 9) << "" << false;
        QTest::newRow("HScroll1(0)") << "HScroll1(0)" << "Frame3" << QRect(48, 32, 201, 9) << "" << false;
        QTest::newRow("HScroll1(2)") << "HScroll1(2)" << "Frame3" << QRect(48, 80, 201, 9) << "" << false;
        QTest::newRow("Picture1(3)") << "Picture1(3)" << "Frame3" << QRect(48, 96, 201, 25) << "" << false;
        QTest::newRow("Command1") << "Command1" << "Frame3" << QRect(8, 128, 241, 17) << "OK" << false;
        QTest::newRow("Frame2") << "Frame2" << "frmOptions" << QRect(296, 16, 129, 57) << "Music" << true;
        QTest::newRow("Option3(1)") << "Option3(1)" << "Frame2" << QRect(72, 24, 49, 25) << "OFF" << false;
        QTest::newRow("Frame5") << "Frame5" << "frmOptions" << QRect(432, 16, 129, 57) << "SoundFX" << true;
        QTest::newRow("Option4(0)") << "Option4(0)" << "Frame5" << QRect(16, 24, 41, 25) << "ON" << false;
        QTest::newRow("Frame6") << "Frame6" << "frmOptions" << QRect(296, 88, 265, 57) << "Cursor" << true;
        QTest::newRow("Option5(2)") << "Option5(2)" << "Frame6" << QRect(176, 24, 57, 25) << "Block" << false;
        QTest::newRow("Frame4") << "Frame4" << "frmOptions" << QRect(296, 160, 217, 89) << "Picture" << true;
        QTest::newRow("Option2(0)") << "Option2(0)" << "Frame4" << QRect(16, 24, 65, 17) << "None" << true;
        QTest::newRow("Option2(1)") << "Option2(1)" << "Frame4" << QRect(96, 24, 73, 17) << "Default" << true;
        QTest::newRow("Command4") << "Command4" << "Frame4" << QRect(16, 56, 33, 25) << "..." << false;
        QTest::newRow("Command3") << "Command3" << "Frame4" << QRect(88, 56, 89, 25) << "OK" << false;
        QTest::newRow("cmdOK") << "cmdOK" << "frmOptions" << QRect(296, 272, 73, 25) << "OK" << false;
        QTest::newRow("cmdCancel") << "cmdCancel" << "frmOptions" << QRect(368, 272, 73, 25) << "Cancel" << false;
        QTest::newRow("cmdApply") << "cmdApply" << "frmOptions" << QRect(440, 272, 73, 25) << "Apply" << false;
    }
    void controlsHaveTheirDesignNamesPlacesAndCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        openDialog();
        // findChild searches all levels below the dialog, so finding the name does not show where
        // the control sits; the parent is compared separately.
        auto* control = dialog->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        // Caption and weight are compared only for buttons, radio buttons included, and for group
        // boxes. For a scroll bar those two columns are mere fillers.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->font().bold(), bold);
        }
        if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            QCOMPARE(frame->title(), caption);
            QCOMPARE(frame->font().bold(), bold);
            QCOMPARE(frame->font().pointSizeF(), 9.75);
        }
    }

    void dialogIsAFixedCentredModalBoxWithoutIcon()
    {
        openDialog();
        QCOMPARE(dialog->objectName(), QStringLiteral("frmOptions"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(dialog->size(), QSize(573, 312));
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(dialog->windowIcon().isNull());
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->parentWidget(), window.get());
        QVERIFY(centred(dialog.get()));
        // The opening: OK has the focus and Tab goes on to Cancel and Apply.
        QCOMPARE(dialog->focusWidget(), button("cmdOK"));
        // Compares direct neighbours in the focus chain, so a control slipped in between would
        // fail here even if it refused the focus.
        QCOMPARE(button("cmdOK")->nextInFocusChain(), button("cmdCancel"));
        QCOMPARE(button("cmdCancel")->nextInFocusChain(), button("cmdApply"));
        // Index 3 is the choice captioned 9, so the default settings mean nine colours. The sound
        // and music choices below follow from the two flags set in init().
        QVERIFY(radio("Option1(3)")->isChecked());
        QVERIFY(radio("Option2(1)")->isChecked());
        QVERIFY(radio("Option3(0)")->isChecked());
        QVERIFY(radio("Option4(0)")->isChecked());
        QVERIFY(radio("Option5(0)")->isChecked());
        // The colour button belongs to the None choice and stays hidden while the picture is in
        // use. isVisible() is also false for children of a hidden dialog, so the check means
        // something only after openDialog().
        QVERIFY(!button("Command4")->isVisible());
        QVERIFY(button("cmdCancel")->isEnabled());
        QVERIFY(button("cmdApply")->isEnabled());
        dialog->grab().save(testing::artifactPath("options_dialog.png"));
    }

    void escPressesCancelOnlyWhileItIsEnabled()
    {
        openDialog();
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());

        openDialog();
        // The slider opens at 240, so 100 is a real change; setting a scroll bar to the value it
        // already has emits no signal, and Cancel would stay enabled.
        scrollBar("HScroll1(0)")->setValue(100);
        QVERIFY(!button("cmdCancel")->isEnabled());
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        button("cmdOK")->click();
        QVERIFY(!dialog->isVisible());
    }

    // Sliders 0, 1 and 2 carry red, green and blue. Red goes from 240 to 239 by one arrow step,
    // then to 223 by a page of 16; blue is set to 200 and green stays at 140, giving (223, 140,
    // 200).
    void previewFollowsTheSlidersByMouseAndKeys()
    {
        openDialog();
        QWidget* preview = dialog->findChild<QWidget*>("Picture1(3)");
        const QPoint centre = preview->rect().center();
        QCOMPARE(pixelAt(preview, centre), QColor(240, 140, 40));

        QScrollBar* red = scrollBar("HScroll1(0)");
        red->setFocus();
        QTest::keyClick(red, Qt::Key_Left);
        QCOMPARE(red->value(), 239);
        QTest::keyClick(red, Qt::Key_PageDown);
        QCOMPARE(red->value(), 223);
        scrollBar("HScroll1(2)")->setValue(200);
        QCOMPARE(pixelAt(preview, centre), QColor(223, 140, 200));
        QVERIFY(!button("cmdCancel")->isEnabled());

        // Leaving a slider hands the focus to the background OK.
        QTest::keyClick(red, Qt::Key_Tab);
        QCOMPARE(dialog->focusWidget(), button("Command1"));
        button("Command1")->click();
        // The window takes the colour only through the background OK; until then the sliders have
        // been checked against the preview alone.
        QCOMPARE(pixelAt(window.get(), QPoint(20, 300)), QColor(223, 140, 200));
        QVERIFY(!button("cmdApply")->isEnabled());
    }

    void boardShowsThePlainColourAndThePictureAgain()
    {
        openDialog();
        QWidget* board = window->board();
        // Sampled before anything is changed, as the reference for the picture's return at the
        // end.
        const QColor picture = pixelAt(board, BetweenCells);

        radio("Option2(0)")->click();
        QVERIFY(button("Command4")->isVisible());
        // The options dialog is modal itself and would be found on the first tick, so it is
        // excluded and the answer waits for the colour picker.
        ModalAnswerer answerer(dialog.get(), [](QWidget* modal) {
            auto* picker = qobject_cast<QColorDialog*>(modal);
            QVERIFY(picker);
            picker->setCurrentColor(QColor(30, 90, 160));
            // Accepting is put off to the next turn of the event loop, so the picker closes after
            // this handler has returned and not from within it.
            QTimer::singleShot(0, picker, &QDialog::accept);
        });
        // Blocks until the picker closes, so the checks below see the finished choice.
        button("Command4")->click();
        QVERIFY(answerer.answered);
        QCOMPARE(pixelAt(board, BetweenCells), QColor(30, 90, 160));
        QCOMPARE(button("Command4")->palette().color(QPalette::Button), QColor(30, 90, 160));
        window->grab().save(testing::artifactPath("options_plain_board.png"));
        dialog->grab().save(testing::artifactPath("options_dialog_no_picture.png"));

        // Default waits for the picture OK.
        radio("Option2(1)")->click();
        QCOMPARE(pixelAt(board, BetweenCells), QColor(30, 90, 160));
        button("Command3")->click();
        QCOMPARE(pixelAt(board, BetweenCells), picture);
        QCOMPARE(settings.backgroundPicture, 1);
    }

    void cursorOverTheBoardIsMadeFromTheIconWithItsHotSpot()
    {
        openDialog();
        QCOMPARE(window->board()->cursor().shape(), Qt::ArrowCursor);
        radio("Option5(1)")->click();
        // The stored style is the index of the radio button plus one: button 1 gives 2 and button
        // 2 gives 3.
        QCOMPARE(settings.cursorStyle, 2);
        QCursor cursor = window->board()->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(11, 1));
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));

        radio("Option5(2)")->click();
        cursor = window->board()->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        // A QCursor made from a pixmap without a hot spot puts it at the centre, (16, 16) for this
        // size, so (0, 0) shows that one was passed on explicitly.
        QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
        radio("Option5(0)")->click();
        QCOMPARE(window->board()->cursor().shape(), Qt::ArrowCursor);
    }

    // The folder gets the nine cell pictures but no background, and its only icon is a broken one.
    // The choices must still be stored in `settings` while the display falls back.
    void missingIconsAndPictureLeaveTheArrowAndThePlainBoard()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char* name : {"White.bmp", "Black.bmp", "Brown.bmp", "Blue.bmp", "Red.bmp", "Yellow.bmp", "Green.bmp",
                                 "Purple.bmp", "Blugreen.bmp"})
            QVERIFY(QFile::copy(QStringLiteral(PRISMVALE_DATA_DIR "/") + name, folder.filePath(name)));
        // A damaged icon is no better than a missing one.
        QFile damaged(folder.filePath("Block.ico"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not an icon");
        damaged.close();
        openWindow(folder.path());
        openDialog();

        radio("Option5(1)")->click();
        QCOMPARE(settings.cursorStyle, 2);
        QCOMPARE(window->board()->cursor().shape(), Qt::ArrowCursor);
        radio("Option5(2)")->click();
        QCOMPARE(settings.cursorStyle, 3);
        QCOMPARE(window->board()->cursor().shape(), Qt::ArrowCursor);

        // Default is already checked when the dialog opens, so None is chosen first to make the
        // return to Default a real change.
        radio("Option2(0)")->click();
        radio("Option2(1)")->click();
        button("Command3")->click();
        QCOMPARE(settings.backgroundPicture, 1);
        QCOMPARE(pixelAt(window->board(), BetweenCells), qt::toQColor(window->game().Picture1BackColor));
        QVERIFY(dialog->isVisible());
    }

    // Takes the production entry point, which blocks in its own loop, so all clicks come from the
    // answerer and its findings are collected in `seen` for checking afterwards.
    void showOptionsDialogRunsModallyUntilApplyStartsTheNewGame()
    {
        std::vector<QString> seen;
        ModalAnswerer answerer(nullptr, [&](QWidget* modal) {
            seen.push_back(modal->objectName());
            if (modal->objectName() != QLatin1String("frmOptions"))
                return;
            // A bad position is noted as an extra entry, which makes the comparison of `seen` fail
            // once the dialog has closed.
            if (!centred(modal))
                seen.push_back(QStringLiteral("not centred"));
            modal->findChild<QRadioButton*>("Option1(0)")->click();
            modal->findChild<QScrollBar*>("HScroll1(1)")->setValue(0);
            QTimer::singleShot(0, modal->findChild<QPushButton*>("cmdApply"), &QAbstractButton::click);
        });
        // A score other than zero, so that the zero found later proves that a new game began.
        window->game().Ridescore = 55;

        settings::qt::showOptionsDialog(settings, *window);

        QCOMPARE(seen, std::vector<QString>{QStringLiteral("frmOptions")});
        QCOMPARE(settings.colorCount, 6);
        QCOMPARE(window->game().Ridescore, 0);
        std::set<int> colours(window->game().board.Ridecells.begin(), window->game().board.Ridecells.end());
        // A std::set is sorted, so its last element is the highest colour code on the board; with
        // six colours none may exceed 6.
        QVERIFY(*colours.rbegin() <= 6);
        // Only green was moved, to 0, so the opening colour (240, 140, 40) becomes (240, 0, 40).
        QCOMPARE(pixelAt(window.get(), QPoint(20, 300)), QColor(240, 0, 40));
        QVERIFY(!window->findChild<OptionsDialog*>());
    }

private:
    void openWindow(const QString& folder)
    {
        // Dialog, window and platform are taken down in this order because each was built on the
        // next; replacing the platform first would pull it from under a living window.
        dialog.reset();
        window.reset();
        // Silent audio lets the tests run with music and sound switched on without playing
        // anything.
        platform = std::make_unique<qt::QtPlatform>(folder.toStdString(), std::make_unique<media::SilentAudio>());
        window = std::make_unique<ride::qt::RideWindow>(settings, *platform);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    /* A dialog after its opening, shown without a loop of its own so the test can drive it. */
    void openDialog()
    {
        dialog = std::make_unique<OptionsDialog>(settings, *window);
        dialog->load();
        // show() returns at once where exec() would block, and the dialog still counts as modal.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // These three look in the current dialog, so openDialog() must come first. They give null when
    // no child has both the name and the type.
    QPushButton* button(const char* name) { return dialog->findChild<QPushButton*>(name); }
    QRadioButton* radio(const char* name) { return dialog->findChild<QRadioButton*>(name); }
    QScrollBar* scrollBar(const char* name) { return dialog->findChild<QScrollBar*>(name); }

    // Members are destroyed in reverse order, so the dialog goes first and the settings and
    // platform outlive the window that uses them.
    GameSettings settings;
    std::unique_ptr<qt::QtPlatform> platform;
    std::unique_ptr<ride::qt::RideWindow> window;
    std::unique_ptr<OptionsDialog> dialog;
};

PRISMVALE_UI_TEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
