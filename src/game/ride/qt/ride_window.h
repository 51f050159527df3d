// The Vuz Ezer window Form1: forwards its events to the rules and paints what they decided.
#pragma once

#include "game/ride/ride_game.h"
#include "scores/qt/score_windows.h"
#include "shell/qt/qt_platform.h"

#include <QMainWindow>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace prismvale::ride::qt {

/* The board area Picture1: its background and the 520 cell views, painted in one go. */
class BoardView final : public QWidget {
    Q_OBJECT
public:
    BoardView(const RideGame& game, const prismvale::qt::QtPictures& pictures, QWidget* parent);

    /* Cell whose view is under `point`, or -1 (between views, or a hidden view). */
    int cellAt(QPoint point) const;
    /* Rectangle of the view of cell i, in board pixels. */
    static QRect viewRect(int i);

signals:
    void cellClicked(int i);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const RideGame& game_;
    const prismvale::qt::QtPictures& pictures_;
};

class RideWindow final : public QMainWindow {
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
    void closeEvent(QCloseEvent* event) override;

private:
    /* Runs one handler of the rules, then shows what it changed. */
    template <typename Handler>
    void run(Handler handler);
    /* Runs the handler of a click of the player, unless a handler is still running: a click that
       slips in while a move waits for a box must not touch the half-finished move. */
    template <typename Handler>
    void runInput(Handler handler);
    /* Brings every control and the board up to date with the rules. */
    void showState();
    /* The mouse cursor of the board: the arrow, or the one made from the icon file. */
    QCursor boardCursor(const Cursor& cursor);
    /* Same, painted at once: for a sound or a box that is about to block. */
    void paintNow();

    prismvale::qt::QtPlatform& platform_;
    prismvale::qt::ScreenFirst screenFirst_;
    scores::qt::QtScoreLists scoreLists_;
    RideGame game_;

    QWidget* client_ = nullptr;
    BoardView* board_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QPushButton* command2_ = nullptr;
    QTimer* timer2_ = nullptr;
    std::optional<Cursor> shownCursor_; /* the board cursor last set */
    int running_ = 0; /* handlers of the rules running, nested ones included */
};

}  // namespace prismvale::ride::qt
