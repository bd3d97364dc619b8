// Registering on the group server the records of its divisions that were made while the
// program was not logged in to it: each is rewritten, and the data library moves a record with
// a local key to a key of the server together with its links, the records an address owns and
// its place in the memo tree; users of a repeat master follow the master's new key, and the
// deletions recorded meanwhile are carried out on the server.
#pragma once

#include <functional>

// Whether a record of the logged-in server's divisions waits to be registered.
bool HasUnregisteredRecords();
// Registers them all; `counted` gets the running total after every record. The number of
// records that could not be registered (they stay local, to be offered at the next log-in).
int RegisterLocalRecords(const std::function<void(int)>& counted);
