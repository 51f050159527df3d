// The resize steps applied to the real game windows, from their outer size with frame and menu bar.
#pragma once

#include "app/window_layout.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class QWidget;

namespace prismvale::qt {

/* Runs `step` with the window's outer size in twips once it is shown and after every change of
   size or window state (minimise, maximise, restore). The frame the window manager adds is often
   known only after the window is mapped; the step runs again when it arrives. */
class ResizeHook final : public QObject {
public:
    ResizeHook(QWidget& window, std::function<void(double W, double H)> step);

    /* Runs the step now with the current outer size. */
    void runStep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void(double, double)> step_;
    QSize lastOuter_;
    bool shown_ = false;
};

/* Form1: moves Picture1, Line3, Label2 and Label1 of the window by its resize step. */
void attachRideLayout(QWidget& window);

/* Frmblocks: moves Picture1, Label3, Label2, Image4, Label4 and Frame3 by its resize step. */
void attachBlocksLayout(QWidget& window);

/* The design places of the Blocks controls as they stand now, read back from the window. */
BlocksLayout currentBlocksLayout(const QWidget& window);

/* Sets the Blocks controls to the places of `layout`. */
void applyBlocksLayout(QWidget& window, const BlocksLayout& layout);

}  // namespace prismvale::qt
