// Fuzz target: the program's command line, its arguments split at the zero bytes of the input.
#include "app/command_line.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    const prismvale::ParsedCommandLine parsed = prismvale::parseCommandLine(arguments);
    if (parsed.options) {
        check(parsed.error.empty(), "no error with options");
        const prismvale::CommandLine& options = *parsed.options;
        // Whatever is taken is one of the arguments, or part of one.
        bool dataDirGiven = options.dataDir.empty();
        for (const std::string& argument : arguments)
            dataDirGiven = dataDirGiven || argument.ends_with(options.dataDir);
        check(dataDirGiven, "the data folder comes from an argument");
    } else {
        // One line on standard error, whatever the arguments hold.
        check(!parsed.error.empty(), "a wrong command line says why");
        check(parsed.error.starts_with("prismvale: "), "the error names the program");
        for (const char c : parsed.error)
            check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "the error is one line of printable text");
    }
    return 0;
}
