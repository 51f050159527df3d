// Counts the paints of a widget: the window tests and benchmarks see what reached the screen.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace prismvale::testing {

class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

}  // namespace prismvale::testing
