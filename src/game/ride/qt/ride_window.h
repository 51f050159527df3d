// The Vuz Ezer window Form1: forwards its events to the rules and paints what they decided.
#pragma once

#include "game/ride/ride_game.h"
#include "game/ride/ride_preview.h"
#include "game/common/qt/game_window_frame.h"
#include "platform/qt/qt_platform.h"

#include <QRegion>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace prismvale::ride::qt {

class RideAccess;

/* The board area Picture1: its background and the 520 cell views, painted in one go. */
class BoardView final : public QWidget {
    Q_OBJECT
public:
    BoardView(const RideGame& game, const prismvale::qt::QtPictures& pictures, QWidget* parent);

    /* Cell whose view is under `point`, or -1 (between views, or a hidden view). */
    int cellAt(QPoint point) const;
    /* Rectangle of the view of cell i, in board pixels. */
    static QRect viewRect(int i);
    /* Asks for a repaint when the rules' board differs from what was painted last. */
    void refresh();

    /* What the board shows over the game, for the player only: the group a click would take,
       and the keyboard cursor. */
    struct Overlay {
        std::vector<int> group; /* highlighted cells */
        int keyCursor = -1;     /* cell under the keyboard cursor; -1 when it is hidden */
        friend bool operator==(const Overlay&, const Overlay&) = default;
    };
    /* Shows `overlay`, repainting only what changes. */
    void setOverlay(Overlay overlay);
    const Overlay& overlay() const { return overlay_; }

signals:
    /* A click: the left button pressed and released on the same shown view. */
    void cellClicked(int i);
    /* The pointer is at `point` over the board; `moved` when the mouse really moved since the
       last such report (not an event Qt made up for a pointer that stayed put). */
    void pointerMoved(QPoint point, bool moved);
    /* The pointer is over the board at `point` without being moved there (a box over the board
       closed), or has left it (nullopt). */
    void pointerOver(std::optional<QPoint> point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /* The second press of a double-click is no new click: the first one made the move already,
       and a second would take whatever fell into its place. */
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /* Board pixels the overlay paints on. */
    QRegion overlayArea() const;

    const RideGame& game_;
    const prismvale::qt::QtPictures& pictures_;
    Overlay overlay_;
    std::optional<QPointF> lastGlobal_; /* screen position of the last mouse move */
    QRegion plate_;   /* the highlight under the group's cells */
    QRegion outline_; /* its dark edge */
    int pressed_ = -1; /* cell under the left button's press, until its release */
    /* What the board shows: the back colour, then the background and each cell's picture as the
       picture's cache key (0 for none or hidden), so a picture read anew counts as a change. */
    std::vector<qint64> look() const;
    std::vector<qint64> painted_; /* look() at the last paint of the whole board */
};

class RideWindow final : public common::qt::GameWindowFrame {
    Q_OBJECT
public:
    RideWindow(GameSettings& settings, prismvale::qt::QtPlatform& platform, QWidget* parent = nullptr);
    ~RideWindow() override;

    RideGame& game() { return game_; }
    BoardView* board() const { return board_; }
    /* Runs a change of the rules made from outside the window (the Options dialog) like one of the
       window's own handlers, then brings the window up to date with it. */
    void changeRules(const std::function<void()>& change);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showState() override;
    void unloadRules() override;
    /* The mouse cursor of the board: the arrow, or the one made from the icon file. */
    QCursor boardCursor(const Cursor& cursor);
    /* Works out the preview of the cell under the keyboard cursor, or else under the pointer, and
       shows it: the group's highlight on the board and its points beside the score. Nothing is
       previewed while a move runs or a box is open. */
    void showPreview();

    RideGame game_;

    BoardView* board_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QPushButton* command2_ = nullptr;
    QTimer* timer2_ = nullptr;
    std::optional<Cursor> shownCursor_; /* the board cursor last set */
    QLabel* preview_ = nullptr; /* what a click would score, beside the score */

    // Play comfort, kept apart from the rules: nothing here changes the game.
    GameSettings& settings_;
    RideAccess* access_ = nullptr; /* the board for a screen reader */
    std::optional<QPoint> pointer_; /* last pointer position over the board */
    int keyCursor_ = -1;            /* cell of the keyboard cursor; -1 while it is hidden */
    int lastKeyCursor_ = 0;         /* where an arrow key shows it again */
    bool blocked_ = false;          /* a modal window is open over this one */
};

}  // namespace prismvale::ride::qt
