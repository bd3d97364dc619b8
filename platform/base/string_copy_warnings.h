// GCC 12 warns at -O2 and -O3 inside libstdc++'s own string copies where nothing overlaps and
// nothing is read unset: -Wrestrict on a short literal put into a string (assigned, inserted, or
// a literal + a string temporary) and -Wmaybe-uninitialized on a small string's inline buffer,
// faults of that compiler's analysis, not of the code. These bracket the one statement it names,
// so that the warnings stay on everywhere else.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define VRN_STRING_COPY_WARNINGS_OFF                                                     \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"") \
      _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define VRN_STRING_COPY_WARNINGS_ON _Pragma("GCC diagnostic pop")
#else
#define VRN_STRING_COPY_WARNINGS_OFF
#define VRN_STRING_COPY_WARNINGS_ON
#endif
