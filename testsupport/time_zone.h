// Runs a piece of a test in a chosen time zone (a zone name of the system's zone database, or
// POSIX rules that need none) and puts the previous zone back afterwards.
#pragma once

#include <string>

class InTimeZone {
 public:
  explicit InTimeZone(const char* zone);
  ~InTimeZone();
  InTimeZone(const InTimeZone&) = delete;
  InTimeZone& operator=(const InTimeZone&) = delete;

 private:
  std::string saved_;
  bool hadZone_ = false;
};
