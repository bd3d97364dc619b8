#include "testsupport/scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

ScratchFolder::ScratchFolder() {
  std::string base;
  if (const char* root = std::getenv("VRN_TEST_ROOT")) {
    previousRoot_ = root;
    hadPreviousRoot_ = true;
  }
  base = std::filesystem::temp_directory_path().string() + "/vrn-test-XXXXXX";
  if (mkdtemp(base.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = base;
  setenv("VRN_TEST_ROOT", path_.c_str(), 1);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  if (hadPreviousRoot_) {
    setenv("VRN_TEST_ROOT", previousRoot_.c_str(), 1);
  } else {
    unsetenv("VRN_TEST_ROOT");
  }
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
