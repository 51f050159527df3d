// The Blocks window Frmblocks: forwards keys, clicks and timer ticks to the rules and paints what they decided.
#pragma once

#include "game/blocks/blocks_game.h"
#include "game/common/qt/game_window_frame.h"
#include "platform/qt/qt_platform.h"

#include <QPixmap>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QTimer;

namespace prismvale::blocks::qt {

class BlocksAccess;

/* The board Picture1: its background, the selector behind the cell views, and the 120 cell views,
   painted in one go from the rules' views; while the game is paused, only its background and a
   line that says so. */
class BoardView final : public QWidget {
    Q_OBJECT
public:
    BoardView(const BlocksGame& game, const prismvale::qt::QtPictures& pictures, QWidget* parent);

    /* Rectangle of the view of cell i, in board pixels: each view at its exact twips position,
       rounded to the nearest pixel. */
    static QRect viewRect(int i);
    /* Rectangle of the selector for its left edge in twips. */
    static QRect selectorRect(int leftTwips);
    /* Schedules a repaint when the board looks different from its last paint: a tick that
       changes nothing on the board repaints nothing. */
    void showChanges();

signals:
    /* A mouse button went down on the board. */
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /* The board of a paused game: "Paused — press P" in the middle. */
    void paintPaused(QPainter& painter);

    const BlocksGame& game_;
    const prismvale::qt::QtPictures& pictures_;
    QPixmap background_;
    QPixmap selector_;
    /* What the last paint showed. */
    CellViews drawnCells_{};
    int drawnSelector_ = -1;
    bool drawnPaused_ = false;
};

class BlocksWindow final : public common::qt::GameWindowFrame {
    Q_OBJECT
public:
    BlocksWindow(GameSettings& settings, prismvale::qt::QtPlatform& platform, QWidget* parent = nullptr);
    ~BlocksWindow() override;

    BlocksGame& game() { return game_; }
    BoardView* board() const { return board_; }
    /* The "Options" menu command: the options panel stands 4750 twips right of the board's left
       edge, its top unchanged, and becomes visible. */
    void showOptionsPanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /* Minimised, or left for another window than a box of the game: the game pauses. */
    void changeEvent(QEvent* event) override;

private:
    /* True when key event `event` for `watched` belongs to the board: a key of this window while
       neither the menu bar nor the options panel holds the focus. */
    bool isBoardKey(QObject* watched, QEvent* event) const;
    void showState() override;
    void unloadRules() override;
    /* The interval the growth timer runs at: the rules' one, unless a soak run fixed it. */
    int growthInterval() const;

    BlocksGame game_;

    BoardView* board_ = nullptr;
    BlocksAccess* access_ = nullptr; /* the board for a screen reader */
    QLabel* label2_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QRadioButton* option1_[2] = {};
    QRadioButton* option2_[2] = {};
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QTimer* timer4_ = nullptr;
    int forcedGrowthInterval_ = 0; /* ms; 0: the rules decide */
};

/* The key code the rules know for a Qt key (Left 37, Up 38, Right 39, Down 40, Space 32, Pause 19,
   letters and digits their upper-case character), or 0 for any other key. */
int keyCode(int qtKey);

}  // namespace prismvale::blocks::qt
