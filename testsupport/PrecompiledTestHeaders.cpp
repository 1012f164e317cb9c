// Compiles the test programs' precompiled header (the headers are listed where the target is
// declared); it has no code of its own.
