// An outside program for the frame's tests: appends each argument after the first as a line
// to the file the first names, then one line "." that ends the run.
#include <fstream>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ofstream out(argv[1], std::ios::app);
  for (int i = 2; i < argc; ++i) out << argv[i] << '\n';
  out << ".\n";
  return out ? 0 : 1;
}
