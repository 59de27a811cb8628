cmake_minimum_required(VERSION 3.25)
# Includes run one way. From the bottom: the small types and text rules
# every layer uses (base/core), the shell state all subsystems share (base/),
# the project data set (project/core), the toolkit (the only code that sees
# Qt), the project's file, echo and unit switch (project/), the other
# core/ folders (pure computations, no toolkit and no Qt), the subsystems and
# app/ (start-up and dispatch) on top. shell/ holds the commands that open,
# save, compare and redraw, above the views they call and below the
# subsystems whose rows call them. A file may include its own folder and the
# layers below it, never one above, so no two folders call each other.
#   cmake -DSOURCE_DIR=<repository> -P layering.cmake

# Lowest first. A folder not listed here fails the check, so that a new
# folder is given its place.
set(layers
  base/core base project/core kit project
  analysis/core views/core results/core input/core
  tools/short_pile_lateral/core lateral/core legacy/core
  views shell tools/short_pile_lateral input results lateral legacy analysis
  app)

# Edges allowed for now, each with the reason it is still there.
set(allowed "")

# The layer of a file or include path relative to src/.
function(layer_of path out)
  set(result "")
  if(path MATCHES "^tools/([^/]+)/core/")
    set(result "tools/${CMAKE_MATCH_1}/core")
  elseif(path MATCHES "^tools/([^/]+)/")
    set(result "tools/${CMAKE_MATCH_1}")
  elseif(path MATCHES "^([^/]+)/core/")
    set(result "${CMAKE_MATCH_1}/core")
  elseif(path MATCHES "^([^/]+)/")
    set(result "${CMAKE_MATCH_1}")
  elseif(path MATCHES "^main\\.cpp$")
    set(result "app")
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(failures "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
foreach(source ${sources})
  layer_of("${source}" from)
  list(FIND layers "${from}" from_rank)
  if(from_rank LESS 0)
    list(APPEND failures "src/${source}: folder ${from} has no place in the layers")
    continue()
  endif()
  set(is_core FALSE)
  if(from MATCHES "/core$")
    set(is_core TRUE)
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    if(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
      if(NOT from STREQUAL "kit")
        list(APPEND failures "src/${source}: includes Qt (<${CMAKE_MATCH_1}...>) outside kit/")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    layer_of("${target}" to)
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    list(FIND layers "${to}" to_rank)
    set(edge "${from} -> ${to}")
    if(edge IN_LIST allowed)
      continue()
    endif()
    if(is_core AND NOT to MATCHES "/core$")
      list(APPEND failures "src/${source}: core code includes ${target} (${to} is not a core folder)")
    elseif(to_rank LESS 0)
      list(APPEND failures "src/${source}: includes ${target} from a folder with no place in the layers")
    elseif(to_rank GREATER from_rank)
      list(APPEND failures "src/${source}: includes ${target}, which lies above it (${edge})")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Includes that run the wrong way:\n${text}")
endif()
message(STATUS "Every include runs downward")
