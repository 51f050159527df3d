// The player's language: the game's translations and Qt's own, chosen at start, and the rules' English texts in it.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

class QCoreApplication;

namespace prismvale::qt {

/* Languages to try, best first, as file-name codes ("de_DE", "de"): `wanted` (--lang) when given,
   else the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The list stops at the first English or
   "C" entry: English is the game's own language and needs no file. */
QStringList wantedLanguages(const QString& wanted);

/* Loads prismvale_<language>.qm from `dataFolder` for the first of `languages` that has one, and
   Qt's own qtbase_<language>.qm (message box buttons, colour picker) for that language. Returns
   the language loaded ("de"), or "" for English. A later call replaces what an earlier one loaded. */
QString installTranslations(QCoreApplication& app, const QString& dataFolder, const QStringList& languages);

/* The language the windows speak: "" for English (nothing loaded). */
QString currentLanguage();

/* The translated variant of a document, "prismval.de.htm" beside "prismval.htm", when the windows
   speak a language that has one; else `path` itself. */
QString localizedDocument(const QString& path);

/* A text the rules show (a question, a prompt, a message, a title), in the windows' language. The
   rules write their texts in English, some with a file name or a reason inside; a text the game
   does not know stays as it is. */
QString rulesText(const std::string& english);

}  // namespace prismvale::qt
