/* What the headers of both libraries share: the calling convention and the safe array. */
#ifndef KIV_HOST_H
#define KIV_HOST_H

#include <stdint.h>

#ifdef _WIN32

/* The convention of the Windows API: the called function removes its arguments. */
#define KIV_CALL __stdcall
#define KIV_API

/* SAFEARRAY, named by its tag so that this header needs no Windows header. */
typedef struct tagSAFEARRAY KivSafeArray;

#else

#define KIV_CALL
#define KIV_API __attribute__((visibility("default")))

/* A one-dimensional array, laid out like a Windows SAFEARRAY. */
typedef struct KivSafeArray {
  uint16_t dimensions; /* Must be 1. */
  uint16_t features;   /* Not read. */
  uint32_t elementSize;
  uint32_t locks; /* Not read. */
  void* data;
  uint32_t count;
  int32_t lowerBound; /* Not read: data points at the first element whatever its index. */
} KivSafeArray;

#endif

#endif
