// The interface skin folder and the pictures in it.
//
// The folder of a skin is the program's folder + "/Skins/" + the skin name, with no trailing
// separator; every control appends its file names, each beginning with a separator. The
// default skin "Titanium" is also built into the program: when no folder of that name lies
// beside the program, the built-in copy (":/Skins/Titanium") serves, so a copied binary still
// draws its windows.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace tarvel::uikit {

inline constexpr char16_t kDefaultSkinName[] = u"Titanium";

// The folder holding the program file.
QString ProgramFolder();

// The folder of the named interface skin, looked up as described above.
QString InterfaceSkinFolder(const QString& skinName);

// Replaces program folder + "/Skins" as the place skins are looked up (tests); an empty text
// restores the default.
void SetInterfaceSkinsRoot(const QString& root);

// Decodes a picture file (BMP, GIF and the other formats Qt reads), or nothing when the file is
// missing or cannot be decoded.
std::optional<QImage> LoadSkinPicture(const QString& path);

}  // namespace tarvel::uikit
