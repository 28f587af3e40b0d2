# Builds for 32-bit Linux on a 64-bit Debian machine, against the i386 packages. It builds the
# driver that 32-bit Wine reaches.
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
