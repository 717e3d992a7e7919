// Linked into every executable of a sanitizer build (see the top-level CMakeLists.txt), so a
// test, the game or a server run by hand uses the same settings without any environment.

// The GL driver and the libraries it pulls in are unloaded before the leak check at exit; kept
// mapped, the report can still name the module that allocated and the suppressions match it.
extern "C" int dlclose(void*) { return 0; }

// A runtime error fails the run instead of scrolling past.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

extern "C" const char* __lsan_default_options() {
    return "suppressions=" CRICKET_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
