// The manners of tevora's command line, whatever its subcommands do: --version, the subcommand
// `help [SUBCOMMAND...]`, errors that start with the program's name and end with a hint of where
// the usage is told, and the nearest subcommand offered for a word that is none.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "tevora/data_folder.h"

namespace tevora {

// Gives the top-level `app` --version (printing "tevora VERSION"), the subcommand `help`, and its
// footer. Call it once every subcommand is added (a subcommand added later inherits the footer).
void add_command_line_manners(CLI::App& app, const std::string& version);

// `text` as paragraphs broken at spaces to at most `width` columns, for a footer. A paragraph ends
// before a line that begins "- " (an item, whose continuation is indented under its text) and at
// an empty line; other line breaks of `text` become spaces. add_command_line_manners wraps every
// subcommand's footer so.
std::string wrapped(const std::string& text, std::size_t width = 80);

// Parses the command line. Returns -1 when a subcommand is to run; otherwise the exit code after
// what was asked is printed (help or version: 0) or the error is told on standard error as
// "tevora: <what>" and the hint (2).
int parse_command_line(CLI::App& app, int argc, char** argv);

// Tells the failure `f` of the subcommand that ran (parsed from `app`) on standard error as
// "tevora: <what>", followed by the help to read when it is of the arguments. Returns its exit
// code.
int tell_failure(const CLI::App& app, const Failure& f);

}  // namespace tevora
