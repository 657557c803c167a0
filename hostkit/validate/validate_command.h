// vornhost validate: checks a type-5 plug-in against the monitor's contract, through its three
// exports and raw slot numbers only. `argv[0]` is the word "validate".
#pragma once

// Prints one line per check ("PASS name" or "FAIL name: ...") and "N passed, M failed"; answers
// 0 only when nothing failed.
int RunValidateCommand(int argc, char** argv);
