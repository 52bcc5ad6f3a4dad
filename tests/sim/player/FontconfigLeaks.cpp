// fontconfig keeps a few patterns of the fonts pango looked up until the process ends, unreachable
// once the font map is gone; the leak checker is told to let them be.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
