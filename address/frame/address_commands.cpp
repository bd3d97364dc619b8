/*
 * Turns an index tab's command id into its tab number by its place in the screen-order table, so
 * 32865 at index 1 gives 2.
 */
#include "address/frame/address_commands.h"

int IndexTabNumber(UINT command) {
  for (int i = 0; i < 13; ++i) {
    if (kIndexTabCommands[i] == command) return i == 12 ? 0 : i + 1;
  }
  return -1;
}
