// The interface skin loader and applier.
//
// At start-up the main window's menu set-up calls ApplyInterfaceSkin: the settings file of the
// "Titanium" skin is read into SkinSettings, and every control of the main window whose type
// name is one of the skinnable types receives the skin folder and the settings that concern
// it, by name, and is told to draw. The other windows do not use the applier: their load step
// calls their frame, panels and buttons directly.
//
// "Settings.ini" of the skin folder, every value read as a number except SkinName:
//   [General]        SkinName
//   [SkinableForm]   BackColor, CaptionTop (twips, 16 bits), CaptionColor
//   [SkinableButton] ForeColor
//   [PullDownMenu]   ForeColor
//   [ListObject]     ForeColor, MouseDownColor, MouseMoveColor
//   [ChannelBar]     SubItemTop (16 bits), MouseDownColor, MouseMoveColor, SubMouseDownColor,
//                    SubMouseMoveColor
// Colours are red + 256 * green + 65536 * blue, 32 bits. A missing file, section or key reads
// as the empty text and so as 0; a number that does not fit its field is treated the same way.
#pragma once

#include <QString>

#include <cstdint>

#include "core/Color.h"

class QObject;
class QWidget;

namespace tarvel::uikit {

struct SkinSettingsRecord {
  QString SkinName;
  Color FormBackColor = 0;
  std::int16_t FormCaptionTop = 0;
  Color FormCaptionColor = 0;
  Color ButtonForeColor = 0;
  Color MenuForeColor = 0;
  Color ListForeColor = 0;
  Color ListMouseDownColor = 0;
  Color ListMouseMoveColor = 0;
  std::int16_t ChannelSubItemTop = 0;
  Color ChannelMouseDownColor = 0;
  Color ChannelMouseMoveColor = 0;
  Color ChannelSubMouseDownColor = 0;
  Color ChannelSubMouseMoveColor = 0;
};

// The record the last ReadSkinSettings filled; nothing but the applier uses it.
const SkinSettingsRecord& SkinSettings();

// The start-up step for the main window: SkinFormControls with "Titanium", then DrawMenu on its
// ctrl_ListObject, then ShapeForm with the flag off on its ctrl_TransparetForm, then the empty
// ShapeSkinPath. A control that fails to load its images abandons the rest of the step.
void ApplyInterfaceSkin(QWidget* window);

// Reads "Settings.ini" of the named skin into SkinSettings, field by field.
void ReadSkinSettings(const QString& skinName);

// Reads the settings, then hands each skinnable control of the window, in the window's own
// control order, its members and call. Returns false when a control's call failed (or a
// control lacks a member it must offer); controls after it are left untouched.
bool SkinFormControls(const QString& skinName, QWidget* window);

// The text of a settings read buffer without its trailing blanks and terminator; the argument
// is replaced by the result too.
QString TrimIniValue(QString& text);

// The main window's shape folder: it reshapes itself on resize only while this is not empty.
// Start-up empties it.
const QString& ShapeSkinPath();
void SetShapeSkinPath(const QString& path);

// The type name of a control as the applier compares it: its class name without namespace.
QString ControlTypeName(const QObject* control);

}  // namespace tarvel::uikit
