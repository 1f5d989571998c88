# Test programs run through Wine under one Xvfb. A fixture starts a persistent wineserver first so
# Wine's services never inherit a test's output pipe, and stops it at the end.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(SORVANE_WINESERVER /usr/lib/wine/wineserver64 CACHE FILEPATH "wineserver of the 64-bit Wine")
set(SORVANE_WINE /usr/lib/wine/wine64 CACHE FILEPATH "64-bit Wine loader")

add_test(NAME wine_start
         COMMAND sh -c "'${SORVANE_WINESERVER}' -p </dev/null >/dev/null 2>&1; '${SORVANE_WINE}' wineboot </dev/null >/dev/null 2>&1; exit 0")
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
add_test(NAME wine_stop COMMAND sh -c "'${SORVANE_WINESERVER}' -k </dev/null >/dev/null 2>&1; exit 0")
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# sorvane_test(<name> SOURCES ... [LIBS ...] [TIMEOUT s] [ORDER n])
# One GoogleTest program, registered as one ctest test inside the Wine fixture.
function(sorvane_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gmock gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${T_TIMEOUT})
endfunction()
