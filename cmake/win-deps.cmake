# The picture libraries of the Windows x64 build, static, from the prefix that
# scripts/build-win-deps.sh publishes. Targets: qor::zlib, qor::png, qor::jpeg, qor::tiff,
# qor::openjp2, qor::gif and qor::picture_libs (all six).

if(DEFINED ENV{QOR_DEPS_CACHE})
  set(_qor_deps_cache "$ENV{QOR_DEPS_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_qor_deps_cache "$ENV{XDG_CACHE_HOME}/qor/win-deps")
else()
  set(_qor_deps_cache "$ENV{HOME}/.cache/qor/win-deps")
endif()
set(QOR_WIN_DEPS_PREFIX "${_qor_deps_cache}/prefix" CACHE PATH
  "Prefix with the static Windows x64 picture libraries (made by scripts/build-win-deps.sh)")

set(_qor_versions "${QOR_WIN_DEPS_PREFIX}/share/qor/win-deps-versions.cmake")
if(NOT EXISTS "${_qor_versions}")
  message(FATAL_ERROR
    "The picture libraries for Windows x64 are missing (no ${_qor_versions}).\n"
    "Run scripts/build-win-deps.sh first, or point QOR_WIN_DEPS_PREFIX at the prefix it printed.")
endif()
include("${_qor_versions}")
# Re-run configure when the script publishes other versions.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_qor_versions}")
message(STATUS "Picture libraries in ${QOR_WIN_DEPS_PREFIX}: zlib ${QOR_WIN_DEPS_ZLIB_VERSION}, "
  "libpng ${QOR_WIN_DEPS_PNG_VERSION}, libjpeg-turbo ${QOR_WIN_DEPS_JPEG_VERSION}, "
  "libtiff ${QOR_WIN_DEPS_TIFF_VERSION}, OpenJPEG ${QOR_WIN_DEPS_OPENJP2_VERSION}, "
  "giflib ${QOR_WIN_DEPS_GIF_VERSION}")

# qor_win_dep(NAME FILE lib-file [INCLUDE dir] [LINKS targets...] [DEFINES defs...])
function(qor_win_dep name)
  cmake_parse_arguments(D "" "FILE;INCLUDE" "LINKS;DEFINES" ${ARGN})
  set(lib "${QOR_WIN_DEPS_PREFIX}/lib/${D_FILE}")
  if(NOT EXISTS "${lib}")
    message(FATAL_ERROR "${lib} is missing: run scripts/build-win-deps.sh again.")
  endif()
  add_library(qor::${name} STATIC IMPORTED GLOBAL)
  set_target_properties(qor::${name} PROPERTIES
    IMPORTED_LOCATION "${lib}"
    IMPORTED_LINK_INTERFACE_LANGUAGES C
    INTERFACE_INCLUDE_DIRECTORIES "${QOR_WIN_DEPS_PREFIX}/include${D_INCLUDE}")
  if(D_LINKS)
    set_property(TARGET qor::${name} PROPERTY INTERFACE_LINK_LIBRARIES ${D_LINKS})
  endif()
  if(D_DEFINES)
    set_property(TARGET qor::${name} PROPERTY INTERFACE_COMPILE_DEFINITIONS ${D_DEFINES})
  endif()
endfunction()

# The links make CMake put each library before the ones it needs, as a static link requires.
qor_win_dep(zlib    FILE libz.a)
qor_win_dep(png     FILE libpng16.a LINKS qor::zlib)
qor_win_dep(jpeg    FILE libjpeg.a)
qor_win_dep(tiff    FILE libtiff.a LINKS qor::jpeg qor::zlib)
# Without OPJ_STATIC, openjpeg.h declares its functions as imported from a DLL.
qor_win_dep(openjp2 FILE libopenjp2.a INCLUDE /openjpeg-2.5 DEFINES OPJ_STATIC)
qor_win_dep(gif     FILE libgif.a)

add_library(qor::picture_libs INTERFACE IMPORTED GLOBAL)
set_property(TARGET qor::picture_libs PROPERTY INTERFACE_LINK_LIBRARIES
  qor::png qor::tiff qor::jpeg qor::openjp2 qor::gif qor::zlib)
