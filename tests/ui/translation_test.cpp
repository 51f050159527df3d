// Every window in the players' languages, offscreen: German captions everywhere, access keys unique
// within each menu, captions that fit their controls, and the rules' boxes and help pages translated.
#include "app/qt/about_box.h"
#include "app/qt/launcher.h"
#include "app/qt/program_shell.h"
#include "game/ride/qt/options_dialog.h"
#include "game/ride/qt/ride_window.h"
#include "platform/qt/translation.h"
#include "scores/qt/score_windows.h"
#include "scores/score_entry.h"
#include "ui_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace prismvale;

namespace {

const QStringList Languages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

/* One text a player sees: where it is (the design names down to it, and what it is), the text, and
   the control it stands on (null for a menu entry or a window title). */
struct Caption {
    QString where;
    QString text;
    QWidget* control = nullptr;
};

/* The design names from the window down to `object`. */
QString pathOf(const QObject* object)
{
    QStringList names;
    for (; object != nullptr; object = object->parent())
        names.prepend(object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                     : object->objectName());
    return names.join(QLatin1Char('/'));
}

/* Every caption of `window` and its controls and menus. */
std::vector<Caption> captionsOf(QWidget* window)
{
    std::vector<Caption> captions;
    std::map<QString, int> seen;
    auto add = [&](QString where, const QString& text, QWidget* control) {
        if (text.isEmpty())
            return;
        // Two controls of the same path (unnamed ones) are told apart by their order.
        if (const int n = seen[where]++; n > 0)
            where += QStringLiteral("#%1").arg(n);
        captions.push_back({where, text, control});
    };
    add(pathOf(window) + QStringLiteral(":title"), window->windowTitle(), nullptr);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString where = pathOf(widget);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(where + QStringLiteral(":text"), button->text(), widget);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            add(where + QStringLiteral(":text"), label->text(), widget);
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            add(where + QStringLiteral(":title"), frame->title(), widget);
        add(where + QStringLiteral(":tip"), widget->toolTip(), nullptr);
    }
    for (QAction* action : window->findChildren<QAction*>())
        if (!action->isSeparator())
            add(pathOf(action) + QStringLiteral(":menu"), action->text(), nullptr);
    return captions;
}

/* Texts German writes as English does: the names of the game and its mode, words both languages
   share, and marks. */
bool staysAsItIs(const QString& text)
{
    static const QStringList names = {QStringLiteral("Vuz Ezer"), QStringLiteral("Prismvale"), QStringLiteral("OK"),
                                      QStringLiteral("..."),      QStringLiteral("Hand"),      QStringLiteral("Block")};
    int letters = 0;
    for (QChar c : text)
        letters += c.isLetter() ? 1 : 0;
    return letters < 2 || names.contains(text.trimmed());
}

/* The access key of a caption ("&" before it), lower case; a null character when it has none. */
QChar accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&'))
                return caption[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

/* Width a control needs for its caption: the text, and for a switch its indicator, for a button
   its frame. */
int neededWidth(QWidget* control, const QString& text)
{
    const QFontMetrics metrics(control->font());
    QString shown = text;
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int width = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    QStyle* style = control->style();
    if (qobject_cast<QRadioButton*>(control))
        return width + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control)
               + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
    if (qobject_cast<QCheckBox*>(control))
        return width + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
               + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
    if (qobject_cast<QAbstractButton*>(control))
        return width + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control) / 2 + 4;
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return QFontMetrics(frame->font()).horizontalAdvance(shown) + 16;
    return width;
}

/* Boxes as the rules ask them: each one noted; Yes/No answered with Yes (No would end the program). */
class NotedDialogs final : public Dialogs {
public:
    bool askYesNo(const std::string& text, const std::string& title) override
    {
        noted.push_back({text, title});
        return true;
    }
    void message(const std::string& text, const std::string& title) override { noted.push_back({text, title}); }
    std::string inputBox(const std::string& prompt, const std::string& title) override
    {
        noted.push_back({prompt, title});
        return "ab";
    }
    Rgb pickColour(Rgb current) override { return current; }
    std::vector<std::pair<std::string, std::string>> noted; /* text, title */
};

/* The high-score files, each failing in the way asked, or kept in memory. */
class ScoreFiles final : public ProgramFiles {
public:
    std::string dataFolder() const override { return "/opt/prismvale"; }
    std::string scoreFolder() const override { return "/home/player/.local/share/prismvale"; }
    FileResult readBinary(std::string_view, const BytesWanted&, std::vector<std::uint8_t>& bytes) override
    {
        if (outOfMemory)
            throw std::bad_alloc();
        if (readFailure != FileFailure::None && readFailure != FileFailure::CannotWrite)
            return {readFailure, reason};
        bytes = stored;
        return {readFailure, readFailure == FileFailure::None ? std::string() : reason};
    }
    FileResult writeBinary(std::string_view, std::span<const std::uint8_t> bytes) override
    {
        if (writeFails)
            return {FileFailure::CannotWrite, reason};
        stored.assign(bytes.begin(), bytes.end());
        return {};
    }
    FileFailure readFailure = FileFailure::None;
    bool writeFails = false;
    bool outOfMemory = false;
    std::string reason;
    std::vector<std::uint8_t> stored;
};

/* Lists that close at once, as a player closing them would. */
class ClosedLists final : public scores::ScoreLists {
public:
    void showScoreform(const scores::ListLines&, const std::function<void()>& closing) override { closing(); }
    void showScFrmb(const scores::ListLines&, const std::function<void()>& closedByButton) override
    {
        closedByButton();
    }
};

}  // namespace

class TranslationTest final : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<qt::QtPlatform> platform_ = testing::makePlatform();
    GameSettings settings_;

    /* The game in `language` ("" for English), as the program loads it at start. */
    QString speak(const QString& language)
    {
        return qt::installTranslations(*qApp, QStringLiteral(PRISMVALE_DATA_DIR),
                                       language.isEmpty() ? QStringList() : QStringList{language});
    }

    /* Hands every window of the game, built in the current language, with its captions to `visit`
       while the window is open. */
    void forEachWindow(const std::function<void(QWidget&, const std::vector<Caption>&)>& visit)
    {
        auto take = [&](QWidget&& window) {
            window.adjustSize();
            visit(window, captionsOf(&window));
        };
        take(qt::Launcher());
        take(qt::AboutBox());
        const scores::ListLines lines = scores::listLines(scores::ScoreTable{}, 0);
        take(scores::qt::Scoreform(lines, [] {}));
        take(scores::qt::ScFrmb(lines));
        for (StartWindow game : {StartWindow::VuzEzer, StartWindow::Blocks}) {
            qt::ProgramShell shell(settings_, *platform_, [] {});
            shell.start(game);
            QMainWindow* window = shell.gameWindow();
            QVERIFY(window);
            visit(*window, captionsOf(window));
            if (auto* ride = qobject_cast<ride::qt::RideWindow*>(window))
                take(settings::qt::OptionsDialog(settings_, *ride));
        }
    }

private slots:
    void cleanup() { speak({}); }

    void eachWindowShowsGermanCaptions()
    {
        QCOMPARE(speak({}), QString());
        std::map<QString, QString> english;
        forEachWindow([&](QWidget&, const std::vector<Caption>& window) {
            for (const Caption& caption : window)
                english[caption.where] = caption.text;
        });
        QCOMPARE(speak(QStringLiteral("de")), QStringLiteral("de"));
        QStringList untranslated;
        forEachWindow([&](QWidget& shown, const std::vector<Caption>& window) {
            // Pictures of the German windows, for a look.
            shown.grab().save(testing::artifactPath(QStringLiteral("german_%1.png").arg(shown.objectName())));
            int compared = 0;
            for (const Caption& caption : window) {
                const auto found = english.find(caption.where);
                if (found == english.end())
                    untranslated.append(caption.where + QStringLiteral(" is not there in English"));
                else if (staysAsItIs(found->second))
                    continue;
                else if (caption.text == found->second)
                    untranslated.append(caption.where + QStringLiteral(" still says \"") + caption.text + QLatin1Char('"'));
                ++compared;
            }
            // Every window has words of its own to translate, its title or its controls.
            if (compared == 0)
                untranslated.append(window.front().where + QStringLiteral(": nothing in German"));
        });
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    void accessKeysAreUniqueWithinEachMenu()
    {
        for (const QString& language : QStringList{QString()} + Languages) {
            speak(language);
            for (StartWindow game : {StartWindow::VuzEzer, StartWindow::Blocks}) {
                qt::ProgramShell shell(settings_, *platform_, [] {});
                shell.start(game);
                QMainWindow* window = shell.gameWindow();
                QVERIFY(window);
                std::vector<QList<QAction*>> menus = {window->menuBar()->actions()};
                for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
                    menus.push_back(menu->actions());
                for (const QList<QAction*>& menu : menus) {
                    QStringList keys;
                    for (QAction* action : menu) {
                        const QChar key = accessKey(action->text());
                        if (key.isNull())
                            continue;
                        QVERIFY2(!keys.contains(key), qPrintable(language + QStringLiteral(": access key ") + key
                                                                 + QStringLiteral(" twice, in ") + action->text()));
                        keys.append(key);
                    }
                }
            }
        }
    }

    void everyCaptionFitsItsControl()
    {
        // A caption may be as wide as its control, or as the English one where that is wider (the
        // design's own "OFF" fills its switch to the last pixel).
        std::map<QString, int> englishWidths;
        speak({});
        forEachWindow([&](QWidget&, const std::vector<Caption>& window) {
            for (const Caption& caption : window)
                if (caption.control != nullptr)
                    englishWidths[caption.where] = neededWidth(caption.control, caption.text);
        });
        QStringList tooWide;
        for (const QString& language : Languages) {
            speak(language);
            forEachWindow([&](QWidget&, const std::vector<Caption>& window) {
                for (const Caption& caption : window) {
                    // Hidden controls too: the options panel of Blocks and "Winner" show up later.
                    if (caption.control == nullptr || caption.control->width() == 0)
                        continue;
                    // The About box's letters and its text box wrap or stand alone by design.
                    if (qobject_cast<QLabel*>(caption.control) && qobject_cast<QLabel*>(caption.control)->wordWrap())
                        continue;
                    const int needed = neededWidth(caption.control, caption.text);
                    if (needed > std::max(caption.control->width(), englishWidths[caption.where]))
                        tooWide.append(QStringLiteral("%1: \"%2\" needs %3 pixels, %4 has %5")
                                           .arg(language, caption.text)
                                           .arg(needed)
                                           .arg(caption.where)
                                           .arg(caption.control->width()));
                }
            });
        }
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1Char('\n'))));
    }

    void rulesBoxesSpeakTheLanguageWithTheirFileNames()
    {
        speak(QStringLiteral("fr"));
        QCOMPARE(qt::rulesText("Game Over"), QStringLiteral("Partie terminée"));
        // A file name goes in as it is, however it looks; the reason inside is translated too.
        const std::string path = "/home/p \"%1\"/highscore.dat";
        QCOMPARE(qt::rulesText("The high-score list \"" + path + "\" cannot be read:\nit is not an ordinary file."),
                 QString::fromUtf8("La liste des meilleurs scores «\u00a0") + QString::fromStdString(path)
                     + QString::fromUtf8("\u00a0» ne peut pas être lue\u00a0:\nce n'est pas un fichier ordinaire."));
        // A reason the game does not know (the system's own words) stays as it came.
        QCOMPARE(qt::rulesText("Your result cannot be saved in the high-score list \"/x\":\nDisk quota exceeded."),
                 QString::fromUtf8("Votre résultat ne peut pas être enregistré dans la liste des meilleurs scores "
                                   "«\u00a0/x\u00a0»\u00a0:\nDisk quota exceeded."));
        QCOMPARE(qt::rulesText("Something else"), QStringLiteral("Something else"));
        speak({});
        QCOMPARE(qt::rulesText("The high-score list \"/x\" cannot be read:\nit is not an ordinary file."),
                 QStringLiteral("The high-score list \"/x\" cannot be read:\nit is not an ordinary file."));
    }

    void everyBoxOfTheRulesIsTranslated()
    {
        // The rules' own English, as the end of a game asks and tells it with every kind of file
        // trouble: each text and title comes out in German, with the file's name in it.
        struct Case {
            const char* what;
            std::function<void(ScoreFiles&)> trouble;
        };
        const std::vector<Case> cases = {
            {"a result that ranks", [](ScoreFiles&) {}},
            {"a file that cannot be read", [](ScoreFiles& f) { f.readFailure = FileFailure::CannotRead; }},
            {"a file that cannot be made", [](ScoreFiles& f) { f.readFailure = FileFailure::CannotCreate; }},
            {"a read-only file", [](ScoreFiles& f) { f.readFailure = FileFailure::CannotWrite; }},
            {"a failed save", [](ScoreFiles& f) { f.writeFails = true; }},
            {"no memory", [](ScoreFiles& f) { f.outOfMemory = true; }},
        };
        speak(QStringLiteral("de"));
        for (const Case& c : cases) {
            for (bool blocks : {false, true}) {
                ScoreFiles files;
                files.reason = "it is not an ordinary file";
                c.trouble(files);
                NotedDialogs dialogs;
                ClosedLists lists;
                Services services{platform_->pictures, files,    *platform_->audio,  dialogs,
                                  platform_->random,   platform_->documents, platform_->process};
                if (blocks)
                    scores::AddToScoreFileB(120, services, lists, [] {}, [] {});
                else
                    scores::AddToScoreFile(120, services, lists, [] {});
                QVERIFY2(!dialogs.noted.empty(), c.what);
                for (const auto& [text, title] : dialogs.noted) {
                    const QString where = QString::fromLatin1(c.what) + QStringLiteral(": ") + QString::fromStdString(text);
                    QVERIFY2(qt::rulesText(text) != QString::fromStdString(text), qPrintable(where));
                    if (title != "Prismvale")
                        QVERIFY2(qt::rulesText(title) != QString::fromStdString(title), qPrintable(where));
                    if (text.find(files.scoreFolder()) != std::string::npos)
                        QVERIFY2(qt::rulesText(text).contains(QString::fromStdString(files.scoreFolder())), qPrintable(where));
                    QVERIFY2(!qt::rulesText(text).contains(QStringLiteral("ordinary file")), qPrintable(where));
                }
            }
        }
    }

    void languagesAreChosenLikeTheDesktopDoes()
    {
        // English, or the "C" locale, loads nothing and stops the search: English is the game's own.
        QCOMPARE(qt::wantedLanguages(QStringLiteral("en")), QStringList());
        QCOMPARE(qt::wantedLanguages(QStringLiteral("C")), QStringList());
        QVERIFY(qt::wantedLanguages(QStringLiteral("de_AT.UTF-8")).startsWith(QStringLiteral("de_AT")));
        QVERIFY(qt::wantedLanguages(QStringLiteral("de_AT")).contains(QStringLiteral("de")));
        QCOMPARE(speak(QStringLiteral("xx")), QString());
        QCOMPARE(qt::installTranslations(*qApp, QStringLiteral(PRISMVALE_DATA_DIR),
                                         qt::wantedLanguages(QStringLiteral("es_MX"))),
                 QStringLiteral("es"));
        // Qt's own buttons come in the language too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    }

    void helpPagesOpenInTheLanguage()
    {
        QTemporaryDir folder;
        for (const char* name : {"prismval.htm", "prismval.de.htm"}) {
            QFile page(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(page.open(QIODevice::WriteOnly));
        }
        const QString page = folder.filePath(QStringLiteral("prismval.htm"));
        QCOMPARE(qt::localizedDocument(page), page);
        speak(QStringLiteral("de"));
        QCOMPARE(qt::localizedDocument(page), folder.filePath(QStringLiteral("prismval.de.htm")));
        speak(QStringLiteral("fr"));
        // No French page in this folder: the English one.
        QCOMPARE(qt::localizedDocument(page), page);
        // The game's own pages are all there in every language.
        for (const QString& language : Languages) {
            speak(language);
            for (const char* name : {"/prismval.htm", "/prismvalb.htm"}) {
                const QString english = QStringLiteral(PRISMVALE_DATA_DIR) + QString::fromLatin1(name);
                QVERIFY2(qt::localizedDocument(english) != english, qPrintable(language + QString::fromLatin1(name)));
            }
        }
    }
};

PRISMVALE_UI_TEST_MAIN(TranslationTest)
#include "translation_test.moc"
