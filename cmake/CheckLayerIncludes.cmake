# Fails when a source file of a layer includes a header of a layer above it.
# Run by the build (see numlab_layer in src/CMakeLists.txt) with:
#   SRC     the src/ folder
#   LAYER   the layer's folder under src/ (platform, common, ... shell)
#   ALLOWED the layers below it, separated by ";" as a CMake list in a string
#   STAMP   the file written when every include is allowed
#
# Inside exercises/ the same rule holds one level down: the framework is the
# bottom, family bases (comparison/) sit on it, and each exNN folder may use
# both but never another exercise's folder; exercises/Exercises.cpp, the
# registry, sees them all.
string(REPLACE "," ";" allowed "${ALLOWED}")
file(GLOB_RECURSE files "${SRC}/${LAYER}/*.h" "${SRC}/${LAYER}/*.cpp")
set(faults "")

function(exercise_part path out)
  # exercises/framework/X.h -> framework; exercises/Exercises.cpp -> (root)
  string(REGEX MATCH "^exercises/([^/]+)/" m "${path}")
  if(m)
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "(root)" PARENT_SCOPE)
  endif()
endfunction()

foreach(file ${files})
  file(RELATIVE_PATH rel "${SRC}" "${file}")
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
    # The include as the compiler finds it: beside the file, else from src/.
    get_filename_component(target "${dir}/${inc}" ABSOLUTE)
    if(NOT EXISTS "${target}")
      get_filename_component(target "${SRC}/${inc}" ABSOLUTE)
      if(NOT EXISTS "${target}")
        continue() # a generated file (moc) or one outside src/
      endif()
    endif()
    file(RELATIVE_PATH trel "${SRC}" "${target}")
    if(trel MATCHES "^\\.\\./")
      continue() # outside src/
    endif()
    string(REGEX REPLACE "/.*" "" tlayer "${trel}")
    if(tlayer STREQUAL LAYER)
      if(LAYER STREQUAL "exercises")
        exercise_part("${rel}" from)
        exercise_part("${trel}" to)
        set(ok FALSE)
        if(from STREQUAL "(root)" OR to STREQUAL from OR to STREQUAL "framework")
          set(ok TRUE)
        elseif(to STREQUAL "comparison" AND NOT from STREQUAL "framework")
          set(ok TRUE)
        endif()
        if(NOT ok)
          string(APPEND faults "\n  src/${rel} includes ${trel}: exercises/${from} may use only the framework, the family bases below it and its own folder")
        endif()
      endif()
      continue()
    endif()
    list(FIND allowed "${tlayer}" found)
    if(found EQUAL -1)
      string(REPLACE ";" ", " names "${allowed}")
      if(names STREQUAL "")
        set(names "no other layer")
      endif()
      string(APPEND faults "\n  src/${rel} includes ${trel}: ${LAYER} may use only ${names}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "An include runs upward through the layers:${faults}")
endif()
file(WRITE "${STAMP}" "")
