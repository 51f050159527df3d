// The Vuz Ezer window Form1: forwards its events to the rules and paints what they decided.
#include "game/ride/qt/ride_window.h"

#include "game/ride/qt/key_cursor.h"
#include "game/ride/qt/ride_accessible.h"
#include "platform/qt/translation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace prismvale::ride::qt {

using prismvale::qt::px;
using prismvale::qt::toQColor;
using common::qt::designFont;
using common::qt::makeLabel;

namespace {

// Each cell is 17 pixels in a pitch of 24, which leaves a gap of 7 between neighbours. viewRect
// and cellAt both work from these four numbers, so painting and hit testing stay in step.
constexpr int CellSize = 17;   /* 255 twips */
constexpr int CellPitch = 24;  /* 360 twips */
constexpr int FirstLeft = 32;  /* 480 twips: column 0 */
constexpr int BottomTop = 472; /* 7080 twips: row 0 */

/* A push button for which a double-click is one click, not two. */
class SingleClickButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // Qt's default handling of a double-click is another press. Taking the event here drops that
    // press, so the release after it finds the button up and emits no second clicked.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

BoardView::BoardView(const RideGame& game, const prismvale::qt::QtPictures& pictures, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures)
{
    // Qt no longer clears the background before paintEvent, which therefore has to cover every
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held and the preview could not follow
    // a hovering pointer.
    setMouseTracking(true);
    // The board keeps the keyboard, so Space never reaches a button by accident.
    setFocusPolicy(Qt::StrongFocus);
}

// Rows count upwards from the bottom while y grows downwards, hence the subtraction. Cell 27 is
// column 1, row 1, and lands at (56, 448).
QRect BoardView::viewRect(int i)
{
    const int column = i % BoardColumns;
    const int row = i / BoardColumns;
    return {FirstLeft + CellPitch * column, BottomTop - CellPitch * row, CellSize, CellSize};
}

// The inverse of viewRect: the visible cell under a point, or -1 for a gap, a hidden cell or a
// point off the grid. Point (60, 450) gives x = 28 and y = 434, so column 1, 18 rows below the
// top, which is row 1 and cell 27.
int BoardView::cellAt(QPoint point) const
{
    const int x = point.x() - FirstLeft;
    const int y = point.y() - (BottomTop - CellPitch * (BoardRows - 1));
    // The sign has to be tested first: a small negative offset has a negative remainder and
    // divides to 0, so it would pass for the first column or the top row.
    if (x < 0 || y < 0 || x % CellPitch >= CellSize || y % CellPitch >= CellSize)
        return -1;
    const int column = x / CellPitch;
    const int row = BoardRows - 1 - y / CellPitch;
    // Offsets past the right or bottom edge pass the gap test too; x = 624, for example, gives
    // column 26, one too many.
    if (column >= BoardColumns || row < 0)
        return -1;
    const int i = row * BoardColumns + column;
    return game_.Image1[static_cast<std::size_t>(i)].visible ? i : -1;
}

void BoardView::setOverlay(Overlay overlay)
{
    // showPreview calls this on every pointer move, mostly with the same overlay, and then there
    // is nothing to rebuild or repaint.
    if (overlay == overlay_)
        return;
    // Taken while overlay_, plate_ and outline_ still describe the old highlight, since its pixels
    // need repainting as well.
    const QRegion before = overlayArea();
    overlay_ = std::move(overlay);
    // The highlight: one plate over each row's runs of group cells, reaching into the gaps so that
    // neighbouring cells of the group join up; a dark edge around it shows on any background.
    QRegion plate;
    QRegion edge;
    // A flag per cell lets the scan below go in board order, whatever order the group lists its
    // cells in.
    std::vector<bool> inGroup(CellCount, false);
    for (int i : overlay_.group)
        inGroup[static_cast<std::size_t>(i)] = true;
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns;) {
            if (!inGroup[static_cast<std::size_t>(row * BoardColumns + column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < BoardColumns && inGroup[static_cast<std::size_t>(row * BoardColumns + column)])
                ++column;
            // Uniting the first and last cell of the run covers the gaps between them: columns 2
            // to 4 give one rectangle 65 pixels wide.
            const QRect run = viewRect(row * BoardColumns + first).united(viewRect(row * BoardColumns + column - 1));
            // Two margins of 4 exceed the gap of 7, so the plates of group cells in neighbouring
            // rows overlap by a pixel and join. A margin of 3 would leave a line between them.
            plate += run.adjusted(-4, -4, 4, 4);
            edge += run.adjusted(-5, -5, 5, 5);
        }
    }
    plate_ = plate;
    // The edge rectangles are one pixel larger all round. Subtracting the whole plate, not each
    // run's own part, leaves the line only on the outside of the group and none where rows join.
    outline_ = edge.subtracted(plate);
    update(before.united(overlayArea()));
}

// Has to cover all that paintEvent draws for the overlay, as setOverlay repaints just this area;
// anything outside it would leave traces when the highlight moves.
QRegion BoardView::overlayArea() const
{
    QRegion area = plate_.united(outline_);
    if (overlay_.keyCursor >= 0)
        area += keyCursorArea(viewRect(overlay_.keyCursor));
    return area;
}

// A fingerprint of the board for refresh to compare: background colour, background picture, then
// one key per cell. The overlay is not part of it, because setOverlay requests its own repaint.
std::vector<qint64> BoardView::look() const
{
    std::vector<qint64> keys;
    keys.reserve(CellCount + 2);
    const Rgb back = game_.Picture1BackColor;
    keys.push_back((qint64{back.red} << 16) | (back.green << 8) | back.blue);
    keys.push_back(pictures_.pixmap(game_.Picture1Picture).cacheKey());
    // A hidden cell counts as 0 whatever its picture, so changing the picture of a hidden cell
    // causes no repaint.
    for (const View& view : game_.Image1)
        keys.push_back(view.visible ? pictures_.pixmap(view.picture).cacheKey() : 0);
    return keys;
}

void BoardView::refresh()
{
    // A tick that changes nothing on the board paints nothing.
    if (look() != painted_)
        update();
}

void BoardView::paintEvent(QPaintEvent* event)
{
    // Only a full repaint may record the fingerprint. After a partial one, such as for a moved
    // highlight, cells outside the region may still show the old state, and refresh would then
    // take them for up to date.
    if (event->region().contains(rect()))
        painted_ = look();
    QPainter painter(this);
    // Pictures made for the device's pixels: the @2x companions on a screen of ratio 2.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    // Fills the whole widget first, as the opaque attribute demands, and stays visible where there
    // is no background picture.
    painter.fillRect(rect(), toQColor(game_.Picture1BackColor));
    if (const QPixmap& background = pictures_.pixmap(game_.Picture1Picture, ratio); !background.isNull())
        painter.drawPixmap(rect(), background);
    if (!plate_.isEmpty()) {
        // Under the cells, so every colour and its mark stay as they are.
        for (const QRect& r : outline_)
            painter.fillRect(r, QColor(20, 16, 40, 200));
        for (const QRect& r : plate_)
            painter.fillRect(r, QColor(255, 244, 200, 150));
    }
    for (int i = 0; i < CellCount; ++i) {
        const View& view = game_.Image1[static_cast<std::size_t>(i)];
        if (view.visible && view.picture != NoPicture)
            painter.drawPixmap(viewRect(i), pictures_.pixmap(view.picture, ratio));
    }
    if (overlay_.keyCursor >= 0)
        paintKeyCursor(painter, viewRect(overlay_.keyCursor)); /* round the cell, empty or not */
}

// Only remembers the cell; the click is decided on release.
void BoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = cellAt(event->position().toPoint());
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int pressed = pressed_;
    pressed_ = -1;
    // Press and release must meet on the same cell, so sliding off cancels the click. The test for
    // i >= 0 matters because a press and a release in gaps both give -1 and would otherwise match.
    if (const int i = cellAt(event->position().toPoint()); i >= 0 && i == pressed)
        emit cellClicked(i);
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    // Compared in screen coordinates, so a move event sent while the mouse stands still does not
    // count as movement and cannot take the preview from the keyboard.
    const bool moved = event->globalPosition() != lastGlobal_;
    lastGlobal_ = event->globalPosition();
    emit pointerMoved(event->position().toPoint(), moved);
}

void BoardView::enterEvent(QEnterEvent* event)
{
    emit pointerOver(event->position().toPoint());
}

void BoardView::leaveEvent(QEvent*)
{
    emit pointerOver(std::nullopt);
}

// The second press of a double-click comes here instead of mousePressEvent. With pressed_ at -1
// the release that follows clicks nothing, so cells that have just moved under the pointer are not
// hit by accident.
void BoardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = -1;
}

RideWindow::RideWindow(GameSettings& settings, prismvale::qt::QtPlatform& platform, QWidget* parent)
    : GameWindowFrame(platform, "Form1", QStringLiteral("Prismvale"), parent),
      game_(settings, services(), scoreLists()),
      settings_(settings)
{
    // Sizable, with no minimum: the client area opens at its design size.
    resize(px(11880), px(8160));

    auto* line3 = new QFrame(client_);
    line3->setObjectName(QStringLiteral("Line3"));
    line3->setGeometry(0, 0, px(11880), 2);
    line3->setAutoFillBackground(true);
    line3->setPalette(QPalette(Qt::black, Qt::black));

    board_ = new BoardView(game_, platform.pictures, client_);
    // RideAccess keeps references to the game and the settings and compares them with what it last
    // announced, so it needs no more than an update call after a change.
    access_ = new RideAccess(game_, settings, board_);
    board_->setObjectName(QStringLiteral("Picture1"));
    board_->setGeometry(px(1080), px(600), px(10215), px(7455));

    const QFont scoreFont = designFont("MS Sans Serif", 13.5, true);
    makeLabel(client_, "Label2", {px(4680), px(120), px(975), px(375)},
              QCoreApplication::translate("Form1", "Score :"), scoreFont);
    label1_ = makeLabel(client_, "Label1", {px(5760), px(120), px(2775), px(375)}, QString(), scoreFont);
    // A child of the board, so its position counts from the board's corner and it lies over the
    // cells.
    label3_ = makeLabel(board_, "Label3", {px(2880), px(2640), px(4455), px(1455)},
                        QCoreApplication::translate("Form1", "Winner"), designFont("Arial Black", 48, true));
    label3_->setAlignment(Qt::AlignCenter);
    // Gold, so the word stands out on the dark board.
    QPalette winner = label3_->palette();
    winner.setColor(QPalette::WindowText, QColor(255, 214, 90));
    label3_->setPalette(winner);
    label3_->hide();

    preview_ = makeLabel(client_, "Preview", {px(5760), px(120), px(2775), px(375)}, QString(),
                         designFont("MS Sans Serif", 9.75, true));
    preview_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    preview_->hide();

    auto* command1 = new QPushButton(QCoreApplication::translate("Form1", "Start"), client_);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(px(120), px(1800), px(855), px(375));
    // Tab reaches the button, but a mouse click on it leaves the keyboard with the board.
    command1->setFocusPolicy(Qt::TabFocus);
    connect(command1, &QPushButton::clicked, this, [this] { runInput([this] { game_.Command1_Click(); }); });

    command2_ = new SingleClickButton(client_);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(0, 0, px(495), px(495));
    command2_->setIcon(QIcon(QStringLiteral(":/window/undo.png")));
    command2_->setIconSize(QSize(24, 24));
    command2_->setToolTip(QCoreApplication::translate("Form1", "Take back the last move (Ctrl+Z)"));
    command2_->setAccessibleName(QCoreApplication::translate("Form1", "Undo"));
    command2_->setFocusPolicy(Qt::TabFocus);
    command2_->hide();
    connect(command2_, &QPushButton::clicked, this, [this] { runInput([this] { game_.Command2_Click(); }); });
    // Ctrl+Z presses the undo button, only while it is shown.
    auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    undo->setObjectName(QStringLiteral("undoShortcut"));
    connect(undo, &QShortcut::activated, this, [this] {
        if (command2_->isVisible())
            command2_->click();
    });
    connect(board_, &BoardView::cellClicked, this, [this](int i) { runInput([this, i] { game_.Image1_Click(i); }); });
    connect(board_, &BoardView::pointerMoved, this, [this](QPoint point, bool moved) {
        // A real move of the mouse hands the preview back to the pointer.
        if (moved && keyCursor_ >= 0) {
            // Kept so that the next arrow key brings the cursor back to where it was.
            lastKeyCursor_ = keyCursor_;
            keyCursor_ = -1;
        }
        pointer_ = point;
        showPreview();
    });
    // Entering or leaving does not touch keyCursor_: while the keyboard cursor is shown, it keeps
    // the preview until the mouse really moves.
    connect(board_, &BoardView::pointerOver, this, [this](std::optional<QPoint> point) {
        pointer_ = point;
        showPreview();
    });
    board_->setFocus();

    timer2_ = addTimer("Timer2", TimerFollower::NewInterval::AtOnce, [this] { run([this] { game_.Timer2_Timer(); }); });

    game_.Picture1Picture = platform.pictures.load(BackgroundFile);
    // Comes last because showState uses the labels, the board, the undo button and the timer
    // without checking that they exist.
    run([this] { game_.Form_Load(); });
}

RideWindow::~RideWindow() = default;

void RideWindow::changeRules(const std::function<void()>& change)
{
    run(change);
}

// Copies the state of the rules onto the controls. The palette and the cursor are set only when
// they differ, which spares needless repaints and building the cursor again.
void RideWindow::showState()
{
    if (client_->palette().color(QPalette::Window) != toQColor(game_.BackColor)) {
        QPalette palette = client_->palette();
        palette.setColor(QPalette::Window, toQColor(game_.BackColor));
        client_->setPalette(palette);
    }

    label1_->setText(QString::fromStdString(game_.Label1));
    label3_->setVisible(game_.Label3Visible);
    command2_->setVisible(game_.Command2Visible);
    if (shownCursor_ != game_.Picture1Cursor) {
        shownCursor_ = game_.Picture1Cursor;
        board_->setCursor(boardCursor(game_.Picture1Cursor));
    }
    follow(timer2_, game_.Timer2);
    board_->refresh();
    // Worked out anew even if the pointer has not moved, since a move or an undo can put another
    // group under it.
    showPreview();
}

void RideWindow::showPreview()
{
    // Ahead of the early return, so a changed score is announced even while the preview is hidden.
    access_->update(keyCursor_);
    if (running() || blocked_) {
        board_->setOverlay({});
        preview_->clear();
        preview_->hide();
        return;
    }
    // The keyboard cursor outranks the pointer; k stays -1 when neither is on a cell.
    int k = keyCursor_;
    if (k < 0 && pointer_)
        k = board_->cellAt(*pointer_);
    const MovePreview preview = previewMove(game_.board, k, settings_.colorCount);
    BoardView::Overlay overlay;
    overlay.group.assign(preview.group.cells.begin(), preview.group.cells.begin() + preview.group.count);
    overlay.keyCursor = keyCursor_;
    board_->setOverlay(std::move(overlay));

    const QString text = prismvale::qt::rulesText(previewText(preview));
    if (text.isEmpty()) {
        preview_->clear();
        preview_->hide();
        return;
    }
    // Just right of the score's digits.
    const QRect score = label1_->geometry();
    // With the label at 384 and digits 30 pixels wide, the preview starts at 426, and its width
    // ends 4 pixels short of the client's right edge. It shifts as the score grows.
    const int left = score.left() + label1_->fontMetrics().horizontalAdvance(label1_->text()) + 12;
    preview_->setGeometry(left, score.top(), client_->width() - left - 4, score.height());
    preview_->setText(text);
    preview_->show();
}

// Qt sends these two events when a modal dialog starts and stops blocking the window; the preview
// is hidden in between.
bool RideWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        blocked_ = event->type() == QEvent::WindowBlocked;
        showPreview();
    }
    return GameWindowFrame::event(event);
}

void RideWindow::keyPressEvent(QKeyEvent* event)
{
    // Keyboard play: the arrows move a cursor over the board, Space or Enter clicks under it.
    int dx = 0;
    // Up is +1 because row 0 is at the bottom.
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = 1; break;
    case Qt::Key_Down: dy = -1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key repeats: only the first press is a click.
        if (keyCursor_ >= 0 && !event->isAutoRepeat()) {
            const int k = keyCursor_;
            // A hidden view takes no click, from the keyboard either.
            if (game_.Image1[static_cast<std::size_t>(k)].visible)
                runInput([this, k] { game_.Image1_Click(k); });
        }
        event->accept();
        return;
    default:
        GameWindowFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    if (running())
        return;
    if (keyCursor_ < 0) {
        // The first arrow only shows the cursor and does not move it.
        keyCursor_ = lastKeyCursor_; /* the bottom-left cell the first time, else where it was left */
    } else {
        // Clamping stops the cursor at the edges instead of wrapping, and keeps it a valid index
        // for Image1. Up from cell 27 gives column 1, row 2, so cell 53; Right in column 25 stays
        // put.
        const int column = std::clamp(keyCursor_ % BoardColumns + dx, 0, BoardColumns - 1);
        const int row = std::clamp(keyCursor_ / BoardColumns + dy, 0, BoardRows - 1);
        keyCursor_ = row * BoardColumns + column;
    }
    showPreview();
}

// Falls back to the arrow when no icon is named or its picture cannot be had.
QCursor RideWindow::boardCursor(const Cursor& cursor)
{
    if (cursor.iconFile.empty())
        return Qt::ArrowCursor;
    const QPixmap& icon = platform().pictures.pixmap(platform().pictures.load(cursor.iconFile));
    if (icon.isNull())
        return Qt::ArrowCursor;
    // The icons carry no hot spot: the hand points with the tip of its finger, the block with its
    // top-left corner.
    const QPoint hotSpot = cursor.iconFile == HandIcon ? QPoint(11, 1) : QPoint(0, 0);
    return QCursor(icon, hotSpot.x(), hotSpot.y());
}

void RideWindow::unloadRules()
{
    game_.Form_Unload();
}

}  // namespace prismvale::ride::qt
