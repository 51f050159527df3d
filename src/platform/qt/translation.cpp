// The player's language: the game's translations and Qt's own, chosen at start, and the rules' English texts in it.
#include "platform/qt/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <vector>

namespace prismvale::qt {

namespace {

QString chosenLanguage;
std::vector<QTranslator*> installed; /* ours and Qt's, for the language chosen */

/* Every text the rules hand to a box, in English as they write it. "%1" and "%2" stand for what
   the rules put in: a file name, or a reason, which is looked up here in turn. */
constexpr const char* RulesContext = "Rules";
constexpr const char* RulesTexts[] = {
    // The end of a game.
    QT_TRANSLATE_NOOP("Rules", "Game Over"),
    QT_TRANSLATE_NOOP("Rules", "Do you want to play again?"),
    QT_TRANSLATE_NOOP("Rules", "Game Over, Would you like to play again?"),
    QT_TRANSLATE_NOOP("Rules", "New High Score"),
    QT_TRANSLATE_NOOP("Rules", "Please enter your name for the high-score board."),
    QT_TRANSLATE_NOOP("Rules", "Please enter your name for the High-Score board."),
    // A high-score file that fails; %1 is its full path, %2 the reason.
    QT_TRANSLATE_NOOP("Rules", "The high-score list \"%1\" cannot be created:\n%2."),
    QT_TRANSLATE_NOOP("Rules", "The high-score list \"%1\" cannot be written:\n%2."),
    QT_TRANSLATE_NOOP("Rules", "The high-score list \"%1\" cannot be read:\n%2."),
    QT_TRANSLATE_NOOP("Rules", "Your result cannot be saved in the high-score list \"%1\":\n%2."),
    QT_TRANSLATE_NOOP("Rules", "The high-score list could not be updated:\n%1."),
    QT_TRANSLATE_NOOP("Rules", "there is not enough memory"),
    // Reasons the program's files give; the system's own (errno) texts come in its language.
    QT_TRANSLATE_NOOP("Rules", "it is not an ordinary file"),
    QT_TRANSLATE_NOOP("Rules", "another copy of the game is saving a result in it"),
    QT_TRANSLATE_NOOP("Rules", "there is no folder for it: neither XDG_DATA_HOME nor HOME names one"),
    QT_TRANSLATE_NOOP("Rules", "\"%1\" is not a folder"),
    QT_TRANSLATE_NOOP("Rules", "the folder \"%1\" cannot be made: %2"),
    // The points a click on a group would score, beside the score of Vuz Ezer.
    QT_TRANSLATE_NOOP("Rules", "+%1 · clears the board +5000"),
    // Errors that end the program.
    QT_TRANSLATE_NOOP("Rules", "The picture file \"%1\" cannot be loaded.\nPrismvale has to end."),
    QT_TRANSLATE_NOOP("Rules", "Unexpected error: %1"),
};

/* A text of the rules with its pattern: the English with each "%n" open to anything. */
struct Known {
    const char* english;
    QRegularExpression pattern; /* empty for a text without "%n" */
};

const std::vector<Known>& knownTexts()
{
    static const std::vector<Known> known = [] {
        std::vector<Known> list;
        static const QRegularExpression marker(QStringLiteral("%[1-9]"));
        for (const char* english : RulesTexts) {
            const QString text = QString::fromUtf8(english);
            if (!text.contains(marker)) {
                list.push_back({english, {}});
                continue;
            }
            QString pattern = QStringLiteral("\\A");
            qsizetype from = 0;
            for (auto it = marker.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from)) + QStringLiteral("(.*)");
                from = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(text.mid(from)) + QStringLiteral("\\z");
            list.push_back({english, QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)});
        }
        return list;
    }();
    return known;
}

/* "de-DE" as a file-name code, "de_DE". */
QString fileCode(QString name)
{
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool isEnglish(const QString& code)
{
    return code == QLatin1String("C") || code == QLatin1String("POSIX") || code == QLatin1String("en")
           || code.startsWith(QLatin1String("en_"));
}

}  // namespace

QStringList wantedLanguages(const QString& wanted)
{
    QStringList names;
    if (!wanted.isEmpty()) {
        // "de_DE.UTF-8" and "sr@latin" name a language too: the part before the dot or "@" counts.
        const QString code = wanted.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        names = {code};
        if (const QLocale locale(code); locale.language() != QLocale::C)
            names += locale.uiLanguages();
    } else {
        names = QLocale::system().uiLanguages();
    }
    QStringList languages;
    for (const QString& name : names) {
        const QString code = fileCode(name);
        const QString language = code.section(QLatin1Char('_'), 0, 0);
        if (isEnglish(code) || isEnglish(language))
            break;
        for (const QString& candidate : {code, language}) {
            if (!candidate.isEmpty() && !languages.contains(candidate))
                languages.append(candidate);
        }
    }
    return languages;
}

QString installTranslations(QCoreApplication& app, const QString& dataFolder, const QStringList& languages)
{
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    for (const QString& language : languages) {
        auto* game = new QTranslator(&app);
        if (!game->load(QStringLiteral("prismvale_") + language, dataFolder)) {
            delete game;
            continue;
        }
        QCoreApplication::installTranslator(game);
        installed.push_back(game);
        // "es_MX" finds prismvale_es.qm too; the file says which language it holds.
        const QString loaded = game->language().isEmpty() ? language : fileCode(game->language());
        // Qt's own texts: from Qt's folder, else from the game's (a portable folder may bring them).
        auto* qtbase = new QTranslator(&app);
        if (qtbase->load(QLocale(loaded), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            || qtbase->load(QLocale(loaded), QStringLiteral("qtbase"), QStringLiteral("_"), dataFolder)) {
            QCoreApplication::installTranslator(qtbase);
            installed.push_back(qtbase);
        } else {
            delete qtbase;
        }
        chosenLanguage = loaded;
        return loaded;
    }
    chosenLanguage.clear();
    return {};
}

QString currentLanguage()
{
    return chosenLanguage;
}

QString localizedDocument(const QString& path)
{
    if (chosenLanguage.isEmpty())
        return path;
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    const QString base = path.left(path.size() - suffix.size() - (suffix.isEmpty() ? 0 : 1));
    // "de_AT" falls back on "de".
    for (const QString& language : {chosenLanguage, chosenLanguage.section(QLatin1Char('_'), 0, 0)}) {
        const QString variant = base + QLatin1Char('.') + language + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        if (QFileInfo(variant).isFile())
            return variant;
    }
    return path;
}

QString rulesText(const std::string& english)
{
    const QString text = QString::fromStdString(english);
    // In English the rules' texts stand as they are.
    if (chosenLanguage.isEmpty())
        return text;
    for (const Known& known : knownTexts()) {
        if (known.pattern.pattern().isEmpty()) {
            if (text == QString::fromUtf8(known.english))
                return QCoreApplication::translate(RulesContext, known.english);
            continue;
        }
        const QRegularExpressionMatch match = known.pattern.match(text);
        if (!match.hasMatch())
            continue;
        // What the rules put in is looked up too; all of it goes in at once, so a "%1" inside a
        // file name stays as it is.
        QStringList parts;
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            parts.append(rulesText(match.captured(i).toStdString()));
        const QString translated = QCoreApplication::translate(RulesContext, known.english);
        return parts.size() == 1 ? translated.arg(parts[0]) : translated.arg(parts[0], parts[1]);
    }
    return text;
}

}  // namespace prismvale::qt
