// A fresh folder for one test, made the root of every folder of the platform layer
// (VRN_TEST_ROOT) while it lives, and removed with everything in it afterwards.
#pragma once

#include <string>

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Native path of the folder, without a trailing "/".
  const std::string& path() const { return path_; }
  // Native path of a file or folder inside it.
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::string previousRoot_;
  bool hadPreviousRoot_ = false;
};

// Writes a whole file; returns false on failure.
bool WriteWholeFile(const std::string& path, const std::string& bytes);
// Reads a whole file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
