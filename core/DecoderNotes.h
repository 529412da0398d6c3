// What the picture libraries say while they decode. libpng, libtiff and Qt's readers pass
// their warnings ("libpng warning: iCCP: known incorrect sRGB profile", "Fax4Decode: Warning,
// …") to Qt's message log, which writes them to the terminal before our own message. While a
// DecoderNotes lives, such messages from its thread are kept instead: a picture that fails
// gives them as part of the reason, and one that decodes drops them. Some libraries print
// their errors themselves (libpng's own error handler, which Qt keeps, writes "libpng error:
// IDAT: CRC error" to the standard error stream): while the outermost DecoderNotes of the
// program lives, that stream goes to an anonymous memory file, read as notes too.
#pragma once

#include <string>
#include <vector>

namespace tarvel {

class DecoderNotes {
 public:
  DecoderNotes();
  ~DecoderNotes();
  DecoderNotes(const DecoderNotes&) = delete;
  DecoderNotes& operator=(const DecoderNotes&) = delete;

  // Keeps one note (the first few distinct ones, shortened).
  void Keep(const std::string& note);
  // The notes kept so far, each once, in order, joined with "; ". Empty when none.
  std::string Joined() const;

 private:
  std::vector<std::string> notes_;
  DecoderNotes* outer_;
  int streamFile_ = -1;   // the memory file standing in for the standard error stream
  int savedStream_ = -1;  // the standard error stream itself, put back at the end
};

// Puts the note keeper in front of the message handler installed now (the program's own, or
// Qt's default). Programs call it once at start, after installing their own handler; messages
// that no DecoderNotes collects go on to that handler.
void RouteDecoderNotes();

// Keeps a note in the innermost DecoderNotes of this thread; false when none is active.
bool KeepDecoderNoteIfCollecting(const std::string& note);

}  // namespace tarvel
