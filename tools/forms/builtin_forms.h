// The forms that come with the program: for each paper of postcards, envelopes and courier
// slips, the item forms its form index names, laid out on the fields of the paper's design; for
// each label sheet, the label forms its index names, on the sheet's grid of labels.
#pragma once

#include <string>
#include <vector>

#include "addressprint/forms/form_formats.h"

struct BuiltInItemForm {
  int category, paper, form;
  ItemForm items;
};

struct BuiltInLabelForm {
  int paper, form;  // of the label sheets
  LabelForm labels;
};

// Every built-in item form.
std::vector<BuiltInItemForm> BuiltInItemForms();
// Every built-in label form.
std::vector<BuiltInLabelForm> BuiltInLabelForms();
// What is wrong with a form: an item without area, or a single postcard's recipient code off
// the card's cells; empty when nothing is.
std::string BuiltInFormFault(const BuiltInItemForm& form);
// What is wrong with a label form: a sheet that leaves no label, or an item without area or
// past the label's inside; empty when nothing is.
std::string BuiltInLabelFormFault(const BuiltInLabelForm& form);
// Writes them under `root` as the program's forms folder holds them, each read back and
// checked; false with `fault` saying which file when one cannot be written or is wrong.
bool WriteBuiltInForms(const std::string& root, std::string* fault);
