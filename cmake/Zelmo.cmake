# Shared helpers of the build.

# Unity builds compile a target's sources in batches, so the headers they share
# are read and their inline code is compiled once per batch instead of once per
# source. New sources join the batches by themselves. OFF compiles every source
# on its own, which shows a source that does not include what it uses.
option(ZEL_UNITY_BUILD "Compile each target's sources in batches" ON)

# Precompiled headers: the standard headers most sources use, and GoogleTest
# for the test programs. Libraries reuse the first library's and test programs
# the first test program's; the two kinds differ in -fPIC and -fPIE, which a
# precompiled header must match.
set(ZEL_PCH_LIBRARY <algorithm> <cstdint> <cstdlib> <cstring> <deque> <functional> <map>
  <memory> <stdexcept> <string> <utility> <vector>)
set(ZEL_PCH_TEST ${ZEL_PCH_LIBRARY} <gtest/gtest.h>)

# zel_precompile(<target> LIBRARY|TEST [<header>...])
# A target that names headers of its own (Qt's) precompiles them beside its
# kind's; the others share the first one's.
function(zel_precompile target kind)
  get_property(first GLOBAL PROPERTY ZEL_PCH_FIRST_${kind})
  if(ARGN)
    target_precompile_headers(${target} PRIVATE ${ZEL_PCH_${kind}} ${ARGN})
  elseif(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${ZEL_PCH_${kind}})
    set_property(GLOBAL PROPERTY ZEL_PCH_FIRST_${kind} ${target})
    # A precompiled header is refused where a macro of its own command line
    # is missing, so the shared one is made without <target>_EXPORTS (which
    # no source uses).
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  endif()
endfunction()

# zel_batches(<target> <size>): the unity batch size of a target.
function(zel_batches target size)
  if(ZEL_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
    # GCC warns of a class that uses the anonymous namespace only outside the
    # main source file, which in a batch every source is.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# zel_library(<target> FOLDERS <folder>... LINKS <libs>... [BATCH <n>]
#             [PRECOMPILE <header>...])
# A shared library made of every source under the given folders, compiled in
# unity batches of n sources (8 unless given).
function(zel_library target)
  cmake_parse_arguments(ARG "" "BATCH" "FOLDERS;LINKS;PUBLIC_INCLUDES;PRECOMPILE" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} SHARED ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${ARG_PUBLIC_INCLUDES})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  zel_precompile(${target} LIBRARY ${ARG_PRECOMPILE})
  if(NOT ARG_BATCH)
    set(ARG_BATCH 8)
  endif()
  zel_batches(${target} ${ARG_BATCH})
endfunction()

# zel_test(<target> LINKS <libs>... [BATCH <n>])
# One GoogleTest executable of every test source in the calling folder,
# compiled in unity batches of n sources (8 unless given).
function(zel_test target)
  cmake_parse_arguments(ARG "" "BATCH" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # Qt has the programs that use it compiled with -fPIC; the others are too,
  # so that all of them can share one precompiled header.
  target_compile_options(${target} PRIVATE -fPIC)
  zel_precompile(${target} TEST)
  if(NOT ARG_BATCH)
    set(ARG_BATCH 8)
  endif()
  zel_batches(${target} ${ARG_BATCH})
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=JST-9"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
