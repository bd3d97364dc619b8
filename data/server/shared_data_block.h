// A block of memory shared by the programs on the open data file, named after its temp prefix
// and kept by this process until it lets go: named objects of another runtime folder are
// another set, as those of another prefix are. Callers guard their block themselves.
#pragma once

#include <string>

#include "platform/base/types.h"

class SharedDataBlock {
 public:
  // `tag` names the block, `lockTag` (when given) the named lock made beside it; with the
  // prefix, each at most four characters.
  SharedDataBlock(const char* tag, DWORD size, const char* lockTag = nullptr)
      : tag_(tag), lockTag_(lockTag), size_(size) {}
  SharedDataBlock(const SharedDataBlock&) = delete;
  SharedDataBlock& operator=(const SharedDataBlock&) = delete;

  // The block of the open data file, made or joined on first use; null without an open data
  // file, and null with `*failed` set (the system's code as file error) when it cannot be had.
  void* View(bool* failed);
  // The named lock of the block View last gave; 0 without one.
  HANDLE lock() const { return lock_; }
  void LetGo();

 private:
  const char* tag_;
  const char* lockTag_;
  DWORD size_;
  HANDLE mapping_ = 0;
  HANDLE lock_ = 0;
  void* view_ = nullptr;
  std::string prefix_;
  std::string folder_;
};
