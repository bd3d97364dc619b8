// The help file of the printing library, next to the library itself.
#pragma once

#include <string>

std::string LibraryHelpFile();
