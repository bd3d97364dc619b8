// Loads one shared library by name, as a plug-in host or another language's foreign-function
// call does, into a process that links none of the system's libraries: every symbol must bind
// at once (RTLD_NOW) and the library must find room for its thread storage after start-up.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBRARY\n", argc > 0 ? argv[0] : "load_library");
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  std::printf("loaded %s\n", argv[1]);
  return 0;
}
