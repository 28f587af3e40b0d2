set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Werror)
# Tax must round alike everywhere, so no multiplication is fused with an addition.
add_compile_options(-ffp-contract=off)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # SSE2 rounds as the 64-bit builds do. The 32-bit Linux build uses it too, so that its tests run
  # the arithmetic of the 32-bit DLLs.
  add_compile_options(-msse2 -mfpmath=sse)
endif()

if(WIN32)
  set(KIV_PLATFORM win32)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)
  add_link_options(-static)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The host aligns its stack to 4 bytes only.
    add_compile_options(-mincoming-stack-boundary=2)
  endif()
else()
  set(KIV_PLATFORM posix)
endif()

option(KIV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KIV_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
else()
  # The host gives us a stack of 1 MB, so nothing large may lie on it.
  add_compile_options(-Wframe-larger-than=32768)
endif()
