// A stand-in for an SDL older than the game needs: a libSDL2-2.0.so.0 that says it is 2.0.5 and
// has none of the functions the sound output calls after the version.
#include <SDL_version.h>

extern "C" __attribute__((visibility("default"))) void SDL_GetVersion(SDL_version* version) {
  version->major = 2;
  version->minor = 0;
  version->patch = 5;
}
