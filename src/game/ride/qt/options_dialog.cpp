// The Options dialog frmOptions of Vuz Ezer: its controls, forwarding every action to the rules.
#include "game/ride/qt/options_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <vector>

namespace prismvale::settings::qt {

using prismvale::qt::px;
using prismvale::qt::toQColor;

namespace {

// Fixes the design's family and upright style; points may be fractional, as in 8.25 or 9.75, which
// is why the size goes through setPointSizeF.
QFont designFont(double points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Converts each of the four design measures by itself. The result is relative to the parent
// widget, so a control inside a frame is placed from that frame's corner, not the dialog's.
QRect twips(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

// Builds the object name of one control of an array: "HScroll1" and 2 give "HScroll1(2)". The name
// is filled in first, so it must not hold a place marker of its own, or the number would land
// there.
QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

/* The dialog's texts in the player's language. */
QString optionsText(const char* english, const char* disambiguation = nullptr)
{
    // Falls back to the English text when no translation is found. The text arrives here as a
    // variable, which Qt's extraction tool cannot read, so each caption to be translated needs a
    // QT_TRANSLATE_NOOP mark where it is written.
    return QCoreApplication::translate("frmOptions", english, disambiguation);
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const char* caption, QRect geometry)
{
    auto* frame = new QGroupBox(optionsText(caption), parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    // Children inherit this bold font, so makeButton and makeOptions set their own on every
    // control they put in a frame.
    frame->setFont(designFont(9.75, true));
    return frame;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const char* caption, QRect geometry)
{
    auto* button = new QPushButton(optionsText(caption), parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(designFont(8.25, false));
    return button;
}

/* A plain coloured box: the swatches beside the sliders and the preview. */
QFrame* makeSwatch(QWidget* parent, const QString& name, QRect geometry, QColor colour)
{
    auto* swatch = new QFrame(parent);
    swatch->setObjectName(name);
    swatch->setGeometry(geometry);
    swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    swatch->setLineWidth(1);
    // The Window colour set below is painted only because the widget fills its own background;
    // without this the frame's background would show through.
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
    return swatch;
}

/* The option buttons' captions, which makeOptions translates; "Default" is a cursor in one frame and
   a picture in another, which other languages may name apart. */
[[maybe_unused]] constexpr const char* OptionCaptions[] = {
    QT_TRANSLATE_NOOP("frmOptions", "ON"),   QT_TRANSLATE_NOOP("frmOptions", "OFF"),
    QT_TRANSLATE_NOOP("frmOptions", "Hand"), QT_TRANSLATE_NOOP("frmOptions", "Block"),
    QT_TRANSLATE_NOOP("frmOptions", "None"),
};
// The field order must stay text, then comment: QT_TRANSLATE_NOOP3 expands to a braced pair in
// that order.
struct MarkedCaption {
    const char* source;
    const char* comment;
};
// These comments must equal the `disambiguation` that buildControls passes for the same captions,
// or the lookup misses the entries.
[[maybe_unused]] constexpr MarkedCaption Defaults[] = {
    QT_TRANSLATE_NOOP3("frmOptions", "Default", "cursor"),
    QT_TRANSLATE_NOOP3("frmOptions", "Default", "picture"),
};

/* Option buttons `name`(0..) in `frame`, one group; each at its left edge, all on one row. Captions
   are translated, told apart by `disambiguation` where one English word means two things. */
template <std::size_t N>
QButtonGroup* makeOptions(QGroupBox* frame, const char* name, const std::array<const char*, N>& captions,
                          const std::array<int, N>& lefts, int top, const std::array<int, N>& widths, int height,
                          const QFont& font, const char* disambiguation = nullptr)
{
    // Owned by the frame, as the buttons are, so the caller keeps a plain pointer and deletes
    // nothing.
    auto* group = new QButtonGroup(frame);
    group->setObjectName(QLatin1String(name));
    for (std::size_t i = 0; i < N; ++i) {
        auto* option = new QRadioButton(optionsText(captions[i], disambiguation), frame);
        option->setObjectName(indexed(name, static_cast<int>(i)));
        option->setGeometry(twips(lefts[i], top, widths[i], height));
        option->setFont(font);
        // The id is the button's index in the rules' arrays: idToggled passes it to the click
        // handlers and showState looks the value up by it. Ids that Qt assigns itself are negative
        // and would fit neither.
        group->addButton(option, static_cast<int>(i));
    }
    return group;
}

}  // namespace

// Builds the controls and shows the rules as freshly constructed: music, sound and cursor at their
// settings, no number of colours or picture selected. The opening proper is `load`, which has to
// follow before the dialog is run.
OptionsDialog::OptionsDialog(GameSettings& settings, ride::qt::RideWindow& form1)
    : QDialog(&form1, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      form1_(form1),
      rules_(settings, form1.game(), dialogs_)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(optionsText(QT_TRANSLATE_NOOP("frmOptions", "Options")));
    setWindowIcon(QIcon()); // a dialog frame shows no icon
    setFixedSize(px(8595), px(4680));
    setModal(true);
    setFont(designFont(8.25, false));
    // Frames with their caption set into the top line, so the controls sit where the design has them.
    setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 8px; }"
                                 "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"));
    // Must precede showState, which writes to the controls made here.
    buildControls();
    showState();
}

// The child widgets are deleted by the base class destructor, after this body, so the filters are
// gone before the first slider is.
OptionsDialog::~OptionsDialog()
{
    // The sliders lose the focus while they are destroyed; nothing may move it then.
    for (QScrollBar* slider : hScroll1_)
        slider->removeEventFilter(this);
}

void OptionsDialog::buildControls()
{
    // Number of colours.
    QGroupBox* frame1 = makeFrame(this, "Frame1", QT_TRANSLATE_NOOP("frmOptions", "Number of Colors"),
                                  twips(240, 240, 3975, 1455));
    // The slot in optionGroups_ follows the number in the name, Option1 at 0 to Option5 at 4, not
    // the order of building. The click table below and the value table in showState use the same
    // slots. Id 2 here is the caption "8", which the rules turn into 6 + 2 = 8 colours.
    optionGroups_[0] = makeOptions<4>(frame1, "Option1", {"6", "7", "8", "9"}, {600, 1320, 2040, 2640}, 480,
                                      {615, 615, 615, 615}, 375, designFont(8.25, true));
    // " OK" with its leading space is a different source text from "OK" and is translated
    // separately.
    QPushButton* command2 = makeButton(frame1, QStringLiteral("Command2"), QT_TRANSLATE_NOOP("frmOptions", " OK"),
                                       twips(600, 960, 2535, 315));

    // Background colour of the window.
    QGroupBox* frame3 = makeFrame(this, "Frame3", QT_TRANSLATE_NOOP("frmOptions", "Background"),
                                  twips(240, 2040, 3975, 2415));
    constexpr std::array<int, 3> rows = {480, 840, 1200};
    const std::array<QColor, 3> marks = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    constexpr std::array<int, 3> markIndex = {0, 2, 1}; // the design numbers the green swatch 2
    for (int i = 0; i < 3; ++i) {
        const auto row = static_cast<std::size_t>(i);
        makeSwatch(frame3, indexed("Picture1", markIndex[row]), twips(120, rows[row], 495, 135), marks[row]);
        auto* slider = new QScrollBar(Qt::Horizontal, frame3);
        slider->setObjectName(indexed("HScroll1", i));
        slider->setGeometry(twips(720, rows[row], 3015, 135));
        // The same range the rules clamp to, so a slider never shows a value the rules would
        // change.
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(16);
        // Left and Page Down lower the value, as the thumb moves left.
        slider->setInvertedControls(false);
        // Scroll bars take no focus by default. Without this the keyboard could not reach them,
        // and the filter below would have no focus loss to act on.
        slider->setFocusPolicy(Qt::StrongFocus);
        slider->installEventFilter(this);
        // setValue in showState emits this signal too. Unless showing_ held it back, the first
        // slider written would start a nested act and showState, which would clear showing_ while
        // the outer one was still writing.
        connect(slider, &QScrollBar::valueChanged, this, [this, i](int value) {
            if (!showing_)
                act([this, i, value] { rules_.HScroll1_Change(i, value); });
        });
        hScroll1_[row] = slider;
    }
    preview_ = makeSwatch(frame3, QStringLiteral("Picture1(3)"), twips(720, 1440, 3015, 375), Qt::black);
    command1_ = makeButton(frame3, QStringLiteral("Command1"), QT_TRANSLATE_NOOP("frmOptions", "OK"),
                           twips(120, 1920, 3615, 255));

    // Music and sound effects.
    QGroupBox* frame2 = makeFrame(this, "Frame2", QT_TRANSLATE_NOOP("frmOptions", "Music"),
                                  twips(4440, 240, 1935, 855));
    // Id 0 is "ON" and id 1 "OFF" in both this group and the sound effects, as the rules' handlers
    // test for 0.
    optionGroups_[2] = makeOptions<2>(frame2, "Option3", {"ON", "OFF"}, {240, 1080}, 360, {735, 735}, 375,
                                      designFont(8.25, false));
    QGroupBox* frame5 = makeFrame(this, "Frame5", QT_TRANSLATE_NOOP("frmOptions", "SoundFX"),
                                  twips(6480, 240, 1935, 855));
    optionGroups_[3] = makeOptions<2>(frame5, "Option4", {"ON", "OFF"}, {240, 1080}, 360, {615, 615}, 375,
                                      designFont(8.25, false));

    // Cursor over the board.
    QGroupBox* frame6 = makeFrame(this, "Frame6", QT_TRANSLATE_NOOP("frmOptions", "Cursor"),
                                  twips(4440, 1320, 3975, 855));
    // Ids 0 to 2 become cursor styles 1 to 3 in the rules.
    optionGroups_[4] = makeOptions<3>(frame6, "Option5", {"Default", "Hand", "Block"}, {360, 1500, 2640}, 360,
                                      {855, 855, 855}, 375, designFont(8.25, false), "cursor");

    // Picture of the board.
    QGroupBox* frame4 = makeFrame(this, "Frame4", QT_TRANSLATE_NOOP("frmOptions", "Picture"),
                                  twips(4440, 2400, 3255, 1335));
    optionGroups_[1] = makeOptions<2>(frame4, "Option2", {"None", "Default"}, {240, 1440}, 360, {975, 1095}, 255,
                                      designFont(9.75, true), "picture");
    // Kept as a member because showState hides it until "None" has been chosen and colours its
    // face; the picture "OK" below never changes, so a local pointer is enough.
    command4_ = makeButton(frame4, QStringLiteral("Command4"), "...", twips(240, 840, 495, 375));
    command4_->setToolTip(optionsText(QT_TRANSLATE_NOOP("frmOptions", "Colour of the board")));
    QPushButton* command3 = makeButton(frame4, QStringLiteral("Command3"), QT_TRANSLATE_NOOP("frmOptions", "OK"),
                                       twips(1320, 840, 1335, 375));

    cmdOK_ = makeButton(this, QStringLiteral("cmdOK"), QT_TRANSLATE_NOOP("frmOptions", "OK"),
                        twips(4440, 4080, 1095, 375));
    cmdCancel_ = makeButton(this, QStringLiteral("cmdCancel"), QT_TRANSLATE_NOOP("frmOptions", "Cancel"),
                            twips(5520, 4080, 1095, 375));
    cmdApply_ = makeButton(this, QStringLiteral("cmdApply"), QT_TRANSLATE_NOOP("frmOptions", "Apply"),
                           twips(6600, 4080, 1095, 375));

    using Click = void (OptionsForm::*)(int);
    // One handler for each slot of optionGroups_, in the same order; swapping two entries would
    // send clicks to the wrong setting.
    constexpr std::array<Click, 5> optionClicks = {&OptionsForm::Option1_Click, &OptionsForm::Option2_Click,
                                                   &OptionsForm::Option3_Click, &OptionsForm::Option4_Click,
                                                   &OptionsForm::Option5_Click};
    for (std::size_t g = 0; g < optionGroups_.size(); ++g) {
        // Arrow keys move the selection without a click: every button that becomes selected counts.
        connect(optionGroups_[g], &QButtonGroup::idToggled, this, [this, click = optionClicks[g]](int i, bool on) {
            // A change of selection toggles two buttons, the old one off and the new one on. Only
            // the second is an action, and neither is while showState sets the buttons.
            if (on && !showing_)
                act([this, click, i] { (rules_.*click)(i); });
        });
    }
    // Each button goes through act, so the controls are refreshed after it and a handler that sets
    // `closed` ends the dialog.
    connect(command2, &QPushButton::clicked, this, [this] { act([this] { rules_.Command2_Click(); }); });
    connect(command1_, &QPushButton::clicked, this, [this] { act([this] { rules_.Command1_Click(); }); });
    connect(command3, &QPushButton::clicked, this, [this] { act([this] { rules_.Command3_Click(); }); });
    connect(command4_, &QPushButton::clicked, this, [this] { act([this] { rules_.Command4_Click(); }); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { act([this] { rules_.cmdOK_Click(); }); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { act([this] { rules_.cmdCancel_Click(); }); });
    connect(cmdApply_, &QPushButton::clicked, this, [this] { act([this] { rules_.cmdApply_Click(); }); });

    // OK first; then frame by frame, as the player reads the dialog.
    const std::vector<QWidget*> order = {
        cmdOK_, cmdCancel_, cmdApply_,
        optionGroups_[0]->button(0), optionGroups_[0]->button(1), optionGroups_[0]->button(2),
        optionGroups_[0]->button(3), command2,
        hScroll1_[0], hScroll1_[1], hScroll1_[2], command1_,
        optionGroups_[2]->button(0), optionGroups_[2]->button(1),
        optionGroups_[3]->button(0), optionGroups_[3]->button(1),
        optionGroups_[4]->button(0), optionGroups_[4]->button(1), optionGroups_[4]->button(2),
        optionGroups_[1]->button(0), optionGroups_[1]->button(1), command4_, command3,
    };
    // Each call places one widget after its predecessor, so the pairs have to be linked from first
    // to last for the chain to hold.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    cmdOK_->setFocus();
}

// Runs the opening through act, so the controls are written once, after Form_Load has finished.
// Its slider changes disable Cancel on the way and its last lines enable it again; the player sees
// only the end state.
void OptionsDialog::load()
{
    centre();
    act([this] { rules_.Form_Load(); });
    cmdOK_->setFocus();
}

// Centres on the whole screen of the game window, and leaves the dialog where it is if there is no
// screen. `move` takes the frame's corner: a 600 x 340 frame on a 1920 x 1080 screen at the origin
// goes to (660, 370).
void OptionsDialog::centre()
{
    if (const QScreen* screen = form1_.screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void OptionsDialog::showEvent(QShowEvent* event)
{
    // The frame around the dialog is known only once it is shown.
    centre();
    QDialog::showEvent(event);
}

// The one path from a control to the rules: the game window's changeRules gets the action, the
// controls then take the new state, and the dialog closes if the rules say so. OK, Cancel and
// Apply all end in accept, so the dialog's result does not tell them apart.
template <typename Action>
void OptionsDialog::act(Action action)
{
    form1_.changeRules(action);
    showState();
    if (rules_.closed)
        accept();
}

// Copies the rules' state into the controls, never the other way. showing_ is set for the whole
// copy, since the signals the setters emit would otherwise count as the player's actions; an early
// return added here would leave the option buttons and sliders dead.
void OptionsDialog::showState()
{
    showing_ = true;
    // Pointers to the first value, because the arrays differ in length. Slot g must match
    // optionGroups_[g], whose ids then stay within that array.
    const std::array<const bool*, 5> values = {rules_.Option1.Value.data(), rules_.Option2.Value.data(),
                                               rules_.Option3.Value.data(), rules_.Option4.Value.data(),
                                               rules_.Option5.Value.data()};
    for (std::size_t g = 0; g < optionGroups_.size(); ++g) {
        QButtonGroup* group = optionGroups_[g];
        // An exclusive group cannot show "none selected"; the first opening may need it.
        group->setExclusive(false);
        const auto buttons = group->buttons();
        for (QAbstractButton* button : buttons)
            button->setChecked(values[g][static_cast<std::size_t>(group->id(button))]);
        // Exclusive again, so that the player's next choice clears the old button by itself.
        group->setExclusive(true);
    }
    for (std::size_t i = 0; i < hScroll1_.size(); ++i)
        hScroll1_[i]->setValue(rules_.HScroll1[i]);
    QPalette palette = preview_->palette();
    palette.setColor(QPalette::Window, toQColor(rules_.PreviewColor));
    preview_->setPalette(palette);

    command4_->setVisible(rules_.Command4Visible);
    // With no colour chosen the palette is left alone and the button keeps its normal face.
    if (rules_.Command4BackColor) {
        QPalette face = command4_->palette();
        face.setColor(QPalette::Button, toQColor(*rules_.Command4BackColor));
        command4_->setPalette(face);
    }
    // A pending number of colours, picture or slider change disables Cancel; the " OK" and "OK"
    // buttons inside the frames disable Apply. The rules have no such flag for the dialog's own
    // OK, which stays enabled.
    cmdCancel_->setEnabled(rules_.cmdCancelEnabled);
    cmdApply_->setEnabled(rules_.cmdApplyEnabled);
    showing_ = false;
}

// QDialog would answer Esc by rejecting the dialog itself, past the rules. Here the key takes the
// same route as a click on Cancel, and it is consumed even when Cancel is disabled.
void OptionsDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc presses Cancel, and does nothing while Cancel is disabled.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cmdCancel_->isEnabled())
            cmdCancel_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Installed on the three sliders only, so the focus loss of other controls is not touched. The
// base class result is returned, so the slider still handles the event itself.
bool OptionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A slider that loses the keyboard focus hands it to the background "OK", so the colour is one
    // key away. A window that merely goes inactive keeps its focus where it was.
    if (event->type() == QEvent::FocusOut && isVisible()) {
        // The cast relies on the type test above: a FocusOut event is a QFocusEvent.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            command1_->setFocus(Qt::OtherFocusReason);
    }
    return QDialog::eventFilter(watched, event);
}

// Blocks until the dialog closes. Each opening gets a new dialog and new rules, so choices left
// pending are dropped with it, while settings already acted on stay. The result of exec is not
// needed, as the handlers have done their work by then.
void showOptionsDialog(GameSettings& settings, ride::qt::RideWindow& form1)
{
    OptionsDialog dialog(settings, form1);
    dialog.load();
    dialog.exec();
}

}  // namespace prismvale::settings::qt
