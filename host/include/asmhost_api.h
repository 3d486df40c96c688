// Export macro of the host stand-in library asmhost.
#pragma once

#if defined(_WIN32)
#if defined(ASMHOST_BUILDING)
#define ASMHOST_API __declspec(dllexport)
#else
#define ASMHOST_API __declspec(dllimport)
#endif
#else
#define ASMHOST_API __attribute__((visibility("default")))
#endif
