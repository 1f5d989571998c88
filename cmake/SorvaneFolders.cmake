# The program's folders. Every class in them, at any depth, joins SorvaneCore, every ids header and .rc the
# program's resources, and every tests/ folder with a CMakeLists.txt the tests, so a new subfolder
# (params/effects, libraries/motifs, ...) needs no CMake edit. Left out: subfolders with a CMakeLists.txt of
# their own, which build something of their own (libraries/motifs/bench).
set(SORVANE_PROGRAM_DIRS app design colours stitchedit params libraries)
# controls/ also holds the Controls library the DLLs share; the program's dialogs there join SorvaneCore
# without it (app/CMakeLists.txt), its resources like every other folder's.
set(SORVANE_RESOURCE_DIRS ${SORVANE_PROGRAM_DIRS} controls)

# TRUE when <dir> belongs to the program below <root>: neither a tests/ folder nor inside one, nor a
# subfolder with its own CMakeLists.txt.
function(sorvane_is_program_folder result root dir)
  file(RELATIVE_PATH rel ${root} ${dir})
  set(path ${root})
  set(${result} TRUE PARENT_SCOPE)
  if(rel STREQUAL "")
    return()
  endif()
  string(REPLACE "/" ";" parts "${rel}")
  foreach(part ${parts})
    set(path ${path}/${part})
    if(part STREQUAL "tests" OR EXISTS ${path}/CMakeLists.txt)
      set(${result} FALSE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# sorvane_program_files(<out> <pattern> <root>...)
# The files matching <pattern> in the program folders under each root (relative to the source folder).
function(sorvane_program_files out pattern)
  set(result)
  foreach(root ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/${pattern})
    foreach(path ${found})
      get_filename_component(dir ${path} DIRECTORY)
      sorvane_is_program_folder(keep ${CMAKE_SOURCE_DIR}/${root} ${dir})
      if(keep)
        list(APPEND result ${path})
      endif()
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# sorvane_program_folders(<out> <pattern> <root>...)
# The program folders under each root that hold a file matching <pattern>.
function(sorvane_program_folders out pattern)
  sorvane_program_files(files ${pattern} ${ARGN})
  set(result)
  foreach(path ${files})
    get_filename_component(dir ${path} DIRECTORY)
    list(APPEND result ${dir})
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# sorvane_test_folders(<out> <root>...)
# The tests/ folders, with a CMakeLists.txt, of the program folders under each root.
function(sorvane_test_folders out)
  set(result)
  foreach(root ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(path ${found})
      get_filename_component(tests ${path} DIRECTORY)
      get_filename_component(name ${tests} NAME)
      get_filename_component(owner ${tests} DIRECTORY)
      if(name STREQUAL "tests")
        sorvane_is_program_folder(keep ${CMAKE_SOURCE_DIR}/${root} ${owner})
        if(keep)
          list(APPEND result ${tests})
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
