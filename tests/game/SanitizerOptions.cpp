// The leak checker's walk of dynamic thread-local blocks crashes, after a test has passed, on
// those that the software GL driver's shader compiler makes; it is told not to follow them.
// Without the address sanitizer nothing reads this.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
