// Cursors 218 to 220, drawn: the arrow pointer, its tip the hot spot, with a bar and an arrow
// head above it (before), a folder (into) or a bar with an arrow head below it (after).
#include "memo/tree/memo_drop_cursors.h"

#include "platform/base/resources.h"
#include "platform/ui/resource_bitmaps.h"

namespace {

// '.' is transparent, 'k' the outline, 'w' the pointer's body, 'b' the mark, 'f' a folder.
const char* const kBefore[16] = {
    "k...............", "kk..............", "kwk.............", "kwwk............", "kwwwk...........",
    "kwwwwk..........", "kwwwwwk.........", "kwwwwwwk........", "kwwwkkkk....b...", "kwwk.......bbb..",
    "kwk.......bbbbb.", "kk..............", "k.......kkkkkkkk", "........kbbbbbbk", "........kkkkkkkk",
    "................"};
const char* const kInto[16] = {
    "k...............", "kk..............", "kwk.............", "kwwk............", "kwwwk...........",
    "kwwwwk..........", "kwwwwwk.........", "kwwwwwwk........", "kwwwkkkk........", "kwwk....kkkk....",
    "kwk....kffffkkk.", "kk.....kfffffffk", "k......kfffffffk", ".......kfffffffk", ".......kkkkkkkkk",
    "................"};
const char* const kAfter[16] = {
    "k...............", "kk..............", "kwk.............", "kwwk............", "kwwwk...........",
    "kwwwwk..........", "kwwwwwk.........", "kwwwwwwk........", "kwwwkkkk........", "kwwk....kkkkkkkk",
    "kwk.....kbbbbbbk", "kk......kkkkkkkk", "k...............", "..........bbbbb.", "...........bbb..",
    "............b..."};

BitmapArt CursorArt(const char* const (&rows)[16]) {
  BitmapArt art;
  art.colours = {{'.', RGB(255, 255, 255)}, {'k', RGB(0, 0, 0)}, {'w', RGB(255, 255, 255)},
                 {'b', RGB(0, 0, 200)},     {'f', RGB(220, 170, 40)}};
  art.rows.assign(rows, rows + 16);
  art.scale = 2;
  return art;
}

const ModuleResources kDropCursorResources({
    DrawnCursor(MAKEINTRESOURCEA(kDropBeforeCursor), CursorArt(kBefore), '.', 0, 0),
    DrawnCursor(MAKEINTRESOURCEA(kDropIntoCursor), CursorArt(kInto), '.', 0, 0),
    DrawnCursor(MAKEINTRESOURCEA(kDropAfterCursor), CursorArt(kAfter), '.', 0, 0),
});

}  // namespace
