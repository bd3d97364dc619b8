// The engine files of a data-file type kept open between record calls, so that a screen's run
// of finds or a run of writes does not open and close them for every call. Only a file whose
// changes all reached it whole and that holds no record lock is kept, standing aside (other processes may open it exclusively, delete or replace it as if
// it were closed) and without the type's cross-process lock. It is used again only by the
// thread that kept it and only while nobody else has taken the type's lock since, because every
// change of the files by another process or thread happens under that lock; in this process,
// whatever deletes, replaces or needs the working files alone closes the kept files first.
#pragma once

#include "platform/base/types.h"

// In place of l_tcIfClose when a record call releases an open type of the data file: keeps
// the file when it is idle (IsamIdle) and gives the type's lock back as a close does. The engine
// code of the close, 0 when kept.
SHORT KeepOrCloseTypeFile(int type, SHORT engineSlot);
// In place of l_tcIfOpen for a type of the data file: the kept file, taken back and rewound,
// with the type's lock taken as l_tcIfOpen takes it, when it may be used again; otherwise the
// kept file is closed and the type opened by l_tcIfOpen. The engine code.
SHORT OpenKeptTypeFile(const char* baseName, SHORT* engineSlot, int type);
// Closes the file kept for a type, or for every type.
void CloseKeptTypeFile(int type);
void CloseKeptTypeFiles();
// The engine slot of the file kept for a type; kTypeNotOpen when there is none.
SHORT KeptTypeFileSlot(int type);
