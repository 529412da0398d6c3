// Where every control of the main window sits: one row per control, named by its object
// name, in the coordinates of the control it lies on (the window itself, or an option
// group). The window has two heights: without the links strip, and with it below the rest;
// the strip's rows lie on "mainWindowWithLinks", the window at its taller height. The window builds its controls at these rows and the layout test reads the same
// rows, so that a control moved here moves in both.
#pragma once

#include <QRect>

#include <cstddef>
#include <iterator>
#include <string_view>

namespace tarvel::layout {

// What a row's control is to the controls around it: a backdrop (the window's size, or a panel
// drawn beneath the controls it surrounds) may lie under controls; two controls may not overlap.
enum class Layer { Window, Panel, Control };

struct Row {
  const char* name;    // the control's object name
  const char* parent;  // the object name of the control it lies on
  Layer layer;
  int x, y, width, height;

  constexpr QRect Rect() const { return {x, y, width, height}; }
  constexpr QSize Size() const { return {width, height}; }
};

// The option groups' buttons: each button with its text in a label beside it, one line apart.
inline constexpr int kOptionTop = 24, kOptionPitch = 24;
inline constexpr int kOptionX = 24, kOptionSize = 17;
inline constexpr int kOptionLabelX = 48, kOptionLabelWidth = 73, kOptionLabelHeight = 17;
// The links strip's boxes, one link logo apart.
inline constexpr int kLinkX = 26, kLinkPitch = 106, kLinkY = 575, kLinkWidth = 100, kLinkHeight = 65;
// The scroll bars run along the picture frame's bottom and right edges; the zoom control takes
// the end of the bottom one's line, under the vertical bar, at least this wide.
inline constexpr int kScrollBarThickness = 17;
inline constexpr int kZoomMinWidth = 136, kZoomHeight = 22;

inline constexpr Row kMainWindowRows[] = {
    // The window: without the links strip, and with it below the rest.
    {"mainWindow", "", Layer::Window, 0, 0, 788, 568},
    {"mainWindowWithLinks", "", Layer::Window, 0, 0, 788, 660},

    // The picture under its positioning frame (the 277 x 346 crop inside a 2-pixel border). The
    // scroll bars and the zoom control follow the frame's edges (kScrollBarThickness, kZoomHeight).
    {"picturePanel", "mainWindow", Layer::Panel, 10, 56, 315, 385},
    {"pictureFrame", "mainWindow", Layer::Control, 18, 64, 281, 350},

    // The main-background preview (275 x 116 inside a 2-pixel border), the skin and folder
    // names and the legible style.
    {"previewPanel", "mainWindow", Layer::Panel, 328, 56, 297, 137},
    {"mainPreview", "mainWindow", Layer::Control, 337, 64, 279, 120},
    {"legibleStyle", "mainWindow", Layer::Control, 533, 196, 88, 20},
    {"skinNameLabel", "mainWindow", Layer::Control, 336, 200, 185, 17},
    {"skinNamePanel", "mainWindow", Layer::Panel, 328, 216, 297, 33},
    {"skinNameEdit", "mainWindow", Layer::Control, 344, 224, 273, 21},
    {"folderNameLabel", "mainWindow", Layer::Control, 336, 272, 289, 17},
    {"folderNamePanel", "mainWindow", Layer::Panel, 328, 288, 297, 33},
    {"folderNameEdit", "mainWindow", Layer::Control, 344, 296, 273, 21},
    {"folderNameHint", "mainWindow", Layer::Control, 344, 321, 273, 15},

    // The quick help, over the preview and the name boxes while it is shown.
    {"quickHelpPanel", "mainWindow", Layer::Panel, 328, 56, 297, 265},
    {"quickHelp", "mainWindow", Layer::Control, 344, 72, 265, 233},

    // The item list menu.
    {"itemListMenu", "mainWindow", Layer::Control, 632, 56, 145, 265},

    // The three style groups: panel, heading on its top edge, and the group of two options.
    {"buttonStylePanel", "mainWindow", Layer::Panel, 326, 350, 145, 89},
    {"shuffleStyleHeading", "mainWindow", Layer::Control, 336, 336, 129, 17},
    {"shuffleStyleGroup", "mainWindow", Layer::Control, 336, 352, 127, 78},
    {"positionBarStylePanel", "mainWindow", Layer::Panel, 478, 350, 145, 89},
    {"positionBarHeading", "mainWindow", Layer::Control, 486, 336, 81, 17},
    {"positionBarGroup", "mainWindow", Layer::Control, 488, 352, 127, 78},
    {"equalizerSliderPanel", "mainWindow", Layer::Panel, 630, 350, 145, 89},
    {"equalizerSlidersHeading", "mainWindow", Layer::Control, 640, 336, 121, 17},
    {"equalizerSlidersGroup", "mainWindow", Layer::Control, 640, 352, 127, 78},
#define TARVEL_OPTIONS(group, first, firstLabel, second, secondLabel)                                           \
  {first, group, Layer::Control, kOptionX, kOptionTop, kOptionSize, kOptionSize},                               \
      {firstLabel, group, Layer::Control, kOptionLabelX, kOptionTop, kOptionLabelWidth, kOptionLabelHeight},   \
      {second, group, Layer::Control, kOptionX, kOptionTop + kOptionPitch, kOptionSize, kOptionSize},           \
      {secondLabel, group, Layer::Control, kOptionLabelX, kOptionTop + kOptionPitch, kOptionLabelWidth,         \
       kOptionLabelHeight}
    TARVEL_OPTIONS("shuffleStyleGroup", "shuffleStyle1", "shuffleStyle1Label", "shuffleStyle2", "shuffleStyle2Label"),
    TARVEL_OPTIONS("positionBarGroup", "flatPositionBar", "flatPositionBarLabel", "sunkenPositionBar",
                   "sunkenPositionBarLabel"),
    TARVEL_OPTIONS("equalizerSlidersGroup", "showEqualizerSliders", "showSlidersLabel", "hideEqualizerSliders",
                   "hideSlidersLabel"),
#undef TARVEL_OPTIONS

    // The skins folder line.
    {"skinsFolderPanel", "mainWindow", Layer::Panel, 10, 448, 765, 33},
    {"skinsFolderLabel", "mainWindow", Layer::Control, 20, 456, 70, 17},
    {"skinsFolderPath", "mainWindow", Layer::Control, 90, 456, 584, 17},
    {"chooseSkinsFolderButton", "mainWindow", Layer::Control, 680, 452, 89, 25},

    // The complete-skin choice, the recent pictures, and what came of the last build.
    {"completeSkinCheck", "mainWindow", Layer::Control, 18, 488, 520, 20},
    {"recentButton", "mainWindow", Layer::Control, 648, 486, 121, 23},
    {"resultLabel", "mainWindow", Layer::Control, 18, 514, 556, 17},
    {"openFolderButton", "mainWindow", Layer::Control, 584, 510, 89, 25},
    {"exportButton", "mainWindow", Layer::Control, 680, 510, 89, 25},
    {"playerHint", "mainWindow", Layer::Control, 18, 538, 751, 17},

    // The links strip, below the rest; link0 is the tool's own logo.
    {"linksPanel", "mainWindowWithLinks", Layer::Panel, 10, 567, 765, 81},
    {"link0", "mainWindowWithLinks", Layer::Control, kLinkX + 0 * kLinkPitch, kLinkY, kLinkWidth, kLinkHeight},
    {"link1", "mainWindowWithLinks", Layer::Control, kLinkX + 1 * kLinkPitch, kLinkY, kLinkWidth, kLinkHeight},
    {"link2", "mainWindowWithLinks", Layer::Control, kLinkX + 2 * kLinkPitch, kLinkY, kLinkWidth, kLinkHeight},
    {"link3", "mainWindowWithLinks", Layer::Control, kLinkX + 3 * kLinkPitch, kLinkY, kLinkWidth, kLinkHeight},
    {"link4", "mainWindowWithLinks", Layer::Control, kLinkX + 4 * kLinkPitch, kLinkY, kLinkWidth, kLinkHeight},
    {"link5", "mainWindowWithLinks", Layer::Control, kLinkX + 5 * kLinkPitch, kLinkY, kLinkWidth, kLinkHeight},
    {"link6", "mainWindowWithLinks", Layer::Control, kLinkX + 6 * kLinkPitch, kLinkY, kLinkWidth, kLinkHeight},
};

// The index of a control's row; the table's size for a name without one. Compile-time
// lookups go by index: a pointer compared with null in a constant expression is refused by
// GCC when the undefined-behaviour sanitizer instruments the comparison.
constexpr std::size_t RowIndex(std::string_view name) {
  std::size_t i = 0;
  while (i < std::size(kMainWindowRows) && name != kMainWindowRows[i].name) ++i;
  return i;
}
constexpr bool HasRow(std::string_view name) { return RowIndex(name) < std::size(kMainWindowRows); }

// The row of a control; null for a name without one.
inline const Row* FindRow(std::string_view name) {
  return HasRow(name) ? &kMainWindowRows[RowIndex(name)] : nullptr;
}

// The row of a control, and its geometry, for a name written out: a name without a row does
// not compile.
consteval const Row& RowOf(std::string_view name) {
  if (!HasRow(name)) throw "the main window has no control of that name";
  return kMainWindowRows[RowIndex(name)];
}
consteval QRect At(std::string_view name) { return RowOf(name).Rect(); }

// The geometry of a control whose name a table of the window holds; the table makes sure at
// compile time (HasRow in a static_assert) that each of its names has a row.
inline QRect Place(std::string_view name) { return FindRow(name)->Rect(); }

}  // namespace tarvel::layout
