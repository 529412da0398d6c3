#include "core/Templates.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/Embedded.h"
#include "core/PictureFile.h"
#include "core/Shade.h"

namespace tarvel {

PicturePtr LoadTemplate(TemplateId id) {
  // The id is checked first because TemplateRowOf indexes the table without checking.
  if (TemplateIndex(id) >= kTemplateCount) {
    throw std::runtime_error("no template of number " + std::to_string(TemplateIndex(id)));
  }
  const std::string name = std::string("templates/") + TemplateRowOf(id).file + ".bmp";
  const EmbeddedFile* file = FindEmbedded(name);
  if (file == nullptr) throw std::runtime_error("no template " + name);
  return DecodePicture({file->data, file->size}, name);
}

PicturePtr SamplePicture() {
  const EmbeddedFile* file = FindEmbedded("sample.bmp");
  if (file == nullptr) throw std::runtime_error("no sample picture");
  return DecodePicture({file->data, file->size}, "sample.bmp");
}

void CopyRects(const PicturePtr& source, Canvas& dest, std::span<const CopyRect> rects) {
  for (const CopyRect& r : rects) dest.CopyFrom(source, r.dx, r.dy, r.w, r.h, r.sx, r.sy);
}

// Every template pixel acts on its own destination pixel, so the pass may run row by row over
// the part of the template that lands inside the destination: the column and row past the
// template and the positions outside the destination change nothing. Colours hold their
// channels in the three low bytes, so shading by 0..255 is a saturating add or subtract of
// each byte, which runs four pixels at a time where the processor has SSE2.
void Emboss(const Canvas& tmpl, Canvas& dest, int strength, int dx, int dy, EmbossExtra extra) {
  // Clips to the template columns and rows that land inside dest. For example, a 136-wide template
  // at dx = 200 on a 275-wide dest gives x0 = 0 and x1 = min(136, 75) = 75, so drow + x never
  // leaves the row.
  const int x0 = std::max(0, -dx);
  const int x1 = std::min(tmpl.Width(), dest.Width() - dx);
  const int y0 = std::max(0, -dy);
  const int y1 = std::min(tmpl.Height(), dest.Height() - dy);
  if (x0 >= x1 || y0 >= y1) return;
  const Color* t = tmpl.DrawingData();
  Color* d = dest.MutableDrawingData();
  const std::size_t tw = static_cast<std::size_t>(tmpl.Width());
  const std::size_t dw = static_cast<std::size_t>(dest.Width());
  const bool hasExtra = extra.key != kNoColor;
  auto one = [&](const Color* trow, Color* drow, int x) {
    const Color c = trow[x];
    if (c == kWhite) {
      drow[x] = ShadeColor(drow[x], strength);
    } else if (c == kBlack) {
      drow[x] = ShadeColor(drow[x], -strength);
    } else if (hasExtra && c == extra.key) {
      drow[x] = extra.paint;
    }
  };
#if defined(__SSE2__)
  // The vector path runs only where its result equals the scalar one. The step must fit in a byte.
  // The key must also differ from white and black, since the scalar path shades such a pixel and
  // never paints it.
  const bool bytewise = strength >= 0 && strength <= 255 && extra.key != kWhite && extra.key != kBlack;
  // Copies strength into the three low bytes: 40 gives 0x282828, and the top byte is left alone.
  const std::uint32_t step = static_cast<std::uint32_t>(strength) * 0x010101u;
  const __m128i vStep = _mm_set1_epi32(static_cast<int>(step));
  const __m128i vWhite = _mm_set1_epi32(kWhite);
  const __m128i vBlack = _mm_set1_epi32(kBlack);
  const __m128i vKey = _mm_set1_epi32(extra.key);
  const __m128i vPaint = _mm_set1_epi32(extra.paint);
#endif
  for (int y = y0; y < y1; ++y) {
    const Color* trow = t + static_cast<std::size_t>(y) * tw;
    Color* drow = d + static_cast<std::size_t>(y + dy) * dw + dx;
    int x = x0;
#if defined(__SSE2__)
    for (; bytewise && x + 4 <= x1; x += 4) {
      const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(trow + x));
      __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(drow + x));
      // The compare leaves all-ones lanes where the template is white, so only those pixels get
      // the step, saturating at 255.
      dv = _mm_adds_epu8(dv, _mm_and_si128(_mm_cmpeq_epi32(tv, vWhite), vStep));
      dv = _mm_subs_epu8(dv, _mm_and_si128(_mm_cmpeq_epi32(tv, vBlack), vStep));
      if (hasExtra) {
        const __m128i key = _mm_cmpeq_epi32(tv, vKey);
        // Takes the paint colour where the key matches and the current pixel elsewhere.
        dv = _mm_or_si128(_mm_andnot_si128(key, dv), _mm_and_si128(key, vPaint));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(drow + x), dv);
    }
#endif
    // Handles the last columns, fewer than four, or every column when the vector path is off.
    for (; x < x1; ++x) one(trow, drow, x);
  }
}

SkinTemplates::SkinTemplates() {
  canvases_.reserve(kTemplateCount);
  for (const TemplateRow& t : kTemplateTable) {
    // The canvas is added before loading, so a failed load still leaves a blank canvas in its
    // place.
    Canvas& canvas = canvases_.emplace_back(std::string("template ") + t.file, t.width, t.height,
                                            kControlFace, true);
    try {
      canvas.SetPicture(LoadTemplate(t.id));
    } catch (const std::exception& e) {
      std::cerr << "tarvel: template " << t.file << " could not be loaded: " << e.what() << '\n';
    }
  }
}

const SkinTemplates& StandardTemplates() {
  // A function-local static is built once, on the first call, even when several threads make that
  // call.
  static const SkinTemplates templates;
  return templates;
}

}  // namespace tarvel
