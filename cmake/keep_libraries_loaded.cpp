// Linked into the programs under the address sanitizer only. The graphics driver keeps some memory for good; once
// it is unloaded nothing points to that memory any more, and the leak check would report it with no names to go by.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
