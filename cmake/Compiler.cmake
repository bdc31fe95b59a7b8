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

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
