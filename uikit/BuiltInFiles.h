// Files built into the program by the interface skin kit, through the same generated arrays as
// core's templates: the default interface skin ("Skins/Titanium/<file>") and the tool's logo
// ("logo.bmp"). Names are relative to resources/.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>
#include <string_view>

namespace tarvel::uikit {

// The bytes of the built-in file of that name, or nothing.
std::optional<QByteArray> BuiltInFile(std::string_view name);

// The decoded picture of a built-in file. A missing or undecodable file gives a null image and a
// warning naming it.
QImage BuiltInImage(std::string_view name);

}  // namespace tarvel::uikit
