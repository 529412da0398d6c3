// The linter's report said in one short line for the player preview: which parts of the skin
// will be hard to read (time digits, song title, playlist text, equalizer curve, buttons,
// knobs), or that every part reads well. Which parts those are is judged below the desktop
// tool (preview/ReadabilityParts.h), from the same linter rows as `tarvel-cli lint`.
#pragma once

#include <QString>
#include <QStringList>

#include "player/Lint.h"

namespace tarvel {

// The names of the parts with a row below its floor, each once, in ReadablePart's order.
QStringList HardToReadPartNames(const LintReport& report);
// "难以看清：歌名、按钮" or "各部分都看得清".
QString ReadabilityVerdict(const LintReport& report);

}  // namespace tarvel
