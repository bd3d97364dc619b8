// The texts of records in the right-button menus: one line per record in the item list menu of
// a crowded cell, and the several-line detail text at the head of a record's menu.
#pragma once

#include <cstddef>

#include "platform/afx/cstring.h"
#include "util/records/entry_records.h"

// The longest line of the item list menu, in bytes.
inline constexpr int kItemLineBytes = 256;

// 1 when `text` is not empty and its last byte is `c`, else 0 (the "L" and "R" line marks).
int EndsWithChar(const CString& text, char c);
// `text` up to its first CR or LF.
CString FirstLineOf(const char* text);
// `text` cut to at most `bytes` bytes without splitting a double-byte character.
CString CutToBytes(const CString& text, int bytes);

// The item list menu's line of a schedule; a line of the timed list is not asked whether it
// has a time.
CString ScheduleItemLine(const ScheduleRecord* schedule, bool timedList);
CString ToDoItemLine(const ToDoRecord* todo);
CString RepeatToDoItemLine(const RepeatRecord* master);
// "[緊] ", "[Ａ] ", "[Ｂ] " or "[Ｃ] ".
CString PriorityText(int priority);

// The detail text of a record of kind 1 to 4 (`length` bytes); empty for another kind or a
// record too short for its kind.
CString DetailText(int kind, const void* record, size_t length);
