#include "testsupport/time_zone.h"

#include <cstdlib>
#include <ctime>

InTimeZone::InTimeZone(const char* zone) {
  if (const char* old = std::getenv("TZ")) saved_ = old, hadZone_ = true;
  setenv("TZ", zone, 1);
  tzset();
}

InTimeZone::~InTimeZone() {
  if (hadZone_) {
    setenv("TZ", saved_.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}
