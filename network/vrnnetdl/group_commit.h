// Carrying a registration into the data file: the group records written, rewritten or moved,
// the data of initialised groups deleted, the division list stored in the dialog's order, and
// the memo folders of added and deleted groups. The records and the list go together: a write
// that fails takes back every record change made before it, and the list is left as it was.
#pragma once

#include "network/vrnnetdl/group_registration.h"
#include "platform/afx/afx.h"
#include "util/record_change_set.h"

// True when the registration was stored (or nothing was modified); false after
// "ｸﾞﾙｰﾌﾟﾃﾞｰﾀの更新に失敗しました。", with the records and the preferences as they were. A
// memo folder that cannot be made or removed is passed over; a memo tree record that cannot
// be written is reported, the groups staying stored.
bool CommitGroupRegistration(CWnd* owner, GroupRegistration& registration);

// The group records of the registration, as steps of `changes`; false at the first that fails.
// Asks before it deletes the data of a group to be initialised.
bool CommitGroupRecords(CWnd* owner, GroupRegistration& registration, RecordChangeSet& changes);
