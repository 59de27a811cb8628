cmake_minimum_required(VERSION 3.25)
# Every dialog and page that an ids header names has its resource file, and
# no dialog or page number is defined twice anywhere in the sources.
#   cmake -DSOURCE_DIR=<repository> -P dialog_ids.cmake

# Dialogs of the dormant subsystems whose resources are still being built;
# take an id out once resources/dialogs/<id>.json exists.
set(awaiting_resource)

set(dialog_pattern "constexpr int (k[A-Za-z0-9_]*(Dialog|Page)) = ([0-9]+);")
set(failures "")

file(GLOB_RECURSE headers "${SOURCE_DIR}/src/*_ids.h")
foreach(header ${headers})
  file(STRINGS "${header}" lines REGEX "${dialog_pattern}")
  foreach(line ${lines})
    string(REGEX MATCH "${dialog_pattern}" _ "${line}")
    set(name "${CMAKE_MATCH_1}")
    set(id "${CMAKE_MATCH_3}")
    if(NOT EXISTS "${SOURCE_DIR}/resources/dialogs/${id}.json" AND NOT id IN_LIST awaiting_resource)
      file(RELATIVE_PATH rel "${SOURCE_DIR}" "${header}")
      list(APPEND failures "${rel}: ${name} = ${id} has no resources/dialogs/${id}.json")
    endif()
  endforeach()
endforeach()

# Each dialog number once: in its owner's ids header.
file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(seen_ids "")
foreach(source ${sources})
  file(STRINGS "${source}" lines REGEX "${dialog_pattern}")
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${source}")
  foreach(line ${lines})
    string(REGEX MATCH "${dialog_pattern}" _ "${line}")
    set(id "${CMAKE_MATCH_3}")
    if(id IN_LIST seen_ids)
      list(APPEND failures "${rel}: dialog ${id} (${CMAKE_MATCH_1}) is defined again; first in ${where_${id}}")
    else()
      list(APPEND seen_ids ${id})
      set(where_${id} "${rel}")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH seen_ids count)
message(STATUS "${count} dialog and page ids, each once, each with its resource")
