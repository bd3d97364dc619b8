// Writes the built-in forms into a program folder: builtin_forms FOLDER.
#include <cstdio>

#include "tools/forms/builtin_forms.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: builtin_forms FOLDER\n");
    return 2;
  }
  if (!WriteBuiltInForms(argv[1])) {
    std::fprintf(stderr, "builtin_forms: cannot write the forms under %s\n", argv[1]);
    return 1;
  }
  return 0;
}
