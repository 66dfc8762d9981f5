// The Windows API as the program's Windows sources include it: without the min and max macros and
// the rarely used parts, and without the macros whose names the component model uses itself.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef ANSI_CHARSET
#undef DEFAULT_CHARSET
#undef SYMBOL_CHARSET
#undef EASTEUROPE_CHARSET
#undef RGB
#undef TextOut
