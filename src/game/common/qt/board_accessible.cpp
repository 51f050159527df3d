// A game board for assistive technology: the board widget read as a table of cells, with the cell
// of the keyboard cursor focused and a line the board announces to a screen reader.
#include "game/common/qt/board_accessible.h"
#include "platform/qt/leaf_accessible.h"

#include <QAccessibleWidget>

#include <vector>

namespace prismvale::common::qt {

namespace {

// Presents a painted board to assistive technology as a table of cells that are not widgets
// themselves. Qt calls the factory for a widget; when that widget has a BoardAccess child, the
// factory builds a table around it. The table creates its cells on demand, and table and cells
// fetch names, rectangles and the cursor from the BoardAccess at each query. In the other
// direction, BoardAccess records the focused cell and the last announcement, then sends Qt an
// event, after which a screen reader can query the new text. Cells are numbered row by row, and
// that number is also their child index.
class BoardTable;

/* One cell of the board: no widget of its own, so it lives as long as the board's table does. */
class BoardCell final : public prismvale::qt::LeafAccessible, public QAccessibleTableCellInterface {
public:
    BoardCell(const BoardTable& table, int index) : table_(table), index_(index) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const BoardTable& table_;
    // Row by row from the top left: with 8 columns, index 59 is row 7, column 3, both counted from
    // 0.
    int index_;
};

/* The board widget as a table: its cells first, then its child widgets (the "Winner" label). */
class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The number of slots is fixed here, 15 * 8 = 120 for Blocks, while later index arithmetic
    // reads columns() afresh, so a board must keep its size for the life of its table.
    BoardTable(QWidget* board, BoardAccess* access)
        : QAccessibleWidget(board, QAccessible::Table), access_(access),
          cells_(static_cast<std::size_t>(access->rows() * access->columns()), 0)
    {
    }

    // Registered cells belong to Qt's accessibility cache, so they are removed through their ids.
    // They hold a reference to this table and must go with it.
    ~BoardTable() override
    {
        for (const QAccessible::Id id : cells_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    BoardAccess* access() const { return access_; }
    int cellCount() const { return static_cast<int>(cells_.size()); }

    bool isValid() const override { return QAccessibleWidget::isValid() && access_; }

    // The description is the last announcement, even after the focus has moved on and the cells no
    // longer return it.
    QString text(QAccessible::Text t) const override
    {
        if (!access_)
            return {};
        switch (t) {
        case QAccessible::Name:
            return access_->name();
        case QAccessible::Description:
            return access_->announcement();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return cellCount() + QAccessibleWidget::childCount(); }

    // Cells come first and child widgets follow: with 120 cells, index 119 is the last cell and
    // index 120 the first child widget. A cell is created and registered on its first request, and
    // later requests find the same object by its id.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < cellCount()) {
            QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
            if (id == 0)
                id = QAccessible::registerAccessibleInterface(new BoardCell(*this, index));
            return QAccessible::accessibleInterface(id);
        }
        return QAccessibleWidget::child(index - cellCount());
    }

    // The inverse of child(). The role and parent tests come first, so that a cell of another
    // table is not given an index here.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        if (child->role() == QAccessible::Cell && child->parent() == this) {
            if (auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface())
                return cell->rowIndex() * access_->columns() + cell->columnIndex();
        }
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        return widgetIndex < 0 ? -1 : cellCount() + widgetIndex;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!access_)
            return nullptr;
        // Qt passes screen coordinates, while cellRect() answers in board pixels.
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < cellCount(); ++i) {
            if (access_->cellRect(i / access_->columns(), i % access_->columns()).contains(point))
                return child(i);
        }
        // A point in a gap between cells can still lie on a child widget.
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface* focusChild() const override
    {
        if (access_ && access_->focusCell() >= 0)
            return child(access_->focusCell());
        return QAccessibleWidget::focusChild();
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The object has two bases, so the cast to the table interface must happen before the
        // pointer turns into void*; otherwise the caller would get the wrong address.
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The table: nothing in it can be selected; the keyboard cursor is the focus.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (!access_ || row < 0 || column < 0 || row >= access_->rows() || column >= access_->columns())
            return nullptr;
        return child(row * access_->columns() + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return access_ ? access_->columnDescription(column) : QString();
    }
    QString rowDescription(int row) const override { return access_ ? access_->rowDescription(row) : QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return access_ ? access_->columns() : 0; }
    int rowCount() const override { return access_ ? access_->rows() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to refresh: the cells keep no text or state of their own.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QWidget* boardWidget() const { return widget(); }

private:
    // Turns null when the BoardAccess is deleted, which is why the methods test it before use.
    QPointer<BoardAccess> access_;
    mutable std::vector<QAccessible::Id> cells_; /* 0 until a cell is first asked for */
};

bool BoardCell::isValid() const
{
    return table_.isValid();
}

QWindow* BoardCell::window() const
{
    return table_.window();
}

QAccessibleInterface* BoardCell::parent() const
{
    // Qt keeps one interface per widget, so this finds the table that made the cell;
    // indexOfChild() relies on that identity.
    return QAccessible::queryAccessibleInterface(table_.boardWidget());
}

int BoardCell::rowIndex() const
{
    return index_ / table_.columnCount();
}

int BoardCell::columnIndex() const
{
    return index_ % table_.columnCount();
}

QString BoardCell::text(QAccessible::Text t) const
{
    const BoardAccess* access = table_.access();
    // Must come before rowIndex() and columnIndex(), which divide by a column count that is 0
    // without a BoardAccess.
    if (access == nullptr)
        return {};
    switch (t) {
    case QAccessible::Name:
        return access->cellText(rowIndex(), columnIndex());
    case QAccessible::Description:
        return access->cellDescription(index_);
    default:
        return {};
    }
}

QRect BoardCell::rect() const
{
    const BoardAccess* access = table_.access();
    if (access == nullptr)
        return {};
    const QRect view = access->cellRect(rowIndex(), columnIndex());
    // Only the corner needs converting to screen coordinates; the size stays the same.
    return {table_.boardWidget()->mapToGlobal(view.topLeft()), view.size()};
}

QAccessible::State BoardCell::state() const
{
    QAccessible::State state;
    state.focusable = true;
    const BoardAccess* access = table_.access();
    // The board's cursor cell counts as focused only while its window is active.
    state.focused = access != nullptr && access->focusCell() == index_ && table_.boardWidget()->isActiveWindow();
    state.invisible = !table_.boardWidget()->isVisible();
    return state;
}

/* Gives every board widget that has a BoardAccess child its table. */
QAccessibleInterface* boardFactory(const QString&, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    // Looks at direct children only, so a window that contains a board is not taken for the board
    // itself. Returning null leaves the object to Qt's other factories.
    auto* access = object->findChild<BoardAccess*>(QString(), Qt::FindDirectChildrenOnly);
    return access == nullptr ? nullptr : new BoardTable(static_cast<QWidget*>(object), access);
}

}  // namespace

// Making the board the parent ties the lifetimes together and lets boardFactory() find this
// object. Create it before Qt first asks for the board's interface, because Qt caches the one it
// gets then.
BoardAccess::BoardAccess(QWidget* board, int rows, int columns, QString name)
    : QObject(board), board_(board), rows_(rows), columns_(columns), name_(std::move(name))
{
    setObjectName(QStringLiteral("boardAccess"));
    // Each board installs the same function; Qt keeps a factory only once.
    QAccessible::installFactory(boardFactory);
}

BoardAccess::~BoardAccess() = default;

QString BoardAccess::rowDescription(int) const
{
    return {};
}

QString BoardAccess::columnDescription(int) const
{
    return {};
}

QString BoardAccess::cellDescription(int index) const
{
    // The test for a negative index matters because announcementCell_ is -1 while no cell carries
    // the announcement.
    return index >= 0 && index == announcementCell_ ? announcement_ : QString();
}

// Call this before announce() when both change, as a move detaches the announcement from its cell.
// A negative index clears the cursor without sending a focus event.
void BoardAccess::setFocusCell(int index)
{
    if (index == focusCell_)
        return;
    focusCell_ = index;
    // The line said on the old cell stays with it.
    announcementCell_ = -1;
    if (index >= 0)
        notify(index, QAccessible::Focus);
}

// The event carries no text, so the board's data must already be changed when this is called.
void BoardAccess::cellChanged(int index)
{
    if (index >= 0)
        notify(index, QAccessible::NameChanged);
}

void BoardAccess::announce(const QString& text)
{
    // A screen reader says a description again only when it differs from the last one.
    if (text == announcement_ && focusCell_ == announcementCell_) {
        // Asking for the same score twice on one cell gives equal texts. The empty description
        // reported in between makes the second one count as a change.
        announcement_.clear();
        notify(focusCell_, QAccessible::DescriptionChanged);
    }
    announcement_ = text;
    announcementCell_ = focusCell_;
    // The text is stored before the events go out, since a reader may query it during the call.
    // Child -1 stands for the table itself, which returns the line as well as the focused cell.
    notify(-1, QAccessible::DescriptionChanged);
    if (focusCell_ >= 0)
        notify(focusCell_, QAccessible::DescriptionChanged);
}

void BoardAccess::notify(int child, QAccessible::Event type) const
{
    if (!board_)
        return;
    QAccessibleEvent event(board_, type);
    // A cell's index serves directly as the child number because the table lists its cells before
    // its child widgets.
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace prismvale::common::qt
