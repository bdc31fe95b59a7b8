# Builds for 64-bit ARM Linux with Debian's cross compiler and the arm64 copies of the libraries, installed beside the
# native ones (tools/setup arm64). There is no separate sysroot: the arm64 files live in the multiarch folders.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for the arm64 libraries")

# Programs that run during the build are the machine's own; libraries, headers and packages must be arm64 ones.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest and test discovery run the test programs under qemu. Programs that the tests start themselves run through the
# kernel's binfmt_misc, which tools/setup arm64 registers qemu with.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)

# javac is the native JDK's, as byte code is the same everywhere; the JVM that the native code links and starts is the
# arm64 JDK's, which the JNI search would otherwise take from the native JAVA_HOME.
set(arm64_jdk /usr/lib/jvm/java-17-openjdk-arm64)
set(JAVA_JVM_LIBRARY ${arm64_jdk}/lib/server/libjvm.so CACHE FILEPATH "The arm64 JVM")
set(JAVA_INCLUDE_PATH ${arm64_jdk}/include CACHE PATH "The arm64 JDK's headers")
set(JAVA_INCLUDE_PATH2 ${arm64_jdk}/include/linux CACHE PATH "The arm64 JDK's headers for Linux")
