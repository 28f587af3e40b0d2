#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace kiv::test {

/// Loads one of this build's libraries as a host does, and finds a function in it.
inline void* FindExport(const std::string& library, const char* name) {
  void* handle = dlopen((KIV_BUILD_DIR "/lib/lib" + library + ".so").c_str(), RTLD_NOW);
  void* function = handle != nullptr ? dlsym(handle, name) : nullptr;
  if (function == nullptr) throw std::runtime_error(dlerror());
  return function;
}

}  // namespace kiv::test

/// The exported function, with the type that its header declares.
#define EXPORT_OF(library, function) \
  reinterpret_cast<decltype(&function)>(::kiv::test::FindExport(library, #function))
