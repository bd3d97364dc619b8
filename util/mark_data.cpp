/*
 * Appends a filled circle to the caller's string in place.
 */
#include "util/vrnutl.h"

CString* SetMarkData(CString* text) {
  if (text != nullptr) *text += "●";
  return text;
}
