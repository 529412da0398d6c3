// The built-in template bitmaps and the two shared composition passes over them.
//
// In a template, pure white lightens the destination pixel, pure black darkens it and every
// other colour keeps it. Generators walk a template from 0 to its width and height, both
// bounds included; the extra column and row read kNoColor and change nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>
#include <span>

#include "core/Canvas.h"
#include "core/Picture.h"
#include "core/SkinRequest.h"

namespace tarvel {

// The template bitmaps, one row each: the file it is stored in and its size.
enum class TemplateId {
  ControlButtons,
  ShuffleRepeatOne,
  TitleBar,
  MonoStereo,
  Playlist,
  Equalizer,
  Numbers,
  PlayPause,
  EqualizerSliders,  // full-colour slider bars, pasted rather than embossed
  ShuffleRepeatTwo,
  EqualizerShade,
  TextFont,
};

struct TemplateRow {
  TemplateId id;
  const char* file;  // resources/templates/<file>.bmp, named by what it draws
  int width, height;
};

inline constexpr TemplateRow kTemplateTable[] = {
    {TemplateId::ControlButtons, "ControlButtons", 136, 36},
    {TemplateId::ShuffleRepeatOne, "ShuffleRepeatOne", 92, 85},
    {TemplateId::TitleBar, "TitleBar", 344, 87},
    {TemplateId::MonoStereo, "MonoStereo", 58, 24},
    {TemplateId::Playlist, "Playlist", 280, 190},
    {TemplateId::Equalizer, "Equalizer", 275, 315},
    {TemplateId::Numbers, "Numbers", 99, 13},
    {TemplateId::PlayPause, "PlayPause", 42, 9},
    {TemplateId::EqualizerSliders, "EqualizerSliders", 209, 129},
    {TemplateId::ShuffleRepeatTwo, "ShuffleRepeatTwo", 92, 85},
    {TemplateId::EqualizerShade, "EqualizerShade", 275, 82},
    {TemplateId::TextFont, "TextFont", 155, 18},
};
inline constexpr std::size_t kTemplateCount = std::size(kTemplateTable);

// The row of a template is its place in the enumeration.
constexpr std::size_t TemplateIndex(TemplateId id) { return static_cast<std::size_t>(id); }

constexpr bool TemplateTableInOrder() {
  for (std::size_t i = 0; i < kTemplateCount; ++i) {
    if (TemplateIndex(kTemplateTable[i].id) != i) return false;
  }
  return true;
}
static_assert(TemplateTableInOrder(), "kTemplateTable rows follow the order of TemplateId");

// The templates, each on a canvas of its size. A template that cannot be loaded is reported
// on standard error with its name and the reason and stays blank (the control-face
// colour, which embosses nothing); Has tells whether it was loaded.
class SkinTemplates {
 public:
  SkinTemplates();
  const Canvas& operator[](TemplateId id) const { return canvases_[Index(id)]; }
  bool Has(TemplateId id) const { return static_cast<bool>(canvases_[Index(id)].GetPicture()); }

 private:
  static std::size_t Index(TemplateId id) { return TemplateIndex(id); }
  std::vector<Canvas> canvases_;
};

// The templates of the program, loaded once on first use and shared by every build.
const SkinTemplates& StandardTemplates();

// The shuffle/repeat template of a style.
constexpr TemplateId ShuffleTemplate(ShuffleStyle style) {
  return style == ShuffleStyle::One ? TemplateId::ShuffleRepeatOne : TemplateId::ShuffleRepeatTwo;
}

constexpr const TemplateRow& TemplateRowOf(TemplateId id) {
  return kTemplateTable[TemplateIndex(id)];
}

// The template, decoded from the embedded resource. Throws std::runtime_error when there is
// none.
PicturePtr LoadTemplate(TemplateId id);

// The built-in 469 x 450 sample picture shown and used before the user loads one.
PicturePtr SamplePicture();

// A rectangle copied from a source picture: (sx, sy, w, h) to (dx, dy).
struct CopyRect {
  std::int16_t sx, sy, w, h, dx, dy;
};

// Copies every rectangle of the table, in order, from source onto dest.
void CopyRects(const PicturePtr& source, Canvas& dest, std::span<const CopyRect> rects);

// An extra template colour some generators paint with a fixed colour instead of shading.
struct EmbossExtra {
  Color key = kNoColor;    // template colour that triggers the rule
  Color paint = kNoColor;  // colour written to the destination there
};

// The emboss pass: for x in 0..Width and y in 0..Height of tmpl (bounds included),
// a white template pixel lightens dest at (x + dx, y + dy) by strength, a black one darkens it.
void Emboss(const Canvas& tmpl, Canvas& dest, int strength, int dx = 0, int dy = 0,
            EmbossExtra extra = {});

}  // namespace tarvel
