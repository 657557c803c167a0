// How many checks `vornhost validate --list` names up to a level: the tests that count a run's
// lines take the number from vornhost, so that a group of cases added to the suite needs no
// number changed in them.
#pragma once

// The number of checks of level `level` and below; fails the calling test (and gives -1) when the
// listing cannot be run or read.
int ListedChecks(int level);
