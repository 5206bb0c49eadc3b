// (RecordingWindow is header-only; this unit keeps the library's layout regular.)
#include "RecordingWindow.h"
