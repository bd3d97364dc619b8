// Writes the built-in forms into a program folder: builtin_forms FOLDER.
#include <cstdio>
#include <string>

#include "tools/forms/builtin_forms.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: builtin_forms FOLDER\n");
    return 2;
  }
  std::string fault;
  if (!WriteBuiltInForms(argv[1], &fault)) {
    std::fprintf(stderr, "builtin_forms: %s\n", fault.c_str());
    return 1;
  }
  return 0;
}
