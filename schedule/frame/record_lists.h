// What the record commands read of the screens' record lists: the selected lines, their texts
// (sort keys beginning with the record kind) and their records.
#pragma once

#include <string>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/afx/cwnd.h"

// The selected lines of a list box (a single-selection list gives its current line).
std::vector<int> SelectedLines(const CWnd* list);
std::string LineText(const CWnd* list, int line);
// The record type a line stands for: 1 schedule, 2 period schedule, 3 to-do, 4 the master of
// a repeating to-do (a "3" line ending in "R"); 0 for a heading or another line.
int16_t LineRecordType(const std::string& text);
// Selects or deselects one line, in a list of one or of several selected lines.
void SelectLine(CWnd* list, int line, bool selected);
// The line's record block (the list owns it); 0 for a line without one.
HGLOBAL LineRecord(const CWnd* list, int line);
// Every list box inside a window, in window order.
std::vector<CWnd*> ListsInside(CWnd* root);
// Whether `window` is a list box.
bool IsListBox(const CWnd* window);

// A copy of a record as stored, in a new movable block; 0 when it cannot be read.
HGLOBAL ReadRecordBlock(int16_t type, const RecKey& key);
// The key at the start of a record block.
RecKey KeyOfBlock(HGLOBAL block);
