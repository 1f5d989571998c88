# Test programs run through Wine under one Xvfb. A fixture starts a persistent wineserver first so
# Wine's services never inherit a test's output pipe, and stops it at the end.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(SORVANE_WINESERVER /usr/lib/wine/wineserver64 CACHE FILEPATH "wineserver of the 64-bit Wine")
set(SORVANE_WINE /usr/lib/wine/wine64 CACHE FILEPATH "64-bit Wine loader")

# The tests run in a Wine prefix of their own (scripts/wineprefix.sh makes it as it makes the program's), so
# the program's prefix, which scripts/run.sh uses, never sees a test's files, settings or recent files.
set(SORVANE_PROGRAM_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(SORVANE_TEST_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix-tests)
# wine_start records what the program's folder and prefix hold (the test ProgramPrefixUntouched compares after).
set(SORVANE_PROGRAM_FOLDERS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${SORVANE_PROGRAM_WINEPREFIX})
set(SORVANE_PROGRAM_SNAPSHOT ${CMAKE_BINARY_DIR}/Testing/program-folders.txt)
set(SORVANE_PROGRAM_UNTOUCHED ${CMAKE_SOURCE_DIR}/tests/env/program_untouched.sh)

# sorvane_in_test_prefix(<test>...): the tests run their Wine programs in the tests' prefix.
function(sorvane_in_test_prefix)
  set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT "WINEPREFIX=${SORVANE_TEST_WINEPREFIX}")
endfunction()

list(JOIN SORVANE_PROGRAM_FOLDERS "' '" program_folders)
add_test(NAME wine_start
         COMMAND sh -c "sh '${SORVANE_PROGRAM_UNTOUCHED}' record '${SORVANE_PROGRAM_SNAPSHOT}' '${program_folders}'; '${SORVANE_WINESERVER}' -p </dev/null >/dev/null 2>&1; '${SORVANE_WINE}' wineboot </dev/null >/dev/null 2>&1; exit 0")
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
add_test(NAME wine_stop COMMAND sh -c "'${SORVANE_WINESERVER}' -k </dev/null >/dev/null 2>&1; exit 0")
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
sorvane_in_test_prefix(wine_start wine_stop)

# sorvane_manifest(<target>)
# Embeds the common-controls 6 manifest, unless one of the target's .rc files already embeds one
# (a "1 24" resource line).
set(SORVANE_MANIFEST_RC ${CMAKE_CURRENT_LIST_DIR}/resources/AppManifest.rc)
function(sorvane_manifest target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.rc$")
      get_filename_component(path ${source} ABSOLUTE)
      file(STRINGS ${path} own REGEX "^[ \t]*1[ \t]+24[ \t]")
      if(own)
        return()
      endif()
    endif()
  endforeach()
  target_sources(${target} PRIVATE ${SORVANE_MANIFEST_RC})
endfunction()

# sorvane_test(<name> SOURCES ... [LIBS ...] [TIMEOUT s] [SERIAL] [SCREENSHOTS])
# One GoogleTest program, registered as one ctest test inside the Wine fixture. SERIAL: the test uses
# real pointer input or the keyboard focus, so it runs alone. SCREENSHOTS: it writes pictures (PNG) into the
# folder SORVANE_SCREENSHOTS names; the label "screenshots" lists them (ctest -L screenshots).
function(sorvane_test name)
  cmake_parse_arguments(T "SERIAL;SCREENSHOTS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  # Test programs link the test builds of the DLLs that have one (Libora, and Figora, which links it).
  set_target_properties(${name} PROPERTIES SORVANE_TEST_PROGRAM ON)
  target_link_libraries(${name} PRIVATE ${T_LIBS} gmock gtest_main)
  sorvane_manifest(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT ${T_TIMEOUT})
  sorvane_in_test_prefix(${name})
  if(T_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
  if(T_SCREENSHOTS)
    set_tests_properties(${name} PROPERTIES LABELS screenshots)
  endif()
endfunction()
