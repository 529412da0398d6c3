// The remembered skins folder: "skinsdoc.skn", two lines ended by carriage return and line
// feed, the drive and the folder. On this platform the drive is the
// root of the volume that holds the folder; only the folder decides where skins are written.
//
// The file is the user's own: it lives in the per-user configuration folder, so two users of
// one installation (or one user with two homes) never share it. The program's folder is used
// only by a portable copy that already holds the file there and whose user has none of their
// own: it is read from there and, while the folder is writable, written back there.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

#include "app/SkinsDoc.h"

namespace tarvel {

inline constexpr const char* kSkinsDocFile = "skinsdoc.skn";

// Reads the file into skins. A missing or unreadable file (not a regular file, or larger than
// kMaxSkinsDocBytes), or one with fewer lines, leaves the missing values as they are. Never
// fails.
void LoadSkinsFolder(SkinsLocation& skins);
// Writes the two values; skipped silently when no place can be written.
void SaveSkinsFolder(const SkinsLocation& skins);

// A remembered folder that is no longer there is forgotten: no skins folder is chosen then, so
// a build asks for one instead of writing somewhere else. Returns the forgotten folder, or the
// empty text when the folder is there (or none was remembered).
std::string ForgetMissingSkinsFolder(SkinsLocation& skins);

// The root of the volume that holds a folder (the location's drive).
QString VolumeRootOf(const QString& folder);

// The places the file is read from, in order.
QStringList SkinsDocCandidates();

// Conversions between the library's native (UTF-8) paths and Qt's.
QString FromNative(const std::string& path);
std::string ToNative(const QString& path);

}  // namespace tarvel
