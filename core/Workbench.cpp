/*
 * Holds the composition's canvases and the control state the generators read. The constructor
 * sizes each canvas, ByNumber reaches the 26 numbered ones by index, and each Select method keeps
 * its option pair exclusive while applying any effect at once.
 */
#include "core/Workbench.h"

#include <stdexcept>

#include "core/Templates.h"

namespace tarvel {

// Sizes every canvas; byNumber_ must list Picture1 to Picture26 in order, since ByNumber indexes
// it by number minus one, and TextTemplate and TextSheet are not in it, so they are reached only
// by name.
Workbench::Workbench()
    : Picture1("Picture1", 277, 346),
      Picture2("Picture2", 0, 0, kControlFace, true),
      Picture3("Picture3", 275, 116),
      Picture4("Picture4", 275, 315, kLightGrey),
      Picture5("Picture5", 307, 10, kControlFace, true),
      // volume.bmp: 28 frames in rows 0..417 and the two knobs in rows 422..432, where
      // players read them.
      Picture6("Picture6", 68, 433, kControlFace, true),
      Picture7("Picture7", 136, 36, kControlFace, true),
      Picture8("Picture8", 136, 36, kControlFace, true),
      Picture9("Picture9", 92, 85, kControlFace, true),
      Picture10("Picture10", 92, 85, kControlFace, true),
      Picture11("Picture11", 344, 87, kControlFace, true),
      Picture12("Picture12", 344, 87, kLightGrey, true),
      Picture13("Picture13", 58, 24, kControlFace, true),
      Picture14("Picture14", 58, 24, kControlFace, true),
      Picture15("Picture15", 47, 433, kControlFace, true),
      Picture16("Picture16", 280, 190, kControlFace, true),
      Picture17("Picture17", 280, 190, kLightGrey, true),
      Picture18("Picture18", 275, 315),
      Picture19("Picture19", 99, 13, kControlFace, true),
      Picture20("Picture20", 99, 13, kControlFace, true),
      Picture21("Picture21", 42, 9, kControlFace, true),
      Picture22("Picture22", 42, 9, kControlFace, true),
      Picture23("Picture23", 275, 14, kKeyGreen, true),
      Picture24("Picture24", 209, 129, kControlFace, true),
      Picture25("Picture25", 275, 82, kControlFace, true),
      Picture26("Picture26", 275, 82, kControlFace, true),
      TextTemplate("TextTemplate", 155, 18, kControlFace, true),
      TextSheet("TextSheet", 155, 18, kControlFace, true),
      byNumber_{&Picture1,  &Picture2,  &Picture3,  &Picture4,  &Picture5,  &Picture6,  &Picture7,
                &Picture8,  &Picture9,  &Picture10, &Picture11, &Picture12, &Picture13, &Picture14,
                &Picture15, &Picture16, &Picture17, &Picture18, &Picture19, &Picture20, &Picture21,
                &Picture22, &Picture23, &Picture24, &Picture25, &Picture26} {}

Canvas& Workbench::ByNumber(int n) {
  // Number 1 maps to index 0 and 26 to index 25; 0 or 27 throws out_of_range, such as "no canvas
  // Picture27".
  if (n < 1 || n > 26) throw std::out_of_range("no canvas Picture" + std::to_string(n));
  return *byNumber_[static_cast<std::size_t>(n - 1)];
}

// Clearing the partner flag keeps the pair exclusive; Picture9 takes resource picture 102 here and
// 110 in SelectOption2.
void Workbench::SelectOption1() {
  Option1 = true;
  Option2 = false;
  Picture9.SetPicture(LoadResPicture(102));
}

void Workbench::SelectOption2() {
  Option1 = false;
  Option2 = true;
  Picture9.SetPicture(LoadResPicture(110));
}

// Only the flags change here; no canvas is touched.
void Workbench::SelectOption3() {
  Option3 = true;
  Option4 = false;
}

void Workbench::SelectOption4() {
  Option3 = false;
  Option4 = true;
}

// The equalizer sheet keeps its slider sprites below the title bars (315 rows) or ends after
// the second title bar (163 rows).
void Workbench::SelectOption5() {
  Option5 = true;
  Option6 = false;
  // The outer size is the sheet plus four in each direction: 279 x 319 here, 279 x 167 with
  // Option6.
  Picture4.SetOuterSize(275 + 4, 315 + 4);
}

void Workbench::SelectOption6() {
  Option5 = false;
  Option6 = true;
  Picture4.SetOuterSize(275 + 4, 163 + 4);
}

}  // namespace tarvel
