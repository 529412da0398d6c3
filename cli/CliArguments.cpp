/*
 * Parses a subcommand's words in one pass, sorting each into positional words, switches or option
 * values by looking it up in the caller's option list. The help names h and help are accepted even
 * when the list lacks them. Mistakes are recorded rather than thrown at once: the first unknown
 * option and the first value error are kept, and only after the pass are they thrown, unknown
 * option first, then value error, then surplus positional words.
 */
#include "cli/CliArguments.h"

#include <string_view>

#include "messages/Translate.h"

namespace tarvel {

std::optional<std::string> CliArguments::Value(const std::string& name) const {
  const auto it = values.find(name);
  // A switch never enters values, so asking for one here gives nullopt; use Has for switches.
  if (it == values.end()) return std::nullopt;
  return it->second;
}

namespace {

const CliOption* FindOption(std::string_view name, std::initializer_list<CliOption> options) {
  for (const CliOption& option : options) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

bool IsHelpName(std::string_view name) { return name == "h" || name == "help"; }

}  // namespace

CliArguments ParseCliArguments(const std::vector<std::string>& args, std::initializer_list<CliOption> options,
                               std::size_t maxPositional) {
  CliArguments result;
  std::optional<std::string> unknown;     // the first unknown option, as it is reported
  std::optional<std::string> valueError;  // the first missing or unexpected value
  bool onlyPositional = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // A lone "-" or an empty word is shorter than two characters, so it is positional; after "--"
    // every word is.
    if (onlyPositional || word.size() < 2 || word[0] != '-') {
      result.positional.push_back(word);
      continue;
    }
    if (word == "--") {
      onlyPositional = true;
      continue;
    }
    // "--name" and "-name" both name the option "name"; "=" starts an attached value.
    const std::size_t dashes = word[1] == '-' ? 2 : 1;
    // Searching from after the dashes traces "--zoom=fill" as dashes 2, equals 6, given "--zoom",
    // name "zoom", attached "fill".
    const std::size_t equals = word.find('=', dashes);
    const std::string_view given = std::string_view(word).substr(0, equals);  // "--name" as typed
    const std::string name(given.substr(dashes));
    const std::optional<std::string> attached =
        equals == std::string::npos ? std::nullopt : std::optional<std::string>(word.substr(equals + 1));
    const CliOption* option = FindOption(name, options);
    if (option == nullptr && !IsHelpName(name)) {
      // A one-letter name is a short option, anything longer a long one.
      if (!unknown) unknown = (name.size() == 1 ? "-" : "--") + name;
      continue;
    }
    if (option == nullptr || option->valueName == nullptr) {
      if (attached) {
        if (!valueError) valueError = Fill(Translate("Cli", "%1 不带值"), {given});
        continue;
      }
      // Help sets only the flag; "help" is never added to switches.
      if (option == nullptr) result.help = true;
      else result.switches.insert(option->name);
      continue;
    }
    if (attached) {
      result.values[option->name] = *attached;
    } else if (i + 1 < args.size()) {
      // The next word is taken whatever it is, so "--name --legible" stores "--legible" as the
      // name.
      result.values[option->name] = args[++i];
    } else if (!valueError) {
      valueError = Fill(Translate("Cli", "%1 后缺少值"), {given});
    }
  }
  if (unknown) throw CliUsageError{Fill(Translate("Cli", "未知选项 %1"), {*unknown})};
  if (valueError) throw CliUsageError{*valueError};
  // Surplus words are tolerated when help was asked for, so help is printed instead of an error.
  if (result.positional.size() > maxPositional && !result.help) {
    throw CliUsageError{Fill(Translate("Cli", "多余的参数 %1"), {result.positional[maxPositional]})};
  }
  return result;
}

}  // namespace tarvel
