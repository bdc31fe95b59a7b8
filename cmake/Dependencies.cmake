# Every library comes from the system; tools/setup installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(BZip2 REQUIRED)
find_package(Bullet MODULE REQUIRED)
find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)

# The JDK that tools/setup installs, unless another is named: the compiler and the JVM must come from the same one.
set(JAVA_HOME /usr/lib/jvm/default-java CACHE PATH "The JDK")
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 --release 8 -Xlint:all,-options,-path -Werror)

pkg_check_modules(Ffmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample libswscale)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Nettle REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(Re2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(TurboJpeg REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

# Lua is linked from its static library, so that every call of its interface is a direct one: a script's call of a
# host function makes about eight of them.
pkg_check_modules(Lua REQUIRED lua5.3-c++)
find_library(LUA_STATIC_LIBRARY liblua5.3-c++.a PATHS ${Lua_LIBDIR} NO_DEFAULT_PATH REQUIRED)
add_library(Lua INTERFACE)
target_include_directories(Lua SYSTEM INTERFACE ${Lua_INCLUDE_DIRS})
target_link_libraries(Lua INTERFACE ${LUA_STATIC_LIBRARY} m ${CMAKE_DL_LIBS})

add_library(Bullet INTERFACE)
target_include_directories(Bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(Bullet INTERFACE ${BULLET_COLLISION_LIBRARY} ${BULLET_MATH_LIBRARY})

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(Recast INTERFACE)
target_include_directories(Recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
