// The server records the connection client keeps in the registry below its branch, one key
// per server named by its display name: "BroadcastRepliedServer" for every server a search
// found, "BeforeLogin" for every server logged in to.
#pragma once

#include "network/protocol/discovered_server.h"

inline constexpr char kFoundServers[] = "BroadcastRepliedServer";
inline constexpr char kLoggedInServers[] = "BeforeLogin";

// Saves a record: 0, -62 when the key cannot be made, -66 when a value cannot be written.
int SaveServerRecord(const char* branch, const DiscoveredServer& server);
// Loads the record of a display name into `server` (zero-filled first): 0, -63 when there is
// no such key (or the name cannot name one), -66 when a value is missing or unreadable.
int LoadServerRecord(const char* branch, const char* displayName, DiscoveredServer* server);
// Whether a text can name a key of its own: not empty, shorter than 64 bytes, no "\".
bool IsServerKeyName(const char* displayName);
