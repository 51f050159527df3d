// The About box Form2: the product name in nine coloured letters, the version and a short note.
#include "app/qt/about_box.h"

#include "app/navigation.h"
#include "app/qt/key_button.h"
#include "platform/qt/qt_platform.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace prismvale::qt {

namespace {

QFont designFont(double points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

/* The About box's English texts are navigation.h's; these marks hand them to the translations. */
[[maybe_unused]] constexpr const char* AboutTexts[] = {
    QT_TRANSLATE_NOOP("Form2", "About Prismvale 1.2"),
    QT_TRANSLATE_NOOP("Form2", "OK"),
    QT_TRANSLATE_NOOP("Form2", "\nAlthough this software is tested throughly there still might be some bugs\n\n"
                               "caused by using this software."),
};

/* One of the texts above in the player's language. */
QString aboutText(std::string_view english)
{
    return QCoreApplication::translate("Form2", std::string(english).c_str());
}

void setTextColour(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(aboutText(AboutCaption));
    setWindowIcon(QIcon(QStringLiteral(":/window/program_icon.png")));
    setSizeGripEnabled(false);
    resize(px(3480), px(3570));

    // One letter a label; each stands right after the one before, so the row reads as one word.
    struct Letter {
        const char* text;
        std::optional<QColor> colour; /* none: the default text colour */
    };
    const std::array<Letter, 9> letters = {{{"P", std::nullopt},
                                           {"r", QColor(0, 255, 255)},
                                           {"i", QColor(255, 255, 255)},
                                           {"s", QColor(255, 0, 255)},
                                           {"m", QColor(255, 255, 0)},
                                           {"v", std::nullopt},
                                           {"a", QColor(0, 255, 0)},
                                           {"l", QColor(255, 0, 0)},
                                           {"e", QColor(0, 0, 255)}}};
    const QFont letterFont = designFont(18);
    const QFontMetrics metrics(letterFont);
    int left = px(240);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QString text = QString::fromLatin1(letters[i].text);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->setFont(letterFont);
        const int advance = metrics.horizontalAdvance(text);
        // The design width, or the letter's own where it is wider, so no letter is cut.
        label->setGeometry(left, px(120), std::max(px(255), advance), px(615));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (letters[i].colour)
            setTextColour(label, *letters[i].colour);
        left += advance;
    }

    auto* label3 = new QLabel(QString::fromLatin1(AboutVersion.data(), static_cast<int>(AboutVersion.size())), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setFont(letterFont);
    label3->setGeometry(px(2520), px(120), px(1215), px(495));
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label3, QColor(192, 0, 0));

    auto* text1 = new QPlainTextEdit(this);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setGeometry(px(120), px(1080), px(3135), px(1335));
    text1->setFont(designFont(8.25));
    text1->setReadOnly(true);
    text1->setAccessibleName(QCoreApplication::translate("Form2", "About Prismvale"));
    // The scroll bar comes only when the text is longer than the box.
    text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text1->setFocusPolicy(Qt::ClickFocus);
    QPalette textPalette = text1->palette();
    // The classic inactive-border grey.
    textPalette.setColor(QPalette::Base, QColor(212, 208, 200));
    text1->setPalette(textPalette);

    auto* command1 = new PushButton(aboutText("OK"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(px(240), px(2640), px(2895), px(375));
    command1->setFont(designFont(9.75));
    command1->setDefault(true);
    connect(command1, &QAbstractButton::clicked, this, &QDialog::accept);
    command1->setFocus();

    Form_Load();
}

void AboutBox::Form_Load()
{
    // Stored with CR LF between the lines; the text box takes plain line breaks.
    QString english = QString::fromLatin1(AboutText.data(), static_cast<int>(AboutText.size()));
    english.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString text = aboutText(english.toStdString());
    findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(text);
}

void showAboutBox(QWidget* over)
{
    AboutBox box(over ? over->window() : nullptr);
    box.setWindowModality(Qt::ApplicationModal);
    // The client area opens at its fixed place on the screen.
    box.setGeometry(px(3375), px(1215), px(3480), px(3570));
    box.exec();
}

}  // namespace prismvale::qt
