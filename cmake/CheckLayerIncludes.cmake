# Fails when a source file of a unit includes a file of a unit it may not use.
# Run by the build (numlab_check_includes in src/CMakeLists.txt) with:
#   ROOT    the project's folder
#   UNIT    the unit, a folder under ROOT: src/base ... src/shell, src/patch,
#           src/teacher (the teacher's logic: the files directly in it),
#           src/teacher/sheets, src/teacher/gui, worksheets, datapack
#   ALLOWED the units (or single files) it may use besides its own, separated
#           by ","
#   STAMP   the file written when every include is allowed
#
# Every include form counts: "..." and <...>, whatever the file's extension.
# An include is found as the compiler finds it: beside the file, in src/, in
# the unit's own folder, then in the project's folder; one found nowhere in
# the project (Qt, the system) is outside the rule, except that src/base may
# name no Qt module but Qt Core (its library links Qt Core alone, so a bare
# <QWidget> does not even compile there).
#
# Inside src/exercises the same rule holds one level down: the framework is
# the bottom, family bases (comparison/) sit on it, and each exNN folder may
# use both but never another exercise's folder; exercises/Exercises.cpp, the
# registry, sees them all.
string(REPLACE "," ";" allowed "${ALLOWED}")

# The unit a file (path relative to ROOT) belongs to.
function(unit_of rel out)
  if(rel STREQUAL "src/teacher/main.cpp")
    # numlab-ucitel's main(), which composes its logic, sheets and window.
    set(${out} "numlab-ucitel" PARENT_SCOPE)
  elseif(rel MATCHES "^src/teacher/(gui|sheets)/")
    set(${out} "src/teacher/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(rel MATCHES "^src/([^/]+)/")
    set(${out} "src/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(rel MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

function(exercise_part path out)
  # src/exercises/framework/X.h -> framework; src/exercises/Exercises.cpp -> (root)
  string(REGEX MATCH "^src/exercises/([^/]+)/" m "${path}")
  if(m)
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "(root)" PARENT_SCOPE)
  endif()
endfunction()

set(patterns "")
foreach(ext h hh hpp hxx inl ipp c cc cpp cxx)
  list(APPEND patterns "${ROOT}/${UNIT}/*.${ext}")
endforeach()
file(GLOB_RECURSE candidates ${patterns})
set(faults "")

foreach(file ${candidates})
  file(RELATIVE_PATH rel "${ROOT}" "${file}")
  unit_of("${rel}" own)
  if(NOT own STREQUAL UNIT)
    continue() # a file of a unit nested in this folder
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(form "${CMAKE_MATCH_1}")
    set(inc "${CMAKE_MATCH_2}")
    set(places "${ROOT}/src" "${ROOT}/${UNIT}" "${ROOT}")
    if(form STREQUAL "\"")
      list(PREPEND places "${dir}")
    endif()
    set(target "")
    foreach(place ${places})
      get_filename_component(candidate "${place}/${inc}" ABSOLUTE)
      if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
        set(target "${candidate}")
        break()
      endif()
    endforeach()
    if(target STREQUAL "")
      # Outside the project, or generated (moc).
      if(UNIT STREQUAL "src/base" AND inc MATCHES "^Qt[A-Za-z]+/" AND NOT inc MATCHES "^QtCore/")
        string(APPEND faults "\n  ${rel} includes <${inc}>: src/base links Qt Core only")
      endif()
      continue()
    endif()
    file(RELATIVE_PATH trel "${ROOT}" "${target}")
    if(trel MATCHES "^\\.\\./")
      continue() # outside the project
    endif()
    unit_of("${trel}" tunit)
    if(tunit STREQUAL UNIT)
      if(UNIT STREQUAL "src/exercises")
        exercise_part("${rel}" from)
        exercise_part("${trel}" to)
        set(ok FALSE)
        if(from STREQUAL "(root)" OR to STREQUAL from OR to STREQUAL "framework")
          set(ok TRUE)
        elseif(to STREQUAL "comparison" AND NOT from STREQUAL "framework")
          set(ok TRUE)
        endif()
        if(NOT ok)
          string(APPEND faults "\n  ${rel} includes ${trel}: exercises/${from} may use only the framework, the family bases below it and its own folder")
        endif()
      endif()
      continue()
    endif()
    list(FIND allowed "${tunit}" found_unit)
    list(FIND allowed "${trel}" found_file)
    if(found_unit EQUAL -1 AND found_file EQUAL -1)
      string(REPLACE ";" ", " names "${allowed}")
      if(names STREQUAL "")
        set(names "nothing outside itself")
      endif()
      string(APPEND faults "\n  ${rel} includes ${trel}: ${UNIT} may use only ${names}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "An include crosses the layers:${faults}")
endif()
file(WRITE "${STAMP}" "")
