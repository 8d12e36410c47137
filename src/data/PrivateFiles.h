#pragma once

#include <QString>

// Health data stays with its owner: the files the program writes for a family on this machine
// (the embedded database, backups) and the folders it makes for them are readable by their
// owner only. Firebird itself creates databases for its group (0660) and backups for everyone
// to read (0644), and a home folder is often open to every local user.
namespace privatefiles {

// The file becomes owner-only (0600) if this user owns it; false when it could not be changed.
bool restrictToOwner(const QString& file);

// Creates the folder if needed and makes it owner-only (0700); false when that failed.
bool makePrivateFolder(const QString& folder);

} // namespace privatefiles
