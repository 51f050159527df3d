// The command line: the start window, the data folder, and wrong arguments.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace prismvale {
namespace {

// Takes the arguments by value, so the parser works on a copy and the case's own list is still
// whole for the checks and traces after it.
ParsedCommandLine parse(std::vector<std::string> arguments)
{
    return parseCommandLine(arguments);
}

TEST(CommandLine, EachOptionSetsWhatItNames)
{
    struct Case {
        std::vector<std::string> arguments;
        StartWindow start;
        bool help, version;
        std::string dataDir;
    };
    // An empty `dataDir` stands for an option that was not given. A value may follow as the next
    // argument or after "=", and a space inside it is kept. When two window options are given, the
    // later one wins: "--blocks" then "--vuz-ezer" starts VuzEzer.
    const std::vector<Case> cases = {
        {{}, StartWindow::Launcher, false, false, ""},
        {{"--vuz-ezer"}, StartWindow::VuzEzer, false, false, ""},
        {{"--blocks"}, StartWindow::Blocks, false, false, ""},
        {{"--help"}, StartWindow::Launcher, true, false, ""},
        {{"--version"}, StartWindow::Launcher, false, true, ""},
        {{"--data-dir", "/opt/p v"}, StartWindow::Launcher, false, false, "/opt/p v"},
        {{"--data-dir=/x", "--blocks"}, StartWindow::Blocks, false, false, "/x"},
        {{"--blocks", "--vuz-ezer"}, StartWindow::VuzEzer, false, false, ""},
    };
    for (const Case& c : cases) {
        // front() on an empty vector is undefined, and the first case has no arguments.
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
        const ParsedCommandLine parsed = parse(c.arguments);
        // Has to be an ASSERT: the lines below dereference `options`, which holds nothing after a
        // failed parse.
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->start, c.start);
        EXPECT_EQ(parsed.options->help, c.help);
        EXPECT_EQ(parsed.options->version, c.version);
        EXPECT_EQ(parsed.options->dataDir, c.dataDir);
    }
}

TEST(CommandLine, WrongArgumentsGiveOneLineNamingThem)
{
    // The second string must occur somewhere in the error text. Unknown arguments appear there in
    // single quotes, with a control character written as a backslash, x and two capital hex
    // digits: a line feed becomes \x0A.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bloks"}, "'--bloks'"},
        {{"-x"}, "'-x'"},
        {{"game"}, "'game'"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir="}, "--data-dir"},
        // A control character in an argument is shown, never sent to the terminal.
        {{"-\x03x"}, "'-\\x03x'"},
        {{"--vuz\nezer"}, "'--vuz\\x0Aezer'"},
        {{"game\r\x7f"}, "'game\\x0D\\x7F'"},
    };
    for (const auto& [arguments, named] : cases) {
        SCOPED_TRACE(arguments.front());
        const ParsedCommandLine parsed = parse(arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.error.find(named), std::string::npos) << parsed.error;
        // A line feed is below 0x20, so this also proves that the error is a single line. The cast
        // matters where char is signed: bytes from 0x80 up would be negative there and fail the
        // test.
        for (const char c : parsed.error)
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) << parsed.error;
    }
}

TEST(CommandLine, LangNamesTheLanguageOfTheWindows)
{
    // The code is kept as typed: "de_DE.UTF-8" is not cut down to "de". A repeated option
    // overrides the earlier one, so "de" then "es" gives "es".
    const std::vector<std::pair<std::vector<std::string>, std::string>> good = {
        {{}, ""},
        {{"--lang", "de"}, "de"},
        {{"--lang=fr"}, "fr"},
        {{"--lang", "pt_BR", "--blocks"}, "pt_BR"},
        {{"--lang", "de_DE.UTF-8"}, "de_DE.UTF-8"},
        {{"--lang", "sr@latin"}, "sr@latin"},
        {{"--lang", "de", "--lang", "es"}, "es"},
    };
    for (const auto& [arguments, language] : good) {
        SCOPED_TRACE(arguments.empty() ? "(none)" : arguments.back());
        const ParsedCommandLine parsed = parse(arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->language, language);
    }
    // A missing or odd code is a wrong option, not a file name or a second option taken as a code.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--lang"}, {"--lang="}, {"--lang", ""}, {"--lang", "--blocks"},
                                               {"--lang", "../../etc/x"}, {"--lang", "de fr"}}) {
        SCOPED_TRACE(arguments.back());
        const ParsedCommandLine parsed = parse(arguments);
        EXPECT_FALSE(parsed.options);
        // The error names the option itself, even where the value is what was wrong.
        EXPECT_NE(parsed.error.find("--lang"), std::string::npos) << parsed.error;
    }
    EXPECT_NE(usageText().find("--lang CODE"), std::string::npos);
}

}  // namespace
}  // namespace prismvale
