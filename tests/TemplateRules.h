// Checking a template against its layout table: every pixel gets the rule its region sets
// (later rules override earlier ones), then each pixel must satisfy its rule. The pixel art
// inside glyph boxes is free; only the colours allowed there are fixed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Picture.h"

namespace tarvel::test {

enum class Rule {
  Green,        // kept
  White,
  Black,
  WhiteGlyph,   // a white glyph on green
  BlackGlyph,   // a black glyph on green
  Shadowed,     // glyph with its shadow: any template colour
};

class TemplateRules {
 public:
  TemplateRules(int w, int h, Rule fill) : w_(w), h_(h), rules_(static_cast<std::size_t>(w) * h, fill) {}
  // Sets the rule over (x, y, w, h); glyph boxes are also remembered so that each must hold
  // at least one glyph pixel.
  void Set(int x, int y, int w, int h, Rule r) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (i >= 0 && j >= 0 && i < w_ && j < h_) rules_[static_cast<std::size_t>(j) * w_ + i] = r;
    if (r == Rule::WhiteGlyph || r == Rule::BlackGlyph || r == Rule::Shadowed) boxes_.push_back({x, y, w, h});
  }
  void Rows(int x1, int x2, int y1, int y2, Rule r) { Set(x1, y1, x2 - x1 + 1, y2 - y1 + 1, r); }

  // Every pixel satisfies its rule and every glyph box holds a glyph pixel.
  ::testing::AssertionResult Check(const Picture& t) const {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const Color c = t.At(x, y);
        bool ok = false;
        switch (rules_[static_cast<std::size_t>(y) * w_ + x]) {
          case Rule::Green: ok = c == kKeyGreen; break;
          case Rule::White: ok = c == kWhite; break;
          case Rule::Black: ok = c == kBlack; break;
          case Rule::WhiteGlyph: ok = c == kWhite || c == kKeyGreen; break;
          case Rule::BlackGlyph: ok = c == kBlack || c == kKeyGreen; break;
          case Rule::Shadowed: ok = c == kWhite || c == kBlack || c == kKeyGreen; break;
        }
        if (!ok) {
          return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << c << ", against rule "
                                               << static_cast<int>(rules_[static_cast<std::size_t>(y) * w_ + x]);
        }
      }
    for (const Box& b : boxes_) {
      bool any = false;
      for (int j = b.y; j < b.y + b.h; ++j)
        for (int i = b.x; i < b.x + b.w; ++i) any = any || t.At(i, j) == kWhite || t.At(i, j) == kBlack;
      if (!any) return ::testing::AssertionFailure() << "empty glyph box " << b.x << "," << b.y;
    }
    return ::testing::AssertionSuccess();
  }

 private:
  struct Box {
    int x, y, w, h;
  };
  int w_, h_;
  std::vector<Rule> rules_;
  std::vector<Box> boxes_;
};

// The w x h block of a template at (x, y), row by row.
inline std::vector<Color> Block(const Picture& t, int x, int y, int w, int h) {
  std::vector<Color> px;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) px.push_back(t.At(i, j));
  return px;
}

inline std::vector<Color> SwapWhiteBlack(std::vector<Color> px) {
  for (Color& c : px) c = c == kWhite ? kBlack : c == kBlack ? kWhite : c;
  return px;
}

}  // namespace tarvel::test
