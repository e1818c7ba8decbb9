# The include check: every #include in src/ stays inside the layers of cmake/layers.cmake. A
# file may include its own folder's headers and those of the folders its folder depends on
# (directly or through another); an include that points up a layer or across to a folder it
# does not depend on fails, as does a guarded outside header (SDL, SQLite, FriBidi, librsvg,
# fontconfig, nlohmann-json) in a folder that does not name it.
#
#   cmake -P tools/check_includes.cmake          (./test runs it)
#
# Prints one line per finding (file:line: what) and exits non-zero when there is any.
cmake_minimum_required(VERSION 3.22)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${root}/cmake/layers.cmake)

# The layer a path below src/ belongs to (the longest layer folder that holds it), or "".
function(fc_layer_of path out)
  set(best "")
  set(best_len 0)
  foreach(layer ${FC_LAYERS})
    string(LENGTH "${layer}/" n)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${layer}/" AND n GREATER best_len)
      set(best ${layer})
      set(best_len ${n})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

execute_process(
  COMMAND grep -rnE --include=*.h --include=*.cpp "^[[:space:]]*#[[:space:]]*include" src
  WORKING_DIRECTORY ${root}
  OUTPUT_VARIABLE hits
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "include check: cannot read src/")
endif()
string(REPLACE ";" "\\;" hits "${hits}")
string(REPLACE "\n" ";" hits "${hits}")

set(findings 0)
set(checked 0)
foreach(hit ${hits})
  if(NOT hit MATCHES "^src/([^:]+):([0-9]+):[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
    continue()
  endif()
  set(file ${CMAKE_MATCH_1})
  set(line ${CMAKE_MATCH_2})
  set(kind ${CMAKE_MATCH_3})
  set(target ${CMAKE_MATCH_4})
  math(EXPR checked "${checked} + 1")
  fc_layer_of(${file} own)
  if(own STREQUAL "")
    message("src/${file}:${line}: the file is in no layer folder of cmake/layers.cmake")
    math(EXPR findings "${findings} + 1")
    continue()
  endif()
  if(kind STREQUAL "<")
    string(REGEX REPLACE "/.*" "" first "${target}")
    if(first IN_LIST FC_GUARDED_HEADERS AND NOT first IN_LIST FC_HEADERS_${own})
      message("src/${file}:${line}: includes <${target}>, which ${own} may not "
              "(FC_HEADERS_${own} in cmake/layers.cmake)")
      math(EXPR findings "${findings} + 1")
    endif()
    continue()
  endif()
  fc_layer_of(${target} theirs)
  if(theirs STREQUAL "")
    message("src/${file}:${line}: includes \"${target}\", which is in no layer folder "
            "(include by the path from src/)")
    math(EXPR findings "${findings} + 1")
    continue()
  endif()
  if(theirs STREQUAL own)
    continue()
  endif()
  fc_layer_closure(${own} allowed)
  if(theirs IN_LIST allowed)
    continue()
  endif()
  fc_layer_closure(${theirs} below_theirs)
  if(own IN_LIST below_theirs)
    set(why "up a layer: ${theirs} depends on ${own}")
  else()
    set(why "across: ${own} does not depend on ${theirs}")
  endif()
  message("src/${file}:${line}: includes \"${target}\" (${why})")
  math(EXPR findings "${findings} + 1")
endforeach()

if(findings GREATER 0)
  message(FATAL_ERROR "include check: ${findings} finding(s) in ${checked} includes")
endif()
message("include check: ${checked} includes, all within their layers")
