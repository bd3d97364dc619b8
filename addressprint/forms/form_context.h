// The form an editor works on: the paper it is laid out for and its items. Category, paper and
// form count from 1; the item rectangles are 0.1 mm on the paper.
#pragma once

#include "addressprint/forms/form_formats.h"

struct FormContext {
  int category = 0;
  int paper = 0;
  int form = 0;
  ItemForm items;
};
