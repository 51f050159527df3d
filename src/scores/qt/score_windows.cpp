// The high-score list windows Scoreform and ScFrmb: the lines drawn once into a kept picture, shown modally.
#include "scores/qt/score_windows.h"

#include "platform/qt/qt_platform.h"
#include "scores/qt/score_list_accessible.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QPushButton>

namespace prismvale::scores::qt {

using prismvale::qt::px;
using prismvale::qt::toQColor;

namespace {

/* MS Sans Serif at the design size. Pixel sizes keep the text on the window's pixel grid, where
   the lines are placed. */
QFont designFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A point is 1/72 inch: 9.75 * 96 / 72 = 13, and in the same way 8.25 * 96 / 72 = 11.
constexpr int Pixels975 = 13; /* 9.75 points at 96 dots per inch */
constexpr int Pixels825 = 11; /* 8.25 points */

}  // namespace

ScoreListWindow::ScoreListWindow(const QString& name, const QString& caption, QSize client, const QFont& textFont,
                                 const ListLines& lines)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      lines_(lines),
      textFont_(textFont)
{
    // Comes first, so that the factory is in place before a screen reader can ask about this
    // window.
    installScoreListAccess();
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(prismvale::qt::programIcon());
    setFixedSize(client);
    // Qt then does not clear the background before a repaint, so `paintEvent` has to cover the
    // whole area it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);

    const qreal ratio = devicePixelRatioF();
    // The picture has the screen's real pixels while the painter keeps client coordinates: at a
    // ratio of 1.5, a client width of 200 gives 300 image pixels, still addressed as 0 to 199.
    canvas_ = QImage(client * ratio, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(ratio);
    // A new `QImage` holds undefined pixels, and the lines cover just part of it.
    canvas_.fill(palette().color(QPalette::Window));
    QPainter painter(&canvas_);
    painter.setFont(textFont);
    for (const ListLine& line : lines_) {
        painter.setPen(toQColor(line.colour));
        // The text's top-left corner lands on the line's (x, y), which `ScoreRow::rect` relies on.
        painter.drawText(QRect(line.x, line.y, client.width() - line.x, client.height() - line.y),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(line.text));
    }

    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
}

void ScoreListWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The target is in window coordinates, the source in image pixels: at a ratio of 2, a 30 by 40
    // area at (10, 20) is read from (20, 40) at 60 by 80.
    painter.drawImage(event->rect(), canvas_, QRectF(event->rect().topLeft() * canvas_.devicePixelRatio(),
                                                     event->rect().size() * canvas_.devicePixelRatio()));
}

void ScoreListWindow::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        // Set before the call, because `closing()` may show a question and a second close event
        // could arrive meanwhile; it must not ask again.
        closed_ = true;
        closing();
    }
    event->accept();
    // Ends the event loop in `showModally`, so it comes after `closing()` has returned.
    emit closed();
}

Scoreform::Scoreform(const ListLines& lines, std::function<void()> closing)
    : ScoreListWindow(QStringLiteral("Scoreform"), QCoreApplication::translate("Scoreform", "Highscore Vuz Ezer"),
                      QSize(px(3510), px(3975)),
                      designFont(Pixels975, true), lines),
      whileClosing_(std::move(closing))
{
    command1_->setText(QCoreApplication::translate("Scoreform", " Close"));
    command1_->setFont(designFont(Pixels825, false));
    command1_->setGeometry(px(308), px(3360), px(2895), px(495));
    // The button takes the same path as the frame, through `closeEvent`, so both run `closing()`.
    connect(command1_, &QPushButton::clicked, this, &QWidget::close);
}

void Scoreform::closing()
{
    // The question comes while the list is still on the screen.
    if (whileClosing_)
        whileClosing_();
}

ScFrmb::ScFrmb(const ListLines& lines)
    : ScoreListWindow(QStringLiteral("ScFrmb"), QCoreApplication::translate("ScFrmb", "Highscore Blocks"),
                      QSize(px(3450), px(4425)),
                      designFont(Pixels825, false), lines)
{
    command1_->setText(QCoreApplication::translate("ScFrmb", "CLOSE"));
    command1_->setFont(designFont(Pixels825, true));
    command1_->setGeometry(px(120), px(3840), px(2895), px(495));
    connect(command1_, &QPushButton::clicked, this, [this] {
        // Set before `close()`, which handles the close event before it returns. Closing by the
        // frame leaves it false.
        closedByButton_ = true;
        close();
    });
}

void QtScoreLists::showModally(ScoreListWindow& window)
{
    if (gameWindow_)
        window.move(gameWindow_->pos() + QPoint(px(100), px(100)));
    window.setWindowModality(Qt::ApplicationModal);
    // The window is a local variable of the caller, so Qt must not delete it on closing.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QEventLoop loop;
    // Connected before the window is shown, so that no close is missed and `exec()` is sure to
    // end.
    QObject::connect(&window, &ScoreListWindow::closed, &loop, &QEventLoop::quit);
    window.show();
    window.closeButton()->setFocus();
    loop.exec();
}

void QtScoreLists::showScoreform(const ListLines& lines, const std::function<void()>& closing)
{
    // `closing` runs inside the window's close event, so what it starts has to return before the
    // window is destroyed.
    Scoreform window(lines, closing);
    showModally(window);
}

void QtScoreLists::showScFrmb(const ListLines& lines, const std::function<void()>& closedByButton)
{
    // Lives outside the block, to carry the answer past the window's destruction.
    bool byButton = false;
    {
        ScFrmb window(lines);
        showModally(window);
        byButton = window.closedByButton();
    }
    // The question comes after the list is gone.
    if (byButton && closedByButton)
        closedByButton();
}

}  // namespace prismvale::scores::qt
