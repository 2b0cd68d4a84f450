# Helpers shared by the folders' CMakeLists.

# A product library: static, position independent, hidden visibility, so each
# module that links it keeps a private copy, as a device build would.
function(pm_product_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PUBLIC pmplatform)
endfunction()

# Where the tests keep their files (testing::TempDir()): a folder of this
# build tree, so that test runs of other checkouts on the same machine, which
# name their folders alike, never meet these.
set(PM_TEST_TMPDIR ${CMAKE_BINARY_DIR}/test-tmp)
file(MAKE_DIRECTORY ${PM_TEST_TMPDIR})

# A module the device loads: a shared object with hidden visibility, so the
# loader sees only what its sources mark PM_EXPORT (platform/modules/exports.h).
# KIND is MODULE (the default) or SHARED.
function(pm_module name)
  cmake_parse_arguments(M "" "KIND" "SOURCES;LIBS" ${ARGN})
  if(NOT M_KIND)
    set(M_KIND MODULE)
  endif()
  add_library(${name} ${M_KIND} ${M_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE ${M_LIBS} pmplatform)
endfunction()

# A GoogleTest executable from the given sources, registered with CTest.
function(pm_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES
                       ENVIRONMENT "PM_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                       ENVIRONMENT_MODIFICATION "TEST_TMPDIR=set:${PM_TEST_TMPDIR}/")
endfunction()

include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/Resources.cmake)

# A Google Benchmark program, written to bin/bench_<name>.
function(pm_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(bench_${name} ${B_SOURCES})
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(bench_${name} PRIVATE ${B_LIBS} pmbench_ratios benchmark::benchmark)
endfunction()

# A libFuzzer target, written to bin/fuzz_<name>.
function(pm_fuzz name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${name} ${F_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
endfunction()
