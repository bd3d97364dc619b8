// Where forms live. Each user has a forms folder of their own ("FORM" in the per-user data
// folder), with one folder per category prefix and one per paper below it; a form that the
// user has not yet got is first copied there from the built-in forms beside the program,
// which stay as installed. Categories and papers count from 1.
#pragma once

#include <string>

// The file prefix of a category ("pst", "fto", ...); empty outside 1-7.
std::string FormPrefix(int category);
// The folder of a paper's forms, made when missing; the category folder for a paper beyond
// its list. Empty outside the categories.
std::string UserFormFolder(int category, int paper);
// The same folder among the built-in forms; neither made nor checked.
std::string BuiltInFormFolder(int category, int paper);

// The folder of a paper's forms under a forms root: "FORM/<prefix>/<paper>"; the category's
// folder for a paper beyond its list. Empty outside the categories.
std::string FormFolderOf(int category, int paper);

// How many forms of a paper are built in: forms up to this number come with the program.
int PresetFormCount(int category, int paper);

// Whether `name` is a form file name of the category: its prefix, a two-digit paper and a
// three-digit form number, maybe a two-digit counter, maybe ".frm"; nothing else, so no
// name can reach outside its folder.
bool IsFormFileName(int category, const std::string& name);
// "%s%02d%03d.frm", and with a counter "%s%02d%03d%02d.frm".
std::string FormFileName(int category, int paper, int form, int counter = -1);
