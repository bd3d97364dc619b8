// Removing the data of a division from the open data file, locally only: the division's
// records, and for the divisions of a server their records and entries as well.
#pragma once

#include "platform/base/types.h"

// Deletes every record of the types 1, 2, 3, 4, 5, 11 and 21 that belongs to the division,
// locally only; a top-level memo is first taken out of the chain under the root. 1 when every
// record found was deleted, 0 when one could not be (its type is then left as it is).
int DeleteDivisionData(int division);
// Removes every division of a server: its records, its division record and its entry. 1 when
// all went, 0 when something stayed.
int RemoveServerDivisions(int server);
