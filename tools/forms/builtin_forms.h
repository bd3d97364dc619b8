// The forms that come with the program: for each paper of postcards, envelopes and courier
// slips, the item forms its form index names, laid out on the fields of the paper's design.
#pragma once

#include <string>
#include <vector>

#include "addressprint/forms/form_formats.h"

struct BuiltInItemForm {
  int category, paper, form;
  ItemForm items;
};

// Every built-in item form.
std::vector<BuiltInItemForm> BuiltInItemForms();
// Writes them under `root` as the program's forms folder holds them; false when one cannot be
// written.
bool WriteBuiltInForms(const std::string& root);
