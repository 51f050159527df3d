// A game board for assistive technology: the board widget read as a table of cells, with the cell
// of the keyboard cursor focused and a line the board announces to a screen reader.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace prismvale::common::qt {

/* What a board widget tells assistive technology. Made as a child of the board widget before the
   board is shown; from then on the board reads as a table of `rows` x `columns` cells (row 0 at
   the top, as on the screen) whose texts come from the game, and the board's other child widgets
   follow the cells. The game says where its keyboard cursor is and what it announces. */
class BoardAccess : public QObject {
    Q_OBJECT
public:
    BoardAccess(QWidget* board, int rows, int columns, QString name);
    ~BoardAccess() override;

    QWidget* board() const { return board_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    /* The board's accessible name ("Vuz Ezer board"). */
    const QString& name() const { return name_; }

    /* Text of the cell in table row `row`, column `column`, as a screen reader says it. */
    virtual QString cellText(int row, int column) const = 0;
    /* Where that cell's view is, in board pixels. */
    virtual QRect cellRect(int row, int column) const = 0;
    virtual QString rowDescription(int row) const;
    virtual QString columnDescription(int column) const;

    /* Table index (row x columns + column) of the cell under the keyboard cursor, or -1. */
    int focusCell() const { return focusCell_; }
    /* The last line announced; it is the board's description, and the description of the cell that
       had the focus when it was announced, until the focus moves on. */
    const QString& announcement() const { return announcement_; }
    /* The description of cell `index`. */
    QString cellDescription(int index) const;

protected:
    /* Moves the keyboard cursor to cell `index` (-1: none) and tells a screen reader of the newly
       focused cell. */
    void setFocusCell(int index);
    /* Tells a screen reader that the text of cell `index` changed. */
    void cellChanged(int index);
    /* Tells `text` through the object a screen reader follows: the focused cell, or the board. The
       same line said twice is said twice. */
    void announce(const QString& text);

private:
    /* Sends a change of the board (child -1) or of one of its cells. */
    void notify(int child, QAccessible::Event type) const;

    QPointer<QWidget> board_;
    int rows_;
    int columns_;
    QString name_;
    int focusCell_ = -1;
    QString announcement_;
    int announcementCell_ = -1;
};

}  // namespace prismvale::common::qt
