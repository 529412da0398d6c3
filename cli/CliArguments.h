// The command line of one tarvel-cli subcommand, parsed by QCommandLineParser: long options
// ("--name VALUE" or "--name=VALUE"), switches, and positional arguments. Unknown options,
// missing values and surplus arguments are reported as such.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvel {

struct CliUsageError {
  std::string text;
};

struct CliOption {
  const char* name;       // without the leading "--"
  const char* valueName;  // nullptr for a switch
};

struct CliArguments {
  bool help = false;  // --help or -h was given
  std::set<std::string> switches;
  std::map<std::string, std::string> values;  // the last value given for each option
  std::vector<std::string> positional;

  bool Has(const std::string& name) const { return switches.count(name) > 0 || values.count(name) > 0; }
  std::optional<std::string> Value(const std::string& name) const;
};

// Parses args (the words after the subcommand). Throws CliUsageError for an unknown option, an
// option without its value, a value given to a switch, or more than maxPositional positional
// arguments.
CliArguments ParseCliArguments(const std::vector<std::string>& args, std::initializer_list<CliOption> options,
                               std::size_t maxPositional);

}  // namespace tarvel
