// A part of a window that assistive technology reads, with no widget and no children of its own
// (a cell of a board, a line of a list): what all such parts answer alike.
#pragma once

#include <QAccessibleInterface>

namespace prismvale::qt {

class LeafAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
};

}  // namespace prismvale::qt
