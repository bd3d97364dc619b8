// The desk-mail password, kept apart from the alarm preferences: a file only the user can
// read (mode 0600) in the user's configuration folder, replaced atomically. The preference
// stores, and with them every settings export, never hold it.
#pragma once

#include <string>

// The stored password; false when none is stored.
bool LoadMailPassword(std::string* password);
// Stores a password (an empty one removes the file); false when it could not be stored, the
// previous password then staying.
bool SaveMailPassword(const std::string& password);
