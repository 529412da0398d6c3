#include "cli/CliArguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include "core/Translate.h"

namespace tarvel {

std::optional<std::string> CliArguments::Value(const std::string& name) const {
  const auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

CliArguments ParseCliArguments(const std::vector<std::string>& args, std::initializer_list<CliOption> options,
                               std::size_t maxPositional) {
  QCommandLineParser parser;
  // "-abc" is one long option, so that a single-dash typo is reported whole.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  parser.addOption(help);
  for (const CliOption& option : options) {
    const QString name = QString::fromUtf8(option.name);
    parser.addOption(option.valueName ? QCommandLineOption(name, QString(), QString::fromUtf8(option.valueName))
                                      : QCommandLineOption(name));
  }
  QStringList words{QStringLiteral("tarvel-cli")};
  for (const std::string& arg : args) words << QString::fromStdString(arg);
  if (!parser.parse(words)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      const QString& name = unknown.first();
      throw CliUsageError{Fill(Translate("Cli", "未知选项 %1"), {(name.size() == 1 ? "-" : "--") + name.toStdString()})};
    }
    // The other errors are a missing value ("Missing value after '--x'.") and a value given to
    // a switch ("Unexpected value after '--x'."); say which option.
    const QString text = parser.errorText();
    const qsizetype open = text.indexOf(u'\''), close = text.lastIndexOf(u'\'');
    const std::string option = open >= 0 && close > open ? text.mid(open + 1, close - open - 1).toStdString() : "";
    if (text.startsWith(QStringLiteral("Missing value"))) throw CliUsageError{Fill(Translate("Cli", "%1 后缺少值"), {option})};
    if (text.startsWith(QStringLiteral("Unexpected value"))) throw CliUsageError{Fill(Translate("Cli", "%1 不带值"), {option})};
    throw CliUsageError{text.toStdString()};
  }
  CliArguments result;
  result.help = parser.isSet(help);
  for (const CliOption& option : options) {
    const QString name = QString::fromUtf8(option.name);
    if (!parser.isSet(name)) continue;
    if (option.valueName) {
      result.values[option.name] = parser.values(name).constLast().toStdString();
    } else {
      result.switches.insert(option.name);
    }
  }
  for (const QString& word : parser.positionalArguments()) result.positional.push_back(word.toStdString());
  if (result.positional.size() > maxPositional && !result.help) {
    throw CliUsageError{Fill(Translate("Cli", "多余的参数 %1"), {result.positional[maxPositional]})};
  }
  return result;
}

}  // namespace tarvel
