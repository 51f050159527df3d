// The resize steps applied to the real game windows, from their outer size with frame and menu bar.
#include "app/qt/game_layout.h"

#include <QEvent>
#include <QWidget>

namespace prismvale::qt {

namespace {

// Searches the window's whole tree of children by object name, so a renamed control is not found
// and the result is null. boxOf and moveTo both accept that null.
QWidget* control(const QWidget& window, const char* name)
{
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

double twips(int pixels)
{
    return pixels * TwipsPerPixel;
}

/* A control's place in twips, from its widget. */
Box boxOf(const QWidget* widget, Box fallback)
{
    // A control that is absent keeps its design place, so the resize step still gets a full set of
    // boxes to work with.
    if (!widget)
        return fallback;
    const QRect g = widget->geometry();
    return {twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height())};
}

// Applies the position only; the width and height in the box are ignored and the widget keeps its
// own size.
void moveTo(QWidget* widget, const Box& box)
{
    if (widget)
        widget->move(toPixels(box.left), toPixels(box.top));
}

}  // namespace

// The window becomes the hook's parent and deletes it, which is why the attach functions can drop
// the pointer they get from new.
ResizeHook::ResizeHook(QWidget& window, std::function<void(double, double)> step)
    : QObject(&window), window_(window), step_(std::move(step))
{
    window.installEventFilter(this);
}

void ResizeHook::runStep()
{
    const QSize outer = window_.frameGeometry().size();
    // Remembered so that eventFilter can tell a Move that changed the frame from one that only
    // shifted the window.
    lastOuter_ = outer;
    step_(twips(outer.width()), twips(outer.height()));
}

bool ResizeHook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
    // Until the first Show, resizes are ignored because shown_ is false; it is never cleared
    // afterwards.
    case QEvent::Show:
        shown_ = true;
        runStep();
        break;
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        if (shown_)
            runStep();
        break;
    case QEvent::Move:
        // The window manager's frame arrived or changed: a new outer size.
        if (shown_ && window_.frameGeometry().size() != lastOuter_)
            runStep();
        break;
    default:
        break;
    }
    // The hook only listens: false lets the window handle the event itself.
    return false;
}

void attachRideLayout(QWidget& window)
{
    // One layout lives as long as the hook, so each step starts from the result of the one before.
    // The lambda holds it through a shared pointer, because its own copies are const.
    auto layout = std::make_shared<RideLayout>();
    QPointer<QWidget> picture1 = control(window, "Picture1");
    QPointer<QWidget> line3 = control(window, "Line3");
    QPointer<QWidget> label2 = control(window, "Label2");
    QPointer<QWidget> label1 = control(window, "Label1");
    new ResizeHook(window, [=](double W, double H) {
        resizeForm1(*layout, W, H);
        moveTo(picture1, layout->Picture1);
        // Unlike the other controls, the line also changes length. With x1 at 3000 and x2 at 2400
        // the difference is -600, so the width becomes 0 instead of negative.
        if (line3)
            line3->setGeometry(toPixels(layout->Line3.x1), toPixels(layout->Line3.y1),
                               std::max(0, toPixels(layout->Line3.x2 - layout->Line3.x1)), line3->height());
        moveTo(label2, layout->Label2);
        moveTo(label1, layout->Label1);
    });
}

BlocksLayout currentBlocksLayout(const QWidget& window)
{
    const BlocksLayout design;
    BlocksLayout layout;
    layout.Picture1 = boxOf(control(window, "Picture1"), design.Picture1);
    layout.Label3 = boxOf(control(window, "Label3"), design.Label3);
    layout.Label2 = boxOf(control(window, "Label2"), design.Label2);
    layout.Image4 = boxOf(control(window, "Image4"), design.Image4);
    layout.Label4 = boxOf(control(window, "Label4"), design.Label4);
    layout.Frame3 = boxOf(control(window, "Frame3"), design.Frame3);
    return layout;
}

void applyBlocksLayout(QWidget& window, const BlocksLayout& layout)
{
    moveTo(control(window, "Picture1"), layout.Picture1);
    moveTo(control(window, "Label3"), layout.Label3);
    moveTo(control(window, "Label2"), layout.Label2);
    moveTo(control(window, "Image4"), layout.Image4);
    moveTo(control(window, "Label4"), layout.Label4);
    moveTo(control(window, "Frame3"), layout.Frame3);
}

void attachBlocksLayout(QWidget& window)
{
    QPointer<QWidget> target = &window;
    // Nothing is kept between runs here: the controls are looked up and read again for each step.
    new ResizeHook(window, [target](double W, double H) {
        if (!target)
            return;
        // The sizes come from the controls; the places are all set by the step.
        BlocksLayout layout = currentBlocksLayout(*target);
        resizeFrmblocks(layout, W, H);
        applyBlocksLayout(*target, layout);
    });
}

}  // namespace prismvale::qt
