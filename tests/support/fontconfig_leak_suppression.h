#pragma once
// Fontconfig loses a few bytes while it parses the system's font
// configuration, once per process: not ours to free, so the leak checker
// lets them be, and does not list them on standard error. For one source of
// each test program that may look a face up through fontconfig (a face not
// where its package puts it); the program has its own, beside the drawing
// module's loader. The hooks must be the program's: the leak checker reads
// them at start.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
