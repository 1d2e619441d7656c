// Linked into every program of a sanitizer build.

// Graphics drivers keep memory in their globals, which reads as leaked once they are unloaded. So they stay.
extern "C" int dlclose(void*) { return 0; }

// What a driver or the desktop bus loses on its own account is not ours to mend.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
