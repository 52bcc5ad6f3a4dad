#pragma once

// Include in exactly one source file of a program that lays text out with pango and may run under the
// leak checker (test programs, the player).
//
// fontconfig keeps its configuration for the life of the process, and FcFini cannot free it safely
// while pango may still hold its caches; the leak checker is told to look past exactly that library.
// GCC says so by a macro, clang by a feature test.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PP_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PP_LEAK_CHECKED)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
