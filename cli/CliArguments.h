// The command line of one tarvel-cli subcommand: long options ("--name VALUE" or
// "--name=VALUE"), switches, and positional arguments. Words are bytes and pass through as
// they are given. Unknown options, missing values and surplus arguments are reported as such.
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

// Parses args (the words after the subcommand). An option is "--name" or, so that a
// single-dash typo is reported whole, "-name"; a value option takes the next word whatever it
// is, or what follows "=". "--" makes every later word positional, and "-" alone is
// positional. Options may follow positional words.
//
// Throws CliUsageError for an unknown option (the first one, before any other mistake), an
// option without its value, a value given to a switch, or more than maxPositional positional
// arguments (unless help was asked for).
CliArguments ParseCliArguments(const std::vector<std::string>& args, std::initializer_list<CliOption> options,
                               std::size_t maxPositional);

}  // namespace tarvel
