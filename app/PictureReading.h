// Decoding a picture without freezing the window. A large photo takes a moment to decode, and
// a hostile one up to the decoders' budget: the decode runs on a worker thread while the
// window keeps drawing itself. One that takes longer than half a second shows a small window
// with a busy bar and a Cancel button.
#pragma once

#include <QString>

#include <functional>

#include "core/Picture.h"

class QWidget;

namespace tarvel {

// How long a decode runs before the busy window appears, in milliseconds.
inline constexpr int kShowReadingAfterMs = 500;

// Runs decode on a worker thread and waits for it. Returns its picture, rethrows what it threw
// (a PictureError, std::bad_alloc), or returns nullptr when the user cancelled. A cancelled
// decode runs on to its end in the background and its result is dropped, so decode must own
// everything it reads (capture by value). While it runs, the window does not take input.
PicturePtr ReadPictureAway(QWidget* parent, std::function<PicturePtr()> decode, const QString& what);

}  // namespace tarvel
