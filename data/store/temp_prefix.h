// The temp prefix under which a file kind's working files are named.
#pragma once

// Makes sure file kind 1 (data file) or 2 (exchange file) has a temp prefix, asking the
// open-file table for a new "新規" entry when it has none. 1, or 0 when none could be had.
int EnsureTempPrefix(int kind);
