// The Blocks window Frmblocks: forwards keys, clicks and timer ticks to the rules and paints what they decided.
#include "game/blocks/qt/blocks_window.h"

#include "game/blocks/qt/blocks_accessible.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <exception>

namespace prismvale::blocks::qt {

using prismvale::qt::px;
using prismvale::qt::toQColor;

namespace {

constexpr Rgb WindowColour{128, 128, 255};
constexpr int CellTwips = 375;

/* Top edge of a row of cell views, in twips of the board. */
constexpr int rowTop(int row)
{
    return row == BoardRows - 1 ? 6285 : 120 + 440 * row;
}

QFont designFont(double points, bool bold, bool italic)
{
    return common::qt::designFont("MS Sans Serif", points, bold, italic);
}

QRect twips(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text, const QFont& font,
                  Rgb colour)
{
    QLabel* label = common::qt::makeLabel(parent, name, geometry, text, font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    label->setPalette(palette);
    return label;
}

}  // namespace

int keyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Space:
        return KeySpace;
    case Qt::Key_Pause:
        return KeyPause;
    default:
        break;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    return 0;
}

BoardView::BoardView(const BlocksGame& game, const prismvale::qt::QtPictures& pictures, QWidget* parent)
    : QWidget(parent),
      game_(game),
      pictures_(pictures),
      background_(prismvale::qt::windowPicture(QStringLiteral(":/window/blocks_backgr.png"))),
      selector_(prismvale::qt::windowPicture(QStringLiteral(":/window/selector.png")))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

QRect BoardView::viewRect(int i)
{
    const int column = i % BoardColumns;
    const int row = i / BoardColumns;
    return twips(360 + 480 * column, rowTop(row), CellTwips, CellTwips);
}

QRect BoardView::selectorRect(int leftTwips)
{
    return twips(leftTwips, SelectorTop, 495, 495);
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Pictures made for the device's pixels: the @2x companions on a screen of ratio 2.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    painter.fillRect(rect(), toQColor(WindowColour));
    painter.drawPixmap(0, 0, background_);
    drawnPaused_ = game_.Paused;
    if (game_.Paused) {
        // The cells stay hidden, so a pause cannot be used to plan the next moves.
        paintPaused(painter);
        return;
    }
    painter.drawPixmap(selectorRect(game_.Image2Left), selector_);
    drawnSelector_ = game_.Image2Left;
    drawnCells_ = game_.Image1;
    for (int i = 0; i < CellCount; ++i) {
        const PictureId picture = game_.Image1[static_cast<std::size_t>(i)];
        if (picture != NoPicture)
            painter.drawPixmap(viewRect(i), pictures_.pixmap(picture, ratio));
    }
}

void BoardView::paintPaused(QPainter& painter)
{
    const QString text = QCoreApplication::translate("Frmblocks", "Paused — press P");
    painter.setFont(designFont(14, true, false));
    QRect centred = painter.fontMetrics().boundingRect(text).adjusted(-14, -10, 14, 10);
    centred.moveCenter(rect().center());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 214, 90), 2.0));
    painter.setBrush(QColor(20, 16, 40, 230));
    painter.drawRoundedRect(QRectF(centred).adjusted(1, 1, -1, -1), 8.0, 8.0);
    painter.setPen(Qt::white);
    painter.drawText(centred, Qt::AlignCenter, text);
}

void BoardView::showChanges()
{
    if (game_.Paused != drawnPaused_ || game_.Image2Left != drawnSelector_ || game_.Image1 != drawnCells_)
        update();
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    // A click on the board gives it the keys back from the options panel, and lets a paused game go on.
    setFocus(Qt::MouseFocusReason);
    event->accept();
    emit pressed();
}

BlocksWindow::BlocksWindow(GameSettings& settings, prismvale::qt::QtPlatform& platform, QWidget* parent)
    : GameWindowFrame(platform, "Frmblocks", QCoreApplication::translate("Frmblocks", "Prismvale 'BLOCKS'"), parent),
      game_(settings, services(), scoreLists(), [this] { close(); })
{
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, toQColor(WindowColour));
    client_->setPalette(palette);
    resize(px(8910), px(7500));

    board_ = new BoardView(game_, platform.pictures, client_);
    access_ = new BlocksAccess(game_, board_);
    board_->setObjectName(QStringLiteral("Picture1"));
    board_->setGeometry(twips(480, 120, 4455, 6855));
    connect(board_, &BoardView::pressed, this, [this] { runInput([this] { game_.Picture1_MouseDown(); }); });
    // The game pauses by itself when the player turns to another program or minimises the window;
    // the boxes of the game are its own, and a game under them goes on as ever.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            run([this] { game_.pauseGame(); });
    });

    const QFont scoreFont = designFont(24, true, true);
    auto* label3 = makeLabel(client_, "Label3", twips(4800, 840, 2175, 495),
                             QCoreApplication::translate("Frmblocks", "Score :"), scoreFont, {0, 255, 0});
    label3->setAlignment(Qt::AlignCenter);
    label2_ = makeLabel(client_, "Label2", twips(6600, 840, 2295, 495), QStringLiteral("0"), scoreFont, {64, 64, 64});
    label2_->setAlignment(Qt::AlignCenter);

    auto* image4 = new QLabel(client_);
    image4->setObjectName(QStringLiteral("Image4"));
    image4->setGeometry(twips(5040, 3240, 480, 480));
    image4->setPixmap(prismvale::qt::windowPicture(QStringLiteral(":/window/playline.png")));
    image4->setAttribute(Qt::WA_TranslucentBackground);
    image4->setAccessibleName(QCoreApplication::translate("Frmblocks", "Playline"));
    makeLabel(client_, "Label4", twips(5640, 3240, 1815, 495), QCoreApplication::translate("Frmblocks", "  Playline"),
              designFont(18, true, false), {0, 0, 0});

    auto* command1 = new QPushButton(QCoreApplication::translate("Frmblocks", "New Game"), client_);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(twips(120, 7080, 1215, 375));
    command1->setFocusPolicy(Qt::NoFocus);
    command1->hide();
    connect(command1, &QPushButton::clicked, this, [this] { runInput([this] { game_.Command1_Click(); }); });

    // The options panel: two groups of switches, "OK" and "Cancel".
    frame3_ = new QGroupBox(QCoreApplication::translate("Frmblocks", "Options"), client_);
    frame3_->setObjectName(QStringLiteral("Frame3"));
    frame3_->setGeometry(twips(5400, 3840, 2895, 2535));
    frame3_->setAutoFillBackground(true);
    frame3_->setPalette(palette);
    QFont frameFont = designFont(8.25, true, false);
    frame3_->setFont(frameFont);
    auto makeSwitch = [&](const char* name, const QString& caption, int left, QRadioButton* (&buttons)[2],
                          const char* buttonName, void (BlocksGame::*click)(int)) {
        auto* frame = new QGroupBox(caption, frame3_);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setGeometry(twips(left, 300, 1275, 1335));
        for (int n = 0; n < 2; ++n) {
            auto* button = new QRadioButton(n == 0 ? QCoreApplication::translate("Frmblocks", "ON")
                                                   : QCoreApplication::translate("Frmblocks", "OFF"),
                                            frame);
            button->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(buttonName)).arg(n));
            button->setGeometry(twips(180, 360 + 420 * n, 975, 375));
            connect(button, &QRadioButton::clicked, this,
                    [this, click, n] { runInput([this, click, n] { (game_.*click)(n); }); });
            buttons[n] = button;
        }
    };
    makeSwitch("Frame2", QCoreApplication::translate("Frmblocks", "SoundFX"), 120, option2_, "Option2",
               &BlocksGame::Option2_Click);
    makeSwitch("Frame1", QCoreApplication::translate("Frmblocks", "Music"), 1500, option1_, "Option1",
               &BlocksGame::Option1_Click);
    auto* command2 = new QPushButton(QCoreApplication::translate("Frmblocks", "OK"), frame3_);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setGeometry(twips(120, 1860, 1275, 495));
    connect(command2, &QPushButton::clicked, this, [this] { runInput([this] { game_.Command2_Click(); }); });
    auto* command3 = new QPushButton(QCoreApplication::translate("Frmblocks", "Cancel"), frame3_);
    command3->setObjectName(QStringLiteral("Command3"));
    command3->setGeometry(twips(1500, 1860, 1275, 495));
    connect(command3, &QPushButton::clicked, this, [this] { runInput([this] { game_.Command3_Click(); }); });
    frame3_->hide();

    using NewInterval = TimerFollower::NewInterval;
    timer1_ = addTimer("Timer1", NewInterval::AtOnce, [this] { runInput([this] { game_.Timer1_Timer(); }); });
    // A new growth interval takes effect from the next tick on; assigning the interval it already
    // has never restarts the countdown, so quick moves cannot hold the growth back.
    timer2_ = addTimer("Timer2", NewInterval::AtNextTick, [this] { runInput([this] { game_.Timer2_Timer(); }); });
    timer2_->setTimerType(Qt::PreciseTimer);
    // Soak runs ask for one growth interval throughout (the fastest is 50 ms).
    bool forced = false;
    const int ms = qEnvironmentVariableIntValue("PRISMVALE_BLOCKS_GROWTH_MS", &forced);
    if (forced && ms >= 50 && ms <= 350)
        forcedGrowthInterval_ = ms;
    // The music tick also runs while a box of the game end is open.
    // A tune that fails after its start stops Timer4 in the rules outside any event of the window;
    // a tick that was already on its way then only brings the real timer in step.
    timer4_ = addTimer("Timer4", NewInterval::AtOnce, [this] {
        run([this] {
            if (game_.Timer4.enabled)
                game_.Timer4_Timer();
        });
    });

    run([this] { game_.Form_Load(); });
}

BlocksWindow::~BlocksWindow() = default;

void BlocksWindow::showState()
{
    label2_->setText(QString::fromStdString(game_.Label2));
    frame3_->setVisible(game_.Frame3Visible);
    option1_[game_.Option1Selected == 1 ? 1 : 0]->setChecked(true);
    option2_[game_.Option2Selected == 1 ? 1 : 0]->setChecked(true);

    // A paused game holds its timers with what they have left; the rules start and stop them as ever.
    holdTimers(game_.Paused);
    follow(timer1_, game_.Timer1);
    follow(timer2_, TimerState{growthInterval(), game_.Timer2.enabled, game_.Timer2.starts});
    follow(timer4_, game_.Timer4);
    board_->showChanges();
    access_->update();
}

int BlocksWindow::growthInterval() const
{
    return forcedGrowthInterval_ > 0 ? forcedGrowthInterval_ : game_.Timer2.interval;
}

void BlocksWindow::showOptionsPanel()
{
    frame3_->move(px(board_->x() * 15.0 + 4750), frame3_->y());
    run([this] { game_.showOptionsPanel(); });
}

bool BlocksWindow::isBoardKey(QObject* watched, QEvent* event) const
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this)
        return false;
    // While the player goes through the menu bar from the keyboard (after Alt or an access key),
    // it has the keys; an open menu is a window of its own and has them anyway.
    if (auto* bar = qobject_cast<QMenuBar*>(widget); bar != nullptr && bar->activeAction() != nullptr)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false; // left to the menu bar
    default:
        break;
    }
    // With the options panel open, the control of the panel that has the focus keeps its keys.
    const QWidget* focus = QApplication::focusWidget();
    return !(frame3_->isVisible() && focus != nullptr && frame3_->isAncestorOf(focus));
}

void BlocksWindow::changeEvent(QEvent* event)
{
    GameWindowFrame::changeEvent(event);
    const bool minimised = event->type() == QEvent::WindowStateChange && isMinimized();
    // The focus went to another window that is no box of the game.
    const bool leftForAnother = event->type() == QEvent::ActivationChange && !isActiveWindow()
        && QApplication::activeModalWidget() == nullptr;
    if (minimised || leftForAnother)
        run([this] { game_.pauseGame(); });
}

bool BlocksWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (GameWindowFrame::eventFilter(watched, event))
        return true;
    if (!isBoardKey(watched, event))
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int code = keyCode(static_cast<QKeyEvent*>(event)->key());
        runInput([this, code] { game_.Picture1_KeyDown(code); });
        access_->keyPressed(static_cast<QKeyEvent*>(event)->key());
    }
    return true;
}

void BlocksWindow::unloadRules()
{
    game_.Form_Unload();
}

}  // namespace prismvale::blocks::qt
