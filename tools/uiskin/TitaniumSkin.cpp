#include "tools/uiskin/TitaniumSkin.h"

#include <string_view>

#include "core/PictureFile.h"
#include "tools/uiskin/GifWriter.h"
#include "tools/uiskin/Metal.h"
#include "tools/uiskin/TitaniumArt.h"

namespace tarvel::uiskin {

namespace {

std::vector<unsigned char> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Colours of the skin's texts, chosen for the art: dark text on the light metal, a blue
// hovered menu item and white text on the dark pressed bar.
constexpr Color kDarkText = ColorOf(26, 30, 38);
constexpr Color kHoverText = ColorOf(18, 62, 138);
constexpr Color kPressedText = ColorOf(255, 255, 255);
// The caption text's top: 8 px (120 twips) below the caption's top, centred on the title bar
// beside the 16 px icon at y = 6.
constexpr int kCaptionTopTwips = 120;

std::string Settings() {
  const std::string body = std::to_string(BodyColor());
  const std::string dark = std::to_string(kDarkText);
  const std::string hover = std::to_string(kHoverText);
  const std::string pressed = std::to_string(kPressedText);
  const std::string lines[] = {
      "[General]",
      "SkinName=Titanium",
      "",
      "[SkinableForm]",
      "BackColor=" + body,
      "CaptionTop=" + std::to_string(kCaptionTopTwips),
      "CaptionColor=" + dark,
      "",
      "[SkinableButton]",
      "ForeColor=" + dark,
      "",
      "[PullDownMenu]",
      "ForeColor=" + dark,
      "",
      "[ListObject]",
      "ForeColor=" + dark,
      "MouseDownColor=" + pressed,
      "MouseMoveColor=" + hover,
      "",
      "[ChannelBar]",
      "SubItemTop=75",
      "MouseDownColor=" + pressed,
      "MouseMoveColor=" + hover,
      "SubMouseDownColor=" + pressed,
      "SubMouseMoveColor=" + hover,
  };
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The window outline: the four corners cut by 3 px, every point relative to the nearest edge.
std::string Transparency() {
  const char* const points[][2] = {
      {"0", "3"}, {"3", "0"}, {"FW-3", "0"}, {"FW", "3"},
      {"FW", "FH-3"}, {"FW-3", "FH"}, {"3", "FH"}, {"0", "FH-3"},
  };
  std::string text = "[TRANAPARENY]\r\nPtsCount=" + std::to_string(std::size(points)) + "\r\n";
  int i = 1;
  for (const auto& p : points) {
    text += "X(" + std::to_string(i) + ")=" + p[0] + "\r\n";
    text += "Y(" + std::to_string(i) + ")=" + p[1] + "\r\n";
    ++i;
  }
  return text;
}

}  // namespace

std::vector<SkinFile> DrawTitaniumSkin() {
  const Color key = CaptionButtonKey();
  return {
      {"Settings.ini", Bytes(Settings())},
      {"Transparency.ini", Bytes(Transparency())},
      {"img_Caption_Left.bmp", EncodeBmp(*DrawCaptionLeft())},
      {"img_Caption_Center.bmp", EncodeBmp(*DrawCaptionCenter())},
      {"img_Caption_Right.bmp", EncodeBmp(*DrawCaptionRight())},
      {"img_Button_Close.gif", EncodeGif(*DrawCaptionButton(CaptionButton::Close), key)},
      {"img_Button_Restore.gif", EncodeGif(*DrawCaptionButton(CaptionButton::Restore), key)},
      {"img_Button_Maximize.gif", EncodeGif(*DrawCaptionButton(CaptionButton::Maximize), key)},
      {"img_Button_Minimize.gif", EncodeGif(*DrawCaptionButton(CaptionButton::Minimize), key)},
      {"img_Borders.bmp", EncodeBmp(*DrawBorders())},
      {"img_Buttons.bmp", EncodeBmp(*DrawPushButtons())},
      {"img_Panel.bmp", EncodeBmp(*DrawPanel())},
      {"img_ListObject.bmp", EncodeBmp(*DrawListObject())},
  };
}

}  // namespace tarvel::uiskin
