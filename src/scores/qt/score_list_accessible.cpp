// The high-score list windows for assistive technology: the lines, drawn as a picture, read as a
// list of 15 rows.
#include "scores/qt/score_list_accessible.h"

#include "platform/qt/leaf_accessible.h"
#include "scores/qt/score_windows.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QRegularExpression>

#include <array>

namespace prismvale::scores::qt {

namespace {

// The same blue that `listLines` gives the highlighted row. A row's colour is the one sign of the
// highlight that reaches this code, so the two values must stay equal or no row is reported as
// selected.
constexpr Rgb Highlight{0, 0, 255};

class ScoreRows;

/* One line of the list. */
class ScoreRow final : public prismvale::qt::LeafAccessible {
public:
    // The row keeps a reference to its list, so the list must outlive it; `~ScoreRows` sees to
    // that by deleting the rows it made.
    ScoreRow(const ScoreRows& list, int row) : list_(list), row_(row) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    // Reaches through the window without a check, so callers test `isValid()` first.
    const ListLine& line() const;

    const ScoreRows& list_;
    int row_;
};

/* The 15 lines of a list window, as one list. */
class ScoreRows final : public QAccessibleInterface {
public:
    explicit ScoreRows(ScoreListWindow* window) : window_(window) {}

    ~ScoreRows() override
    {
        // The rows refer back to this list, so they go with it. An id of 0 marks a row that was
        // not asked for and has nothing to delete.
        for (const QAccessible::Id id : rows_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    ScoreListWindow* listWindow() const { return window_; }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The rows' rectangles are in screen coordinates, as x and y are here. Going through
        // `child()` creates rows that do not exist yet.
        for (int i = 0; i < TableSize; ++i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= TableSize)
            return nullptr;
        // A reference into the array, so that the id stored below is found at the next call and a
        // row keeps one interface for the life of the list. `rows_` is mutable because this fill
        // happens in a const method.
        QAccessible::Id& id = rows_[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new ScoreRow(*this, index));
        return QAccessible::accessibleInterface(id);
    }
    int childCount() const override { return TableSize; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares with rows already made and creates none: a row that was not asked for cannot be
        // the one passed in.
        for (int i = 0; i < TableSize; ++i) {
            const QAccessible::Id id = rows_[static_cast<std::size_t>(i)];
            if (id != 0 && QAccessible::accessibleInterface(id) == child)
                return i;
        }
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && window_ ? window_->windowTitle() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // Starts as a null rectangle, which adds nothing to a union, so the result is the box
        // around the 15 rows.
        QRect all;
        for (int i = 0; i < TableSize; ++i)
            all |= child(i)->rect();
        return all;
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        // A destroyed window counts as invisible, so this can be called after the window has gone.
        // `ScoreRow::state` builds on the result.
        state.invisible = !window_ || !window_->isVisible();
        return state;
    }

private:
    // Becomes null by itself when the window is destroyed; the validity checks of the list and its
    // rows rest on this.
    QPointer<ScoreListWindow> window_;
    mutable std::array<QAccessible::Id, TableSize> rows_{}; /* 0 until a row is first asked for */
};

/* The list window: a dialog holding the list of its lines, then its close button. */
class ScoreWindowAccess final : public QAccessibleWidget {
public:
    explicit ScoreWindowAccess(ScoreListWindow* window)
        : QAccessibleWidget(window, QAccessible::Dialog),
          rows_(QAccessible::registerAccessibleInterface(new ScoreRows(window)))
    {
    }

    // Deleting the list deletes its rows in turn, through `~ScoreRows`.
    ~ScoreWindowAccess() override { QAccessible::deleteAccessibleInterface(rows_); }

    // The list is no widget, so the base class does not count it. It takes index 0 and the widget
    // children move up by one: the base class's child 0 is child 1 here.
    int childCount() const override { return 1 + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::accessibleInterface(rows_) : QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == QAccessible::accessibleInterface(rows_))
            return 0;
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        // A -1 from the base class must pass unshifted; adding 1 would turn "not found" into 0,
        // the index of the list.
        return widgetIndex < 0 ? -1 : 1 + widgetIndex;
    }

private:
    QAccessible::Id rows_;
};

bool ScoreRow::isValid() const
{
    return list_.isValid();
}

QWindow* ScoreRow::window() const
{
    return list_.window();
}

QAccessibleInterface* ScoreRow::parent() const
{
    return const_cast<ScoreRows*>(&list_);
}

const ListLine& ScoreRow::line() const
{
    // `row_` lies within 0 to 14, because `ScoreRows::child` refuses other indexes before it makes
    // a row.
    return list_.listWindow()->lines()[static_cast<std::size_t>(row_)];
}

QString ScoreRow::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return spokenLine(QString::fromStdString(line().text));
    case QAccessible::Description:
        return line().colour == Highlight ? QCoreApplication::translate("ScoreListAccess", "highlighted") : QString();
    default:
        return {};
    }
}

QRect ScoreRow::rect() const
{
    if (!isValid())
        return {};
    const ScoreListWindow* window = list_.listWindow();
    const QFontMetrics metrics(window->textFont());
    // Measured from the text as drawn, dots included, not as spoken, and in the font the picture
    // was painted with. The third row, for example, starts at y = 20 + 12 * 2 = 44 in the client
    // area; only the corner is then mapped to the screen, the size stays.
    const QRect drawn(line().x, line().y, metrics.horizontalAdvance(QString::fromStdString(line().text)),
                      metrics.height());
    return {window->mapToGlobal(drawn.topLeft()), drawn.size()};
}

QAccessible::State ScoreRow::state() const
{
    QAccessible::State state = list_.state();
    state.selectable = true;
    // `list_.state()` copes with a destroyed window but `line()` does not, so the validity test
    // has to come first.
    state.selected = isValid() && line().colour == Highlight;
    return state;
}

QAccessibleInterface* scoreListFactory(const QString&, QObject* object)
{
    // Qt offers objects of other classes here too; a null result leaves those to other factories.
    auto* window = qobject_cast<ScoreListWindow*>(object);
    return window == nullptr ? nullptr : new ScoreWindowAccess(window);
}

}  // namespace

void installScoreListAccess()
{
    // Runs for each list window built; Qt keeps a factory that is already installed just once.
    QAccessible::installFactory(scoreListFactory);
}

QString spokenLine(const QString& line)
{
    // Matches two or more dots only where a whole number, perhaps negative, follows up to the end
    // of the line. The lookahead leaves the sign and digits in place: " 2. Bob.......-20" becomes
    // " 2. Bob, -20". The dot after the rank and dots inside a name, as in "A..B", do not match.
    static const QRegularExpression padding(QStringLiteral("\\.{2,}(?=-?\\d+$)"));
    QString spoken = line;
    spoken.replace(padding, QStringLiteral(", "));
    return spoken;
}

}  // namespace prismvale::scores::qt
