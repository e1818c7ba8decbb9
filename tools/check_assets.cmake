# The assets check: everything under assets/ together stays within its budget of 40 MB, and no
# picture there is a stand-in (tools/art/standins.py marks its pictures STAND-IN; pictures that
# only tests use belong under tests/fixtures).
#
#   cmake -P tools/check_assets.cmake          (ctest runs it as assets.Check)
#
# Prints the total and one line per finding, and exits non-zero when there is any.
cmake_minimum_required(VERSION 3.22)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(budget_mb 40)

file(GLOB_RECURSE files LIST_DIRECTORIES false "${root}/assets/*")
set(total 0)
set(findings 0)
foreach(f ${files})
  file(SIZE "${f}" bytes)
  math(EXPR total "${total} + ${bytes}")
  if(f MATCHES "\\.svg$")
    file(STRINGS "${f}" marked REGEX "STAND-IN" LIMIT_COUNT 1)
    if(marked)
      file(RELATIVE_PATH rel "${root}" "${f}")
      message("${rel}: a stand-in picture, not the art")
      math(EXPR findings "${findings} + 1")
    endif()
  endif()
endforeach()
math(EXPR total_kb "${total} / 1024")
math(EXPR budget "${budget_mb} * 1024 * 1024")
message("assets: ${total_kb} KB in the files (budget ${budget_mb} MB)")
if(total GREATER budget)
  message("assets: over the budget of ${budget_mb} MB")
  math(EXPR findings "${findings} + 1")
endif()
if(findings GREATER 0)
  message(FATAL_ERROR "assets check: ${findings} finding(s)")
endif()
