// Built into every program of a sanitizer build (CMakeLists.txt). The leak checker's walk of
// dynamic thread-local blocks crashes, after a run has ended well, on those of libraries
// opened at run time (the font library's, the GL driver's shader compiler's); it is told not
// to follow them. Options given in ASAN_OPTIONS come after these.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
