// Splitting an address into candidate lines at its administrative units: after the
// prefecture, the city, the ward or county, before the house number, at the best blank. On
// success `head` gets the text up to and including the split point and `tail` the rest; when
// no split point is found both are left as they were and the result is false.
#pragma once

#include <string>

bool SplitAfterPrefecture(const std::string& text, std::string& head, std::string& tail);
bool SplitAfterCity(const std::string& text, std::string& head, std::string& tail);
bool SplitAfterWard(const std::string& text, std::string& head, std::string& tail);
bool SplitAfterShi(const std::string& text, std::string& head, std::string& tail);
// The head is the text before the first half-width or full-width digit, the tail starts with it.
bool SplitAtFirstDigit(const std::string& text, std::string& head, std::string& tail);
// Turns the text's full-width blanks into blanks (in place), then splits at the blank that
// leaves the two halves the most equal in width (the first of equals); the blank belongs to
// neither half.
bool SplitAtBestBlank(std::string& text, std::string& head, std::string& tail);
