// The start-up launcher Form3: a small borderless window with the two games, "Exit" and "About".
#include "app/qt/launcher.h"

#include "app/qt/key_button.h"
#include "platform/qt/qt_platform.h"
#include "app/window_layout.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace prismvale::qt {

namespace {

/* Shape1: the black outline, 2 pixels wide, that frames the window. */
class Outline final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Filled strips keep both pixels inside the widget, where a wide pen on the edge would be
        // half cut off. At a width of 300 the right strip covers columns 298 and 299.
        painter.fillRect(0, 0, width(), 2, Qt::black);
        painter.fillRect(0, height() - 2, width(), 2, Qt::black);
        painter.fillRect(0, 0, 2, height(), Qt::black);
        painter.fillRect(width() - 2, 0, 2, height(), Qt::black);
    }
};

QFont buttonFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    return font;
}

// Starts from the widget's present palette, so its text colours stay. Both roles are set because
// buttons are filled from Button and plain backgrounds from Window.
void setBackColour(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QRect pixels(double left, double top, double width, double height)
{
    return {px(left), px(top), px(width), px(height)};
}

/* A screen reader meets the launcher as a window, though it has no frame. */
QAccessibleInterface* launcherFactory(const QString&, QObject* object)
{
    // The factory is asked about objects of the whole program, so it returns null for everything
    // but a Launcher and Qt goes on to its other factories.
    auto* launcher = qobject_cast<Launcher*>(object);
    return launcher == nullptr ? nullptr : new QAccessibleWidget(launcher, QAccessible::Window);
}

}  // namespace

Launcher::Launcher(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    // Must come before anything asks for this window's accessible interface, since Qt keeps the
    // first one it makes for an object.
    QAccessible::installFactory(launcherFactory);
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Prismvale"));
    setWindowIcon(QIcon(QStringLiteral(":/window/program_icon.png")));
    setFixedSize(px(LauncherWidth), px(LauncherHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 224, 192));
    setPalette(palette);

    // Drawn first, so the buttons stand over it.
    auto* shape1 = new Outline(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    // The size is written out here, apart from LauncherWidth and LauncherHeight, so a change to
    // those must be made here too or the outline leaves the window's edge.
    shape1->setGeometry(pixels(0, 0, 5295, 4005));
    shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Animatedgif(0)"));
    picture->setAccessibleName(QStringLiteral("Prismvale"));
    // In twips the picture spans 1440 to 3690 across, between "Exit", which ends at 120 + 1095 =
    // 1215, and "About", which starts at 3960. Its bottom at 2265 clears the game buttons at 2640.
    picture->setGeometry(pixels(1440, 360, 2250, 1905));
    picture->setPixmap(prismvale::qt::windowPicture(QStringLiteral(":/window/launcher.png")));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    struct Game {
        const char* caption;
        const char* picture;
        double left;
        QColor back;
    };
    // The order is part of the interface: an entry's index becomes the button's object name, its
    // slot in command1_ and the number gameChosen sends.
    const Game games[2] = {{QT_TRANSLATE_NOOP("Form3", "Vuz Ezer"), ":/window/launcher_ride.png", 848, QColor(255, 192, 128)},
                           {QT_TRANSLATE_NOOP("Form3", "Blocks"), ":/window/launcher_blocks.png", 2640, QColor(192, 192, 255)}};
    for (int i = 0; i < 2; ++i) {
        auto* button = new PictureButton(this);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        button->setText(QCoreApplication::translate("Form3", games[i].caption));
        button->setIcon(QIcon(QString::fromLatin1(games[i].picture)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setGeometry(pixels(games[i].left, 2640, 1815, 1215));
        button->setFont(buttonFont());
        // Tool buttons by default take focus from Tab alone; this lets a click give it as well.
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoRaise(false);
        setBackColour(button, games[i].back);
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(button, &QAbstractButton::clicked, this, [this, i] { emit gameChosen(i); });
        command1_[static_cast<std::size_t>(i)] = button;
    }

    auto* command2 = new PushButton(QCoreApplication::translate("Form3", "Exit"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setGeometry(pixels(120, 360, 1095, 495));
    command2->setFont(buttonFont());
    setBackColour(command2, QColor(255, 255, 192));
    // The signal is only passed on. The launcher neither hides nor closes itself on a click; that
    // is left to whoever is connected.
    connect(command2, &QAbstractButton::clicked, this, &Launcher::exitChosen);

    auto* command3 = new PushButton(QCoreApplication::translate("Form3", "About"), this);
    command3->setObjectName(QStringLiteral("Command3"));
    command3->setGeometry(pixels(3960, 360, 1095, 495));
    command3->setFont(buttonFont());
    setBackColour(command3, QColor(255, 128, 128));
    connect(command3, &QAbstractButton::clicked, this, &Launcher::aboutChosen);

    // Each call puts its second widget right after its first, so the calls must run in this order
    // to chain the games, "Exit" and "About".
    setTabOrder(command1_[0], command1_[1]);
    setTabOrder(command1_[1], command2);
    setTabOrder(command2, command3);
}

void Launcher::placeOnScreen()
{
    // Falls back to the primary screen; with no screen at all the window stays where it is.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The size must be final before this is called, as the position is worked out from it.
    const QSize outer = frameGeometry().size();
    const Point at = launcherPosition(area.width() * TwipsPerPixel, area.height() * TwipsPerPixel,
                                      outer.width() * TwipsPerPixel, outer.height() * TwipsPerPixel);
    // launcherPosition knows only sizes, so the screen's own origin is added here. On a second
    // screen that starts at x = 1920, a result of 300 pixels becomes 2220.
    move(area.left() + toPixels(at.x), area.top() + toPixels(at.y));
}

void Launcher::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show moves the focus to the first game; later shows leave it on the button
    // the player last used.
    if (!focusGiven_) {
        focusGiven_ = true;
        command1_[0]->setFocus(Qt::OtherFocusReason);
        activateWindow();
    }
}

// A close() called from code passes through here just as a request from the window manager does,
// so closed() follows both. It is sent while the close is still being handled, so a directly
// connected slot must not delete the launcher on the spot; deleteLater() is the way to do that.
void Launcher::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

}  // namespace prismvale::qt
