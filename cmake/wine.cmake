# Windows builds run their test executables under Wine (scripts/wine-run.sh) in one private session
# (scripts/wine-session.sh: Xvfb display, Wine prefix, persistent wineserver). Every wine test needs
# the fixture "wine"; each Windows build dir adds a start and a stop test for it. When several build
# dirs run in one ctest, the fixture has several of each: ctest runs all starts before the first
# wine test and all stops after the last, and both scripts do nothing when there is nothing to do.
include_guard(GLOBAL)

set(QOR_WINE_RUN ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh)
set(QOR_WINE_SESSION ${PROJECT_SOURCE_DIR}/scripts/wine-session.sh)
# add_test() of an executable target runs it through this.
set(CMAKE_CROSSCOMPILING_EMULATOR ${QOR_WINE_RUN})

# Default seconds a wine test may take. wine-run.sh kills the program a little earlier, so that a
# hanging test says so itself instead of being cut off by ctest.
set(QOR_WINE_TEST_TIMEOUT 120)

# qor_wine_test(TEST [TIMEOUT seconds]): TEST (in the current directory) runs in the Wine session.
function(qor_wine_test test_name)
  cmake_parse_arguments(W "" "TIMEOUT" "" ${ARGN})
  if(NOT W_TIMEOUT)
    set(W_TIMEOUT ${QOR_WINE_TEST_TIMEOUT})
  endif()
  math(EXPR inner "${W_TIMEOUT} - 10")
  set_tests_properties(${test_name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${W_TIMEOUT})
  set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT QOR_WINE_TIMEOUT=${inner})
endfunction()

add_test(NAME ${QOR_CONFIG}.wine_start COMMAND ${QOR_WINE_SESSION} start)
# A first run makes the prefix (about 10 s, more on a slow disk).
set_tests_properties(${QOR_CONFIG}.wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
add_test(NAME ${QOR_CONFIG}.wine_stop COMMAND ${QOR_WINE_SESSION} stop)
set_tests_properties(${QOR_CONFIG}.wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# No executable of ours may need a DLL that is not part of Windows (the compiler's runtime is linked
# in statically). Runs at test time, over everything the build produced.
if(CMAKE_OBJDUMP)
  set(QOR_OBJDUMP ${CMAKE_OBJDUMP})
else()
  find_program(QOR_OBJDUMP ${QOR_MINGW_TRIPLE}-objdump REQUIRED)
endif()
add_test(NAME ${QOR_CONFIG}.static_link
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-static.sh ${CMAKE_BINARY_DIR} ${QOR_OBJDUMP})
