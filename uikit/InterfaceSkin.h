// The interface skin: the pictures and colours the kit draws the tool's windows with, loaded
// once from a skin folder and handed to every window by ApplyInterfaceSkin.
//
// The folder of a skin is the program's folder + "/Skins/" + the skin name. The default skin
// "Titanium" is also built into the program; when no folder of that name lies beside the
// program, the built-in copy serves, so a copied binary still draws its windows.
//
// Files of a skin folder (names and INI keys are those of existing skins):
//   Settings.ini, every value read as a number except SkinName:
//     [General]        SkinName
//     [SkinableForm]   BackColor, CaptionTop (twips, 16 bits), CaptionColor
//     [SkinableButton] ForeColor
//     [ListObject]     ForeColor, MouseDownColor, MouseMoveColor
//   Colours are red + 256 * green + 65536 * blue, 32 bits. A missing file, section or key reads
//   as the empty text and so as 0; a number that does not fit its field is treated the same way.
//   img_Caption_Left.bmp, img_Caption_Center.bmp, img_Caption_Right.bmp, img_Button_Close.gif,
//   img_Button_Restore.gif, img_Button_Maximize.gif, img_Button_Minimize.gif, img_Borders.bmp
//                    the window frame (SkinnedFrame)
//   img_Buttons.bmp  the push button (SkinnedButton)
//   img_Panel.bmp    the panel (SkinnedPanel)
//   img_ListObject.bmp  the item list menu (ItemListMenu)
//   Transparency.ini the window outline (ShapedWindow); optional
//
// Loading is tolerant: a picture that is missing or cannot be decoded stays a null image, and
// the control that needs it refuses to draw; every such failure is logged with the file and
// the reason.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

#include "uikit/IniFile.h"

namespace tarvel::uikit {

inline constexpr char16_t kDefaultSkinName[] = u"Titanium";

// The eight pictures of the window frame.
struct FrameImages {
  QImage leftCaption;
  QImage centerCaption;
  QImage rightCaption;
  QImage closeButton;
  QImage restoreButton;
  QImage maximizeButton;
  QImage minimizeButton;
  QImage borders;

  bool Complete() const;
};

struct InterfaceSkin {
  QString folder;  // where it was loaded from; empty for the built-in copy
  QString name;    // [General] SkinName, shown nowhere

  QColor windowColor{Qt::black};       // background of every skinned window
  int captionTop = 0;                  // caption text offset below the caption's top, pixels
  QColor captionColor{Qt::black};
  QColor buttonTextColor{Qt::black};
  QColor menuTextColor{Qt::black};
  QColor menuPressedTextColor{Qt::black};
  QColor menuHoverTextColor{Qt::black};

  FrameImages frame;
  QImage buttonSheet;
  QImage panelSheet;
  QImage menuSheet;
  // The outline polygon file, when the skin has one.
  std::optional<IniFile> shape;

  // Every picture of the skin is there.
  bool Complete() const;

  // Reads a skin folder. A file that cannot be read (missing, not a regular file, too large)
  // or decoded is logged and left empty or null.
  static InterfaceSkin Load(const QString& folder);
  // The copy of the default skin built into the program (decoded once).
  static const InterfaceSkin& BuiltIn();
};

// The folder holding the program file.
QString ProgramFolder();

// The folder of the named interface skin beside the program.
QString InterfaceSkinFolder(const QString& skinName);

// Replaces program folder + "/Skins" as the place skins are looked up (tests, and a program
// folder chosen at start-up); an empty text restores the default. Forgets the installed skin.
void SetInterfaceSkinsRoot(const QString& root);

// The default skin, loaded on first use from its folder beside the program or, without one
// or when a picture of it is missing or broken, the built-in copy; every window of the tool
// is drawn with it.
const InterfaceSkin& InstalledInterfaceSkin();

}  // namespace tarvel::uikit
