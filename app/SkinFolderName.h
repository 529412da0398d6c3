// The folder name that follows the skin name. The skin name may hold any character a title
// bar can show; the folder it is written to must also be a valid name on Windows, where many
// skins end up, so the characters Windows refuses are replaced by ones that read alike, and
// a name taken in the skins folder gives way to "name (2)", "name (3)" and so on.
#pragma once

#include <QString>

namespace tarvel {

// The skin name as a folder name: < > : " / \ | ? * and control characters replaced, the
// spaces and dots that Windows drops from the end removed, a name Windows reserves for a
// device (CON, NUL, COM1, ...) followed by "_", and the whole cut to 255 bytes of UTF-8 at a
// character boundary. A name with nothing left becomes "_"; an empty name stays empty.
QString FolderNameFor(const QString& skinName);

// Whether skins holds an entry of that name in any case or accent composition (the build
// refuses those too: a Windows or macOS file system would take them for the same name).
bool FolderNameTaken(const QString& skins, const QString& name);
// That entry as the skins folder spells it, empty when there is none.
QString TakenFolderEntry(const QString& skins, const QString& name);

// The first of "name (2)", "name (3)", ... that skins does not hold.
QString NextFreeFolderName(const QString& skins, const QString& name);

// Puts the folder fresh in the place of the folder existing and removes what was there. Where
// the system can, the two are exchanged in one step, so a player looking at the skins folder
// sees the old skin or the new one, never neither. False, with error set and both folders as
// they were, when the exchange cannot be made; a failure to remove the old skin afterwards
// is only logged.
bool ReplaceFolder(const QString& existing, const QString& fresh, QString* error);

}  // namespace tarvel
