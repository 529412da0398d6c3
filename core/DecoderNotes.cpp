#include "core/DecoderNotes.h"

#include <QtGlobal>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace tarvel {

namespace {

thread_local DecoderNotes* current = nullptr;
QtMessageHandler previousHandler = nullptr;

// Kept notes are short reasons, not logs: a hostile file could make a library warn for
// every row.
constexpr std::size_t kMaxNotes = 8;
constexpr std::size_t kMaxNoteLength = 200;

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg && KeepDecoderNoteIfCollecting(message.toStdString())) return;
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

void RouteDecoderNotes() {
  const QtMessageHandler installed = qInstallMessageHandler(Handler);
  if (installed != Handler) previousHandler = installed;
}

DecoderNotes::DecoderNotes() : outer_(current) { current = this; }

DecoderNotes::~DecoderNotes() { current = outer_; }

std::string DecoderNotes::Joined() const {
  std::string joined;
  for (const std::string& note : notes_) {
    if (!joined.empty()) joined += "; ";
    joined += note;
  }
  return joined;
}

void DecoderNotes::Keep(const std::string& note) {
  std::size_t length = std::min(note.size(), kMaxNoteLength);
  // Not inside a UTF-8 character.
  while (length < note.size() && length > 0 && (static_cast<unsigned char>(note[length]) & 0xC0) == 0x80) --length;
  std::string shortNote = note.substr(0, length);
  if (notes_.size() < kMaxNotes && std::find(notes_.begin(), notes_.end(), shortNote) == notes_.end()) {
    notes_.push_back(std::move(shortNote));
  }
}

bool KeepDecoderNoteIfCollecting(const std::string& note) {
  if (current == nullptr) return false;
  current->Keep(note);
  return true;
}

}  // namespace tarvel
