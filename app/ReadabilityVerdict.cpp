#include "app/ReadabilityVerdict.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace tarvel {

namespace {

// A part of the skin and how the linter names its rows: a row belongs to the first part one
// of whose name parts it contains.
struct Part {
  const char* name;  // QT_TRANSLATE_NOOP, context ReadabilityVerdict
  std::array<std::string_view, 3> rowNames;
};
constexpr Part kParts[] = {
    {QT_TRANSLATE_NOOP("ReadabilityVerdict", "时间数字"), {"digits", "", ""}},
    {QT_TRANSLATE_NOOP("ReadabilityVerdict", "歌名"), {"song title", "", ""}},
    {QT_TRANSLATE_NOOP("ReadabilityVerdict", "播放列表文字"), {"playlist Normal", "playlist Current", ""}},
    {QT_TRANSLATE_NOOP("ReadabilityVerdict", "均衡器曲线"), {"equalizer curve", "", ""}},
    {QT_TRANSLATE_NOOP("ReadabilityVerdict", "按钮"), {"glyph", "letters", ""}},
    {QT_TRANSLATE_NOOP("ReadabilityVerdict", "滑块"), {"knob", "", ""}},
};

}  // namespace

QStringList HardToReadParts(const LintReport& report) {
  QStringList parts;
  for (const Part& part : kParts) {
    bool hard = false;
    for (const LintRow& row : report.rows) {
      if (row.ok) continue;
      for (std::string_view name : part.rowNames) hard = hard || (!name.empty() && row.check.find(name) != std::string::npos);
    }
    if (hard) parts << QCoreApplication::translate("ReadabilityVerdict", part.name);
  }
  return parts;
}

QString ReadabilityVerdict(const LintReport& report) {
  const QStringList parts = HardToReadParts(report);
  if (parts.isEmpty()) return QCoreApplication::translate("ReadabilityVerdict", "各部分都看得清");
  return QCoreApplication::translate("ReadabilityVerdict", "难以看清：%1")
      .arg(parts.join(QCoreApplication::translate("ReadabilityVerdict", "、")));
}

}  // namespace tarvel
