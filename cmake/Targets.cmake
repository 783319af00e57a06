find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

# Only other people's headers are precompiled, so that no edit of ours rebuilds everything.
set(common_headers
    <algorithm> <array> <atomic> <bit> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <ranges> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
foreach(kind source test)
  add_library(${kind}_headers OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/Empty.cpp)
  target_link_libraries(${kind}_headers PRIVATE fmt::fmt)
  target_precompile_headers(${kind}_headers PRIVATE ${common_headers})
  # No two builds of a precompiled header are alike, so ccache is given this to tell them by.
  file(CONFIGURE OUTPUT CMakeFiles/${kind}_headers.dir/cmake_pch.hxx.gch.sum
       CONTENT "${kind} ${common_headers} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION}")
endforeach()
target_link_libraries(test_headers PRIVATE GTest::gtest GTest::gmock)
target_precompile_headers(test_headers PRIVATE <gtest/gtest.h> <gmock/gmock.h>)

# Adds every folder below the given ones that has a CMakeLists.txt.
function(kestrova_add_folders)
  list(TRANSFORM ARGN APPEND /CMakeLists.txt)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${ARGN})
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Gives a target the sources below the current folder, except those of sub-folders with a target of their own.
# LINKS are our targets; PACKAGES are pkg-config names, which stay private to the folder.
function(kestrova_fill_target name headers)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS;PACKAGES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  file(GLOB nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
  foreach(list ${nested})
    cmake_path(GET list PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  target_sources(${name} PRIVATE ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC fmt::fmt ${arg_LINKS})
  target_precompile_headers(${name} REUSE_FROM ${headers})
  foreach(package ${arg_PACKAGES})
    # Only paths and libraries are taken: a package's own definitions would invalidate the precompiled headers.
    pkg_check_modules(${package} REQUIRED QUIET ${package})
    target_include_directories(${name} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
    target_link_libraries(${name} PRIVATE ${${package}_LINK_LIBRARIES})
  endforeach()
endfunction()

function(kestrova_library name)
  add_library(${name} STATIC)
  kestrova_fill_target(${name} source_headers ${ARGN})
endfunction()

function(kestrova_program name)
  add_executable(${name})
  kestrova_fill_target(${name} source_headers ${ARGN})
endfunction()

# A library of fixtures for tests.
function(kestrova_fixtures name)
  add_library(${name} STATIC)
  kestrova_fill_target(${name} test_headers ${ARGN})
  target_link_libraries(${name} PUBLIC GTest::gtest GTest::gmock)
endfunction()

# A test program, labelled with its folder directly below tests/.
function(kestrova_tests name)
  add_executable(${name})
  kestrova_fill_target(${name} test_headers ${ARGN})
  target_link_libraries(${name} PRIVATE test_support)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "^[^/]+" label ${folder})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()

# The benchmark that `scripts/bench NAME` runs.
function(kestrova_benchmark name)
  kestrova_program(bench_${name} ${ARGN})
endfunction()
