/*
 * Collects what decoding libraries report, per thread, instead of letting it reach the terminal.
 * Handler passes each non-fatal Qt message to the innermost DecoderNotes of its thread through
 * KeepDecoderNoteIfCollecting. Each DecoderNotes remembers the one it hides in outer_, so
 * instances form a stack that must unwind in reverse order on the thread that built them. The one
 * constructor that wins streamTaken also points the standard error stream at a memory file. Joined
 * reads that file line by line, then adds the kept notes, all through AddNote's length, count and
 * duplicate limits.
 */
#include "core/DecoderNotes.h"

#include <QtGlobal>
#include <QString>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace tarvel {

namespace {

// The top of this thread's stack: each constructor sets it to itself, and its destructor puts
// outer_ back.
thread_local DecoderNotes* current = nullptr;
// Whether a DecoderNotes has the standard error stream: it belongs to the whole program, so one
// decode at a time takes it.
std::atomic<bool> streamTaken{false};
// What is read of the stream: the first lines say why.
constexpr std::size_t kMaxStreamBytes = 2048;
QtMessageHandler previousHandler = nullptr;

// Kept notes are short reasons, not logs: a hostile file could make a library warn for
// every row.
constexpr std::size_t kMaxNotes = 8;
constexpr std::size_t kMaxNoteLength = 200;

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Fatal messages are never kept, so they always reach the earlier handler or the stream.
  if (type != QtFatalMsg && KeepDecoderNoteIfCollecting(message.toStdString())) return;
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  } else {
    // While another thread's DecoderNotes holds the stream, this line lands in its memory file.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

void AddNote(std::vector<std::string>& notes, const std::string& note) {
  std::size_t length = std::min(note.size(), kMaxNoteLength);
  // Not inside a UTF-8 character.
  while (length < note.size() && length > 0 && (static_cast<unsigned char>(note[length]) & 0xC0) == 0x80) --length;
  std::string shortNote = note.substr(0, length);
  // Duplicates are compared after shortening, and notes past the eighth are dropped.
  if (!shortNote.empty() && notes.size() < kMaxNotes &&
      std::find(notes.begin(), notes.end(), shortNote) == notes.end()) {
    notes.push_back(std::move(shortNote));
  }
}

}  // namespace

void RouteDecoderNotes() {
  const QtMessageHandler installed = qInstallMessageHandler(Handler);
  // Handler itself is never stored, so a second call cannot make Handler forward to itself without
  // end.
  if (installed != Handler) previousHandler = installed;
}

DecoderNotes::DecoderNotes() : outer_(current) {
  current = this;
  bool expected = false;
  // Only the instance that turns the flag from false to true takes the stream; nested ones and
  // other threads' only keep Qt messages.
  if (!streamTaken.compare_exchange_strong(expected, true)) return;
  const int file = memfd_create("tarvel-decoder-notes", MFD_CLOEXEC);
  const int saved = file >= 0 ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3) : -1;
  // Text already buffered goes to the real stream before the switch.
  std::fflush(stderr);
  if (saved >= 0 && dup2(file, STDERR_FILENO) >= 0) {
    streamFile_ = file;
    savedStream_ = saved;
    return;
  }
  if (saved >= 0) close(saved);
  if (file >= 0) close(file);
  // On any failure both descriptors are closed and the flag freed, leaving the stream unchanged.
  streamTaken = false;
}

DecoderNotes::~DecoderNotes() {
  if (streamFile_ >= 0) {
    // Lines still buffered land in the memory file, not on the terminal.
    std::fflush(stderr);
    dup2(savedStream_, STDERR_FILENO);
    close(savedStream_);
    close(streamFile_);
    streamTaken = false;
  }
  current = outer_;
}

std::string DecoderNotes::Joined() const {
  std::vector<std::string> notes;
  if (streamFile_ >= 0) {
    std::fflush(stderr);
    std::string printed(kMaxStreamBytes, '\0');
    // pread leaves the file offset alone, so later output keeps appending.
    const ssize_t n = pread(streamFile_, printed.data(), printed.size(), 0);
    printed.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    std::size_t start = 0;
    while (start < printed.size()) {
      std::size_t end = printed.find('\n', start);
      if (end == std::string::npos) end = printed.size();
      AddNote(notes, printed.substr(start, end - start));
      // A last line without a newline is read too. Only the first 2048 bytes are read, so a long
      // line may be cut.
      start = end + 1;
    }
  }
  // Stream lines come first and share the limit of eight with the kept notes.
  for (const std::string& note : notes_) AddNote(notes, note);
  std::string joined;
  for (const std::string& note : notes) {
    if (!joined.empty()) joined += "; ";
    joined += note;
  }
  return joined;
}

void DecoderNotes::Keep(const std::string& note) { AddNote(notes_, note); }

bool KeepDecoderNoteIfCollecting(const std::string& note) {
  if (current == nullptr) return false;
  current->Keep(note);
  return true;
}

}  // namespace tarvel
