# cricket_library(name SOURCES ... DEPS ...): a static library rooted at the repository.
function(cricket_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CRICKET_SOURCE_ROOT})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# cricket_test(name SOURCES ... DEPS ...): a GoogleTest executable discovered by CTest. Tests
# are named as the executable lists them (a parameterised test by its instance's name or index,
# without the printed parameter), so the names stay the same from build to build.
include(GoogleTest)
function(cricket_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES} $<TARGET_OBJECTS:cricket_test_support>)
  target_link_libraries(${name} PRIVATE ${A_DEPS} engine_prefs GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CRICKET_SOURCE_ROOT})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "CRICKET_RESOURCES=${CRICKET_SOURCE_ROOT}/data")
endfunction()

function(cricket_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE CRICKET_SOURCE_DIR="${CRICKET_SOURCE_ROOT}")
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, in name order.
function(cricket_add_subdirs)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(dir ${child} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# cricket_glob_library(name DEPS ...): a library of every .cpp below the current folder, except
# those of subfolders that are libraries of their own (an interface library while none is left).
function(cricket_glob_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE sublibs RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(sub ${sublibs})
    get_filename_component(dir ${sub} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(srcs)
    cricket_library(${name} SOURCES ${srcs} DEPS ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CRICKET_SOURCE_ROOT})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# cricket_test_cost(COST n [PROCESSORS p] TESTS name ...): the named tests (as CTest lists them)
# are started before cheaper ones in a parallel run, so the longest do not start last. The names
# are read when CTest loads the folder's tests, after the executables' own lists. PROCESSORS
# reserves p of the run's slots for each of them (two games playing each other in real time,
# which an overloaded machine would put out of step).
function(cricket_test_cost)
  cmake_parse_arguments(A "" "COST;PROCESSORS" "TESTS" ${ARGN})
  set(extra "")
  if(A_PROCESSORS)
    set(extra " PROCESSORS ${A_PROCESSORS}")
  endif()
  set(file "${CMAKE_CURRENT_BINARY_DIR}/test_costs.cmake")
  get_property(started DIRECTORY PROPERTY CRICKET_TEST_COSTS SET)
  if(NOT started)
    file(WRITE ${file} "")
    set_property(DIRECTORY PROPERTY CRICKET_TEST_COSTS 1)
    # Included after every test list of the folder, also those of tests defined below the call.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL set_property DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES [==[${file}]==])")
  endif()
  foreach(t ${A_TESTS})
    file(APPEND ${file} "set_tests_properties([==[${t}]==] PROPERTIES COST ${A_COST}${extra})\n")
  endforeach()
endfunction()

# cricket_executables(out dir): every executable target defined in dir and the folders below it.
function(cricket_executables out dir)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    cricket_executables(below ${sub})
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
