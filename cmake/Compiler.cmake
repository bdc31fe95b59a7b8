set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -fno-plt)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 raises these inside the standard library's own strings, vectors and optionals.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                      -Wno-array-bounds)
endif()

set(VANTOR_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
if(VANTOR_SANITIZE)
  add_compile_options(-fsanitize=${VANTOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # clang 14 cannot compile a coroutine with this one check.
  add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VANTOR_SANITIZE})
endif()

# The checks of VANTOR_ASSERT (base/Assert.h): on wherever the build is meant for finding faults, off in a release.
if(VANTOR_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(assertions_by_default ON)
else()
  set(assertions_by_default OFF)
endif()
option(VANTOR_ASSERTIONS "Check the invariants that only the framework's own code can break" ${assertions_by_default})
if(VANTOR_ASSERTIONS)
  add_compile_definitions(VANTOR_ASSERTIONS=1)
endif()

# A build for another processor can keep its objects in a cache of its own, so that they do not push the native ones
# out. That cache takes paths relative to the source folder and ignores the build folder's, so that every clone shares
# it; a debugger may then show the folder of the build that filled it.
set(VANTOR_CCACHE_DIR "" CACHE PATH "The compiler cache's folder, if not ccache's own")
find_program(CCACHE ccache)
if(CCACHE AND VANTOR_CCACHE_DIR)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DIR=${VANTOR_CCACHE_DIR} CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                  CCACHE_NOHASHDIR=1 ${CCACHE})
elseif(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND CMAKE_CROSSCOMPILING)
  # mold links for every processor, but a cross compiler looks for it under a name that no package installs.
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/linker)
  file(CREATE_LINK ${MOLD} ${PROJECT_BINARY_DIR}/linker/ld.mold SYMBOLIC)
  add_link_options(-B${PROJECT_BINARY_DIR}/linker -fuse-ld=mold)
elseif(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
