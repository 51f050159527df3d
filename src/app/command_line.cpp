// The program's command line: which window opens first, where the data files are, which language.
#include "app/command_line.h"

namespace prismvale {

namespace {

constexpr std::string_view DataDirOption = "--data-dir";
constexpr std::string_view LanguageOption = "--lang";

/* A language code as locales write it: "de", "pt_BR", "sr@latin", "de_DE.UTF-8". */
bool isLanguageCode(std::string_view code)
{
    // The first character must be a letter, so an option taken by mistake as the code, as in
    // "--lang --help", is refused. Letters are compared as ASCII ranges, which keeps the result
    // independent of the C locale.
    if (code.empty() || code.size() > 32 || !((code[0] >= 'a' && code[0] <= 'z') || (code[0] >= 'A' && code[0] <= 'Z')))
        return false;
    for (char c : code) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '-' && c != '.' && c != '@')
            return false;
    }
    return true;
}

/* `argument` as it can be shown on one line: a control character as \xHH. */
std::string shown(std::string_view argument)
{
    std::string text;
    for (const char c : argument) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
        // escaped; as it is, UTF-8 text passes unchanged. A newline, 0x0A, splits into 0 and 10
        // and comes out as \x0A.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            text += c;
            continue;
        }
        constexpr char Hex[] = "0123456789ABCDEF";
        text += "\\x";
        text += Hex[byte >> 4];
        text += Hex[byte & 0x0F];
    }
    return text;
}

// Callers pass text from the command line through shown() first, since nothing is escaped here and
// the error must stay on one line.
ParsedCommandLine wrong(std::string what)
{
    return {std::nullopt, "prismvale: " + what + " (try 'prismvale --help')"};
}

}  // namespace

// Arguments are taken from left to right, and the first wrong one discards everything gathered so
// far. A repeated option overwrites the earlier one, so "--blocks --vuz-ezer" opens Vuz Ezer.
// "--help" does not stop the parse: a wrong argument after it is still an error.
ParsedCommandLine parseCommandLine(std::span<const std::string> arguments)
{
    CommandLine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--vuz-ezer") {
            options.start = StartWindow::VuzEzer;
        } else if (argument == "--blocks") {
            options.start = StartWindow::Blocks;
        } else if (argument == DataDirOption) {
            // An empty folder is refused because "" in dataDir means the option was not given. Any
            // other next argument is taken as the folder, even one that starts with a dash.
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                return wrong("option '--data-dir' needs a folder");
            options.dataDir = arguments[++i];
        } else if (argument.starts_with(std::string(DataDirOption) + "=")) {
            // The 10 characters of the option and the "=" are skipped, so "--data-dir=/tmp/x"
            // gives "/tmp/x".
            options.dataDir = argument.substr(DataDirOption.size() + 1);
            if (options.dataDir.empty())
                return wrong("option '--data-dir' needs a folder");
        } else if (argument == LanguageOption || argument.starts_with(std::string(LanguageOption) + "=")) {
            const bool joined = argument != LanguageOption;
            if (!joined && i + 1 >= arguments.size())
                return wrong("option '--lang' needs a language code, such as de or fr");
            options.language = joined ? argument.substr(LanguageOption.size() + 1) : arguments[++i];
            // One check serves both forms and also catches the empty code of "--lang=".
            if (!isLanguageCode(options.language))
                return wrong("option '--lang' needs a language code, such as de or fr");
        } else if (argument.starts_with("-")) {
            // Reached only after the known options have been tried, so "--language" ends here: it
            // is neither "--lang" nor starts with "--lang=".
            return wrong("unknown option '" + shown(argument) + "'");
        } else {
            return wrong("unexpected argument '" + shown(argument) + "'");
        }
    }
    return {options, {}};
}

std::string usageText()
{
    // This list is separate from the comparisons in parseCommandLine, so an option added there
    // needs its line here too.
    return "Usage: prismvale [OPTION]\n"
           "A puzzle game with two modes, Vuz Ezer and Blocks.\n"
           "\n"
           "  --vuz-ezer       open the Vuz Ezer window at once\n"
           "  --blocks         open the Blocks window at once\n"
           "  --data-dir DIR   use DIR as the program folder: read the data files from it\n"
           "                   and keep the high scores in it\n"
           "  --lang CODE      show the windows in language CODE (de, en, es, fr, ...)\n"
           "                   instead of the desktop's language\n"
           "  --help           show this help and end\n"
           "  --version        show the version and end\n"
           "\n"
           "Without an option the game starts with its launcher.\n";
}

}  // namespace prismvale
