// A library under SDL's name that has none of its functions.
extern "C" int dravex_not_sdl() {
    return 0;
}
