// The commands of the teaching models, `traveltimes` and `profile`: their
// own options, read apart from the other commands'.
#pragma once

#include "cli/cli.h"

#include <optional>
#include <string>

namespace cli {

// A parse when the arguments name one of these commands; nothing otherwise,
// and the other commands' parser takes over.
std::optional<ParseResult> parse_model_command(const QStringList& arguments);

// The text the command prints.
std::string model_command_output(const Options& options);

} // namespace cli
