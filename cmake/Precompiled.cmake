# Most of a file's compile time goes on the standard library, glm and GoogleTest, so those are compiled once.
# Every file still includes what it uses: -DVANTOR_PRECOMPILE=OFF builds too.
option(VANTOR_PRECOMPILE "Precompile the system headers that nearly every file includes" ON)

# vantor_precompile(<target> code|tests)
function(vantor_precompile target kind)
  if(VANTOR_PRECOMPILE)
    target_precompile_headers(${target} REUSE_FROM precompiled_${kind})
  endif()
endfunction()

if(NOT VANTOR_PRECOMPILE)
  return()
endif()

# A precompiled header only serves files that are compiled with its own definitions.
add_compile_options(-pthread)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>
                      "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
foreach(kind code tests)
  add_library(precompiled_${kind} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/Precompiled.cpp)
  target_link_libraries(precompiled_${kind} PRIVATE fmt::fmt glm::glm)
  target_compile_definitions(precompiled_${kind} PRIVATE GLM_FORCE_CTOR_INIT)
  target_precompile_headers(precompiled_${kind} PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <thread> <unordered_map> <variant> <vector> <fmt/core.h> <glm/gtc/quaternion.hpp>)
endforeach()
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
target_precompile_headers(precompiled_tests PRIVATE <gmock/gmock.h>)
