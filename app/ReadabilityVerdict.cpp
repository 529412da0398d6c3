/*
 * Names the parts that HardToReadParts finds in a linter report, translated in the
 * ReadabilityVerdict context. It then folds those names into a one-line verdict.
 */
#include "app/ReadabilityVerdict.h"

#include <QCoreApplication>

#include "preview/ReadabilityParts.h"

namespace tarvel {

namespace {

// The parts' names, in ReadablePart's order.
constexpr const char* kPartNames[] = {
    QT_TRANSLATE_NOOP("ReadabilityVerdict", "时间数字"),     QT_TRANSLATE_NOOP("ReadabilityVerdict", "歌名"),
    QT_TRANSLATE_NOOP("ReadabilityVerdict", "播放列表文字"), QT_TRANSLATE_NOOP("ReadabilityVerdict", "均衡器曲线"),
    QT_TRANSLATE_NOOP("ReadabilityVerdict", "按钮"),         QT_TRANSLATE_NOOP("ReadabilityVerdict", "滑块"),
};

}  // namespace

QStringList HardToReadPartNames(const LintReport& report) {
  QStringList parts;
  for (ReadablePart part : HardToReadParts(report)) {
    // Indexes kPartNames by the part's enum value, so the table must keep ReadablePart's order and
    // length.
    parts << QCoreApplication::translate("ReadabilityVerdict", kPartNames[static_cast<int>(part)]);
  }
  return parts;
}

QString ReadabilityVerdict(const LintReport& report) {
  const QStringList parts = HardToReadPartNames(report);
  if (parts.isEmpty()) return QCoreApplication::translate("ReadabilityVerdict", "各部分都看得清");
  // Joins the names with the translated list separator inside %1, so two parts read as "歌名、按钮".
  return QCoreApplication::translate("ReadabilityVerdict", "难以看清：%1")
      .arg(parts.join(QCoreApplication::translate("ReadabilityVerdict", "、")));
}

}  // namespace tarvel
