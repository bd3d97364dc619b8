// The confirmation before a record of the current server is deleted: delete on the server,
// delete on the server for every record of the selection, delete locally only, or cancel.
#pragma once

#include "data/server/record_keys.h"
#include "platform/base/types.h"

// The question's text for a record: an address names its company and person.
void DeleteDialogText(int type, const RecKey* key, char* text, size_t size);
// Asks through the program's question responder; kDeleteOnServer, kDeleteAllOnServer,
// kDeleteLocalOnly (never for a memo, which has no local-only button) or kDeleteCancel.
// A responder with plain buttons answers Yes for delete, No for local only.
int ShowDeleteDialog(int type, const RecKey* key);
